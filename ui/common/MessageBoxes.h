#pragma once

class QString;
class QWidget;

// The warning box through which every check reports: modal, captioned "Warning", with the
// warning icon, the message and one OK button, centred on the screen.
void showWarningBox(QWidget* parent, const QString& message);

// The error box through which the handler guard reports: modal, titled with the program's
// name and version, error icon, one OK. The message gets a full stop unless it ends in one.
// Never throws.
void showErrorBox(QWidget* parent, const QString& message);

// The button Enter presses in a question box.
enum class DefaultAnswer
{
    Yes, // the answer that helps the user on, where saying yes loses nothing
    No   // the answer that keeps everything as it is
};

// A question box in the same place: modal, captioned `title`, with the question icon, the
// text and the buttons Yes and No; Escape and the close box answer No. True when the user
// answered Yes.
bool askQuestionBox(QWidget* parent, const QString& title, const QString& question,
                    DefaultAnswer defaultAnswer = DefaultAnswer::No);

// A box offering one step that helps the user on: modal, captioned `title`, with the
// information icon, the text and `details` below it (none when empty), the button `action`
// (Enter's answer) and Cancel (also Escape and the close box). True when the user took the
// step.
bool offerStepBox(QWidget* parent, const QString& title, const QString& text,
                  const QString& details, const QString& action);

// A question box as askQuestionBox() shows, with a check box under the text (object name
// "QuestionCheckBox", unchecked, captioned `checkBoxText`); `checked` gets its state when the
// box closes, whatever the answer.
bool askQuestionBoxWithCheckBox(QWidget* parent, const QString& title, const QString& question,
                                const QString& checkBoxText, bool* checked,
                                DefaultAnswer defaultAnswer = DefaultAnswer::No);

// What the user answered to the question before a changed form is put aside.
enum class SaveChangesAnswer
{
    Save,
    Discard,
    Cancel
};

// Qt's standard question before unsaved work is thrown away: modal, titled with the program's
// name and version, warning icon, the buttons Save (the default), Discard and Cancel (also
// Escape and the close box) in the user's language. `projectName` names the project; empty
// for one never saved.
SaveChangesAnswer askSaveChanges(QWidget* parent, const QString& projectName);

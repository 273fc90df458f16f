#pragma once

class QString;
class QWidget;

// The warning box through which every check reports: modal, captioned "Warning", with the
// warning icon, the message and one OK button, centred on the screen.
void showWarningBox(QWidget* parent, const QString& message);

// A question box in the same place: modal, captioned `title`, with the question icon, the
// text and the buttons Yes and No (the default). True when the user answered Yes.
bool askQuestionBox(QWidget* parent, const QString& title, const QString& question);

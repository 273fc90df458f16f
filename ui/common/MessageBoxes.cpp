#include "common/MessageBoxes.h"

#include "common/ScreenCentre.h"
#include "Version.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The boxes stand in the middle of the screen.
class ScreenCentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // settles the box's size
        centreOnScreen(this);
    }
};

// The text the error box shows: the message with a full stop added unless it ends in one.
QString errorBoxText(const QString& message)
{
    return message.endsWith(u'.') ? message : message + u'.';
}

// A question's text and keys: plain text, Enter as `defaultAnswer`, Escape as No.
void setUpQuestion(QMessageBox& box, DefaultAnswer defaultAnswer)
{
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
}

} // namespace

void showWarningBox(QWidget* parent, const QString& message)
{
    ScreenCentredMessageBox box(QMessageBox::Warning,
                                QCoreApplication::translate("MessageBoxes", "Warning"), message,
                                QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // a message may quote what the user typed
    box.exec();
}

void showErrorBox(QWidget* parent, const QString& message)
{
    // Showing the box must not throw either; a failure here has nowhere left to go.
    try {
        // Plain text: a path or a name in the message must not be read as markup.
        QMessageBox box(QMessageBox::Critical, appTitle(), errorBoxText(message), QMessageBox::Ok,
                        parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } catch (...) {
    }
}

bool askQuestionBox(QWidget* parent, const QString& title, const QString& question,
                    DefaultAnswer defaultAnswer)
{
    ScreenCentredMessageBox box(QMessageBox::Question, title, question,
                                QMessageBox::Yes | QMessageBox::No, parent);
    setUpQuestion(box, defaultAnswer);
    return box.exec() == QMessageBox::Yes;
}

bool offerStepBox(QWidget* parent, const QString& title, const QString& text,
                  const QString& details, const QString& action)
{
    ScreenCentredMessageBox box(QMessageBox::Information, title,
                                details.isEmpty() ? text : text + u"\n\n"_s + details,
                                QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText); // a detail may name a folder the user chose
    QPushButton* step = box.addButton(action, QMessageBox::AcceptRole);
    step->setObjectName(u"StepButton"_s);
    box.setDefaultButton(step);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == step;
}

bool askQuestionBoxWithCheckBox(QWidget* parent, const QString& title, const QString& question,
                                const QString& checkBoxText, bool* checked,
                                DefaultAnswer defaultAnswer)
{
    ScreenCentredMessageBox box(QMessageBox::Question, title, question,
                                QMessageBox::Yes | QMessageBox::No, parent);
    setUpQuestion(box, defaultAnswer);
    auto* checkBox = new QCheckBox(checkBoxText, &box);
    checkBox->setObjectName(u"QuestionCheckBox"_s);
    box.setCheckBox(checkBox);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (checked)
        *checked = checkBox->isChecked();
    return yes;
}

SaveChangesAnswer askSaveChanges(QWidget* parent, const QString& projectName)
{
    const QString question =
        projectName.isEmpty()
            ? QCoreApplication::translate("MessageBoxes",
                                          "The form has changed and is not saved as a project.")
            : QCoreApplication::translate(
                  "MessageBoxes", "The form has changed since the project \"%1\" was saved.")
                  .arg(projectName);
    ScreenCentredMessageBox box(
        QMessageBox::Warning, appTitle(),
        question + u'\n' +
            QCoreApplication::translate("MessageBoxes", "Do you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
        return SaveChangesAnswer::Discard;
    default:
        return SaveChangesAnswer::Cancel;
    }
}

#include "WarningBox.h"

#include "ScreenCentre.h"

#include <QMessageBox>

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

} // namespace

void showWarningBox(QWidget* parent, const QString& message)
{
    ScreenCentredMessageBox box(QMessageBox::Warning, u"Warning"_s, message, QMessageBox::Ok,
                                parent);
    box.setTextFormat(Qt::PlainText); // a message may quote what the user typed
    box.exec();
}

bool askQuestionBox(QWidget* parent, const QString& title, const QString& question)
{
    ScreenCentredMessageBox box(QMessageBox::Question, title, question,
                                QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // Saving anyway takes a deliberate Yes; Enter and Escape keep the window as it is.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

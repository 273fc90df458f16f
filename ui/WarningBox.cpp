#include "WarningBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// Qt centres a dialog over its parent; this box belongs in the middle of the screen.
class ScreenCentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // settles the box's size
        const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
        if (shownOn) {
            QRect placed = frameGeometry();
            placed.moveCenter(shownOn->geometry().center());
            move(placed.topLeft());
        }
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

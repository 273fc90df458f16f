#include "HandlerGuard.h"

#include "Version.h"

#include <QMessageBox>

using namespace Qt::StringLiterals;

QString errorBoxText(const QString& message)
{
    return message.endsWith(u'.') ? message : message + u'.';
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

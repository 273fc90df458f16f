#include "HandlerGuard.h"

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
        QMessageBox::critical(parent, u"Vantrelo 0.1"_s, errorBoxText(message));
    } catch (...) {
    }
}

#include "WidgetTesting.h"

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void typeText(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        const int upper = c.toUpper().unicode();
        const Qt::Key key = upper >= 0x20 && upper < 0x7F ? Qt::Key(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
    }
}

void pasteInto(QPlainTextEdit* memo, const QString& text)
{
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(memo, Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
}

bool isOffscreenOnWindows()
{
#ifdef Q_OS_WIN
    return QGuiApplication::platformName() == QStringLiteral("offscreen");
#else
    return false;
#endif
}

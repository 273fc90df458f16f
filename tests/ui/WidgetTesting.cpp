/*
 * Drives widgets as a user does and reads them back. Clicks land in a widget's middle, typing
 * sends one key event per character, and pasting goes through the real clipboard. windowSeen()
 * copies a window's title, sizes, flags, focus and named controls so they can be checked after the
 * window is gone.
 */
#include "WidgetTesting.h"

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void typeText(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        // The key code comes from the upper-case character because Qt's letter keys carry
        // upper-case codes: 'a' gives 0x41, Qt::Key_A, with the text "a". 'é' becomes 'É', falls
        // outside 0x20–0x7E and is sent as Qt::Key_unknown with its text.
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

WindowSeen windowSeen(const QWidget* window)
{
    WindowSeen seen{window->windowTitle(),
                    window->frameGeometry(),
                    window->size(),
                    window->minimumSize(),
                    window->maximumSize(),
                    window->windowFlags(),
                    window->font(),
                    window->isModal(),
                    QString(),
                    {}};
    if (const QWidget* focus = window->focusWidget())
        seen.focused = focus->objectName();
    // findChildren() searches the whole tree, so nested controls are included too, each with
    // geometry relative to its own parent. When a name occurs twice, the map keeps the rectangle
    // inserted last.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Parts that Qt builds inside a control (a scroll area's viewport) are left out.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            seen.geometry.insert(w->objectName(), w->geometry());
    }
    return seen;
}

QStringList tabWalk(QWidget* window, int presses)
{
    QStringList names;
    // Each press goes to whichever control holds the focus after the previous press. A press that
    // leaves nothing focused records an empty name.
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        names << (window->focusWidget() ? window->focusWidget()->objectName() : QString());
    }
    return names;
}

bool isOffscreenOnWindows()
{
#ifdef Q_OS_WIN
    return QGuiApplication::platformName() == QStringLiteral("offscreen");
#else
    return false;
#endif
}

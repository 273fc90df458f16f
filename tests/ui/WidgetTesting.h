#pragma once

// Driving controls from a test the way a user does: finding them by name, clicking, typing
// and pasting.

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

// The child named `name`; a missing one is reported, so that the check or crash that follows
// names the control.
template <typename T = QWidget> T* control(const QObject* parent, const QString& name)
{
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found)
        qWarning("no control named %s", qPrintable(name));
    return found;
}

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Types `text` character by character as key presses; characters outside ASCII come as the
// text of an unnamed key, as a keyboard layout delivers them.
inline void typeText(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        const int upper = c.toUpper().unicode();
        const Qt::Key key = upper >= 0x20 && upper < 0x7F ? Qt::Key(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
    }
}

// Replaces a memo's whole text the way a user does: select all, paste.
inline void pasteInto(QPlainTextEdit* memo, const QString& text)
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

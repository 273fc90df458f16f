#pragma once

// Driving controls from a test the way a user does: finding them by name, clicking, typing
// and pasting.

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QMap>
#include <QPlainTextEdit>
#include <QRect>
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

void click(QWidget* widget);

// Types `text` character by character as key presses; characters outside ASCII come as the
// text of an unnamed key, as a keyboard layout delivers them.
void typeText(QWidget* field, const QString& text);

// Replaces a memo's whole text the way a user does: select all, paste.
void pasteInto(QPlainTextEdit* memo, const QString& text);

// What a window shows of itself, read at one moment, so that a test can look first and check
// after the window is gone.
struct WindowSeen
{
    QString title;
    QRect frame;
    QSize size;
    QSize minimum;
    QSize maximum;
    Qt::WindowFlags flags;
    QFont font;
    bool modal = false;
    QString focused;               // the name of the control with the focus; empty for none
    QMap<QString, QRect> geometry; // of each named control, in its parent
};

WindowSeen windowSeen(const QWidget* window);

// Presses Tab `presses` times in `window` and names the control each press moves the focus to.
QStringList tabWalk(QWidget* window, int presses);

// True on Windows' offscreen platform (the widget tests under Wine): it measures text with
// the font files of one folder, without the system's faces or font substitution.
bool isOffscreenOnWindows();

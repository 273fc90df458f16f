#pragma once

// Helpers for the main window's tests: opening the window, pressing its shortcuts and
// reading the state of its controls. Driving controls and answering modal windows are shared
// with the other widget tests.

#include "ColorPanel.h"
#include "FieldStyle.h"
#include "KeyFilters.h"
#include "ModalTesting.h"
#include "SDIMAIN.h"
#include "WidgetTesting.h"

#include <memory>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// The main window, shown and active, as the user meets it.
inline std::unique_ptr<TMain_Form> openMainWindow()
{
    auto form = std::make_unique<TMain_Form>();
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the main window did not become active");
    return form;
}

// Presses a shortcut of the main window, which must be the active window to take it (a
// closed modal window may have left none active).
inline void pressShortcut(QWidget* form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QApplication::setActiveWindow(form);
    if (!QTest::qWaitForWindowActive(form))
        qWarning("the main window did not become active");
    QTest::keyClick(form, key, modifiers);
}

// Opens a menu of the menu bar and clicks one of its items, as the user does with the mouse.
inline void clickMenuItem(QWidget* form, const QString& menu, const QString& item)
{
    auto* bar = control<QMenuBar>(form, QStringLiteral("MainMenu1"));
    auto* owner = control<QMenu>(form, menu);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(owner->menuAction()).center());
    QTRY_VERIFY(owner->isVisible());
    QTest::mouseClick(owner, Qt::LeftButton, {},
                      owner->actionGeometry(control<QAction>(form, item)).center());
    QTRY_VERIFY(!owner->isVisible());
}

// What a control shows: an edit's or spin edit's text, a label's, button's or box's caption.
inline QString textOf(const QWidget* w)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return {};
}

// The background a field is painted with in its current state.
inline QColor backgroundOf(const QWidget* w)
{
    if (auto* panel = qobject_cast<const ColorPanel*>(w))
        return panel->color();
    return w->palette().color(QPalette::Base);
}

// Which of the two field backgrounds a field shows: "field", "inactive" or "other".
inline QString backgroundName(const QWidget* w)
{
    const QColor color = backgroundOf(w);
    if (color == activeFieldColor())
        return QStringLiteral("field");
    if (color == inactiveFieldColor())
        return QStringLiteral("inactive");
    return QStringLiteral("other ") + color.name();
}

// Everything a user can see of one control, in one comparable line.
inline QString stateOf(const QWidget* w)
{
    QString state = textOf(w) +
                    (w->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled")) +
                    (w->isVisible() ? QStringLiteral(" visible") : QStringLiteral(" hidden"));
    if (auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
        state += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const ColorPanel*>(w))
        state += QStringLiteral(" ") + backgroundName(w);
    return state;
}

// The state of every named control of the window's client area.
inline QMap<QString, QString> windowState(const QWidget* form)
{
    QMap<QString, QString> states;
    const QWidget* client = form->findChild<QWidget*>(QStringLiteral("centralwidget"));
    for (const QWidget* w : client->findChildren<QWidget*>()) {
        // Parts that Qt builds inside a control (a spin edit's editor) have no name.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            states.insert(w->objectName(), stateOf(w));
    }
    return states;
}

// Counts the key filters' beeps while it lives.
class BeepCounter
{
public:
    BeepCounter()
    {
        m_previous = setBeepHook([this] { ++m_count; });
    }
    ~BeepCounter() { setBeepHook(std::move(m_previous)); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int count() const { return m_count; }

private:
    int m_count = 0;
    BeepHook m_previous;
};

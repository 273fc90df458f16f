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
std::unique_ptr<TMain_Form> openMainWindow();

// Presses a shortcut of the main window, which must be the active window to take it (a
// closed modal window may have left none active).
void pressShortcut(QWidget* form, Qt::Key key, Qt::KeyboardModifiers modifiers);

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

// Answers the question asked before a changed form is put aside with `button`: Save,
// Discard or Cancel.
inline void answerSaveChanges(ModalAnswers& answers, QMessageBox::StandardButton button)
{
    answers.then<QMessageBox>([button](QMessageBox* box) { click(box->button(button)); });
}

// Generates through the button `Crea`, naming `name` in the save dialog (".pwn" is
// appended); any other window fails the test.
inline void generateInto(QWidget* form, const QString& name)
{
    ModalAnswers answers;
    answers.then<QFileDialog>([name](QFileDialog* dialog) { confirmName(dialog, name); },
                              QStringLiteral("SaveDialog"));
    click(control(form, QStringLiteral("Crea")));
}

// The title the window shows: its caption with the modified mark resolved.
QString shownTitle(const QWidget* form);

// What a control shows: an edit's or spin edit's text, a label's, button's or box's caption.
QString textOf(const QWidget* w);

// The background a field is painted with in its current state.
QColor backgroundOf(const QWidget* w);

// Which of the two field backgrounds a field shows: "field", "inactive" or "other".
QString backgroundName(const QWidget* w);

// Everything a user can see of one control, in one comparable line.
QString stateOf(const QWidget* w);

// The state of every named control of the window's client area.
QMap<QString, QString> windowState(const QWidget* form);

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

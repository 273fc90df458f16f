#pragma once

// Helpers for the main window's tests: the driver that opens the window and works it as a
// user does, and reading the state of its controls. Driving controls and answering modal
// windows are shared with the other widget tests.

#include "common/ColorPanel.h"
#include "mainwindow/FieldStyle.h"
#include "mainwindow/KeyFilters.h"
#include "mainwindow/SDIMAIN.h"
#include "ModalTesting.h"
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

// Opens a menu of the menu bar and clicks one of its items, as the user does with the mouse.
// MainWindowDriver::clickMenuItem() does it for a driven window.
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

// The seven coordinate fields, the camera's and then the player's.
extern const QStringList kCoordinateFields;

// Answers the question asked before a changed form is put aside with `button`: Save,
// Discard or Cancel.
inline void answerSaveChanges(ModalAnswers& answers, QMessageBox::StandardButton button)
{
    answers.then<QMessageBox>([button](QMessageBox* box) { click(box->button(button)); });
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

// The main window as the user meets it, shown and active, and driven as the user does:
// controls found by their names, clicked and typed into, shortcuts pressed, menus opened.
// It owns the window; get() and -> reach the window itself.
class MainWindowDriver
{
public:
    MainWindowDriver();

    TMain_Form* get() const { return m_window.get(); }
    TMain_Form* operator->() const { return m_window.get(); }

    // Closes the window and opens a new one, as quitting and starting the program again does.
    void restart();

    template <typename T = QWidget> T* control(const QString& name) const
    {
        return ::control<T>(m_window.get(), name);
    }

    // Types `text` into the field `name`, key by key.
    void type(const QString& field, const QString& text) const;

    // Types `text` into each coordinate field.
    void typeCoordinates(const QString& text) const;

    // Clicks the control `name` in its middle.
    void click(const QString& name) const;

    // Clicks a check box or radio button on its indicator.
    void check(const QString& name) const;

    // What the control `name` shows (see textOf()).
    QString text(const QString& name) const;

    // Presses a shortcut of the window, made the active window first to take it (a closed
    // modal window may have left none active).
    void pressShortcut(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    void clickMenuItem(const QString& menu, const QString& item) const;

    // Opens the line-list editor `editor` through its button and lets `work` use it.
    void editLines(const QString& button, const QString& editor,
                   const std::function<void(QDialog*)>& work) const;

    // Generates through the button `Crea`, naming `name` in the save dialog (".pwn" is
    // appended); any other window fails the test.
    void generateInto(const QString& name) const;

    // Generates through the button and names the file in the save dialog as a user does:
    // goes to the target's folder, types the name and clicks Save. True when the dialog
    // took the name.
    bool generateAsTyped(const QString& path) const;

    // The title the window shows, and the state of its controls (see windowState()).
    QString title() const;
    QMap<QString, QString> state() const;

private:
    std::unique_ptr<TMain_Form> m_window;
};

// Gives the window the least that its generate command needs to pass its checks and open the
// save dialog: a name, the coordinates and one class line.
void makeReadyToGenerate(const MainWindowDriver& form);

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

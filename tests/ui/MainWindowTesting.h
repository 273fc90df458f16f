#pragma once

// Helpers for the main window's tests: opening the window, finding its controls, typing into
// them, reading their state and answering the modal windows its commands open.

#include "ColorPanel.h"
#include "FieldStyle.h"
#include "KeyFilters.h"
#include "SDIMAIN.h"

#include <functional>
#include <memory>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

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

template <typename T = QWidget> T* control(const QObject* form, const QString& name)
{
    T* found = form->findChild<T*>(name);
    if (!found)
        qWarning("no control named %s", qPrintable(name));
    return found;
}

// Types `text` character by character as key presses, Cyrillic included.
inline void typeText(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        const int upper = c.toUpper().unicode();
        const Qt::Key key = upper >= 0x20 && upper < 0x7F ? Qt::Key(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
    }
}

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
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

// Answers the modal windows that the code under test opens, in the order they come: each
// answer is given the next modal window shown. A modal window for which no answer is left
// is noted and closed, so that a test never hangs on it.
class ModalAnswers : public QObject
{
public:
    ModalAnswers()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    template <typename W> void then(std::function<void(W*)> answer)
    {
        m_answers.append([answer = std::move(answer), this](QWidget* modal) {
            if (auto* window = qobject_cast<W*>(modal)) {
                answer(window);
            } else {
                m_unexpected << QStringLiteral("wrong kind: ") +
                                    QString::fromLatin1(modal->metaObject()->className());
                dismiss(modal);
            }
        });
    }

    // Notes a message box's contents and presses its OK button.
    void thenMessageBox(QMessageBox::Icon* icon, QString* title, QString* text,
                        int* buttonCount = nullptr, QRect* frame = nullptr)
    {
        then<QMessageBox>([=](QMessageBox* box) {
            *icon = box->icon();
            *title = box->windowTitle();
            *text = box->text();
            if (buttonCount)
                *buttonCount = int(box->buttons().size());
            if (frame)
                *frame = box->frameGeometry();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->reject();
        });
    }

    bool allAnswered() const { return m_answers.isEmpty(); }
    const QStringList& unexpected() const { return m_unexpected; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (m_answers.isEmpty()) {
            m_unexpected << QStringLiteral("unexpected: ") +
                                QString::fromLatin1(modal->metaObject()->className()) +
                                QStringLiteral(" ") + modal->windowTitle();
            dismiss(modal);
            return;
        }
        const auto answer = m_answers.takeFirst();
        answer(modal);
    }

    static void dismiss(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer m_timer;
    QList<std::function<void(QWidget*)>> m_answers;
    QStringList m_unexpected;
};

// Confirms `path` in a save dialog as a user would: goes to its folder, types its name and
// presses the dialog's OK. (selectFile() leaves a focused name field alone.)
inline void confirmName(QFileDialog* dialog, const QString& path)
{
    const QFileInfo target(path);
    dialog->setDirectory(target.absolutePath());
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(target.fileName());
    else
        dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept() is protected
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

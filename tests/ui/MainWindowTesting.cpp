/*
 * Drives the main window from tests and reads back its state. `MainWindowDriver` owns a shown,
 * activated `TMain_Form` and finds controls by their object names. Dialog-opening actions register
 * a `ModalAnswers` handler before the click that opens the dialog. `windowState` turns every named
 * control under the central widget into a text made of its text, whether it is enabled and
 * visible, whether it is checked, and its background. Tests can compare two such texts.
 */
#include "MainWindowTesting.h"

#include "Inputs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QWindow>

// These are the names of the seven coordinate fields, in the order camera X, Y, Z, then player X,
// Y, Z, R.
const QStringList kCoordinateFields = {QStringLiteral("Camera_X"), QStringLiteral("Camera_Y"),
                                       QStringLiteral("Camera_Z"), QStringLiteral("Player_X"),
                                       QStringLiteral("Player_Y"), QStringLiteral("Player_Z"),
                                       QStringLiteral("Player_R")};

namespace {

void activate(QWidget* form)
{
    QApplication::setActiveWindow(form);
    // A window that does not become active only gives a warning, so the test goes on.
    if (!QTest::qWaitForWindowActive(form))
        qWarning("the main window did not become active");
}

std::unique_ptr<TMain_Form> openMainWindow()
{
    auto form = std::make_unique<TMain_Form>();
    form->show();
    activate(form.get());
    return form;
}

} // namespace

QString shownTitle(const QWidget* form)
{
    // A window that was never shown has no native handle yet, and then the title is empty.
    return form->windowHandle() ? form->windowHandle()->title() : QString();
}

QString textOf(const QWidget* w)
{
    // Only these five kinds of control give a text. Any other widget gives an empty string.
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

QColor backgroundOf(const QWidget* w)
{
    if (auto* panel = qobject_cast<const ColorPanel*>(w))
        return panel->color();
    // A `ColorPanel` reports the colour it shows. Every other control reports its palette's Base
    // colour.
    return w->palette().color(QPalette::Base);
}

QString backgroundName(const QWidget* w)
{
    const QColor color = backgroundOf(w);
    if (color == activeFieldColor())
        return QStringLiteral("field");
    if (color == inactiveFieldColor())
        return QStringLiteral("inactive");
    // Any colour other than the two field colours is given by name, for example "other #ff0000".
    return QStringLiteral("other ") + color.name();
}

QString stateOf(const QWidget* w)
{
    // For example, a filled, enabled line edit shows as "gm enabled visible field".
    QString state = textOf(w) +
                    (w->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled")) +
                    (w->isVisible() ? QStringLiteral(" visible") : QStringLiteral(" hidden"));
    // The checked state is added only for buttons that can be checked.
    if (auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
        state += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
    // A background is given only for editable fields and colour panels.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const ColorPanel*>(w))
        state += QStringLiteral(" ") + backgroundName(w);
    return state;
}

QMap<QString, QString> windowState(const QWidget* form)
{
    QMap<QString, QString> states;
    const QWidget* client = form->findChild<QWidget*>(QStringLiteral("centralwidget"));
    // `findChildren` searches all levels below the central widget, so controls nested in group
    // boxes are included too.
    for (const QWidget* w : client->findChildren<QWidget*>()) {
        // Parts that Qt builds inside a control (a spin edit's editor) have no name.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            states.insert(w->objectName(), stateOf(w));
    }
    return states;
}

MainWindowDriver::MainWindowDriver() : m_window(openMainWindow()) {}

void MainWindowDriver::restart()
{
    // The old window is destroyed before the new one is made. Otherwise both would exist at once,
    // and the new window could read settings the old one has not yet saved.
    m_window.reset(); // the old window's settings are written before the new one reads them
    m_window = openMainWindow();
}

void MainWindowDriver::type(const QString& field, const QString& text) const
{
    typeText(control(field), text);
}

void MainWindowDriver::typeCoordinates(const QString& text) const
{
    for (const QString& field : kCoordinateFields)
        type(field, text);
}

void MainWindowDriver::click(const QString& name) const
{
    ::click(control(name));
}

void MainWindowDriver::check(const QString& name) const
{
    auto* button = control<QAbstractButton>(name);
    // The box is clicked 6 pixels in from its left edge, halfway down its height.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QString MainWindowDriver::text(const QString& name) const
{
    return textOf(control(name));
}

void MainWindowDriver::pressShortcut(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    // The window is made active first, so that the key press reaches the window.
    activate(get());
    QTest::keyClick(get(), key, modifiers);
}

void MainWindowDriver::clickMenuItem(const QString& menu, const QString& item) const
{
    ::clickMenuItem(get(), menu, item);
}

void MainWindowDriver::editLines(const QString& button, const QString& editor,
                                 const std::function<void(QDialog*)>& work) const
{
    ModalAnswers answers;
    // The answer is registered before `click()`, because the click opens the editor named
    // `editor`.
    answers.then<QDialog>(work, editor);
    click(button);
}

void MainWindowDriver::generateInto(const QString& name) const
{
    ModalAnswers answers;
    answers.then<QFileDialog>([name](QFileDialog* dialog) { confirmName(dialog, name); },
                              QStringLiteral("SaveDialog"));
    click(QStringLiteral("Crea"));
}

bool MainWindowDriver::generateAsTyped(const QString& path) const
{
    ModalAnswers answers;
    // `clicked` is set only at the end of the lambda. QCOMPARE and QTRY_VERIFY return from the
    // lambda when they fail, which leaves it false.
    bool clicked = false;
    answers.then<QFileDialog>(
        [path, &clicked](QFileDialog* dialog) {
            const QFileInfo target(path);
            // The dialog is pointed at the target's folder, so only the bare file name has to be
            // typed.
            dialog->setDirectory(target.absolutePath());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->clear();
            // Only the name is typed, in a fresh folder: no entry begins with it, so the
            // name field's completer has nothing to offer.
            QTest::keyClicks(name, target.fileName());
            QCOMPARE(name->text(), target.fileName());
            // An open completion popup would take the click on Save for itself and close,
            // leaving the dialog open: wait until none is shown.
            QCompleter* completer = name->completer();
            QTRY_VERIFY(!completer || !completer->popup()->isVisible());
            auto* save = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
            QTRY_VERIFY(save->isEnabled());
            QTest::mouseClick(save, Qt::LeftButton);
            clicked = true;
        },
        QStringLiteral("SaveDialog"));
    click(QStringLiteral("Crea"));
    // The attempt fails if the dialog was not answered, if the Save click was never reached, or if
    // some other dialog turned up. The names of any such other dialogs are then printed.
    if (!answers.allAnswered() || !clicked || !answers.unexpected().isEmpty()) {
        qWarning("the save dialog was not answered: %s",
                 qPrintable(answers.unexpected().join(QStringLiteral(", "))));
        return false;
    }
    return true;
}

QString MainWindowDriver::title() const
{
    return shownTitle(get());
}

QMap<QString, QString> MainWindowDriver::state() const
{
    return windowState(get());
}

void makeReadyToGenerate(const MainWindowDriver& form)
{
    form.type(QStringLiteral("NomeGM"), QStringLiteral("gm"));
    form.typeCoordinates(QStringLiteral("1"));
    // The class line is set straight into the window's spawn data, which skips the class editor.
    form->spawnData().Classi_List = {kClassLine};
    form->spawnData().Classi_Count = 1;
}

// The keys of the whole program: within any window that can be active, one action per key,
// so that no key goes ambiguous and answers nothing; and F5 opens the preview wherever the
// focus is and whatever windows are open beside the main window.
#include "MainWindowTesting.h"
#include "serverwindows/CompileWindow.h"
#include "serverwindows/ServerWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The windows whose activity makes `action`'s keys act, as Qt's shortcut map reads them:
// those of the shown widgets it is added to, a menu standing for the widgets its own entry
// is added to. None when the action is in no widget.
void addWindowsOf(const QAction* action, QSet<const QWidget*>& windows)
{
    for (const QObject* added : action->associatedObjects()) {
        if (const auto* menu = qobject_cast<const QMenu*>(added))
            addWindowsOf(menu->menuAction(), windows);
        else if (const auto* widget = qobject_cast<const QWidget*>(added);
                 widget && widget->isVisible())
            windows.insert(widget->window());
    }
}

QString ownerName(const QObject* owner, const QString& text)
{
    if (!owner->objectName().isEmpty())
        return owner->objectName();
    if (!text.isEmpty())
        return u"\"%1\""_s.arg(text);
    return QString::fromLatin1(owner->metaObject()->className()) + u" of "_s +
           (owner->parent() ? owner->parent()->objectName() : QString());
}

// Every key that acts while `window` is active, with what claims it: the actions and
// shortcuts of every window whose keys act there (its own, and application-wide ones).
QMultiMap<QString, QString> keysActingIn(const QWidget* window)
{
    QMultiMap<QString, QString> keys;
    // A window's children include the windows it owns: each claim is taken once.
    QSet<const QObject*> seen;
    const auto claim = [&keys](const QList<QKeySequence>& sequences, const QString& owner) {
        for (const QKeySequence& key : sequences) {
            if (!key.isEmpty())
                keys.insert(key.toString(QKeySequence::PortableText), owner);
        }
    };
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        QList<const QWidget*> widgets{top};
        for (const QWidget* child : top->findChildren<QWidget*>())
            widgets << child;
        for (const QWidget* widget : std::as_const(widgets)) {
            for (const QAction* action : widget->actions()) {
                if (seen.contains(action))
                    continue;
                seen.insert(action);
                QSet<const QWidget*> windows;
                addWindowsOf(action, windows);
                if (action->shortcutContext() == Qt::ApplicationShortcut ||
                    windows.contains(window))
                    claim(action->shortcuts(), ownerName(action, action->text()));
            }
        }
        for (const QShortcut* shortcut : top->findChildren<QShortcut*>()) {
            if (seen.contains(shortcut))
                continue;
            seen.insert(shortcut);
            // Like an action's, a shortcut's key acts only while its widget shows (the file
            // dialog keeps Delete on its list and on its tree, one shown at a time).
            const auto* parent = qobject_cast<const QWidget*>(shortcut->parent());
            if (shortcut->context() == Qt::ApplicationShortcut ||
                (parent && parent->isVisible() && parent->window() == window))
                claim(shortcut->keys(), ownerName(shortcut, shortcut->whatsThis()));
        }
    }
    return keys;
}

// Fails naming every key that more than one action or shortcut claims in `window`.
void verifyOneClaimPerKey(const QWidget* window)
{
    const QMultiMap<QString, QString> keys = keysActingIn(window);
    QStringList twice;
    for (const QString& key : keys.uniqueKeys()) {
        if (keys.count(key) > 1)
            twice << key + u": "_s + QStringList(keys.values(key)).join(u", "_s);
    }
    QVERIFY2(twice.isEmpty(), qPrintable(window->objectName() + u" claims "_s +
                                         twice.join(u"; "_s) + u" more than once"_s));
}

// The compile and server windows beside the main window, as ServerCommands makes them.
void openServerWindows(const MainWindowDriver& form)
{
    for (QWidget* window : std::initializer_list<QWidget*>{new CompileWindow(form.get()),
                                                           new ServerWindow(form.get())}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
}

} // namespace

class TestShortcuts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void oneClaimPerKeyInEveryWindow_data();
    void oneClaimPerKeyInEveryWindow();
    void f5OpensThePreview_data();
    void f5OpensThePreview();
};

void TestShortcuts::init()
{
    // Qt's word for a key that two actions claim at once, and which then runs neither.
    QTest::failOnWarning(QRegularExpression(u"Ambiguous shortcut"_s));
}

void TestShortcuts::oneClaimPerKeyInEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    // How the modal ones open: a button, the menu item, or a key of the main window.
    QTest::addColumn<QString>("opener");

    QTest::newRow("main window") << u"Main_Form"_s << QString();
    QTest::newRow("compile window") << u"CompileWindow"_s << QString();
    QTest::newRow("server window") << u"ServerWindow"_s << QString();
    QTest::newRow("class editor") << u"DM_Box"_s << u"Classi_Button"_s;
    QTest::newRow("team editor") << u"TM_Box"_s << u"Classi_Button"_s;
    QTest::newRow("vehicle editor") << u"Vehicles_Box"_s << u"Veicoli_Button"_s;
    QTest::newRow("pickup editor") << u"Weapons_Box"_s << u"Armi_Button"_s;
    QTest::newRow("preview") << u"Preview_Box"_s << u"FilePreviewItem"_s;
    QTest::newRow("save dialog") << u"SaveDialog"_s << u"Crea"_s;
    QTest::newRow("about box") << u"AboutBox"_s << u"HelpAboutItem"_s;
}

void TestShortcuts::oneClaimPerKeyInEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, opener);
    MainWindowDriver form;
    makeReadyToGenerate(form);
    openServerWindows(form);

    if (opener.isEmpty()) {
        const QWidget* found = nullptr;
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == window)
                found = top;
        }
        QVERIFY(found);
        verifyOneClaimPerKey(found);
        return;
    }
    if (window == u"TM_Box"_s)
        form.check(u"TM_Radio"_s);
    ModalAnswers answers;
    answers.then<QDialog>(
        [](QDialog* dialog) {
            verifyOneClaimPerKey(dialog);
            dialog->reject();
        },
        window);
    if (auto* item = form->findChild<QAction*>(opener))
        item->trigger();
    else
        form.click(opener);
    VERIFY_ANSWERED(answers);
}

void TestShortcuts::f5OpensThePreview_data()
{
    QTest::addColumn<bool>("serverWindows");
    QTest::addColumn<bool>("menuBarFocused");

    QTest::newRow("main window alone") << false << false;
    QTest::newRow("compile and server windows open") << true << false;
    // As while the menus are worked from the keyboard.
    QTest::newRow("menu bar has the focus") << false << true;
    QTest::newRow("both") << true << true;
}

void TestShortcuts::f5OpensThePreview()
{
    QFETCH(bool, serverWindows);
    QFETCH(bool, menuBarFocused);
    MainWindowDriver form;
    makeReadyToGenerate(form);
    if (serverWindows)
        openServerWindows(form);

    for (int time = 0; time < 2; ++time) {
        ModalAnswers answers;
        answers.then<QDialog>([](QDialog* preview) { preview->reject(); }, u"Preview_Box"_s);
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        if (menuBarFocused) {
            form.control(u"MainMenu1"_s)->setFocus(Qt::MenuBarFocusReason);
            QVERIFY(form.control(u"MainMenu1"_s)->hasFocus());
        }
        QTest::keyClick(form.get(), Qt::Key_F5);
        VERIFY_ANSWERED(answers);
    }
}

QTEST_MAIN(TestShortcuts)
#include "tst_Shortcuts.moc"

// The generate command as the user runs it: from the button, Ctrl+S or the menu item, with
// the checks' warnings, the save dialog, the written file and a failed write.

#include "Inputs.h"
#include "MainWindowTesting.h"
#include "ScriptTesting.h"
#include "ScriptWriter.h"
#include "TestFiles.h"
#include "TypedFields.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the main window's generate command as a user would. Each test fills the form through
// clicks and keys, queues answers for the modal dialogs it expects with ModalAnswers, and then
// fires the command. It then compares the written file in a temporary folder with
// encodeScript(buildScript(...)) for the same input and checks that the window state is unchanged.
// ReadyWindow holds the folder, the driver, the queued answers and the input, so the expected
// bytes are rebuilt from the same values that were typed. Answers are always queued before the
// command is fired, and VERIFY_ANSWERED afterwards confirms that each one was used.
enum class Trigger
{
    Button,
    Shortcut,
    MenuItem
};

// The three triggers must reach the same command; the data rows give each trigger the same input
// and expect the same bytes.
void runGenerate(const MainWindowDriver& form, Trigger trigger)
{
    switch (trigger) {
    case Trigger::Button:
        form.click(u"Crea"_s);
        break;
    case Trigger::Shortcut:
        form.pressShortcut(Qt::Key_S, Qt::ControlModifier);
        break;
    case Trigger::MenuItem:
        form.clickMenuItem(u"File1"_s, u"FileSaveItem"_s);
        break;
    }
}

// Puts the values of `in` into the window the way a user does: clicks and key presses.
void fillWindow(TMain_Form* form, const ScriptInput& in, ModalAnswers& answers)
{
    // The form seen as a plain QWidget, the type control() takes.
    QWidget* w = form;
    // The target comes from the server menu; with settings cleared, the default target needs no
    // click.
    if (in.target == ScriptTarget::OpenMp)
        clickMenuItem(form, u"Server1"_s, u"ServerOpenMp"_s);
    // Only team match is clicked, so a deathmatch input relies on the mode the window starts in.
    if (in.mode == GameMode::TeamMatch)
        click(control(w, u"TM_Radio"_s));
    // Each pair ties a check box's object name to its input flag. Only true flags are clicked,
    // which assumes every box starts unchecked.
    const std::pair<const char*, bool> boxes[] = {
        {"Show_Name", in.Show_Name},
        {"Show_Radar", in.Show_Radar},
        {"FC_Chat_Check", in.FC_Chat_Check},
        {"FC_Screen_Check", in.FC_Screen_Check},
        {"FC_Money_Check", in.FC_Money_Check},
        {"Interior_ID_Check", in.Interior_ID_Check},
        {"Kill_Money_Check", in.Kill_Money_Check},
        {"Kill_Score_Check", in.Kill_Score_Check},
        {"TKill_Money_Check", in.TKill_Money_Check},
        {"TKill_Score_Check", in.TKill_Score_Check},
    };
    // A second click would uncheck the box, so each box is clicked at most once.
    for (const auto& [box, checked] : boxes) {
        if (checked)
            click(control(w, QString::fromLatin1(box)));
    }
    // After the boxes: a field takes keys only once its box has enabled it.
    for (const TypedField& field : typedFields())
        typeText(control(w, field.name), in.*field.text);
    // Reads one boxed field back to confirm the typing reached it. For a deathmatch input both
    // sides are empty.
    QCOMPARE(textOf(control(w, u"TKill_Score"_s)), in.TKill_Score);

    // A chatColor of 0 means no colour was chosen, so the colour dialog is never opened.
    if (in.chatColor != 0) {
        answers.then<QColorDialog>([color = in.chatColor](QColorDialog* dialog) {
            // Red is in the low byte: 0x563412 gives red 0x12, green 0x34 and blue 0x56.
            answerColourDialog(dialog, QColor(int(color & 0xFF), int((color >> 8) & 0xFF),
                                              int((color >> 16) & 0xFF)));
        });
        click(control(w, u"FC_Chat_Color"_s));
    }
}

// Turns on every optional box. The name holds non-ASCII text, a quote and a backslash, and the
// coordinates are negative and fractional, so escaping and number formats both reach the script.
// The team-kill options are filled only for team match.
ScriptInput everyOption(GameMode mode)
{
    ScriptInput in;
    in.NomeGM = u"Арена \"1\" \\ x"_s;
    in.mode = mode;
    in.Show_Radar = true;
    in.Show_Name = true;
    in.FC_Chat_Check = true;
    in.FC_Chat = u"Добро пожаловать"_s;
    in.chatColor = 0x563412u;
    in.FC_Screen_Check = true;
    in.FC_Screen = u"Welcome"_s;
    in.FC_Screen_Time = u"5"_s;
    in.FC_Money_Check = true;
    in.FC_Money = u"1000"_s;
    in.Camera_X = u"-1.5"_s;
    in.Camera_Y = u"2.25"_s;
    in.Camera_Z = u"-3.75"_s;
    in.Player_X = u"4"_s;
    in.Player_Y = u"-5"_s;
    in.Player_Z = u"6.0"_s;
    in.Player_R = u"270"_s;
    in.Interior_ID_Check = true;
    in.Interior_ID = u"3"_s;
    in.Kill_Money_Check = true;
    in.Kill_Money = u"100"_s;
    in.Kill_Score_Check = true;
    in.Kill_Score = u"1"_s;
    if (mode == GameMode::TeamMatch) {
        in.TKill_Money_Check = true;
        in.TKill_Money = u"50"_s;
        in.TKill_Score_Check = true;
        in.TKill_Score = u"2"_s;
    }
    return in;
}

// Two class lines, one vehicle and one pickup; with teams, two named teams with one and two
// spawns. script() calls this same function, so stored and expected data cannot drift apart.
SpawnData storedLines(bool teams)
{
    SpawnData spawn;
    spawn.Classi_List = {kClassLine, kClassLine};
    spawn.Classi_Count = 2;
    spawn.Veicoli_List = {u"AddStaticVehicle(411,1,2,3,4,1,1);"_s};
    spawn.Veicoli_Count = 1;
    spawn.Armi_List = {u"AddStaticPickup(1242,2,1,2,3);"_s};
    spawn.Armi_Count = 1;
    if (teams) {
        spawn.Team_Count = 2;
        spawn.Team_Names = {u"Red"_s, u"Blue"_s};
        spawn.Team_Spawns = {{kClassLine}, {kClassLine, kClassLine}};
        spawn.Team_Colors = {0x0000FFu, 0xFF0000u};
    }
    return spawn;
}

// The window filled with `input` and the stored lines, ready to generate into a fresh folder.
struct ReadyWindow
{
    // Fills the window first, then overwrites spawnData with storedLines. The default input is
    // positioned("gm"), the same one the "nothing optional" row uses.
    explicit ReadyWindow(const ScriptInput& in = positioned(u"gm"_s), bool withTeams = false)
        : input(in), teams(withTeams)
    {
        fillWindow(form.get(), input, answers);
        form->spawnData() = storedLines(teams);
    }

    // Answers the next save dialog with `name` in the folder.
    void saveAs(const QString& name)
    {
        // The dialog gets the bare name in the folder; the tests expect the window itself to add
        // ".pwn".
        answers.then<QFileDialog>(
            [path = dir.filePath(name)](QFileDialog* dialog) { confirmName(dialog, path); });
    }

    // The bytes generating writes for `input` and the stored lines.
    QByteArray script() const { return encodeScript(buildScript(input, storedLines(teams))); }

    // Declared before form, so the window is destroyed before the folder is removed.
    QTemporaryDir dir;
    MainWindowDriver form;
    ModalAnswers answers;
    // Tests that change a field after construction also update input, so that script() expects the
    // new value.
    ScriptInput input;
    bool teams;
};

} // namespace

Q_DECLARE_METATYPE(Trigger)

class TestGenerate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test starts with the server menu as on a first start.
    void init() { QSettings().clear(); }

    // Every trigger for both modes, plus OpenMp copies of both. Every row expects exactly the
    // bytes the script library builds.
    void writesWhatTheScriptLibraryBuilds_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<ScriptInput>("input");
        QTest::addColumn<bool>("teams");

        const ScriptInput dm = everyOption(GameMode::Deathmatch);
        QTest::newRow("deathmatch, every option, button") << Trigger::Button << dm << false;
        QTest::newRow("deathmatch, every option, Ctrl+S") << Trigger::Shortcut << dm << false;
        QTest::newRow("deathmatch, every option, menu item") << Trigger::MenuItem << dm << false;
        QTest::newRow("deathmatch, nothing optional")
            << Trigger::Button << positioned(u"gm"_s) << false;
        const ScriptInput tm = everyOption(GameMode::TeamMatch);
        QTest::newRow("team match, every option, button") << Trigger::Button << tm << true;
        QTest::newRow("team match, every option, Ctrl+S") << Trigger::Shortcut << tm << true;
        QTest::newRow("team match, every option, menu item") << Trigger::MenuItem << tm << true;
        ScriptInput ompDm = dm;
        ompDm.target = ScriptTarget::OpenMp;
        QTest::newRow("open.mp deathmatch, every option") << Trigger::Button << ompDm << false;
        ScriptInput ompTm = tm;
        ompTm.target = ScriptTarget::OpenMp;
        QTest::newRow("open.mp team match, every option, Ctrl+S")
            << Trigger::Shortcut << ompTm << true;
    }
    void writesWhatTheScriptLibraryBuilds()
    {
        QFETCH(Trigger, trigger);
        QFETCH(ScriptInput, input);
        QFETCH(bool, teams);

        ReadyWindow ready(input, teams);
        QVERIFY(ready.dir.isValid());
        // Snapshots taken before generating, to show the command only reads the window and its
        // stored lines.
        const SpawnData spawnBefore = ready.form->spawnData();
        const auto windowBefore = ready.form.state();

        ready.saveAs(u"mode"_s);
        runGenerate(ready.form, trigger);
        VERIFY_ANSWERED(ready.answers);

        // A byte comparison, so the encoding and the line ends count as well as the text.
        QCOMPARE(readAll(ready.dir.filePath(u"mode.pwn"_s)), ready.script());
        // Exactly one file: nothing is left under the bare typed name or anywhere else.
        QCOMPARE(QDir(ready.dir.path()).entryList(QDir::Files), QStringList{u"mode.pwn"_s});

        // Generating only reads.
        QCOMPARE(ready.form.state(), windowBefore);
        QCOMPARE(ready.form->spawnData().Classi_List, spawnBefore.Classi_List);
        QCOMPARE(ready.form->spawnData().Team_Names, spawnBefore.Team_Names);
        QCOMPARE(ready.form->spawnData().Team_Count, spawnBefore.Team_Count);
    }

    // The expected message is the first check that fails, in the order name, spawn lines,
    // coordinates. For example, "nothing at all" reports only the missing name.
    void checksWarnInOrder_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("classes");
        QTest::addColumn<bool>("teamMatch");
        // "all" leaves every coordinate field empty, a field name leaves only that field empty,
        // and an empty string fills them all.
        QTest::addColumn<QString>("emptyCoordinate"); // "all", one field, or none
        QTest::addColumn<QString>("message");

        const QString noName = u"You must insert a name for the gamemode"_s;
        const QString noSpawn = u"You must insert at least one spawnpoint for players"_s;
        const QString noCoordinates = u"You must insert coordinates for classes selection"_s;
        const auto button = Trigger::Button;
        QTest::newRow("nothing at all") << button << false << false << false << u"all"_s << noName;
        QTest::newRow("no name, the rest given")
            << button << false << true << false << QString() << noName;
        QTest::newRow("no name, Ctrl+S")
            << Trigger::Shortcut << false << true << false << QString() << noName;
        QTest::newRow("no name, menu item")
            << Trigger::MenuItem << false << true << false << QString() << noName;
        QTest::newRow("deathmatch without class lines")
            << button << true << false << false << QString() << noSpawn;
        QTest::newRow("without class lines nor coordinates")
            << button << true << false << false << u"all"_s << noSpawn;
        // Class lines are given but no teams exist in spawnData, so team match still warns about
        // spawn points.
        QTest::newRow("team match without teams")
            << button << true << true << true << QString() << noSpawn;
        QTest::newRow("no coordinates at all")
            << button << true << true << false << u"all"_s << noCoordinates;
        // One row per coordinate field, each left empty on its own.
        for (const QString& coordinate : kCoordinateFields) {
            QTest::addRow("no %s", qPrintable(coordinate))
                << button << true << true << false << coordinate << noCoordinates;
        }
    }
    void checksWarnInOrder()
    {
        QFETCH(Trigger, trigger);
        QFETCH(bool, name);
        QFETCH(bool, classes);
        QFETCH(bool, teamMatch);
        QFETCH(QString, emptyCoordinate);
        QFETCH(QString, message);

        // A bare window rather than ReadyWindow, so only the pieces a row asks for are present.
        MainWindowDriver form;
        if (name)
            form.type(u"NomeGM"_s, u"gm"_s);
        if (teamMatch)
            form.click(u"TM_Radio"_s);
        if (classes) {
            form->spawnData().Classi_List = {kClassLine};
            form->spawnData().Classi_Count = 1;
        }
        for (const QString& coordinate : kCoordinateFields) {
            if (emptyCoordinate != u"all"_s && emptyCoordinate != coordinate)
                form.type(coordinate, u"1.5"_s);
        }
        const auto before = form.state();

        ModalAnswers answers;
        MessageBoxSeen box;
        // The box's text, title, icon, button count and frame are recorded into box when it
        // appears.
        answers.thenMessageBox(&box);
        runGenerate(form, trigger);

        VERIFY_ANSWERED(answers);
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, u"Warning"_s);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttonCount, 1);
        // The warning must be centred on the window's screen, allowing 2 pixels of Manhattan
        // distance for rounding.
        const QPoint screenCentre = form->screen()->geometry().center();
        const QPoint boxCentre = box.frame.center();
        QVERIFY2((boxCentre - screenCentre).manhattanLength() <= 2,
                 qPrintable(u"box centred at %1,%2"_s.arg(boxCentre.x()).arg(boxCentre.y())));
        // The command ended there: no save dialog, nothing changed.
        QCOMPARE(form.state(), before);
        // An empty lastScriptName means no save dialog was accepted.
        QVERIFY(form->lastScriptName().isEmpty());
    }

    void refusedFieldTakesTheFocus_data()
    {
        QTest::addColumn<QString>("box");   // checked first, when not empty
        QTest::addColumn<QString>("field"); // the field the text goes into
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted"); // or typed
        QTest::addColumn<QString>("message");

        // Builds the coordinate warning from the field's label and the text it holds.
        const auto coordinate = [](const QString& label, const QString& text) {
            return u"The coordinate \"%1\" must be a number such as -1958.33 or 20: an "
                   "optional minus, digits (at most 2147483647 before the point), and optionally "
                   "a point followed by digits. It holds \"%2\"."_s.arg(label, text);
        };
        // "1958,33" alone is a raw position of two numbers, which fills two fields.
        QTest::newRow("coordinate with a comma, pasted")
            << QString() << u"Camera_X"_s << u"1958,33,"_s << true
            << coordinate(u"Камера X"_s, u"1958,33,"_s);
        // A caption before the number is refused as a whole.
        QTest::newRow("coordinate with a caption, pasted")
            << QString() << u"Player_R"_s << u"X: 1958.33"_s << true
            << coordinate(u"Игрок R"_s, u"X: 1958.33"_s);
        // Typed key by key, "15." gets past the key filter but is refused at generate time because
        // the point has no digits after it.
        QTest::newRow("coordinate the key filter lets through")
            << QString() << u"Player_Y"_s << u"15."_s << false
            << coordinate(u"Игрок Y"_s, u"15."_s);
        // 4294967296 is 2^32, above the 2147483647 limit named in the message.
        QTest::newRow("money beyond a cell")
            << u"FC_Money_Check"_s << u"FC_Money"_s << u"4294967296"_s << false
            << u"\"Дать денег игроку\" must be a whole number from 0 to 2147483647, digits "
               "only. It holds \"4294967296\"."_s;
        // The box is checked but its field is left empty, so the message quotes an empty text.
        QTest::newRow("kill score left empty")
            << u"Kill_Score_Check"_s << u"Kill_Score"_s << QString() << false
            << u"\"Дать очки убийце\" must be a whole number from 0 to 2147483647, digits "
               "only. It holds \"\"."_s;
        QTest::newRow("name too long for one line")
            << QString() << u"NomeGM"_s << QString(4069, u'n') << true
            << u"Line 16 of the script would be 4093 characters long, but the compiler reads "
               "lines of at most 4092 characters. Shorten \"Название\"."_s;
    }
    // A refused number or text: the warning names the field, and after OK the focus is in it
    // with its text selected, ready to be typed over. No save dialog, no file.
    void refusedFieldTakesTheFocus()
    {
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(QString, message);

        ReadyWindow ready;
        if (!box.isEmpty())
            ready.form.click(box);
        auto* edit = ready.form.control<QLineEdit>(field);
        // The field takes the focus first so the keys below reach it.
        edit->setFocus();
        // Ctrl+A types a character the number fields' key filter refuses; select by keys.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        if (pasted) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeText(edit, text);
        }
        // The text went in unchanged, so any refusal comes from generating and not from the key
        // filter.
        QCOMPARE(edit->text(), text);
        ready.form.control(u"Crea"_s)->setFocus(); // the focus elsewhere, as after a click
        QVERIFY(!edit->hasFocus());

        MessageBoxSeen seen;
        ready.answers.thenMessageBox(&seen);
        ready.form.click(u"Crea"_s);

        VERIFY_ANSWERED(ready.answers);
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, u"Warning"_s);
        QVERIFY(ready.form->lastScriptName().isEmpty());
        // After OK the focus returns to the refused field, with its whole text selected.
        QCOMPARE(ready.form->focusWidget(), edit);
        QCOMPARE(edit->selectedText(), text);
        QCOMPARE(edit->text(), text);
    }

    // A stored line that would not compile: the warning names it, and OK puts the user on
    // the button of its list.
    void refusedSpawnLineTakesTheFocusToItsList_data()
    {
        // Which stored list gets the broken line.
        QTest::addColumn<int>("list"); // 0 classes, 1 vehicles, 2 pickups
        QTest::addColumn<QString>("button");
        QTest::newRow("classes") << 0 << u"Classi_Button"_s;
        QTest::newRow("vehicles") << 1 << u"Veicoli_Button"_s;
        QTest::newRow("pickups") << 2 << u"Armi_Button"_s;
    }

    void refusedSpawnLineTakesTheFocusToItsList()
    {
        QFETCH(int, list);
        QFETCH(QString, button);

        ReadyWindow ready;
        SpawnData spawn = storedLines(false);
        // Ends in a comment instead of a semicolon.
        const QString broken = u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0) // no semicolon"_s;
        // A reference, so the append below changes the chosen list inside spawn.
        QStringList& lines = list == 0   ? spawn.Classi_List
                             : list == 1 ? spawn.Veicoli_List
                                         : spawn.Armi_List;
        // Each appended line is out of form for its list: an unknown function name, an empty
        // argument, or a missing semicolon.
        lines.append(list == 0   ? u"AddPlayerClassX(0, 1.0, 2.0, 3.0, 0.0)"_s
                     : list == 1 ? u"AddStaticVehicle(411, 1.0,, 3.0, 4.0, 0, 0);"_s
                                 : broken);
        // The counts are recomputed from the lists so they match after the append.
        spawn.Classi_Count = qint32(spawn.Classi_List.size());
        spawn.Veicoli_Count = qint32(spawn.Veicoli_List.size());
        spawn.Armi_Count = qint32(spawn.Armi_List.size());
        ready.form->spawnData() = spawn;
        // The focus starts on the name field, so the last check shows the command moved it.
        ready.form.control(u"NomeGM"_s)->setFocus();

        MessageBoxSeen seen;
        ready.answers.thenMessageBox(&seen);
        ready.form.click(u"Crea"_s);
        VERIFY_ANSWERED(ready.answers);
        QCOMPARE(seen.title, u"Warning"_s);
        QVERIFY2(seen.text.contains(u"Line %1 of "_s.arg(lines.size())), qPrintable(seen.text));
        QVERIFY2(seen.text.contains(lines.last()), qPrintable(seen.text));
        QVERIFY(ready.form->lastScriptName().isEmpty());
        QCOMPARE(ready.form->focusWidget(), ready.form.control(button));
    }

    // The name is changed while the save dialog is open, and the file must carry the new name, so
    // the fields are read only after the dialog closes.
    void fieldsAreReadAfterTheDialogCloses()
    {
        ReadyWindow ready;

        ready.answers.then<QFileDialog>([&](QFileDialog* dialog) {
            ready.form.control<QLineEdit>(u"NomeGM"_s)->setText(u"changed"_s);
            confirmName(dialog, ready.dir.filePath(u"late"_s));
        });
        ready.form.click(u"Crea"_s);
        VERIFY_ANSWERED(ready.answers);

        // Makes script() expect the name as changed inside the dialog.
        ready.input.NomeGM = u"changed"_s;
        QCOMPARE(readAll(ready.dir.filePath(u"late.pwn"_s)), ready.script());
    }

    void saveDialogSettingsAndTheRememberedName()
    {
        ReadyWindow ready;
        const QString chosen = ready.dir.filePath(u"server"_s);

        QFileDialog::AcceptMode mode{};
        QStringList filters;
        // Starts true, so the check below fails if the dialog never ran.
        bool qtAsksAboutTheTypedName = true;
        // A sentinel, so the empty-suffix check proves the dialog's own value was read.
        QString suffix = u"unset"_s;
        ready.answers.then<QFileDialog>([&](QFileDialog* dialog) {
            mode = dialog->acceptMode();
            filters = dialog->nameFilters();
            qtAsksAboutTheTypedName = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            suffix = dialog->defaultSuffix();
            confirmName(dialog, chosen);
        });
        ready.form.click(u"Crea"_s);
        VERIFY_ANSWERED(ready.answers);
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(filters, QStringList{u"PAWN Scripts (*.pwn)"_s});
        // The dialog asks about the script file itself, not about the name as typed.
        QVERIFY(!qtAsksAboutTheTypedName);
        // No default suffix is set; the window appends ".pwn" itself, as the existence check below
        // shows.
        QCOMPARE(suffix, QString());
        // The remembered name is the path as chosen, without ".pwn".
        QCOMPARE(ready.form->lastScriptName(), chosen);
        QVERIFY(QFile::exists(chosen + u".pwn"_s));

        // Next time the dialog offers that name; confirming it again replaces the file once
        // the replace question is answered.
        ready.form.type(u"NomeGM"_s, u"2"_s);
        ready.input.NomeGM += u"2"_s;
        QString offered;
        ready.answers.then<QFileDialog>([&](QFileDialog* dialog) {
            const QStringList files = dialog->selectedFiles();
            offered = files.isEmpty() ? QString() : files.constFirst();
            // Accepts whatever the dialog offered, without choosing a new name.
            static_cast<QDialog*>(dialog)->accept();
        });
        // The file exists from the first run, so the replace question comes up and is answered
        // Yes.
        ready.answers.then<QMessageBox>(
            [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        ready.form.click(u"Crea"_s);
        VERIFY_ANSWERED(ready.answers);
        QCOMPARE(offered, chosen);
        QCOMPARE(readAll(chosen + u".pwn"_s), ready.script());
    }

    void existingScriptIsReplacedOnlyAfterYes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");
        // The script file is the typed name with ".pwn" appended when it lacks one.
        QTest::newRow("name without suffix, No") << u"mode"_s << false;
        QTest::newRow("name without suffix, Yes") << u"mode"_s << true;
        QTest::newRow("name with suffix, No") << u"mode.pwn"_s << false;
        QTest::newRow("name with suffix, Yes") << u"mode.pwn"_s << true;
    }
    void existingScriptIsReplacedOnlyAfterYes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        ReadyWindow ready;
        const QString target = ready.dir.filePath(u"mode.pwn"_s);
        // Content no generated script has, so a kept file can be told apart from a replaced one.
        const QByteArray grownByHand = "// the user's own additions\r\n";
        writeFile(target, grownByHand);

        MessageBoxSeen question;
        bool openAfterAnswer = false;
        QByteArray bytesWhileAsked;
        ready.answers.then<QFileDialog>([&](QFileDialog* dialog) {
            confirmName(dialog, ready.dir.filePath(typed));
            // Back from the question: "No" leaves the dialog open for another name.
            openAfterAnswer = dialog->isVisible();
            // After No the dialog is still open; rejecting it ends the command.
            if (openAfterAnswer)
                dialog->reject();
        });
        ready.answers.then<QMessageBox>([&](QMessageBox* box) {
            question = messageBoxSeen(box);
            // Read while the question is shown, to prove nothing has been written before the
            // answer.
            bytesWhileAsked = readAll(target);
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        ready.form.click(u"Crea"_s);

        VERIFY_ANSWERED(ready.answers);
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.text, u"mode.pwn already exists.\nDo you want to replace it?"_s);
        QCOMPARE(bytesWhileAsked, grownByHand); // nothing written before the answer
        // No keeps the save dialog open; Yes closes it.
        QCOMPARE(openAfterAnswer, !replace);
        QCOMPARE(readAll(target), replace ? ready.script() : grownByHand);
        QCOMPARE(QDir(ready.dir.path()).entryList(QDir::Files), QStringList{u"mode.pwn"_s});
        // The name is remembered only when the file is written.
        QCOMPARE(ready.form->lastScriptName().isEmpty(), !replace);
    }

    void newScriptIsWrittenWithoutAQuestion()
    {
        ReadyWindow ready;
        // A file of the typed name alone is not the script file and is left alone.
        writeFile(ready.dir.filePath(u"mode"_s), "other");
        ready.saveAs(u"mode"_s);
        ready.form.click(u"Crea"_s);
        VERIFY_ANSWERED(ready.answers);
        QVERIFY(QFile::exists(ready.dir.filePath(u"mode.pwn"_s)));
        // The bare-named file keeps its bytes.
        QCOMPARE(readAll(ready.dir.filePath(u"mode"_s)), QByteArray("other"));
    }

    void cancelledDialogWritesNothing()
    {
        ReadyWindow ready;
        const auto before = ready.form.state();

        // A name is selected and then rejected, so selecting alone must not write or remember
        // anything.
        ready.answers.then<QFileDialog>([&](QFileDialog* dialog) {
            dialog->selectFile(ready.dir.filePath(u"never"_s));
            dialog->reject();
        });
        ready.form.click(u"Crea"_s);
        VERIFY_ANSWERED(ready.answers);
        QVERIFY(QDir(ready.dir.path()).isEmpty());
        QVERIFY(ready.form->lastScriptName().isEmpty());
        QCOMPARE(ready.form.state(), before);
    }

    void writeFailureShowsTheErrorBox()
    {
        // Every option is on, so a chat colour exists to compare afterwards.
        ReadyWindow ready(everyOption(GameMode::Deathmatch));
        // The target name is taken by a directory, so no file can be created there.
        QVERIFY(QDir(ready.dir.path()).mkdir(u"taken.pwn"_s));
        const auto before = ready.form.state();
        const quint32 chatBefore = ready.form->chatColor();

        ready.saveAs(u"taken"_s);
        MessageBoxSeen box;
        ready.answers.thenMessageBox(&box);
        ready.form.click(u"Crea"_s);

        VERIFY_ANSWERED(ready.answers);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, u"Vantrelo 0.1"_s);
        QCOMPARE(box.buttonCount, 1);
        const QString& text = box.text;
        // The message shows the path with native separators.
        const QString target = QDir::toNativeSeparators(ready.dir.filePath(u"taken.pwn"_s));
        QVERIFY2(text.startsWith(u"Cannot create file \""_s + target + u"\". "_s),
                 qPrintable(text));
        // 23 is the length of the prefix `Cannot create file "` (20) plus `". ` (3). A longer text
        // means a reason follows the path.
        QVERIFY(text.size() > target.size() + 23); // the system's reason follows
        // Exactly one final full stop, with no doubling when the reason already ends in one.
        QVERIFY(text.endsWith(u'.'));
        QVERIFY(!text.endsWith(u".."_s));

        // Nothing else changed, and the program goes on.
        QVERIFY(QFileInfo(ready.dir.filePath(u"taken.pwn"_s)).isDir());
        QCOMPARE(QDir(ready.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{u"taken.pwn"_s});
        QCOMPARE(ready.form.state(), before);
        QCOMPARE(ready.form->chatColor(), chatBefore);
        QCOMPARE(ready.form->spawnData().Classi_List, storedLines(false).Classi_List);
        // The window is still shown after the error.
        QVERIFY(ready.form->isVisible());
    }
};

QTEST_MAIN(TestGenerate)
#include "tst_Generate.moc"

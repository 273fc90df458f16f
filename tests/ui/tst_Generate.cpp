// The generate command as the user runs it: from the button, Ctrl+S or the menu item, with
// the checks' warnings, the save dialog, the written file and a failed write.

#include "MainWindowTesting.h"
#include "ScriptFile.h"
#include "ScriptWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

enum class Trigger
{
    Button,
    Shortcut,
    MenuItem
};

const QString kClassLine = u"AddPlayerClass(0,1958.33,1343.12,15.36,269.15,0,0,0,0,0,0);"_s;

void runGenerate(TMain_Form* form, Trigger trigger)
{
    switch (trigger) {
    case Trigger::Button:
        click(control(form, u"Crea"_s));
        break;
    case Trigger::Shortcut:
        pressShortcut(form, Qt::Key_S, Qt::ControlModifier);
        break;
    case Trigger::MenuItem: {
        auto* bar = control<QMenuBar>(form, u"MainMenu1"_s);
        auto* file = control<QMenu>(form, u"File1"_s);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY(file->isVisible());
        auto* item = control<QAction>(form, u"FileSaveItem"_s);
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
        break;
    }
    }
}

const QStringList kCoordinates = {u"Camera_X"_s, u"Camera_Y"_s, u"Camera_Z"_s, u"Player_X"_s,
                                  u"Player_Y"_s, u"Player_Z"_s, u"Player_R"_s};

// Puts the values of `in` into the window the way a user does: clicks and key presses.
void fillWindow(TMain_Form* form, const ScriptInput& in, ModalAnswers& answers)
{
    QWidget* w = form;
    typeText(control(w, u"NomeGM"_s), in.NomeGM);
    if (in.mode == GameMode::TeamMatch)
        click(control(w, u"TM_Radio"_s));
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
    for (const auto& [box, checked] : boxes) {
        if (checked)
            click(control(w, QString::fromLatin1(box)));
    }
    const std::pair<const char*, QString> fields[] = {
        {"FC_Chat", in.FC_Chat},
        {"FC_Screen", in.FC_Screen},
        {"FC_Screen_Time", in.FC_Screen_Time},
        {"FC_Money", in.FC_Money},
        {"Camera_X", in.Camera_X},
        {"Camera_Y", in.Camera_Y},
        {"Camera_Z", in.Camera_Z},
        {"Player_X", in.Player_X},
        {"Player_Y", in.Player_Y},
        {"Player_Z", in.Player_Z},
        {"Player_R", in.Player_R},
        {"Interior_ID", in.Interior_ID},
        {"Kill_Money", in.Kill_Money},
        {"Kill_Score", in.Kill_Score},
        {"TKill_Money", in.TKill_Money},
        {"TKill_Score", in.TKill_Score},
    };
    for (const auto& [name, text] : fields)
        typeText(control(w, QString::fromLatin1(name)), text);
    QCOMPARE(textOf(control(w, u"TKill_Score"_s)), in.TKill_Score);

    if (in.chatColor != 0) {
        answers.then<QColorDialog>([color = in.chatColor](QColorDialog* dialog) {
            answerColourDialog(dialog, QColor(int(color & 0xFF), int((color >> 8) & 0xFF),
                                              int((color >> 16) & 0xFF)));
        });
        click(control(w, u"FC_Chat_Color"_s));
    }
}

ScriptInput minimalDeathmatch()
{
    ScriptInput in;
    in.NomeGM = u"gm"_s;
    in.Camera_X = u"1"_s;
    in.Camera_Y = u"2"_s;
    in.Camera_Z = u"3"_s;
    in.Player_X = u"4"_s;
    in.Player_Y = u"5"_s;
    in.Player_Z = u"6"_s;
    in.Player_R = u"7"_s;
    return in;
}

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
    in.Camera_Z = u"--3.."_s;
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

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(ScriptInput)

class TestGenerate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
            << Trigger::Button << minimalDeathmatch() << false;
        const ScriptInput tm = everyOption(GameMode::TeamMatch);
        QTest::newRow("team match, every option, button") << Trigger::Button << tm << true;
        QTest::newRow("team match, every option, Ctrl+S") << Trigger::Shortcut << tm << true;
        QTest::newRow("team match, every option, menu item") << Trigger::MenuItem << tm << true;
    }
    void writesWhatTheScriptLibraryBuilds()
    {
        QFETCH(Trigger, trigger);
        QFETCH(ScriptInput, input);
        QFETCH(bool, teams);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto form = openMainWindow();
        ModalAnswers answers;
        fillWindow(form.get(), input, answers);
        form->spawnData() = storedLines(teams);
        const SpawnData spawnBefore = form->spawnData();
        const auto windowBefore = windowState(form.get());

        answers.then<QFileDialog>(
            [&](QFileDialog* dialog) { confirmName(dialog, dir.filePath(u"mode"_s)); });
        runGenerate(form.get(), trigger);
        QVERIFY(answers.allAnswered());

        const QByteArray expected = encodeScript(buildScript(input, storedLines(teams)));
        QCOMPARE(fileBytes(dir.filePath(u"mode.pwn"_s)), expected);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"mode.pwn"_s});

        // Generating only reads.
        QCOMPARE(windowState(form.get()), windowBefore);
        QCOMPARE(form->spawnData().Classi_List, spawnBefore.Classi_List);
        QCOMPARE(form->spawnData().Team_Names, spawnBefore.Team_Names);
        QCOMPARE(form->spawnData().Team_Count, spawnBefore.Team_Count);
    }

    void checksWarnInOrder_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("classes");
        QTest::addColumn<bool>("teamMatch");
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
        QTest::newRow("team match without teams")
            << button << true << true << true << QString() << noSpawn;
        QTest::newRow("no coordinates at all")
            << button << true << true << false << u"all"_s << noCoordinates;
        for (const QString& coordinate : kCoordinates) {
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

        auto form = openMainWindow();
        if (name)
            typeText(control(form.get(), u"NomeGM"_s), u"gm"_s);
        if (teamMatch)
            click(control(form.get(), u"TM_Radio"_s));
        if (classes) {
            form->spawnData().Classi_List = {kClassLine};
            form->spawnData().Classi_Count = 1;
        }
        for (const QString& coordinate : kCoordinates) {
            if (emptyCoordinate != u"all"_s && emptyCoordinate != coordinate)
                typeText(control(form.get(), coordinate), u"1.5"_s);
        }
        const auto before = windowState(form.get());

        ModalAnswers answers;
        MessageBoxSeen box;
        answers.thenMessageBox(&box);
        runGenerate(form.get(), trigger);

        QVERIFY(answers.allAnswered());
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, u"Warning"_s);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttonCount, 1);
        const QPoint screenCentre = form->screen()->geometry().center();
        const QPoint boxCentre = box.frame.center();
        QVERIFY2((boxCentre - screenCentre).manhattanLength() <= 2,
                 qPrintable(u"box centred at %1,%2"_s.arg(boxCentre.x()).arg(boxCentre.y())));
        // The command ended there: no save dialog, nothing changed.
        QCOMPARE(windowState(form.get()), before);
        QVERIFY(form->lastScriptName().isEmpty());
    }

    void fieldsAreReadAfterTheDialogCloses()
    {
        QTemporaryDir dir;
        auto form = openMainWindow();
        ModalAnswers answers;
        ScriptInput input = minimalDeathmatch();
        fillWindow(form.get(), input, answers);
        form->spawnData() = storedLines(false);

        answers.then<QFileDialog>([&](QFileDialog* dialog) {
            control<QLineEdit>(form.get(), u"NomeGM"_s)->setText(u"changed"_s);
            confirmName(dialog, dir.filePath(u"late"_s));
        });
        click(control(form.get(), u"Crea"_s));
        QVERIFY(answers.allAnswered());

        input.NomeGM = u"changed"_s;
        QCOMPARE(fileBytes(dir.filePath(u"late.pwn"_s)),
                 encodeScript(buildScript(input, storedLines(false))));
    }

    void saveDialogSettingsAndTheRememberedName()
    {
        QTemporaryDir dir;
        auto form = openMainWindow();
        ModalAnswers answers;
        ScriptInput input = minimalDeathmatch();
        fillWindow(form.get(), input, answers);
        form->spawnData() = storedLines(false);
        const QString chosen = dir.filePath(u"server"_s);

        QFileDialog::AcceptMode mode{};
        QStringList filters;
        bool asksBeforeOverwriting = true;
        QString suffix = u"unset"_s;
        answers.then<QFileDialog>([&](QFileDialog* dialog) {
            mode = dialog->acceptMode();
            filters = dialog->nameFilters();
            asksBeforeOverwriting = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            suffix = dialog->defaultSuffix();
            confirmName(dialog, chosen);
        });
        click(control(form.get(), u"Crea"_s));
        QVERIFY(answers.allAnswered());
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(filters, QStringList{u"PAWN Scripts (*.pwn)"_s});
        QVERIFY(!asksBeforeOverwriting);
        QCOMPARE(suffix, QString());
        QCOMPARE(form->lastScriptName(), chosen);
        QVERIFY(QFile::exists(chosen + u".pwn"_s));

        // Next time the dialog offers that name; confirming it again replaces the file
        // without a question.
        typeText(control(form.get(), u"NomeGM"_s), u"2"_s);
        input.NomeGM += u"2"_s;
        QString offered;
        answers.then<QFileDialog>([&](QFileDialog* dialog) {
            const QStringList files = dialog->selectedFiles();
            offered = files.isEmpty() ? QString() : files.constFirst();
            static_cast<QDialog*>(dialog)->accept();
        });
        click(control(form.get(), u"Crea"_s));
        QVERIFY(answers.allAnswered());
        QCOMPARE(offered, chosen);
        QCOMPARE(fileBytes(chosen + u".pwn"_s),
                 encodeScript(buildScript(input, storedLines(false))));
    }

    void cancelledDialogWritesNothing()
    {
        QTemporaryDir dir;
        auto form = openMainWindow();
        ModalAnswers answers;
        fillWindow(form.get(), minimalDeathmatch(), answers);
        form->spawnData() = storedLines(false);
        const auto before = windowState(form.get());

        answers.then<QFileDialog>([&](QFileDialog* dialog) {
            dialog->selectFile(dir.filePath(u"never"_s));
            dialog->reject();
        });
        click(control(form.get(), u"Crea"_s));
        QVERIFY(answers.allAnswered());
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(form->lastScriptName().isEmpty());
        QCOMPARE(windowState(form.get()), before);
    }

    void writeFailureShowsTheErrorBox()
    {
        QTemporaryDir dir;
        // The target name is taken by a directory, so no file can be created there.
        QVERIFY(QDir(dir.path()).mkdir(u"taken.pwn"_s));
        auto form = openMainWindow();
        ModalAnswers answers;
        fillWindow(form.get(), everyOption(GameMode::Deathmatch), answers);
        form->spawnData() = storedLines(false);
        const auto before = windowState(form.get());
        const quint32 chatBefore = form->chatColor();

        answers.then<QFileDialog>(
            [&](QFileDialog* dialog) { confirmName(dialog, dir.filePath(u"taken"_s)); });
        MessageBoxSeen box;
        answers.thenMessageBox(&box);
        click(control(form.get(), u"Crea"_s));

        QVERIFY(answers.allAnswered());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, u"Vantrelo 0.1"_s);
        QCOMPARE(box.buttonCount, 1);
        const QString& text = box.text;
        const QString target = QDir::toNativeSeparators(dir.filePath(u"taken.pwn"_s));
        QVERIFY2(text.startsWith(u"Cannot create file \""_s + target + u"\". "_s),
                 qPrintable(text));
        QVERIFY(text.size() > target.size() + 23); // the system's reason follows
        QVERIFY(text.endsWith(u'.'));
        QVERIFY(!text.endsWith(u".."_s));

        // Nothing else changed, and the program goes on.
        QVERIFY(QFileInfo(dir.filePath(u"taken.pwn"_s)).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{u"taken.pwn"_s});
        QCOMPARE(windowState(form.get()), before);
        QCOMPARE(form->chatColor(), chatBefore);
        QCOMPARE(form->spawnData().Classi_List, storedLines(false).Classi_List);
        QVERIFY(form->isVisible());
    }
};

QTEST_MAIN(TestGenerate)
#include "tst_Generate.moc"

// The whole program in-process: the main window filled through its controls, the spawn
// lines entered through the editors, the script generated through the save dialog and
// compared byte for byte with a script written out by hand.

#include "common/ColorPanel.h"
#include "common/Language.h"
#include "Fixtures.h"
#include "Golden.h"
#include "MainWindowTesting.h"
#include "TestFiles.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Golden scripts for this suite live under e2e/ in the fixture tree; both deathmatch.pwn and
// teammatch.pwn are reached through here.
QString fixture(const QString& name)
{
    return fixturePath(u"e2e/"_s + name);
}

// Types one line after another into a memo, each ended by Enter.
void typeLines(QPlainTextEdit* memo, const QStringList& lines)
{
    // Each line is ended by a real Enter key press, so the memo gets its line breaks from the
    // keyboard, unlike the pasted text in the other editors.
    for (const QString& line : lines) {
        typeText(memo, line);
        QTest::keyClick(memo, Qt::Key_Return);
    }
}

// Closing leaves the editor without pressing Button1; the vehicle count checked afterwards shows
// that lines entered before such a close still reach the main window.
void closeByBox(QDialog* window)
{
    window->close();
}

// The script is the same whatever the window's language.
void addLanguageRows()
{
    // Both rows compare with the same golden file, so any wording of the window that leaked into
    // the script would fail one of them.
    QTest::addColumn<Language>("language");

    QTest::newRow("Russian window") << Language::Russian;
    QTest::newRow("English window") << Language::English;
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void deathmatchScript_data();
    void deathmatchScript();
    void teamMatchScript_data();
    void teamMatchScript();
    void classButtonInTeamMatchLeavesClassesAlone();
    void emptyTeamCountShowsErrorBox();
};

// Restores Russian after each test function, since a data row can leave English applied for
// whatever runs next.
void TestEndToEnd::cleanup()
{
    applyLanguage(Language::Russian);
}

void TestEndToEnd::deathmatchScript_data()
{
    addLanguageRows();
}

void TestEndToEnd::deathmatchScript()
{
    QFETCH(Language, language);
    // The language is applied before the driver builds the window, so the window is created in
    // that language.
    applyLanguage(language);
    // The generated script is written here, and the directory is removed when the test returns.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const MainWindowDriver main;

    main.type(u"NomeGM"_s, u"Пустыня DM"_s);
    main.check(u"Show_Name"_s);
    main.check(u"FC_Chat_Check"_s);
    main.type(u"FC_Chat"_s, u"Welcome to the desert!"_s);
    {
        // Scoped so that VERIFY_ANSWERED checks that the dialog named FC_Chat_Color_Dialog really
        // opened and was answered before the form goes on.
        ModalAnswers answers;
        answers.then<QColorDialog>(
            [](QColorDialog* dialog) { answerColourDialog(dialog, QColor(0x12, 0x34, 0x56)); },
            u"FC_Chat_Color_Dialog"_s);
        click(main.control<ColorPanel>(u"FC_Chat_Color"_s));
        VERIFY_ANSWERED(answers);
    }
    main.check(u"FC_Screen_Check"_s);
    main.type(u"FC_Screen"_s, u"~w~Desert ~r~DM"_s);
    main.type(u"FC_Screen_Time"_s, u"5"_s);
    main.check(u"FC_Money_Check"_s);
    main.type(u"FC_Money"_s, u"5000"_s);
    main.type(u"Camera_X"_s, u"2495.35"_s);
    main.type(u"Camera_Y"_s, u"-1670.0"_s);
    main.type(u"Camera_Z"_s, u"20.5"_s);
    main.type(u"Player_X"_s, u"2495.35"_s);
    main.type(u"Player_Y"_s, u"-1688.23"_s);
    main.type(u"Player_Z"_s, u"13.68"_s);
    main.type(u"Player_R"_s, u"351.16"_s);
    main.check(u"Interior_ID_Check"_s);
    main.type(u"Interior_ID"_s, u"3"_s);
    main.check(u"Kill_Money_Check"_s);
    main.type(u"Kill_Money"_s, u"1000"_s);
    main.check(u"Kill_Score_Check"_s);
    main.type(u"Kill_Score"_s, u"1"_s);

    // Classes pasted with some rubbish around them, closed with OK.
    main.editLines(u"Classi_Button"_s, u"DM_Box"_s, [](QDialog* editor) {
        // CRLF endings, a comment line, leading spaces, a trailing comment, a blank line and a
        // lowercase name all pass through the editor's parsing; NumeroClassi reads 2 afterwards.
        pasteInto(
            control<QPlainTextEdit>(editor, u"Spawn"_s),
            u"// Grove Street\r\n"
            "AddPlayerClass(0, 2495.3547, -1688.2319, 13.6774, 351.1646, 0, 0, 0, 0, 0, 0);\r\n"
            "  AddPlayerClass(1, 2495.3547, -1688.2319, 13.6774, 351.1646, 0, 0, 0, 0, 0, "
            "0);\r\n"
            "AddPlayerClass(105, 2495.3547, -1688.2319, 13.6774, 351.1646, 24, 300, 0, 0, 0, "
            "0); // gang\r\n"
            "\r\n"
            "addplayerclass(2, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0);\r\n"_s);
        click(control<QPushButton>(editor, u"Button1"_s));
    });
    // Vehicles pasted, closed by the close box.
    main.editLines(u"Veicoli_Button"_s, u"Vehicles_Box"_s, [](QDialog* editor) {
        // Four lines go in and NumeroVeicoli later reads 3: three vehicle lines are counted and
        // the AddStaticPickup line is not.
        pasteInto(control<QPlainTextEdit>(editor, u"Spawn"_s),
                  u"AddStaticVehicle(411, 2491.0, -1666.0, 13.1, 90.0, 1, 1);\n"
                  "AddStaticVehicle(522, 2487.5, -1660.2, 13.0, 0.0, 3, 3);\n"
                  "AddStaticPickup(1240, 2, 2492.0, -1670.0, 13.3);\n"
                  "AddStaticVehicleEx(560, 2480.1, -1655.0, 13.2, 180.0, 0, 0, 120);"_s);
        closeByBox(editor);
    });
    // Pickups typed line by line.
    main.editLines(u"Armi_Button"_s, u"Weapons_Box"_s, [](QDialog* editor) {
        // Three pickup lines, one with a leading space, are typed here; NumeroArmi later reads 2.
        typeLines(control<QPlainTextEdit>(editor, u"Spawn"_s),
                  {u"AddStaticPickup(1242, 2, 2490.0, -1670.0, 13.3);"_s,
                   u" AddStaticPickup(1241, 2, 2491.0, -1670.0, 13.3);"_s,
                   u"AddStaticPickup(1240, 2, 2492.0, -1670.0, 13.3);"_s});
        click(control<QPushButton>(editor, u"Button1"_s));
    });
    // The counters in the main window are read only after all three editors have closed.
    QCOMPARE(main.text(u"NumeroClassi"_s), u"2"_s);
    QCOMPARE(main.text(u"NumeroVeicoli"_s), u"3"_s);
    QCOMPARE(main.text(u"NumeroArmi"_s), u"2"_s);

    // No extension is given here, yet the file read back is name plus .pwn, so the extension is
    // added by generation.
    const QString name = dir.filePath(u"desert"_s);
    QVERIFY(main.generateAsTyped(name));
    // Compared byte for byte with the same golden file for both language rows.
    COMPARE_GOLDEN(readAll(name + u".pwn"_s), fixture(u"deathmatch.pwn"_s));
}

void TestEndToEnd::teamMatchScript_data()
{
    addLanguageRows();
}

void TestEndToEnd::teamMatchScript()
{
    QFETCH(Language, language);
    // The language is applied before the window is built, as in the deathmatch test.
    applyLanguage(language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const MainWindowDriver main;

    main.type(u"NomeGM"_s, u"Team War"_s);
    main.check(u"Show_Radar"_s);
    main.check(u"TM_Radio"_s);
    // The spin box starts at 1, so the two Up presses below reach 3, one per team in the list
    // entered further down.
    auto* teams = main.control<QSpinBox>(u"N_Team"_s);
    QTest::keyClick(teams, Qt::Key_Up);
    QTest::keyClick(teams, Qt::Key_Up);
    QCOMPARE(teams->text(), u"3"_s);
    main.type(u"Camera_X"_s, u"2500.0"_s);
    main.type(u"Camera_Y"_s, u"-1680.0"_s);
    main.type(u"Camera_Z"_s, u"30.0"_s);
    main.type(u"Player_X"_s, u"2495.3"_s);
    main.type(u"Player_Y"_s, u"-1688.2"_s);
    main.type(u"Player_Z"_s, u"13.6"_s);
    main.type(u"Player_R"_s, u"0.0"_s);
    main.check(u"Kill_Money_Check"_s);
    main.type(u"Kill_Money"_s, u"500"_s);
    main.check(u"TKill_Money_Check"_s);
    main.type(u"TKill_Money"_s, u"200"_s);
    main.check(u"TKill_Score_Check"_s);
    main.type(u"TKill_Score"_s, u"1"_s);

    // One team editor entry: its name, its class lines and the colour answered in its colour
    // dialog.
    struct Team
    {
        QString name;
        QString lines;
        QColor colour;
    };
    // Ballas brings comment lines, and Vagos brings CRLF endings, a leading space and quotes in
    // its name.
    const QList<Team> entered = {
        {u"Grove"_s,
         u"AddPlayerClass(105, 2495.3, -1688.2, 13.6, 351.1, 0, 0, 0, 0, 0, 0);\n"
         "AddPlayerClass(106, 2496.3, -1688.2, 13.6, 351.1, 0, 0, 0, 0, 0, 0);\n"_s,
         QColor(0xFF, 0, 0)},
        {u"Ballas"_s,
         u"// purple\n"
         "AddPlayerClass(102, 1999.5, -1120.4, 26.7, 90.0, 0, 0, 0, 0, 0, 0); // purple"_s,
         QColor(0x80, 0, 0x80)},
        {u"Los Santos \"Vagos\""_s,
         u"AddPlayerClass(108, 2781.1, -1962.4, 13.5, 0.0, 0, 0, 0, 0, 0, 0);\r\n"
         " AddPlayerClass(109, 2782.1, -1962.4, 13.5, 0.0, 0, 0, 0, 0, 0, 0);\r\n"
         "AddPlayerClass(110, 2783.1, -1962.4, 13.5, 0.0, 0, 0, 0, 0, 0, 0);\r\n"_s,
         QColor(0xFF, 0xCC, 0)},
    };
    // Set inside the callback, so the check after editLines proves the team editor really opened.
    bool answered = false;
    main.editLines(u"Classi_Button"_s, u"TM_Box"_s, [&](QDialog* editor) {
        answered = true;
        for (qsizetype i = 0; i < entered.size(); ++i) {
            // Controls are numbered from 1: with i = 0 the fields are Team_1, Spawn_Team_1 and
            // Color_1.
            const QString team = QString::number(i + 1);
            typeText(control<QLineEdit>(editor, u"Team_"_s + team), entered[i].name);
            pasteInto(control<QPlainTextEdit>(editor, u"Spawn_Team_"_s + team), entered[i].lines);
            const QColor colour = entered[i].colour;
            // A fresh answer list is made for each team; the colour is captured by value for the
            // dialog named Prova.
            ModalAnswers answers;
            answers.then<QColorDialog>(
                [colour](QColorDialog* dialog) { answerColourDialog(dialog, colour); }, u"Prova"_s);
            click(control<ColorPanel>(editor, u"Color_"_s + team));
        }
        click(control<QPushButton>(editor, u"Button1"_s));
        if (editor->isVisible())
            editor->close(); // a refused OK: the comparison below shows what is missing
    });
    QVERIFY(answered);
    // One vehicle line is entered alongside the teams, so the team script also carries a vehicle.
    main.editLines(u"Veicoli_Button"_s, u"Vehicles_Box"_s, [](QDialog* editor) {
        typeLines(control<QPlainTextEdit>(editor, u"Spawn"_s),
                  {u"AddStaticVehicle(567, 2502.2, -1677.6, 13.3, 0.0, 86, 86);"_s});
        click(control<QPushButton>(editor, u"Button1"_s));
    });

    const QString name = dir.filePath(u"teamwar"_s);
    // The script lands at teamwar.pwn and must match the team-match golden file.
    QVERIFY(main.generateAsTyped(name));
    COMPARE_GOLDEN(readAll(name + u".pwn"_s), fixture(u"teammatch.pwn"_s));
}

// Classes entered in the deathmatch editor must survive a visit to the team editor after the mode
// has switched to team match.
void TestEndToEnd::classButtonInTeamMatchLeavesClassesAlone()
{
    const MainWindowDriver main;

    main.editLines(u"Classi_Button"_s, u"DM_Box"_s, [](QDialog* editor) {
        pasteInto(control<QPlainTextEdit>(editor, u"Spawn"_s),
                  u"AddPlayerClass(1);\nAddPlayerClass(2);\n"_s);
        // Closed without OK, yet the two lines still reach the spawn data, as checked below.
        editor->close();
    });
    main.check(u"TM_Radio"_s);
    QString opened;
    ModalAnswers answers;
    // Any dialog matches here, so the recorded object name shows which editor the class button
    // opened in team match.
    answers.then<QDialog>([&](QDialog* editor) {
        opened = editor->objectName();
        // This text is typed and then the editor is simply closed; it leaves no team name behind,
        // and Team_Count stays at its starting 1.
        typeText(control<QPlainTextEdit>(editor, u"Spawn_Team_1"_s), u"AddPlayerClass(3);"_s);
        editor->close();
    });
    main.click(u"Classi_Button"_s);

    QCOMPARE(opened, u"TM_Box"_s);
    // The spawn data is read straight from the window, not through the controls.
    const SpawnData& spawn = main->spawnData();
    QCOMPARE(spawn.Classi_List, (QStringList{u"AddPlayerClass(1);"_s, u"AddPlayerClass(2);"_s}));
    QCOMPARE(spawn.Classi_Count, 2);
    QCOMPARE(main.text(u"NumeroClassi"_s), u"2"_s);
    QCOMPARE(spawn.Team_Count, 1);
    QVERIFY(spawn.Team_Names.isEmpty());
}

// An emptied team count must stop the class button with a message box instead of opening the team
// editor.
void TestEndToEnd::emptyTeamCountShowsErrorBox()
{
    const MainWindowDriver main;
    main.check(u"TM_Radio"_s);
    auto* teams = main.control<QSpinBox>(u"N_Team"_s);
    // End then Backspace removes the single digit 1, leaving the spin box text empty.
    QTest::keyClick(teams, Qt::Key_End);
    QTest::keyClick(teams, Qt::Key_Backspace);
    QCOMPARE(teams->text(), QString());

    // Only the box: the editor, or any other window, would fail the test.
    ModalAnswers answers;
    // Records the title and text of the box it answers.
    MessageBoxSeen box;
    answers.thenMessageBox(&box);
    main.click(u"Classi_Button"_s);

    QCOMPARE(box.title, u"Vantrelo 0.1"_s);
    QCOMPARE(box.text, u"'' is not a valid integer value."_s);
    // The empty count reaches the spawn data as 0, unlike the untouched spin box, which gives 1.
    QCOMPARE(main->spawnData().Team_Count, 0);
}

QTEST_MAIN(TestEndToEnd)
#include "tst_EndToEnd.moc"

// What differs between the servers' scripts: the open.mp lines in place of the SA-MP ones,
// and the weapon names in open.mp's class lines.

#include "CodePage.h"
#include "Fixtures.h"
#include "Inputs.h"
#include "ScriptTarget.h"
#include "ScriptWriter.h"
#include "spawnline/OpenMpSpawnLines.h"
#include "TestFiles.h"

#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A golden script's lines, decoded from the script's code page.
QStringList fixtureLines(const QString& name)
{
    // The golden scripts are stored in the script's code page, so they are decoded back to text
    // before lines are compared.
    QStringDecoder fromCodePage = scriptDecoder();
    // Splitting on CR LF follows the golden files' line ends. A final CR LF leaves one empty
    // string at the end, the same in both lists.
    return QString(fromCodePage(readAll(fixturePath(u"script/"_s + name)))).split(u"\r\n"_s);
}

} // namespace

// Compares SA-MP and open.mp output in three ways: golden twins line by line, the weapon names
// added to class lines by spawnline::withOpenMpTags, and SA-MP class lines kept exactly as stored.
class TestScriptTarget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void openMpScriptDiffersFromItsTwinOnlyInTargetLines_data();
    void openMpScriptDiffersFromItsTwinOnlyInTargetLines();
    void weaponNames_data();
    void weaponNames();
    void classLinesKeepTheirTextForSamp();
};

// The golden bytes are windows-1251, so with any other script code page every test in this class
// is skipped, not failed.
void TestScriptTarget::initTestCase()
{
    if (scriptCodePageName() != u"windows-1251"_s)
        QSKIP("The expected scripts are windows-1251 bytes");
}

// Each row names a SA-MP golden file and its open.mp twin, together with the lines that differ, in
// file order. The samp and omp lists must have the same length, and entry i of one pairs with
// entry i of the other.
void TestScriptTarget::openMpScriptDiffersFromItsTwinOnlyInTargetLines_data()
{
    QTest::addColumn<QString>("twin");
    QTest::addColumn<QString>("openMp");
    QTest::addColumn<QStringList>("samp"); // the SA-MP lines that differ, top to bottom
    QTest::addColumn<QStringList>("omp");  // what open.mp has in their place

    const QString include = u"#include <a_samp>"_s;
    const QString ompInclude = u"#include <open.mp>"_s;
    const QString heading = u"public OnPlayerDeath(playerid, killerid, reason)"_s;
    const QString ompHeading = u"public OnPlayerDeath(playerid, killerid, WEAPON:reason)"_s;
    // The three weapon slots of a class with no weapons: each id 0 becomes WEAPON_FIST, and its
    // ammo of 0 stays.
    const QString fists = u"WEAPON_FIST,0,WEAPON_FIST,0,WEAPON_FIST,0);"_s;

    // kClassLine appears only on the SA-MP side; its open.mp form keeps the same skin and
    // coordinates and has fists in all three weapon slots.
    QTest::newRow("smallest deathmatch")
        << u"dm_smallest.pwn"_s << u"omp_dm_smallest.pwn"_s
        << QStringList{include, u"    ShowPlayerMarkers(0);"_s, u"    ShowNameTags(0);"_s,
                       u"    "_s + kClassLine, heading}
        << QStringList{ompInclude, u"    ShowPlayerMarkers(PLAYER_MARKERS_MODE_OFF);"_s,
                       u"    ShowNameTags(false);"_s,
                       u"    AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,"_s + fists,
                       ompHeading};
    // The open.mp class line keeps the trailing comment; only the weapon ids change, with 24
    // becoming WEAPON_DEAGLE and each 0 becoming WEAPON_FIST.
    QTest::newRow("deathmatch with every option")
        << u"dm_every_option.pwn"_s << u"omp_dm_every_option.pwn"_s
        << QStringList{include,
                       u"    ShowPlayerMarkers(1);"_s,
                       u"    ShowNameTags(1);"_s,
                       u"    "_s + kClassLine,
                       u"    AddPlayerClass(280,2040.5247,1319.2799,10.3779,183.2439,24,300,0,0,0,0); // полиция"_s,
                       heading}
        << QStringList{
               ompInclude,
               u"    ShowPlayerMarkers(PLAYER_MARKERS_MODE_GLOBAL);"_s,
               u"    ShowNameTags(true);"_s,
               u"    AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,"_s + fists,
               u"    AddPlayerClass(280,2040.5247,1319.2799,10.3779,183.2439,WEAPON_DEAGLE,300,WEAPON_FIST,0,WEAPON_FIST,0); // полиция"_s,
               ompHeading};
    // On open.mp the marker and name-tag arguments become named values: 0 is
    // PLAYER_MARKERS_MODE_OFF and 1 is PLAYER_MARKERS_MODE_GLOBAL for markers, and 0 or 1 is false
    // or true for name tags.
    QTest::newRow("two teams")
        << u"tm_two_teams.pwn"_s << u"omp_tm_two_teams.pwn"_s
        << QStringList{include,
                       u"    ShowPlayerMarkers(0);"_s,
                       u"    ShowNameTags(1);"_s,
                       u"    AddPlayerClass(105,2495.3547,-1688.2319,13.6774,351.1646,0,0,0,0,0,0);"_s,
                       u"    AddPlayerClass(106,2498.1113,-1684.8767,13.6774,351.1646,0,0,0,0,0,0);"_s,
                       u"    AddPlayerClass(102,1999.8781,-1114.4882,27.1250,180.0000,0,0,0,0,0,0);"_s,
                       heading}
        << QStringList{ompInclude,
                       u"    ShowPlayerMarkers(PLAYER_MARKERS_MODE_OFF);"_s,
                       u"    ShowNameTags(true);"_s,
                       u"    AddPlayerClass(105,2495.3547,-1688.2319,13.6774,351.1646,"_s + fists,
                       u"    AddPlayerClass(106,2498.1113,-1684.8767,13.6774,351.1646,"_s + fists,
                       u"    AddPlayerClass(102,1999.8781,-1114.4882,27.1250,180.0000,"_s + fists,
                       ompHeading};
}

// Both fixtures come from the same input, so everything but the target's lines is shared.
void TestScriptTarget::openMpScriptDiffersFromItsTwinOnlyInTargetLines()
{
    QFETCH(QString, twin);
    QFETCH(QString, openMp);
    QFETCH(QStringList, samp);
    QFETCH(QStringList, omp);

    const QStringList sampLines = fixtureLines(twin);
    const QStringList ompLines = fixtureLines(openMp);
    // The line counts must match first. The loop reads ompLines at every SA-MP index, and a line
    // added or dropped would shift every later pair.
    QCOMPARE(ompLines.size(), sampLines.size());
    QStringList sampDiffering;
    QStringList ompDiffering;
    // Lines that are equal at the same index are shared output and drop out; only unequal pairs
    // are collected, in order.
    for (qsizetype i = 0; i < sampLines.size(); ++i) {
        if (sampLines.at(i) != ompLines.at(i)) {
            sampDiffering << sampLines.at(i);
            ompDiffering << ompLines.at(i);
        }
    }
    QCOMPARE(sampDiffering, samp);
    QCOMPARE(ompDiffering, omp);
}

// Each row gives a class line and its open.mp form. An empty expected value means the line must
// come back unchanged, which is what happens to every refused line.
void TestScriptTarget::weaponNames_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected"); // empty: the line stays as it is

    // All three weapon slots hold 0, so each becomes WEAPON_FIST while every ammo value stays as
    // written.
    QTest::newRow("fists")
        << u"AddPlayerClass(0, 1958.3783, 1343.1572, 15.3746, 269.1425, 0, 0, 0, 0, 0, 0);"_s
        << u"AddPlayerClass(0, 1958.3783, 1343.1572, 15.3746, 269.1425, WEAPON_FIST, 0, WEAPON_FIST, 0, WEAPON_FIST, 0);"_s;
    // The weapons are the 7th, 9th and 11th arguments of AddPlayerClass: 24, 31 and 44 are named,
    // and the ammo values 300, 500 and 1 are left alone.
    QTest::newRow("deagle, M4, goggles")
        << u"AddPlayerClass(280,-10.5,20.25,3.0,90.0,24,300,31,500,44,1);"_s
        << u"AddPlayerClass(280,-10.5,20.25,3.0,90.0,WEAPON_DEAGLE,300,WEAPON_M4,500,WEAPON_NIGHT_VISION_GOGGLES,1);"_s;
    // Ids 3 and 18 must come out as WEAPON_NITESTICK and WEAPON_MOLTOV, spelled exactly that way.
    QTest::newRow("parachute, first names of 3 and 18")
        << u"AddPlayerClass(1,0.0,0.0,3.0,0.0,46,1,3,1,18,5);"_s
        << u"AddPlayerClass(1,0.0,0.0,3.0,0.0,WEAPON_PARACHUTE,1,WEAPON_NITESTICK,1,WEAPON_MOLTOV,5);"_s;
    // Ids that have no name (19, 47 and 54 here) get the tag form WEAPON:id instead.
    QTest::newRow("ids without a name")
        << u"AddPlayerClass(1,0.0,0.0,3.0,0.0,19,1,47,1,54,1);"_s
        << u"AddPlayerClass(1,0.0,0.0,3.0,0.0,WEAPON:19,1,WEAPON:47,1,WEAPON:54,1);"_s;
    // AddPlayerClassEx takes a team as its first argument, so its weapons are one place later: the
    // 8th, 10th and 12th arguments.
    QTest::newRow("AddPlayerClassEx: the team comes first")
        << u"AddPlayerClassEx(1,105,2495.35,-1688.23,13.67,351.16,24,50,31,100,0,0);"_s
        << u"AddPlayerClassEx(1,105,2495.35,-1688.23,13.67,351.16,WEAPON_DEAGLE,50,WEAPON_M4,100,WEAPON_FIST,0);"_s;
    // Only the digits of each weapon are replaced; the blanks and the tab around every argument
    // stay where they were.
    QTest::newRow("extra spaces stay")
        << u"AddPlayerClass( 0 ,1.0,  2.0,3.0 , 4.0,   24   ,  7,\t31 ,8 ,  0,9 );"_s
        << u"AddPlayerClass( 0 ,1.0,  2.0,3.0 , 4.0,   WEAPON_DEAGLE   ,  7,\tWEAPON_M4 ,8 ,  WEAPON_FIST,9 );"_s;
    // Numbers inside the trailing comment are not touched, because only the call's own arguments
    // are rewritten.
    QTest::newRow("trailing comment stays")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,31,200,0,0,0,0); // 24, 31 (rifles)"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_M4,200,WEAPON_FIST,0,WEAPON_FIST,0); // 24, 31 (rifles)"_s;
    // 024 is read as 24 and 00 as 0, so both are named. 020 is 20, which has no name, and it gets
    // the tag with its digits kept as typed: WEAPON:020.
    QTest::newRow("leading zeros")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,024,200,00,0,020,0);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_FIST,0,WEAPON:020,0);"_s;

    // Arguments outside the weapon slots may hold anything, such as a variable for the skin; the
    // weapons are still named.
    QTest::newRow("a variable instead of a number")
        << u"AddPlayerClass(skin,1.0,2.0,3.0,4.0,24,200,0,0,0,0);"_s
        << u"AddPlayerClass(skin,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_FIST,0,WEAPON_FIST,0);"_s;
    // A weapon slot that holds a variable is left as it is, while the other weapon slots are still
    // named.
    QTest::newRow("a weapon that is a variable")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,gun,200,0,0,0,0);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,gun,200,WEAPON_FIST,0,WEAPON_FIST,0);"_s;
    // A weapon with a fraction refuses the whole line, not just that slot.
    QTest::newRow("a weapon with a fraction: refused, unchanged")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24.0,200,0,0,0,0);"_s << QString();
    // A weapon that already has a name stays; only the two slots holding 0 change.
    QTest::newRow("already named")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,0,0,0,0);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_FIST,0,WEAPON_FIST,0);"_s;
    // With only two weapon slots present, only those are named; no third slot is added.
    QTest::newRow("weapons left out")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,200,31,500);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_M4,500);"_s;
    // Twelve arguments are one more than AddPlayerClass takes, and the line is refused.
    QTest::newRow("too many arguments: refused, unchanged")
        << u"AddPlayerClass(1,0,1.0,2.0,3.0,4.0,24,200,31,500,0,0);"_s << QString();
    // Without its team, AddPlayerClassEx has eleven arguments, one fewer than it takes, and the
    // line is refused.
    QTest::newRow("AddPlayerClassEx without its team: refused, unchanged")
        << u"AddPlayerClassEx(0,1.0,2.0,3.0,4.0,24,200,31,500,0,0);"_s << QString();
    QTest::newRow("an empty argument: refused, unchanged")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,,31,500,0,0);"_s << QString();
    QTest::newRow("no closing parenthesis: refused, unchanged")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,200,31,500,0,0"_s << QString();
    // A blank between the function's name and its parenthesis still counts as the call.
    QTest::newRow("a blank before the parenthesis")
        << u"AddPlayerClass (0,1.0,2.0,3.0,4.0,24,200,31,500,0,0);"_s
        << u"AddPlayerClass (0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_M4,500,WEAPON_FIST,0);"_s;
    // The comma inside random(5) does not split arguments, so the whole call counts as the second
    // ammo value and the third weapon is still found.
    QTest::newRow("a nested call")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,200,31,random(5),0,0);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_M4,random(5),WEAPON_FIST,0);"_s;
    // With a named argument, only the value after "=" is replaced; the name and the blanks around
    // it stay.
    QTest::newRow("a weapon by name")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,.weapon1 = 24);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,.weapon1 = WEAPON_DEAGLE);"_s;
}

void TestScriptTarget::weaponNames()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);

    // Both the tag rewriter itself and spawnLineFor with the open.mp target must give this same
    // result.
    QCOMPARE(spawnline::withOpenMpTags(line), expected.isEmpty() ? line : expected);
    QCOMPARE(spawnline::spawnLineFor(ScriptTarget::OpenMp, line),
             expected.isEmpty() ? line : expected);
}

// SA-MP takes plain weapon ids: its class lines are written as stored, in both modes.
void TestScriptTarget::classLinesKeepTheirTextForSamp()
{
    // The same stored line is used for both targets, so only the target decides whether weapon
    // names are added.
    const QString line = u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,200,31,500,0,0);"_s;
    QCOMPARE(spawnline::spawnLineFor(ScriptTarget::Samp037, line), line);

    // positioned and withClasses make a minimal input that passes. The open.mp script holds the
    // named form, the SA-MP script holds the stored text, and both are indented by four blanks.
    ScriptInput dm = positioned(u"Arena"_s);
    dm.target = ScriptTarget::OpenMp;
    QVERIFY(
        buildScript(dm, withClasses({line}))
            .contains(
                u"    AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_M4,500,WEAPON_FIST,0);"_s));
    dm.target = ScriptTarget::Samp037;
    QVERIFY(buildScript(dm, withClasses({line})).contains(u"    "_s + line));
}

QTEST_GUILESS_MAIN(TestScriptTarget)
#include "tst_scripttarget.moc"

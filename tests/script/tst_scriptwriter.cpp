#include "Fixtures.h"
#include "Golden.h"
#include "LineLimit.h"
#include "PawnString.h"
#include "ScriptFile.h"
#include "ScriptTarget.h"
#include "ScriptWriter.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ScriptInput)
Q_DECLARE_METATYPE(SpawnData)

namespace {

const QString kNoName = u"You must insert a name for the gamemode"_s;
const QString kNoSpawnpoints = u"You must insert at least one spawnpoint for players"_s;
const QString kNoCoordinates = u"You must insert coordinates for classes selection"_s;

const QString kClassLine = u"AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0);"_s;

// A name and the seven coordinates: what every script needs besides its spawn lines.
ScriptInput positioned(const QString& name, const QStringList& camera, const QStringList& player)
{
    ScriptInput in;
    in.NomeGM = name;
    in.Camera_X = camera.at(0);
    in.Camera_Y = camera.at(1);
    in.Camera_Z = camera.at(2);
    in.Player_X = player.at(0);
    in.Player_Y = player.at(1);
    in.Player_Z = player.at(2);
    in.Player_R = player.at(3);
    return in;
}

ScriptInput positioned(const QString& name)
{
    return positioned(name, {u"1.0"_s, u"2.0"_s, u"3.0"_s},
                      {u"4.0"_s, u"5.0"_s, u"6.0"_s, u"7.0"_s});
}

ScriptInput teamMatch(ScriptInput in)
{
    in.mode = GameMode::TeamMatch;
    return in;
}

SpawnData withClasses(const QStringList& lines)
{
    SpawnData spawn;
    spawn.Classi_List = lines;
    spawn.Classi_Count = qint32(lines.size());
    return spawn;
}

// Teams as the team editor stores them after an accepted OK.
SpawnData withTeams(const QStringList& names, const QList<QStringList>& spawns,
                    const QList<quint32>& colors)
{
    SpawnData spawn;
    spawn.Team_Count = qint32(names.size());
    spawn.Team_Names = names;
    spawn.Team_Spawns = spawns;
    spawn.Team_Colors = colors;
    return spawn;
}

QString scriptFixture(const QString& name)
{
    return fixturePath(u"script/"_s + name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    return file.readAll();
}

// A fixture's lines, decoded from the script's code page.
QStringList fixtureLines(const QString& name)
{
    QStringDecoder fromCodePage = scriptDecoder();
    return QString(fromCodePage(readAll(scriptFixture(name)))).split(u"\r\n"_s);
}

// The number (from 1) of the first line of `script` that holds `text`; 0 when none does.
qsizetype lineNumberOf(const QStringList& script, const QString& text)
{
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script.at(i).contains(text))
            return i + 1;
    }
    return 0;
}

// The first line of `script` that begins with `start`; empty when none does.
QString lineStartingWith(const QStringList& script, const QString& start)
{
    for (const QString& line : script) {
        if (line.startsWith(start))
            return line;
    }
    return QString();
}

// The bytes of the header comment with the name, without its CR LF.
QByteArray headerNameLine(const QStringList& script)
{
    return encodeScript({lineStartingWith(script, u"// "_s)}).chopped(2);
}

// An input with its spawn data, from which each target gets a golden script.
struct GoldenCase
{
    ScriptInput input;
    SpawnData spawn;
};

GoldenCase smallestDeathmatch()
{
    // Quotes and backslashes are escaped in the literals, kept in the header comment.
    const ScriptInput in =
        positioned(u"Quick \"DM\" C:\\arena"_s, {u"1958.3783"_s, u"1343.1572"_s, u"15.3746"_s},
                   {u"2040.5247"_s, u"1319.2799"_s, u"10.3779"_s, u"183.2439"_s});
    return {in, withClasses({kClassLine})};
}

GoldenCase deathmatchWithEveryOption()
{
    ScriptInput in = positioned(u"Бой за ёлку №1"_s, {u"1958.3783"_s, u"1343.1572"_s, u"15.3746"_s},
                                {u"-10.5"_s, u"-20.25"_s, u"3.0"_s, u"90"_s});
    in.Show_Radar = true;
    in.Show_Name = true;
    in.FC_Chat_Check = true;
    in.FC_Chat = u"Добро пожаловать на сервер!"_s;
    in.chatColor = 0x0080FF10;
    in.FC_Screen_Check = true;
    in.FC_Screen = u"~g~Welcome"_s;
    in.FC_Screen_Time = u"5"_s;
    in.FC_Money_Check = true;
    in.FC_Money = u"5000"_s;
    in.Interior_ID_Check = true;
    in.Interior_ID = u"3"_s;
    in.Kill_Money_Check = true;
    in.Kill_Money = u"500"_s;
    in.Kill_Score_Check = true;
    in.Kill_Score = u"1"_s;
    // Left checked from a team match: no effect in a deathmatch.
    in.TKill_Money_Check = true;
    in.TKill_Money = u"250"_s;
    in.TKill_Score_Check = true;
    in.TKill_Score = u"2"_s;

    SpawnData spawn = withClasses(
        {kClassLine,
         u"AddPlayerClass(280,2040.5247,1319.2799,10.3779,183.2439,24,300,0,0,0,0); // полиция"_s});
    spawn.Veicoli_List = {
        u"AddStaticVehicle(411,2040.5247,1319.2799,10.3779,183.2439,16,16);"_s,
        u"AddStaticVehicle(522,2036.3301,1330.1154,10.3779,90.0000,3,8); // NRG"_s};
    spawn.Veicoli_Count = 2;
    spawn.Armi_List = {u"AddStaticPickup(1242,2,2030.1000,1340.2000,10.8203);"_s,
                       u"AddStaticPickup(356,2,2031.5000,1342.0000,10.8203);"_s};
    spawn.Armi_Count = 2;
    // Teams stored from a team match are not written in a deathmatch.
    spawn.Team_Count = 1;
    spawn.Team_Names = {u"Red"_s};
    spawn.Team_Spawns = {{u"AddPlayerClass(1,0.0,0.0,3.0,0.0,0,0,0,0,0,0);"_s}};
    spawn.Team_Colors = {0xFF};
    return {in, spawn};
}

GoldenCase twoTeamsWithEveryKillBox()
{
    ScriptInput in =
        teamMatch(positioned(u"Team Wars"_s, {u"2495.0"_s, u"-1680.0"_s, u"20.0"_s},
                             {u"2495.3547"_s, u"-1688.2319"_s, u"13.6774"_s, u"351.1646"_s}));
    in.Show_Name = true;
    in.Kill_Money_Check = true;
    in.Kill_Money = u"1000"_s;
    in.Kill_Score_Check = true;
    in.Kill_Score = u"1"_s;
    in.TKill_Money_Check = true;
    in.TKill_Money = u"500"_s;
    in.TKill_Score_Check = true;
    in.TKill_Score = u"2"_s;

    SpawnData spawn =
        withTeams({u"Grove Street"_s, u"Ballas"_s},
                  {{u"AddPlayerClass(105,2495.3547,-1688.2319,13.6774,351.1646,0,0,0,0,0,0);"_s,
                    u"AddPlayerClass(106,2498.1113,-1684.8767,13.6774,351.1646,0,0,0,0,0,0);"_s},
                   {u"AddPlayerClass(102,1999.8781,-1114.4882,27.1250,180.0000,0,0,0,0,0,0);"_s}},
                  {0x0000FF00, 0x00800080});
    // Deathmatch classes are not written in a team match.
    spawn.Classi_List = {kClassLine};
    spawn.Classi_Count = 1;
    return {in, spawn};
}

GoldenCase quotedTextsWithBothKillBoxes()
{
    ScriptInput in = positioned(u"Clan \"LS\" DM"_s, {u"2495.0"_s, u"-1680.0"_s, u"20.0"_s},
                                {u"2495.3547"_s, u"-1688.2319"_s, u"13.6774"_s, u"351.1646"_s});
    in.FC_Chat_Check = true;
    in.FC_Chat = u"Say \"hi\" to C:\\samp\\ and \"=100%"_s;
    in.chatColor = 0x00FFFF;
    in.Kill_Money_Check = true;
    in.Kill_Money = u"2147483647"_s;
    in.Kill_Score_Check = true;
    in.Kill_Score = u"1"_s;
    return {in, withClasses({kClassLine})};
}

// A text ending in a backslash after a longer line with a comment opener: the compiler
// reads past a closing quote that follows an escaped backslash.
GoldenCase trailingBackslashAfterCommentOpener()
{
    ScriptInput in = positioned(u"Arena"_s, {u"2495.0"_s, u"-1680.0"_s, u"20.0"_s},
                                {u"2495.3547"_s, u"-1688.2319"_s, u"13.6774"_s, u"351.1646"_s});
    in.FC_Chat_Check = true;
    in.FC_Chat = u"Welcome to the arena! Read the rules with /rules, and /* never mind this"_s;
    in.chatColor = 0x00FFFF;
    in.FC_Screen_Check = true;
    in.FC_Screen = u"C:\\"_s;
    in.FC_Screen_Time = u"5"_s;
    return {in, withClasses({kClassLine})};
}

GoldenCase forOpenMp(GoldenCase golden)
{
    golden.input.target = ScriptTarget::OpenMp;
    return golden;
}

void addGoldenRow(const char* name, const QString& fixture, const GoldenCase& golden)
{
    QTest::newRow(name) << fixture << golden.input << golden.spawn;
}

} // namespace

class TestScriptWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void goldenScripts_data();
    void goldenScripts();
    void openMpScriptDiffersFromItsTwinOnlyInTargetLines_data();
    void openMpScriptDiffersFromItsTwinOnlyInTargetLines();
    void weaponNames_data();
    void weaponNames();
    void classLinesKeepTheirTextForSamp();
    void checks_data();
    void checks();
    void literalsAreEscaped_data();
    void literalsAreEscaped();
    void numberCheck_data();
    void numberCheck();
    void overlongLines_data();
    void overlongLines();
    void headerNameInCapitals_data();
    void headerNameInCapitals();
    void checkedOptionWithEmptyFieldStillWritesItsLine();
    void resetLeavesStaleEntriesThatNoScriptWrites();
};

void TestScriptWriter::initTestCase()
{
    if (scriptCodePageName() != u"windows-1251"_s)
        QSKIP("The expected scripts are windows-1251 bytes");
}

void TestScriptWriter::goldenScripts_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<SpawnData>("spawn");

    addGoldenRow("smallest deathmatch", u"dm_smallest.pwn"_s, smallestDeathmatch());
    addGoldenRow("deathmatch with every option", u"dm_every_option.pwn"_s,
                 deathmatchWithEveryOption());
    addGoldenRow("deathmatch, quoted texts, both kill boxes", u"dm_quoted_kill_rewards.pwn"_s,
                 quotedTextsWithBothKillBoxes());
    addGoldenRow("deathmatch, text ending in a backslash", u"dm_trailing_backslash.pwn"_s,
                 trailingBackslashAfterCommentOpener());
    addGoldenRow("two teams, every kill box", u"tm_two_teams.pwn"_s, twoTeamsWithEveryKillBox());
    addGoldenRow("open.mp: smallest deathmatch", u"omp_dm_smallest.pwn"_s,
                 forOpenMp(smallestDeathmatch()));
    addGoldenRow("open.mp: deathmatch with every option", u"omp_dm_every_option.pwn"_s,
                 forOpenMp(deathmatchWithEveryOption()));
    addGoldenRow("open.mp: two teams, every kill box", u"omp_tm_two_teams.pwn"_s,
                 forOpenMp(twoTeamsWithEveryKillBox()));
    {
        ScriptInput in =
            teamMatch(positioned(u"City Life"_s, {u"1500.0"_s, u"-1650.0"_s, u"40.0"_s},
                                 {u"1552.0"_s, u"-1675.0"_s, u"16.2"_s, u"90.0"_s}));
        in.Show_Radar = true;
        in.FC_Chat_Check = true;
        in.FC_Chat = u"Welcome to City Life"_s;
        in.chatColor = 0x000000FF;
        in.Interior_ID_Check = true;
        in.Interior_ID = u"5"_s;

        SpawnData spawn =
            withTeams({u"Police"_s, u"Медики"_s, u"Bikers"_s},
                      {{u"AddPlayerClass(280,1552.0,-1675.0,16.2,90.0,3,0,0,0,0,0);"_s,
                        u"AddPlayerClass(281,1552.0,-1677.0,16.2,90.0,3,0,0,0,0,0);"_s,
                        u"AddPlayerClass(282,1552.0,-1679.0,16.2,90.0,3,0,0,0,0,0);"_s},
                       {u"AddPlayerClass(274,1178.0,-1323.0,14.1,270.0,0,0,0,0,0,0);"_s},
                       {u"AddPlayerClass(247,681.0,-474.0,16.5,180.0,5,0,0,0,0,0);"_s,
                        u"AddPlayerClass(248,683.0,-474.0,16.5,180.0,5,0,0,0,0,0);"_s}},
                      {0x00FF0000, 0x00FFFFFF, 0xFF0A0B0C});
        // A fourth team left over from an earlier edit describes no team.
        spawn.Team_Spawns.append({u"AddPlayerClass(999,0.0,0.0,0.0,0.0,0,0,0,0,0,0);"_s});
        spawn.Team_Colors.append(0x00123456);
        spawn.Veicoli_List = {u"AddStaticVehicle(596,1535.8,-1667.0,13.1,0.0,0,1);"_s};
        spawn.Veicoli_Count = 1;
        spawn.Armi_List = {u"AddStaticPickup(1240,2,1177.0,-1320.0,14.1);"_s};
        spawn.Armi_Count = 1;
        QTest::newRow("three teams of 3, 1 and 2 classes")
            << u"tm_three_teams.pwn"_s << in << spawn;
    }
    {
        const ScriptInput in =
            teamMatch(positioned(u"Ten Squads"_s, {u"0.0"_s, u"0.0"_s, u"10.0"_s},
                                 {u"0.0"_s, u"0.0"_s, u"3.0"_s, u"0.0"_s}));
        QStringList names;
        QList<QStringList> spawns;
        QList<quint32> colors;
        for (int n = 1; n <= 10; ++n) {
            names << u"Squad "_s + QChar(u'A' + n - 1);
            spawns << QStringList{
                u"AddPlayerClass(%1,0.0,0.0,3.0,0.0,0,0,0,0,0,0);"_s.arg(100 + n)};
            colors << quint32(n);
        }
        QTest::newRow("ten teams")
            << u"tm_ten_teams.pwn"_s << in << withTeams(names, spawns, colors);
    }
}

// Builds and saves the script as the generate command does, and compares the file with the
// expected one byte for byte.
void TestScriptWriter::goldenScripts()
{
    QFETCH(QString, fixture);
    QFETCH(ScriptInput, input);
    QFETCH(SpawnData, spawn);

    const std::optional<QString> failed = firstFailedCheck(input, spawn);
    QVERIFY2(!failed, qPrintable(failed.value_or(QString())));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString written = dir.filePath(fixture);
    saveScript(written, [&](ScriptSink& out) { writeScript(input, spawn, out); });

    COMPARE_GOLDEN(readAll(written), scriptFixture(fixture));
}

void TestScriptWriter::openMpScriptDiffersFromItsTwinOnlyInTargetLines_data()
{
    QTest::addColumn<QString>("twin");
    QTest::addColumn<QString>("openMp");
    QTest::addColumn<QStringList>("samp"); // the SA-MP lines that differ, top to bottom
    QTest::addColumn<QStringList>("omp");  // what open.mp has in their place

    const QString include = u"#include <a_samp>"_s;
    const QString ompInclude = u"#include <open.mp>"_s;
    const QString heading = u"public OnPlayerDeath(playerid, killerid, reason)"_s;
    const QString ompHeading = u"public OnPlayerDeath(playerid, killerid, WEAPON:reason)"_s;
    const QString fists = u"WEAPON_FIST,0,WEAPON_FIST,0,WEAPON_FIST,0);"_s;

    QTest::newRow("smallest deathmatch")
        << u"dm_smallest.pwn"_s << u"omp_dm_smallest.pwn"_s
        << QStringList{include, u"    ShowPlayerMarkers(0);"_s, u"    ShowNameTags(0);"_s,
                       u"    "_s + kClassLine, heading}
        << QStringList{ompInclude, u"    ShowPlayerMarkers(PLAYER_MARKERS_MODE_OFF);"_s,
                       u"    ShowNameTags(false);"_s,
                       u"    AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,"_s + fists,
                       ompHeading};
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
void TestScriptWriter::openMpScriptDiffersFromItsTwinOnlyInTargetLines()
{
    QFETCH(QString, twin);
    QFETCH(QString, openMp);
    QFETCH(QStringList, samp);
    QFETCH(QStringList, omp);

    const QStringList sampLines = fixtureLines(twin);
    const QStringList ompLines = fixtureLines(openMp);
    QCOMPARE(ompLines.size(), sampLines.size());
    QStringList sampDiffering;
    QStringList ompDiffering;
    for (qsizetype i = 0; i < sampLines.size(); ++i) {
        if (sampLines.at(i) != ompLines.at(i)) {
            sampDiffering << sampLines.at(i);
            ompDiffering << ompLines.at(i);
        }
    }
    QCOMPARE(sampDiffering, samp);
    QCOMPARE(ompDiffering, omp);
}

void TestScriptWriter::weaponNames_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected"); // empty: the line stays as it is

    QTest::newRow("fists")
        << u"AddPlayerClass(0, 1958.3783, 1343.1572, 15.3746, 269.1425, 0, 0, 0, 0, 0, 0);"_s
        << u"AddPlayerClass(0, 1958.3783, 1343.1572, 15.3746, 269.1425, WEAPON_FIST, 0, WEAPON_FIST, 0, WEAPON_FIST, 0);"_s;
    QTest::newRow("deagle, M4, goggles")
        << u"AddPlayerClass(280,-10.5,20.25,3.0,90.0,24,300,31,500,44,1);"_s
        << u"AddPlayerClass(280,-10.5,20.25,3.0,90.0,WEAPON_DEAGLE,300,WEAPON_M4,500,WEAPON_NIGHT_VISION_GOGGLES,1);"_s;
    QTest::newRow("parachute, first names of 3 and 18")
        << u"AddPlayerClass(1,0.0,0.0,3.0,0.0,46,1,3,1,18,5);"_s
        << u"AddPlayerClass(1,0.0,0.0,3.0,0.0,WEAPON_PARACHUTE,1,WEAPON_NITESTICK,1,WEAPON_MOLTOV,5);"_s;
    QTest::newRow("ids without a name")
        << u"AddPlayerClass(1,0.0,0.0,3.0,0.0,19,1,47,1,54,1);"_s
        << u"AddPlayerClass(1,0.0,0.0,3.0,0.0,WEAPON:19,1,WEAPON:47,1,WEAPON:54,1);"_s;
    QTest::newRow("AddPlayerClassEx: the team comes first")
        << u"AddPlayerClassEx(1,105,2495.35,-1688.23,13.67,351.16,24,50,31,100,0,0);"_s
        << u"AddPlayerClassEx(1,105,2495.35,-1688.23,13.67,351.16,WEAPON_DEAGLE,50,WEAPON_M4,100,WEAPON_FIST,0);"_s;
    QTest::newRow("extra spaces stay")
        << u"AddPlayerClass( 0 ,1.0,  2.0,3.0 , 4.0,   24   ,  7,\t31 ,8 ,  0,9 );"_s
        << u"AddPlayerClass( 0 ,1.0,  2.0,3.0 , 4.0,   WEAPON_DEAGLE   ,  7,\tWEAPON_M4 ,8 ,  WEAPON_FIST,9 );"_s;
    QTest::newRow("trailing comment stays")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,31,200,0,0,0,0); // 24, 31 (rifles)"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_M4,200,WEAPON_FIST,0,WEAPON_FIST,0); // 24, 31 (rifles)"_s;
    QTest::newRow("leading zeros")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,024,200,00,0,020,0);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_FIST,0,WEAPON:020,0);"_s;

    QTest::newRow("a variable instead of a number")
        << u"AddPlayerClass(skin,1.0,2.0,3.0,4.0,24,200,0,0,0,0);"_s
        << u"AddPlayerClass(skin,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_FIST,0,WEAPON_FIST,0);"_s;
    QTest::newRow("a weapon that is a variable")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,gun,200,0,0,0,0);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,gun,200,WEAPON_FIST,0,WEAPON_FIST,0);"_s;
    QTest::newRow("a weapon with a fraction: refused, unchanged")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24.0,200,0,0,0,0);"_s << QString();
    QTest::newRow("already named")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,0,0,0,0);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_FIST,0,WEAPON_FIST,0);"_s;
    QTest::newRow("weapons left out")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,200,31,500);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_M4,500);"_s;
    QTest::newRow("too many arguments: refused, unchanged")
        << u"AddPlayerClass(1,0,1.0,2.0,3.0,4.0,24,200,31,500,0,0);"_s << QString();
    QTest::newRow("AddPlayerClassEx without its team: refused, unchanged")
        << u"AddPlayerClassEx(0,1.0,2.0,3.0,4.0,24,200,31,500,0,0);"_s << QString();
    QTest::newRow("an empty argument: refused, unchanged")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,,31,500,0,0);"_s << QString();
    QTest::newRow("no closing parenthesis: refused, unchanged")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,200,31,500,0,0"_s << QString();
    QTest::newRow("a blank before the parenthesis")
        << u"AddPlayerClass (0,1.0,2.0,3.0,4.0,24,200,31,500,0,0);"_s
        << u"AddPlayerClass (0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_M4,500,WEAPON_FIST,0);"_s;
    QTest::newRow("a nested call")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,200,31,random(5),0,0);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_M4,random(5),WEAPON_FIST,0);"_s;
    QTest::newRow("a weapon by name")
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,.weapon1 = 24);"_s
        << u"AddPlayerClass(0,1.0,2.0,3.0,4.0,.weapon1 = WEAPON_DEAGLE);"_s;
}

void TestScriptWriter::weaponNames()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);

    QCOMPARE(withOpenMpTags(line), expected.isEmpty() ? line : expected);
    QCOMPARE(spawnLineFor(ScriptTarget::OpenMp, line), expected.isEmpty() ? line : expected);
}

// SA-MP takes plain weapon ids: its class lines are written as stored, in both modes.
void TestScriptWriter::classLinesKeepTheirTextForSamp()
{
    const QString line = u"AddPlayerClass(0,1.0,2.0,3.0,4.0,24,200,31,500,0,0);"_s;
    QCOMPARE(spawnLineFor(ScriptTarget::Samp037, line), line);

    ScriptInput dm = positioned(u"Arena"_s);
    dm.target = ScriptTarget::OpenMp;
    QVERIFY(
        buildScript(dm, withClasses({line}))
            .contains(
                u"    AddPlayerClass(0,1.0,2.0,3.0,4.0,WEAPON_DEAGLE,200,WEAPON_M4,500,WEAPON_FIST,0);"_s));
    dm.target = ScriptTarget::Samp037;
    QVERIFY(buildScript(dm, withClasses({line})).contains(u"    "_s + line));
}

void TestScriptWriter::checks_data()
{
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<SpawnData>("spawn");
    QTest::addColumn<QString>("message"); // empty: every check passes

    const ScriptInput dm = positioned(u"Arena"_s);
    const ScriptInput tm = teamMatch(dm);
    const SpawnData classes = withClasses({kClassLine});
    const SpawnData twoTeams =
        withTeams({u"Red"_s, u"Blue"_s}, {{kClassLine}, {kClassLine}}, {0x0000FF, 0xFF0000});
    ScriptInput noCoordinates = dm;
    noCoordinates.Camera_X = noCoordinates.Camera_Y = noCoordinates.Camera_Z = QString();
    noCoordinates.Player_X = noCoordinates.Player_Y = noCoordinates.Player_Z = QString();
    noCoordinates.Player_R = QString();
    ScriptInput nothing = noCoordinates;
    nothing.NomeGM = QString();

    QTest::newRow("deathmatch passes") << dm << classes << QString();
    QTest::newRow("team match passes") << tm << twoTeams << QString();

    QTest::newRow("name before spawn points and coordinates") << nothing << SpawnData() << kNoName;
    QTest::newRow("name before coordinates") << nothing << classes << kNoName;
    QTest::newRow("deathmatch classes before coordinates")
        << noCoordinates << SpawnData() << kNoSpawnpoints;
    QTest::newRow("deathmatch ignores stored teams") << dm << twoTeams << kNoSpawnpoints;
    QTest::newRow("team match without teams, classes stored") << tm << classes << kNoSpawnpoints;
    {
        SpawnData moreAsked = twoTeams;
        moreAsked.Team_Count = 3;
        QTest::newRow("team match asking more teams than stored")
            << tm << moreAsked << kNoSpawnpoints;
    }
    QTest::newRow("team match teams before coordinates")
        << teamMatch(noCoordinates) << twoTeams << kNoCoordinates;

    const std::pair<const char*, QString ScriptInput::*> coordinates[] = {
        {"Camera_X", &ScriptInput::Camera_X}, {"Camera_Y", &ScriptInput::Camera_Y},
        {"Camera_Z", &ScriptInput::Camera_Z}, {"Player_X", &ScriptInput::Player_X},
        {"Player_Y", &ScriptInput::Player_Y}, {"Player_Z", &ScriptInput::Player_Z},
        {"Player_R", &ScriptInput::Player_R}};
    for (const auto& [name, field] : coordinates) {
        ScriptInput in = dm;
        in.*field = QString();
        QTest::addRow("%s empty", name) << in << classes << kNoCoordinates;
    }
    {
        // Blanks pass the check for empty coordinates but are no number.
        ScriptInput blanks = dm;
        blanks.Camera_X = u" "_s;
        blanks.Player_R = u"   "_s;
        QTest::newRow("blank coordinates pass check 4, not the number check")
            << blanks << classes
            << u"The coordinate \"Камера X\" must be a number such as -1958.33 or 20: an optional "
               "minus, digits (at most 2147483647 before the point), and optionally a point "
               "followed by digits. It holds \" \"."_s;
    }
    {
        ScriptInput in = dm;
        in.NomeGM = u"中"_s;
        in.FC_Money_Check = true;
        QTest::newRow("number check before code page")
            << in << classes
            << u"\"Дать денег игроку\" must be a whole number from 0 to 2147483647, digits only. "
               "It holds \"\"."_s;
    }

    const QString codePageMessage =
        u"The script is written in the code page windows-1251, which cannot hold these characters: "_s;
    {
        ScriptInput in = noCoordinates;
        in.NomeGM = u"中"_s;
        QTest::newRow("code page after coordinates") << in << classes << kNoCoordinates;
    }
    {
        ScriptInput in = dm;
        in.NomeGM = u"Арена 中文 😀 中"_s;
        QTest::newRow("code page names each character once")
            << in << classes << codePageMessage + u"中文😀"_s;
    }
    {
        // Listed as one character each, the two halves would show as the emoji 😀.
        ScriptInput in = dm;
        in.NomeGM = u"中"_s + QChar(0xD83D) + u"x"_s;
        in.FC_Chat_Check = true;
        in.FC_Chat = QString(QChar(0xDE00)) + u"文"_s + QChar(0xD83D);
        QTest::newRow("code page names lone surrogates by their code")
            << in << classes << codePageMessage + u"中 U+D83D U+DE00 文"_s;
    }
    {
        SpawnData spawn = twoTeams;
        spawn.Team_Names[1] = u"Équipe bleue"_s;
        QTest::newRow("code page in a team name") << tm << spawn << codePageMessage + u"É"_s;
    }
    {
        ScriptInput in = dm;
        in.FC_Chat = u"中"_s; // its box is unchecked, so it is not written
        SpawnData spawn = classes;
        spawn.Team_Count = 1;
        spawn.Team_Names = {u"中"_s};
        spawn.Team_Spawns = {{kClassLine}};
        spawn.Team_Colors = {0};
        QTest::newRow("text that is not written is not refused") << in << spawn << QString();
    }
}

void TestScriptWriter::checks()
{
    QFETCH(ScriptInput, input);
    QFETCH(SpawnData, spawn);
    QFETCH(QString, message);

    QCOMPARE(firstFailedCheck(input, spawn).value_or(QString()), message);
}

namespace {

// Where a typed text goes inside a double-quoted literal.
enum class LiteralPlace
{
    NameInPrint,
    NameInGameModeText,
    Chat,
    Screen,
    TeamName
};

} // namespace

Q_DECLARE_METATYPE(LiteralPlace)

void TestScriptWriter::literalsAreEscaped_data()
{
    QTest::addColumn<LiteralPlace>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");

    const auto name = LiteralPlace::NameInPrint;
    QTest::newRow("quote") << name << u"Clan \"LS\" DM"_s
                           << u"    print(\"Loaded Clan \\\"LS\\\" DM\\n\");"_s;
    QTest::newRow("backslash") << LiteralPlace::NameInGameModeText << u"Quick \"DM\" C:\\arena"_s
                               << u"    SetGameModeText(\"Quick \\\"DM\\\" C:\\\\arena\");"_s;
    // A closing quote after an escaped backslash would make the compiler read on past the line.
    QTest::newRow("trailing backslash") << LiteralPlace::Chat << u"Red \\ Blue \\"_s
                                        << u"    SendClientMessage(playerid, 0x000000AA, "
                                           "\"Red \\\\ Blue \\x5C;\");"_s;
    QTest::newRow("team name ending in a backslash")
        << LiteralPlace::TeamName << u"A\\"_s
        << u"      GameTextForPlayer(playerid, \"A\\x5C;\", 1000, 3);}"_s;
    QTest::newRow("name ending in a backslash")
        << name << u"C:\\"_s << u"    print(\"Loaded C:\\x5C;\\n\");"_s;
    QTest::newRow("quote and equals sign")
        << LiteralPlace::Screen << u"\"="_s
        << u"    GameTextForPlayer(playerid, \"\\\"=\", 5000, 3);"_s;
    QTest::newRow("\\n typed as two characters")
        << name << u"a\\nb"_s << u"    print(\"Loaded a\\\\nb\\n\");"_s;
    QTest::newRow("tab") << LiteralPlace::Chat << u"a\tb"_s
                         << u"    SendClientMessage(playerid, 0x000000AA, \"a\\x09;b\");"_s;
    QTest::newRow("line break and hex digit after it")
        << LiteralPlace::TeamName << u"A\r\nB"_s
        << u"      GameTextForPlayer(playerid, \"A\\x0D;\\x0A;B\", 1000, 3);}"_s;
    QTest::newRow("Cyrillic") << LiteralPlace::TeamName << u"Медики ёЁ"_s
                              << u"      GameTextForPlayer(playerid, \"Медики ёЁ\", 1000, 3);}"_s;
    QTest::newRow("per cent") << LiteralPlace::Chat << u"100% %s %d"_s
                              << u"    SendClientMessage(playerid, 0x000000AA, \"100% %s %d\");"_s;
    QTest::newRow("game text codes")
        << LiteralPlace::Screen << u"~r~Welcome ~n~ ~w~home"_s
        << u"    GameTextForPlayer(playerid, \"~r~Welcome ~n~ ~w~home\", 5000, 3);"_s;
    QTest::newRow("team name with quotes")
        << LiteralPlace::TeamName << u"Los Santos \"Vagos\""_s
        << u"      GameTextForPlayer(playerid, \"Los Santos \\\"Vagos\\\"\", 1000, 3);}"_s;
}

void TestScriptWriter::literalsAreEscaped()
{
    QFETCH(LiteralPlace, place);
    QFETCH(QString, text);
    QFETCH(QString, line);

    ScriptInput in = positioned(u"Arena"_s);
    SpawnData spawn = withClasses({kClassLine});
    switch (place) {
    case LiteralPlace::NameInPrint:
    case LiteralPlace::NameInGameModeText:
        in.NomeGM = text;
        break;
    case LiteralPlace::Chat:
        in.FC_Chat_Check = true;
        in.FC_Chat = text;
        break;
    case LiteralPlace::Screen:
        in.FC_Screen_Check = true;
        in.FC_Screen = text;
        in.FC_Screen_Time = u"5"_s;
        break;
    case LiteralPlace::TeamName:
        in = teamMatch(in);
        spawn = withTeams({text}, {{kClassLine}}, {0});
        break;
    }
    QCOMPARE(firstFailedCheck(in, spawn).value_or(QString()), QString());
    const QStringList script = buildScript(in, spawn);
    QVERIFY2(script.contains(line), qPrintable(script.join(u'\n')));
    for (const QString& written : script) {
        for (const QChar c : written)
            QVERIFY2(c.unicode() >= 0x20, qPrintable(written));
    }
}

void TestScriptWriter::numberCheck_data()
{
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<QString>("field");   // empty: the check passes
    QTest::addColumn<QString>("message"); // empty: the check passes

    const auto coordinateMessage = [](const QString& label, const QString& text) {
        return u"The coordinate \"%1\" must be a number such as -1958.33 or 20: an optional "
               "minus, digits (at most 2147483647 before the point), and optionally a point "
               "followed by digits. It holds \"%2\"."_s.arg(label, text);
    };
    const auto wholeMessage = [](const QString& label, const QString& text) {
        return u"\"%1\" must be a whole number from 0 to 2147483647, digits only. It holds "
               "\"%2\"."_s.arg(label, text);
    };
    const auto screenMessage = [](const QString& text) {
        return u"The time of \"Сообщение на экране\" must be a whole number of seconds from 0 to "
               "2147483, digits only. It holds \"%1\"."_s.arg(text);
    };

    // Coordinates: valid shapes pass, every other shape names its field.
    for (const QString& good : {u"-1958.33"_s, u"20"_s, u"0.5"_s, u"0"_s, u"-0.0"_s,
                                u"0001958.330000"_s, u"2147483647"_s, u"-2147483647.999"_s}) {
        ScriptInput in = positioned(u"Arena"_s);
        in.Camera_Y = good;
        QTest::addRow("coordinate %s", qPrintable(good)) << in << QString() << QString();
    }
    for (const QString& bad : {u".5"_s,
                               u"15."_s,
                               u"-"_s,
                               u"5-"_s,
                               u"1.2.3"_s,
                               u"1958,33"_s,
                               u"1 5"_s,
                               u" 5"_s,
                               u"X: 1958.33"_s,
                               u"0-2"_s,
                               u"0x7A6"_s,
                               u"Float:1"_s,
                               u"--3"_s,
                               u"+5"_s,
                               u"1e5"_s,
                               u"١٢"_s /* Arabic-Indic digits */,
                               u"5\n"_s,
                               u"2147483648"_s,
                               u"-3000000000.5"_s,
                               u"12345678901234567890"_s}) {
        ScriptInput in = positioned(u"Arena"_s);
        in.Player_R = bad;
        QTest::addRow("coordinate %s", qPrintable(QString(bad).replace(u'\n', u"\\n"_s)))
            << in << u"Player_R"_s << coordinateMessage(u"Игрок R"_s, bad);
    }
    {
        ScriptInput in = positioned(u"Arena"_s);
        in.Camera_Z = u"1.2.3"_s;
        in.Player_X = u".5"_s;
        QTest::newRow("first bad coordinate in the script's order")
            << in << u"Camera_Z"_s << coordinateMessage(u"Камера Z"_s, u"1.2.3"_s);
    }

    // Whole numbers: each field kind, written only when its box is checked.
    using Flag = bool ScriptInput::*;
    using Text = QString ScriptInput::*;
    const std::tuple<const char*, Flag, Text, QString> wholeFields[] = {
        {"FC_Money", &ScriptInput::FC_Money_Check, &ScriptInput::FC_Money, u"Дать денег игроку"_s},
        {"Interior_ID", &ScriptInput::Interior_ID_Check, &ScriptInput::Interior_ID,
         u"Игрок в интерьере"_s},
        {"Kill_Money", &ScriptInput::Kill_Money_Check, &ScriptInput::Kill_Money,
         u"Дать денег убийце"_s},
        {"Kill_Score", &ScriptInput::Kill_Score_Check, &ScriptInput::Kill_Score,
         u"Дать очки убийце"_s},
        {"TKill_Money", &ScriptInput::TKill_Money_Check, &ScriptInput::TKill_Money,
         u"Уменьшить деньги убийцы"_s},
        {"TKill_Score", &ScriptInput::TKill_Score_Check, &ScriptInput::TKill_Score,
         u"Уменьшить очки убийцы"_s},
    };
    for (const auto& [field, flag, text, label] : wholeFields) {
        const ScriptInput base = teamMatch(positioned(u"Arena"_s));
        for (const QString& good : {u"0"_s, u"5000"_s, u"2147483647"_s, u"007"_s}) {
            ScriptInput in = base;
            in.*flag = true;
            in.*text = good;
            QTest::addRow("%s %s", field, qPrintable(good)) << in << QString() << QString();
        }
        for (const QString& bad : {u""_s, u"2147483648"_s, u"4294967296"_s, u"-5"_s, u"1 5"_s,
                                   u"1,5"_s, u"0x7A6"_s, u"5."_s}) {
            ScriptInput in = base;
            in.*flag = true;
            in.*text = bad;
            QTest::addRow("%s %s", field, qPrintable(bad))
                << in << QString::fromLatin1(field) << wholeMessage(label, bad);
        }
        ScriptInput unchecked = base;
        unchecked.*text = u"abc"_s;
        QTest::addRow("%s unchecked is not written", field) << unchecked << QString() << QString();
    }
    for (const Text text : {&ScriptInput::TKill_Money, &ScriptInput::TKill_Score}) {
        ScriptInput in = positioned(u"Arena"_s);
        in.TKill_Money_Check = in.TKill_Score_Check = true;
        in.*text = u"abc"_s;
        QTest::addRow("team-kill amount %s in a deathmatch is not written",
                      text == &ScriptInput::TKill_Money ? "money" : "score")
            << in << QString() << QString();
    }

    // The screen time becomes milliseconds.
    for (const QString& good : {u"0"_s, u"5"_s, u"2147483"_s}) {
        ScriptInput in = positioned(u"Arena"_s);
        in.FC_Screen_Check = true;
        in.FC_Screen_Time = good;
        QTest::addRow("screen time %s", qPrintable(good)) << in << QString() << QString();
    }
    for (const QString& bad : {u""_s, u"2147484"_s, u"4294967296"_s, u"5s"_s, u"-1"_s}) {
        ScriptInput in = positioned(u"Arena"_s);
        in.FC_Screen_Check = true;
        in.FC_Screen_Time = bad;
        QTest::addRow("screen time %s", qPrintable(bad))
            << in << u"FC_Screen_Time"_s << screenMessage(bad);
    }
    {
        ScriptInput in = positioned(u"Arena"_s);
        in.FC_Screen_Time = u"x"_s;
        QTest::newRow("screen time unchecked is not written") << in << QString() << QString();
    }
}

void TestScriptWriter::numberCheck()
{
    QFETCH(ScriptInput, input);
    QFETCH(QString, field);
    QFETCH(QString, message);

    SpawnData spawn = withClasses({kClassLine});
    if (input.mode == GameMode::TeamMatch)
        spawn = withTeams({u"Red"_s}, {{kClassLine}}, {0});
    const std::optional<FailedCheck> failed = findFailedCheck(input, spawn);
    QCOMPARE(failed ? failed->message : QString(), message);
    QCOMPARE(failed ? failed->field : QString(), field);
}

void TestScriptWriter::overlongLines_data()
{
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<SpawnData>("spawn");
    QTest::addColumn<QString>("field");   // empty: the check passes
    QTest::addColumn<QString>("message"); // empty: the check passes

    // The warning for the first line of the script of `in` and `spawn` that holds `text`.
    const auto message = [](const ScriptInput& in, const SpawnData& spawn, const QString& text,
                            qsizetype length, const QString& what) {
        return u"Line %1 of the script would be %2 characters long, but the compiler reads lines "
               "of at most 4092 characters. Shorten %3."_s
                   .arg(lineNumberOf(buildScript(in, spawn), text))
                   .arg(length)
                   .arg(what);
    };
    const ScriptInput dm = positioned(u"Arena"_s);
    const SpawnData classes = withClasses({kClassLine});
    {
        // SetGameModeText's line holds 24 characters around the name, print's 23.
        const ScriptInput in = positioned(QString(4068, u'n'));
        QTest::newRow("longest name") << in << classes << QString() << QString();
        const ScriptInput longer = positioned(QString(4069, u'n'));
        QTest::newRow("name one longer")
            << longer << classes << u"NomeGM"_s
            << message(longer, classes, u"SetGameModeText("_s, 4093, u"\"Название\""_s);
        // Each quote doubles in the literal, so the header line stays short enough.
        const ScriptInput quotes = positioned(QString(2040, u'"'));
        QTest::newRow("escaped quotes count twice")
            << quotes << classes << u"NomeGM"_s
            << message(quotes, classes, u"print("_s, 4103, u"\"Название\""_s);
    }
    {
        // The header's name in capitals is what makes it long; the coordinate "1" it also
        // holds is not to blame.
        const ScriptInput in = positioned(QString(4090, u'n') + u"1"_s, {u"1"_s, u"1"_s, u"1"_s},
                                          {u"1"_s, u"1"_s, u"1"_s, u"1"_s});
        QTest::newRow("a long name ending in a coordinate's digit")
            << in << classes << u"NomeGM"_s
            << u"Line 2 of the script would be 4094 characters long, but the compiler reads "
               "lines of at most 4092 characters. Shorten \"Название\"."_s;
    }
    {
        // The class choice of a team with many classes grows by the class ids alone.
        const ScriptInput in = teamMatch(
            positioned(u"Arena"_s, {u"1"_s, u"1"_s, u"1"_s}, {u"1"_s, u"1"_s, u"1"_s, u"1"_s}));
        const SpawnData manyClasses = withTeams({u"A"_s}, {QStringList(300, kClassLine)}, {0});
        const QStringList script = buildScript(in, manyClasses);
        const qsizetype choice = lineNumberOf(script, u"    if(classid == 0 ||"_s);
        QTest::newRow("a team's class choice")
            << in << manyClasses << QString()
            << u"Line %1 of the script would be %2 characters long, but the compiler reads "
               "lines of at most 4092 characters. Shorten the longest texts."_s.arg(choice)
                   .arg(script.at(choice - 1).size());
    }
    {
        ScriptInput in = dm;
        in.FC_Chat_Check = true;
        in.FC_Chat = QString(4060, u'c');
        QTest::newRow("chat message")
            << in << classes << u"FC_Chat"_s
            << message(in, classes, u"SendClientMessage("_s, 4060 + 48, u"\"Сообщение в чате\""_s);
    }
    {
        ScriptInput in = dm;
        in.Camera_Y = u"1."_s + QString(4088, u'1');
        QTest::newRow("a coordinate of many digits")
            << in << classes << u"Camera_Y"_s
            << message(in, classes, u"SetPlayerCameraPos("_s, 4090 + 45, u"\"Камера Y\""_s);
    }
    {
        const QString longLine =
            u"AddPlayerClass(0,0.0,0.0,3.0,0.0,0,0,0,0,0,0); //"_s + QString(4050, u'x');
        const SpawnData longClass = withClasses({kClassLine, longLine});
        QTest::newRow("a class line") << dm << longClass << u"Classi_Button"_s
                                      << message(dm, longClass, longLine, longLine.size() + 4,
                                                 u"the class lines (\"Игроки\")"_s);
        SpawnData vehicles = classes;
        vehicles.Veicoli_List = {longLine.sliced(0, 4088)};
        vehicles.Veicoli_Count = 1;
        QTest::newRow("a vehicle line of the longest length")
            << dm << vehicles << QString() << QString();
        vehicles.Veicoli_List = {longLine};
        QTest::newRow("a vehicle line") << dm << vehicles << u"Veicoli_Button"_s
                                        << message(dm, vehicles, longLine, longLine.size() + 4,
                                                   u"the vehicle lines (\"Тачки\")"_s);
        const SpawnData longTeamClass =
            withTeams({u"A"_s, u"B"_s}, {{kClassLine}, {longLine}}, {0, 0});
        QTest::newRow("a team's class line")
            << teamMatch(dm) << longTeamClass << u"Classi_Button"_s
            << message(teamMatch(dm), longTeamClass, longLine, longLine.size() + 4,
                       u"the class lines of team 2"_s);
        const QString longName(4070, u't');
        const SpawnData longTeamName =
            withTeams({u"A"_s, longName}, {{kClassLine}, {kClassLine}}, {0, 0});
        QTest::newRow("a team name")
            << teamMatch(dm) << longTeamName << u"Classi_Button"_s
            << message(teamMatch(dm), longTeamName, longName, 4070 + 48, u"the name of team 2"_s);
    }
}

void TestScriptWriter::overlongLines()
{
    QFETCH(ScriptInput, input);
    QFETCH(SpawnData, spawn);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const std::optional<FailedCheck> failed = findFailedCheck(input, spawn);
    QCOMPARE(failed ? failed->message : QString(), message);
    QCOMPARE(failed ? failed->field : QString(), field);
    if (!failed) {
        for (const QString& line : buildScript(input, spawn))
            QVERIFY(line.size() <= kLongestScriptLine);
    }
}

void TestScriptWriter::headerNameInCapitals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line"); // windows-1251 bytes

    QTest::newRow("Russian alphabet")
        << u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_s
        << "// " + QByteArray::fromHex(
                       "C0C1C2C3C4C5A8C6C7C8C9CACBCCCDCECFD0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
    QTest::newRow("other Cyrillic of the code page")
        << u"ґєіїўђѓљњќћџѕј"_s << "// " + QByteArray::fromHex("A5AAB2AFA180818A8C8D8E8FBDA3");
    QTest::newRow("Latin, digits and punctuation")
        << u"My \"first\" dm_1 \\x"_s << QByteArray("// MY \"FIRST\" DM_1 \\X");
    // A pasted tab or line break would break the comment's line.
    QTest::newRow("control characters become blanks")
        << u"a\tb\r\nc\u001f"_s << QByteArray("// A B  C ");
    // The micro sign's capital is Greek, which the code page cannot hold.
    QTest::newRow("signs without a capital in the code page")
        << u"№«»€§µ"_s << "// " + QByteArray::fromHex("B9ABBB88A7B5");
}

// Only the header comment holds the name in capitals; the other two places keep it as typed.
void TestScriptWriter::headerNameInCapitals()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, line);

    const ScriptInput in = positioned(name);
    const SpawnData spawn = withClasses({kClassLine});
    QCOMPARE(firstFailedCheck(in, spawn).value_or(QString()), QString());
    const QStringList script = buildScript(in, spawn);

    QCOMPARE(headerNameLine(script), line);
    const QString literal = pawnStringLiteralBody(name);
    QCOMPARE(lineStartingWith(script, u"    print("_s),
             u"    print(\"Loaded %1\\n\");"_s.arg(literal));
    QCOMPARE(lineStartingWith(script, u"    SetGameModeText("_s),
             u"    SetGameModeText(\"%1\");"_s.arg(literal));
}

// The number check refuses these fields; the writer itself still writes every checked line.
void TestScriptWriter::checkedOptionWithEmptyFieldStillWritesItsLine()
{
    ScriptInput in = positioned(u"Empty options"_s);
    in.FC_Chat_Check = in.FC_Screen_Check = in.FC_Money_Check = true;
    in.Interior_ID_Check = in.Kill_Money_Check = in.Kill_Score_Check = true;

    const QStringList script = buildScript(in, withClasses({kClassLine}));

    for (const QString& line :
         {u"    SendClientMessage(playerid, 0x000000AA, \"\");"_s,
          u"    GameTextForPlayer(playerid, \"\", 000, 3);"_s,
          u"    GivePlayerMoney(playerid, );"_s, u"    SetPlayerInterior(playerid, );"_s,
          u"    GivePlayerMoney(killerid, );"_s,
          u"    SetPlayerScore(killerid, GetPlayerScore(killerid) + );"_s}) {
        QVERIFY2(script.contains(line), qPrintable(line));
    }
}

// New empties the lists but leaves the vehicle and pickup counts and the team sequences;
// none of that may reach a script generated afterwards.
void TestScriptWriter::resetLeavesStaleEntriesThatNoScriptWrites()
{
    SpawnData spawn = withTeams({u"Red"_s, u"Blue"_s}, {{kClassLine}, {kClassLine, kClassLine}},
                                {0x0000FF, 0xFF0000});
    spawn.Classi_List = {kClassLine, kClassLine};
    spawn.Classi_Count = 2;
    spawn.Veicoli_List = {u"AddStaticVehicle(411,0.0,0.0,3.0,0.0,16,16);"_s};
    spawn.Veicoli_Count = 1;
    spawn.Armi_List = {u"AddStaticPickup(1242,2,0.0,0.0,3.0);"_s,
                       u"AddStaticPickup(1240,2,0.0,0.0,3.0);"_s};
    spawn.Armi_Count = 2;
    const SpawnData before = spawn;

    spawn.reset();

    QVERIFY(spawn.Classi_List.isEmpty());
    QVERIFY(spawn.Team_Names.isEmpty());
    QVERIFY(spawn.Veicoli_List.isEmpty());
    QVERIFY(spawn.Armi_List.isEmpty());
    QCOMPARE(spawn.Classi_Count, 0);
    QCOMPARE(spawn.Team_Count, 0);
    QCOMPARE(spawn.Veicoli_Count, before.Veicoli_Count);
    QCOMPARE(spawn.Armi_Count, before.Armi_Count);
    QCOMPARE(spawn.Team_Spawns, before.Team_Spawns);
    QCOMPARE(spawn.Team_Colors, before.Team_Colors);

    QCOMPARE(firstFailedCheck(teamMatch(positioned(u"After New"_s)), spawn).value_or(QString()),
             kNoSpawnpoints);

    spawn.Classi_List = {kClassLine};
    spawn.Classi_Count = 1;
    const QStringList script = buildScript(positioned(u"After New"_s), spawn);
    QCOMPARE(script, buildScript(positioned(u"After New"_s), withClasses({kClassLine})));
    for (const QString& line : script)
        QVERIFY2(!line.contains(u"AddStatic"_s), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestScriptWriter)
#include "tst_scriptwriter.moc"

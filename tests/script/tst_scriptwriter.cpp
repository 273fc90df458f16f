// The script writer's lines: the golden scripts, string literals, the header's name and
// what the writer writes whatever the checks say.

#include "CodePage.h"
#include "Fixtures.h"
#include "Golden.h"
#include "GoldenCases.h"
#include "Inputs.h"
#include "PawnString.h"
#include "ScriptFile.h"
#include "ScriptTesting.h"
#include "ScriptWriter.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The message firstFailedCheck gives when a team match has no spawn point; the reset test expects
// it after New.
const QString kNoSpawnpoints = u"You must insert at least one spawnpoint for players"_s;

// Golden scripts live in the "script" folder of the test fixtures.
QString scriptFixture(const QString& name)
{
    return fixturePath(u"script/"_s + name);
}

// The first line of `script` that begins with `start`; empty when none does.
QString lineStartingWith(const QStringList& script, const QString& start)
{
    // The first match wins, so a later line with the same start is never returned.
    for (const QString& line : script) {
        if (line.startsWith(start))
            return line;
    }
    return QString();
}

// The bytes of the header comment with the name, without its CR LF.
QByteArray headerNameLine(const QStringList& script)
{
    // encodeScript ends every line with CR LF; chopped(2) removes those two bytes, so the result
    // compares with an expected value that has no line end.
    return encodeScript({lineStartingWith(script, u"// "_s)}).chopped(2);
}

} // namespace

// Tests of the script writer: full golden files byte for byte, how typed text is escaped inside
// string literals, the name in capitals in the header comment, and what is written regardless of
// the checks or of stale entries left after a reset.
class TestScriptWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void goldenScripts_data();
    void goldenScripts();
    void literalsAreEscaped_data();
    void literalsAreEscaped();
    void headerNameInCapitals_data();
    void headerNameInCapitals();
    void checkedOptionWithEmptyFieldStillWritesItsLine();
    void resetLeavesStaleEntriesThatNoScriptWrites();
};

// Every expected byte here is windows-1251, so with another script code page the whole class is
// skipped.
void TestScriptWriter::initTestCase()
{
    if (scriptCodePageName() != u"windows-1251"_s)
        QSKIP("The expected scripts are windows-1251 bytes");
}

// One row per golden case, named after it; the fixture name is also used as the name of the file
// written.
void TestScriptWriter::goldenScripts_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<SpawnData>("spawn");

    for (const GoldenCase& golden : goldenCases())
        QTest::newRow(golden.name) << golden.fixture << golden.input << golden.spawn;
}

// Builds and saves the script as the generate command does, and compares the file with the
// expected one byte for byte.
void TestScriptWriter::goldenScripts()
{
    QFETCH(QString, fixture);
    QFETCH(ScriptInput, input);
    QFETCH(SpawnData, spawn);

    // The golden inputs must pass every check; on failure QVERIFY2 shows the message of the first
    // check that failed.
    const std::optional<QString> failed = firstFailedCheck(input, spawn);
    QVERIFY2(!failed, qPrintable(failed.value_or(QString())));

    // The temporary folder and the script written into it are deleted when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString written = dir.filePath(fixture);
    // saveScript is given a callback that receives the sink, so writeScript fills the file through
    // the same path the generate command uses.
    saveScript(written, [&](ScriptSink& out) { writeScript(input, spawn, out); });

    // The file is read back whole and compared with the golden file byte for byte, line ends and
    // code page included.
    COMPARE_GOLDEN(readAll(written), scriptFixture(fixture));
}

namespace {

// Where a typed text goes inside a double-quoted literal.
enum class LiteralPlace
{
    // The gamemode name is written both into the print line and into the SetGameModeText line;
    // this value and the next one set the same field and differ only in which line the row checks.
    NameInPrint,
    NameInGameModeText,
    Chat,
    Screen,
    // A team name, which the team-match script shows with GameTextForPlayer.
    TeamName
};

} // namespace

// QTest columns can only hold types known to the meta-type system, so LiteralPlace is registered
// here.
Q_DECLARE_METATYPE(LiteralPlace)
void TestScriptWriter::literalsAreEscaped_data()
{
    QTest::addColumn<LiteralPlace>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");

    const auto name = LiteralPlace::NameInPrint;
    // A quote inside the text is written as a backslash and a quote, so the literal does not end
    // early.
    QTest::newRow("quote") << name << u"Clan \"LS\" DM"_s
                           << u"    print(\"Loaded Clan \\\"LS\\\" DM\\n\");"_s;
    // A backslash inside the text is doubled.
    QTest::newRow("backslash") << LiteralPlace::NameInGameModeText << u"Quick \"DM\" C:\\arena"_s
                               << u"    SetGameModeText(\"Quick \\\"DM\\\" C:\\\\arena\");"_s;
    // A closing quote after an escaped backslash would make the compiler read on past the line.
    QTest::newRow("trailing backslash") << LiteralPlace::Chat << u"Red \\ Blue \\"_s
                                        << u"    SendClientMessage(playerid, 0x000000AA, "
                                           "\"Red \\\\ Blue \\x5C;\");"_s;
    // When a backslash is the last character, it is written as the escape \x5C; instead of being
    // doubled, so the closing quote that follows is never preceded by a backslash.
    QTest::newRow("team name ending in a backslash")
        << LiteralPlace::TeamName << u"A\\"_s
        << u"      GameTextForPlayer(playerid, \"A\\x5C;\", 1000, 3);}"_s;
    QTest::newRow("name ending in a backslash")
        << name << u"C:\\"_s << u"    print(\"Loaded C:\\x5C;\\n\");"_s;
    QTest::newRow("quote and equals sign")
        << LiteralPlace::Screen << u"\"="_s
        << u"    GameTextForPlayer(playerid, \"\\\"=\", 5000, 3);"_s;
    // A backslash and "n" typed as two characters stay two characters: the backslash is doubled
    // and is not read as a line break.
    QTest::newRow("\\n typed as two characters")
        << name << u"a\\nb"_s << u"    print(\"Loaded a\\\\nb\\n\");"_s;
    // A tab is written as the escape \x09; and never as a raw character.
    QTest::newRow("tab") << LiteralPlace::Chat << u"a\tb"_s
                         << u"    SendClientMessage(playerid, 0x000000AA, \"a\\x09;b\");"_s;
    // CR and LF become \x0D; and \x0A;. "B" is a hex digit, and the semicolon that ends each
    // escape keeps it from being read as part of the number.
    QTest::newRow("line break and hex digit after it")
        << LiteralPlace::TeamName << u"A\r\nB"_s
        << u"      GameTextForPlayer(playerid, \"A\\x0D;\\x0A;B\", 1000, 3);}"_s;
    // Cyrillic is written as it stands; the code page holds it, so no escape is needed.
    QTest::newRow("Cyrillic") << LiteralPlace::TeamName << u"Медики ёЁ"_s
                              << u"      GameTextForPlayer(playerid, \"Медики ёЁ\", 1000, 3);}"_s;
    // "%" is not doubled, since these lines pass the text directly and not as a format string.
    QTest::newRow("per cent") << LiteralPlace::Chat << u"100% %s %d"_s
                              << u"    SendClientMessage(playerid, 0x000000AA, \"100% %s %d\");"_s;
    // Game text codes between tildes are kept as typed.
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

    // Every place starts from positioned("Arena") with one class; each case sets only the fields
    // that put the text where it is checked.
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
        // The time is typed in seconds and written in milliseconds, so "5" shows up as 5000 in the
        // expected line.
        in.FC_Screen_Time = u"5"_s;
        break;
    case LiteralPlace::TeamName:
        in = teamMatch(in);
        spawn = withTeams({text}, {{kClassLine}}, {0});
        break;
    }
    // The checks must pass, so the text reaches the writer instead of being refused before it.
    QCOMPARE(firstFailedCheck(in, spawn).value_or(QString()), QString());
    const QStringList script = buildScript(in, spawn);
    QVERIFY2(script.contains(line), qPrintable(script.join(u'\n')));
    // Every character of every written line must be at least 0x20, so no raw tab, CR, LF or other
    // control character reaches the script.
    for (const QString& written : script) {
        for (const QChar c : written)
            QVERIFY2(c.unicode() >= 0x20, qPrintable(written));
    }
}

void TestScriptWriter::headerNameInCapitals_data()
{
    QTest::addColumn<QString>("name");
    // The expected line is compared as encoded bytes, so the column holds code-page bytes, not
    // text.
    QTest::addColumn<QByteArray>("line"); // windows-1251 bytes

    QTest::newRow("Russian alphabet")
        << u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_s
        << "// " + QByteArray::fromHex(
                       "C0C1C2C3C4C5A8C6C7C8C9CACBCCCDCECFD0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
    QTest::newRow("other Cyrillic of the code page")
        << u"ґєіїўђѓљњќћџѕј"_s << "// " + QByteArray::fromHex("A5AAB2AFA180818A8C8D8E8FBDA3");
    // Latin letters become capitals while digits, quotes, underscores and backslashes stay as
    // typed; the comment is not a literal, so nothing is escaped.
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

    // One typed name feeds all three places checked below.
    const ScriptInput in = positioned(name);
    const SpawnData spawn = withClasses({kClassLine});
    QCOMPARE(firstFailedCheck(in, spawn).value_or(QString()), QString());
    const QStringList script = buildScript(in, spawn);

    // The header comment is compared as bytes, after encoding, without its line end.
    QCOMPARE(headerNameLine(script), line);
    // The print and SetGameModeText lines use the same literal body as pawnStringLiteralBody gives
    // for the name, with the case kept as typed.
    const QString literal = pawnStringLiteralBody(name);
    QCOMPARE(lineStartingWith(script, u"    print("_s),
             u"    print(\"Loaded %1\\n\");"_s.arg(literal));
    QCOMPARE(lineStartingWith(script, u"    SetGameModeText("_s),
             u"    SetGameModeText(\"%1\");"_s.arg(literal));
}

// The number check refuses these fields; the writer itself still writes every checked line.
void TestScriptWriter::checkedOptionWithEmptyFieldStillWritesItsLine()
{
    // positioned gives a name and a position; the text and number fields of the options stay
    // empty.
    ScriptInput in = positioned(u"Empty options"_s);
    // Six options are checked with their fields left empty; firstFailedCheck is not called, so
    // nothing refuses them here.
    in.FC_Chat_Check = in.FC_Screen_Check = in.FC_Money_Check = true;
    in.Interior_ID_Check = in.Kill_Money_Check = in.Kill_Score_Check = true;

    const QStringList script = buildScript(in, withClasses({kClassLine}));

    // Each line is written with nothing where its number would be, for example
    // "GivePlayerMoney(playerid, );". The screen time is written as its text followed by 000, so
    // "5" gave 5000 above and an empty time gives 000.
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
    // Two teams with one and two classes and their colours, plus free classes, a vehicle and two
    // pickups, so reset has something in every list.
    SpawnData spawn = withTeams({u"Red"_s, u"Blue"_s}, {{kClassLine}, {kClassLine, kClassLine}},
                                {0x0000FF, 0xFF0000});
    spawn.Classi_List = {kClassLine, kClassLine};
    spawn.Classi_Count = 2;
    spawn.Veicoli_List = {u"AddStaticVehicle(411,0.0,0.0,3.0,0.0,16,16);"_s};
    spawn.Veicoli_Count = 1;
    spawn.Armi_List = {u"AddStaticPickup(1242,2,0.0,0.0,3.0);"_s,
                       u"AddStaticPickup(1240,2,0.0,0.0,3.0);"_s};
    spawn.Armi_Count = 2;
    // A copy of the filled data, to show after the reset which counts and sequences kept their
    // values.
    const SpawnData before = spawn;

    spawn.reset();

    QVERIFY(spawn.Classi_List.isEmpty());
    QVERIFY(spawn.Team_Names.isEmpty());
    QVERIFY(spawn.Veicoli_List.isEmpty());
    QVERIFY(spawn.Armi_List.isEmpty());
    QCOMPARE(spawn.Classi_Count, 0);
    QCOMPARE(spawn.Team_Count, 0);
    // The vehicle and pickup counts keep their old values even though their lists are now empty.
    QCOMPARE(spawn.Veicoli_Count, before.Veicoli_Count);
    QCOMPARE(spawn.Armi_Count, before.Armi_Count);
    // The team spawns and colours are left as they were, while the team names and the team count
    // are cleared.
    QCOMPARE(spawn.Team_Spawns, before.Team_Spawns);
    QCOMPARE(spawn.Team_Colors, before.Team_Colors);

    // The stale Team_Spawns do not count as spawn points: a team match built now still fails with
    // the no-spawnpoint message.
    QCOMPARE(firstFailedCheck(teamMatch(positioned(u"After New"_s)), spawn).value_or(QString()),
             kNoSpawnpoints);

    // With a class added again, the script must equal the one built from fresh data holding that
    // class alone, so none of the stale counts or team data reach it.
    spawn.Classi_List = {kClassLine};
    spawn.Classi_Count = 1;
    const QStringList script = buildScript(positioned(u"After New"_s), spawn);
    QCOMPARE(script, buildScript(positioned(u"After New"_s), withClasses({kClassLine})));
    // No vehicle or pickup line may appear, even though their counts still say one and two.
    for (const QString& line : script)
        QVERIFY2(!line.contains(u"AddStatic"_s), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestScriptWriter)
#include "tst_scriptwriter.moc"

// The checks that run before anything is written: what they refuse, in which order, with
// which warning, and which field they name.

#include "CodePage.h"
#include "Inputs.h"
#include "LineLengthCheck.h"
#include "ScriptChecks.h"
#include "ScriptTesting.h"
#include "ScriptWriter.h"

#include <QTest>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The exact warnings of the name, spawn-point and coordinate checks. Rows compare them whole, so
// any change to the wording must be made here too.
const QString kNoName = u"You must insert a name for the gamemode"_s;
const QString kNoSpawnpoints = u"You must insert at least one spawnpoint for players"_s;
const QString kNoCoordinates = u"You must insert coordinates for classes selection"_s;

// The number (from 1) of the first line of `script` that holds `text`; 0 when none does.
qsizetype lineNumberOf(const QStringList& script, const QString& text)
{
    // Scans from the top and stops at the first match. A match at index 0 returns 1, which leaves
    // 0 free to mean that no line matched.
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script.at(i).contains(text))
            return i + 1;
    }
    return 0;
}

} // namespace

// Each `_data` slot fills a table, and QtTest runs the slot of the same name without the suffix
// once per row. Each test slot then fetches its row by the column names.
class TestScriptChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checks_data();
    void checks();
    void numberCheck_data();
    void numberCheck();
    void overlongLines_data();
    void overlongLines();
};

void TestScriptChecks::initTestCase()
{
    // The expected code-page warnings and Cyrillic labels name windows-1251, so under any other
    // code page every row would fail. Skipping here skips the whole class.
    if (scriptCodePageName() != u"windows-1251"_s)
        QSKIP("The expected warnings name windows-1251");
}

void TestScriptChecks::checks_data()
{
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<SpawnData>("spawn");
    // An empty message means `firstFailedCheck` returned nothing. The row is then expected to pass
    // every check.
    QTest::addColumn<QString>("message"); // empty: every check passes

    const ScriptInput dm = positioned(u"Arena"_s);
    const ScriptInput tm = teamMatch(dm);
    const SpawnData classes = withClasses({kClassLine});
    const SpawnData twoTeams =
        withTeams({u"Red"_s, u"Blue"_s}, {{kClassLine}, {kClassLine}}, {0x0000FF, 0xFF0000});
    // Clearing all seven coordinate fields makes the coordinate check fail. The rows below then
    // show which checks run before it.
    ScriptInput noCoordinates = dm;
    noCoordinates.Camera_X = noCoordinates.Camera_Y = noCoordinates.Camera_Z = QString();
    noCoordinates.Player_X = noCoordinates.Player_Y = noCoordinates.Player_Z = QString();
    noCoordinates.Player_R = QString();
    ScriptInput nothing = noCoordinates;
    nothing.NomeGM = QString();

    // Both rows that should pass pair each mode with the spawn data it reads: classes for the
    // deathmatch, teams for the team match.
    QTest::newRow("deathmatch passes") << dm << classes << QString();
    QTest::newRow("team match passes") << tm << twoTeams << QString();

    // The rows from here fix the order of the checks: name, then spawn points, then coordinates.
    // Each row leaves an earlier check failing and expects that earlier check's warning.
    QTest::newRow("name before spawn points and coordinates") << nothing << SpawnData() << kNoName;
    QTest::newRow("name before coordinates") << nothing << classes << kNoName;
    QTest::newRow("deathmatch classes before coordinates")
        << noCoordinates << SpawnData() << kNoSpawnpoints;
    // A deathmatch with only teams stored still reports no spawn points, so a deathmatch does not
    // count the teams.
    QTest::newRow("deathmatch ignores stored teams") << dm << twoTeams << kNoSpawnpoints;
    QTest::newRow("team match without teams, classes stored") << tm << classes << kNoSpawnpoints;
    {
        SpawnData moreAsked = twoTeams;
        // Only two teams are stored while three are asked for. The spawn-point check refuses this
        // as if no spawn points were given.
        moreAsked.Team_Count = 3;
        QTest::newRow("team match asking more teams than stored")
            << tm << moreAsked << kNoSpawnpoints;
    }
    QTest::newRow("team match teams before coordinates")
        << teamMatch(noCoordinates) << twoTeams << kNoCoordinates;

    // Member pointers let one loop blank each coordinate in turn. The string names the row.
    const std::pair<const char*, QString ScriptInput::*> coordinates[] = {
        {"Camera_X", &ScriptInput::Camera_X}, {"Camera_Y", &ScriptInput::Camera_Y},
        {"Camera_Z", &ScriptInput::Camera_Z}, {"Player_X", &ScriptInput::Player_X},
        {"Player_Y", &ScriptInput::Player_Y}, {"Player_Z", &ScriptInput::Player_Z},
        {"Player_R", &ScriptInput::Player_R}};
    for (const auto& [name, field] : coordinates) {
        ScriptInput in = dm;
        // Only the field the pointer names is cleared. The other six keep the values from
        // `positioned`, so the coordinate warning must come from that one field.
        in.*field = QString();
        QTest::addRow("%s empty", name) << in << classes << kNoCoordinates;
    }
    {
        // Blanks pass the check for empty coordinates but are no number.
        ScriptInput blanks = dm;
        // One blank and one run of three blanks: neither string is empty, so the empty-coordinate
        // check passes. The number check then names Camera_X, the first of the two bad fields.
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
        // The name cannot be encoded, and the money box is checked while its text is empty. The
        // number warning wins, so the number check runs before the code-page check.
        in.NomeGM = u"中"_s;
        in.FC_Money_Check = true;
        QTest::newRow("number check before code page")
            << in << classes
            << u"\"Дать денег игроку\" must be a whole number from 0 to 2147483647, digits only. "
               "It holds \"\"."_s;
    }

    // Code-page rows append the refused characters to this prefix exactly as the warning lists
    // them.
    const QString codePageMessage =
        u"The script is written in the code page windows-1251, which cannot hold these characters: "_s;
    {
        ScriptInput in = noCoordinates;
        // Missing coordinates are reported although the name also cannot be encoded, so the
        // code-page check comes after the coordinate check.
        in.NomeGM = u"中"_s;
        QTest::newRow("code page after coordinates") << in << classes << kNoCoordinates;
    }
    {
        ScriptInput in = dm;
        // The Cyrillic letters and spaces encode. 中, 文 and 😀 are listed in order of first
        // appearance, and the repeated 中 is not listed again. The emoji stays one entry although
        // it takes two UTF-16 units.
        in.NomeGM = u"Арена 中文 😀 中"_s;
        QTest::newRow("code page names each character once")
            << in << classes << codePageMessage + u"中文😀"_s;
    }
    {
        // Listed as one character each, the two halves would show as the emoji 😀.
        ScriptInput in = dm;
        // The name holds 中, a lone high surrogate and an x. The chat holds a lone low surrogate,
        // 文, and a second lone high surrogate. The expected list names each surrogate once by its
        // code, so the trailing U+D83D, already listed, adds nothing.
        in.NomeGM = u"中"_s + QChar(0xD83D) + u"x"_s;
        in.FC_Chat_Check = true;
        in.FC_Chat = QString(QChar(0xDE00)) + u"文"_s + QChar(0xD83D);
        QTest::newRow("code page names lone surrogates by their code")
            << in << classes << codePageMessage + u"中 U+D83D U+DE00 文"_s;
    }
    {
        SpawnData spawn = twoTeams;
        // Only team 2's name changes. The warning lists É, so team names of a team match are part
        // of the encoded text.
        spawn.Team_Names[1] = u"Équipe bleue"_s;
        QTest::newRow("code page in a team name") << tm << spawn << codePageMessage + u"É"_s;
    }
    {
        ScriptInput in = dm;
        // None of the unencodable text here is written. The chat box is unchecked, and the
        // deathmatch ignores the stored team named 中. So no refusal is expected.
        in.FC_Chat = u"中"_s; // its box is unchecked, so it is not written
        SpawnData spawn = classes;
        spawn.Team_Count = 1;
        spawn.Team_Names = {u"中"_s};
        spawn.Team_Spawns = {{kClassLine}};
        spawn.Team_Colors = {0};
        QTest::newRow("text that is not written is not refused") << in << spawn << QString();
    }
}

void TestScriptChecks::checks()
{
    QFETCH(ScriptInput, input);
    QFETCH(SpawnData, spawn);
    QFETCH(QString, message);

    QCOMPARE(firstFailedCheck(input, spawn).value_or(QString()), message);
}

void TestScriptChecks::numberCheck_data()
{
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<QString>("field");   // empty: the check passes
    QTest::addColumn<QString>("message"); // empty: the check passes

    // Each lambda below rebuilds the warning from a field's label and the text it holds. Rows then
    // compare the whole message, not only the field.
    const auto coordinateMessage = [](const QString& label, const QString& text) {
        return u"The coordinate \"%1\" must be a number such as -1958.33 or 20: an optional "
               "minus, digits (at most 2147483647 before the point), and optionally a point "
               "followed by digits. It holds \"%2\"."_s.arg(label, text);
    };
    const auto wholeMessage = [](const QString& label, const QString& text) {
        return u"\"%1\" must be a whole number from 0 to 2147483647, digits only. It holds "
               "\"%2\"."_s.arg(label, text);
    };
    // The limit is 2147483 because the seconds become milliseconds: 2147483 × 1000 = 2147483000
    // fits under 2147483647, while 2147484 × 1000 = 2147484000 does not.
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
    // Each bad shape goes into Player_R, so every row expects the field "Player_R" and the label
    // "Игрок R". The list includes an integer part one over 2147483647 and digits from outside
    // ASCII.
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
        // The newline is written as \n in the row name so the name stays on one printed line. The
        // copy is needed because `bad` is const.
        QTest::addRow("coordinate %s", qPrintable(QString(bad).replace(u'\n', u"\\n"_s)))
            << in << u"Player_R"_s << coordinateMessage(u"Игрок R"_s, bad);
    }
    {
        ScriptInput in = positioned(u"Arena"_s);
        // Both Camera_Z and Player_X are bad, but Camera_Z is reported. The camera fields are
        // checked before the player fields.
        in.Camera_Z = u"1.2.3"_s;
        in.Player_X = u".5"_s;
        QTest::newRow("first bad coordinate in the script's order")
            << in << u"Camera_Z"_s << coordinateMessage(u"Камера Z"_s, u"1.2.3"_s);
    }

    // Whole numbers: each field kind, written only when its box is checked.
    using Flag = bool ScriptInput::*;
    using Text = QString ScriptInput::*;
    // Each entry holds the row name and field name, the member of the box, the member of the text,
    // and the label the warning uses.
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
        // A team match is the base so that the team-kill fields, which a deathmatch does not
        // write, are checked too.
        const ScriptInput base = teamMatch(positioned(u"Arena"_s));
        for (const QString& good : {u"0"_s, u"5000"_s, u"2147483647"_s, u"007"_s}) {
            ScriptInput in = base;
            in.*flag = true;
            in.*text = good;
            QTest::addRow("%s %s", field, qPrintable(good)) << in << QString() << QString();
        }
        // Empty text, values over 2147483647 (including 2^32), a minus sign, separators, hex and a
        // trailing point are each refused.
        for (const QString& bad : {u""_s, u"2147483648"_s, u"4294967296"_s, u"-5"_s, u"1 5"_s,
                                   u"1,5"_s, u"0x7A6"_s, u"5."_s}) {
            ScriptInput in = base;
            in.*flag = true;
            in.*text = bad;
            QTest::addRow("%s %s", field, qPrintable(bad))
                << in << QString::fromLatin1(field) << wholeMessage(label, bad);
        }
        ScriptInput unchecked = base;
        // "abc" passes because an unchecked box means the field is not written, so it is not
        // checked.
        unchecked.*text = u"abc"_s;
        QTest::addRow("%s unchecked is not written", field) << unchecked << QString() << QString();
    }
    for (const Text text : {&ScriptInput::TKill_Money, &ScriptInput::TKill_Score}) {
        ScriptInput in = positioned(u"Arena"_s);
        // Both boxes are checked, yet the deathmatch neither writes nor checks the team-kill
        // amounts.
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

void TestScriptChecks::numberCheck()
{
    QFETCH(ScriptInput, input);
    QFETCH(QString, field);
    QFETCH(QString, message);

    SpawnData spawn = withClasses({kClassLine});
    // A team match needs stored teams, or the spawn-point check fails first and hides the number
    // check under test.
    if (input.mode == GameMode::TeamMatch)
        spawn = withTeams({u"Red"_s}, {{kClassLine}}, {0});
    const std::optional<FailedCheck> failed = findFailedCheck(input, spawn);
    // An empty string stands for no failure in both compares. A passing row therefore needs both
    // columns empty.
    QCOMPARE(failed ? failed->message : QString(), message);
    QCOMPARE(failed ? failed->field : QString(), field);
}

void TestScriptChecks::overlongLines_data()
{
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<SpawnData>("spawn");
    QTest::addColumn<QString>("field");   // empty: the check passes
    QTest::addColumn<QString>("message"); // empty: the check passes

    // The warning for the first line of the script of `in` and `spawn` that holds `text`.
    const auto message = [](const ScriptInput& in, const SpawnData& spawn, const QString& text,
                            qsizetype length, const QString& what) {
        // The line number comes from building the script and finding the first line that holds
        // `text`. The warning thus points at the line the script really gets.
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
        // 300 class lines in one team make the class-choice condition long. The expected length is
        // read from the built line itself, and no field is named.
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
        // The chat line holds 48 characters around the message: 4060 + 48 = 4108.
        in.FC_Chat = QString(4060, u'c');
        QTest::newRow("chat message")
            << in << classes << u"FC_Chat"_s
            << message(in, classes, u"SendClientMessage("_s, 4060 + 48, u"\"Сообщение в чате\""_s);
    }
    {
        ScriptInput in = dm;
        // "1." followed by 4088 ones is 4090 characters and a valid number shape. Only the length
        // of the camera line, 4090 + 45 = 4135, is refused.
        in.Camera_Y = u"1."_s + QString(4088, u'1');
        QTest::newRow("a coordinate of many digits")
            << in << classes << u"Camera_Y"_s
            << message(in, classes, u"SetPlayerCameraPos("_s, 4090 + 45, u"\"Камера Y\""_s);
    }
    {
        // The prefix is 49 characters, so the line is 4099. The script adds 4 more, so the written
        // line is 4103.
        const QString longLine =
            u"AddPlayerClass(0,0.0,0.0,3.0,0.0,0,0,0,0,0,0); //"_s + QString(4050, u'x');
        const SpawnData longClass = withClasses({kClassLine, longLine});
        QTest::newRow("a class line") << dm << longClass << u"Classi_Button"_s
                                      << message(dm, longClass, longLine, longLine.size() + 4,
                                                 u"the class lines (\"Игроки\")"_s);
        SpawnData vehicles = classes;
        // 4088 characters plus the 4 added make exactly 4092, so this vehicle line passes.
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
        // A team's class line names Classi_Button like the deathmatch's, but the advice names the
        // team by its number from 1.
        QTest::newRow("a team's class line")
            << teamMatch(dm) << longTeamClass << u"Classi_Button"_s
            << message(teamMatch(dm), longTeamClass, longLine, longLine.size() + 4,
                       u"the class lines of team 2"_s);
        const QString longName(4070, u't');
        const SpawnData longTeamName =
            withTeams({u"A"_s, longName}, {{kClassLine}, {kClassLine}}, {0, 0});
        // A team name sits in a line with 48 characters around it: 4070 + 48 = 4118.
        QTest::newRow("a team name")
            << teamMatch(dm) << longTeamName << u"Classi_Button"_s
            << message(teamMatch(dm), longTeamName, longName, 4070 + 48, u"the name of team 2"_s);
    }
}

void TestScriptChecks::overlongLines()
{
    QFETCH(ScriptInput, input);
    QFETCH(SpawnData, spawn);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const std::optional<FailedCheck> failed = findFailedCheck(input, spawn);
    QCOMPARE(failed ? failed->message : QString(), message);
    QCOMPARE(failed ? failed->field : QString(), field);
    // When no check fails, every built line must fit. This proves the rows that pass are not
    // passing only because the check missed a line.
    if (!failed) {
        for (const QString& line : buildScript(input, spawn))
            QVERIFY(line.size() <= kLongestScriptLine);
    }
}

// Runs the tests without a GUI application. The moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestScriptChecks)
#include "tst_scriptchecks.moc"

// The advice shown before saving: each point at, below and above its limit, points that
// stay silent when their option is off or their lines are not written, and several at once.
#include "Inputs.h"
#include "ScriptAdvice.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixed lines used to fill the vehicle and pickup lists to a given length.
const QString kVehicleLine = u"AddStaticVehicle(411,1.0,2.0,3.0,4.0,1,1);"_s;
const QString kPickupLine = u"AddStaticPickup(1242,2,1.0,2.0,3.0);"_s;

// A script that passes every check and draws no advice.
ScriptInput quiet()
{
    // Every helper starts from this input, so each row changes only the option it tests.
    return positioned(u"gm"_s);
}

// Passing `checked` as false keeps the message but turns the option off, for the rows where the
// advice must stay silent.
ScriptInput chat(const QString& message, bool checked = true)
{
    ScriptInput in = quiet();
    in.FC_Chat_Check = checked;
    in.FC_Chat = message;
    return in;
}

// The time is text, so rows can try "0", "00" and an empty string as well as real numbers.
ScriptInput screen(const QString& message, const QString& seconds = u"5"_s, bool checked = true)
{
    ScriptInput in = quiet();
    in.FC_Screen_Check = checked;
    in.FC_Screen = message;
    in.FC_Screen_Time = seconds;
    return in;
}

SpawnData classes(qsizetype lines, const QString& line = kClassLine)
{
    return withClasses(QStringList(lines, line));
}

// The second team always uses the plain class line, so a line under test appears only in the first
// team.
SpawnData teams(qsizetype first, qsizetype second, const QString& line = kClassLine)
{
    return withTeams({u"Red"_s, u"Blue"_s},
                     {QStringList(first, line), QStringList(second, kClassLine)}, {0u, 0u});
}

// Starts from one class and keeps the count equal to the list length, so only the number of lines
// differs between rows.
SpawnData vehicles(qsizetype lines, const QString& line = kVehicleLine)
{
    SpawnData spawn = classes(1);
    spawn.Veicoli_List = QStringList(lines, line);
    spawn.Veicoli_Count = qint32(lines);
    return spawn;
}

SpawnData pickups(qsizetype lines, const QString& line = kPickupLine)
{
    SpawnData spawn = classes(1);
    spawn.Armi_List = QStringList(lines, line);
    spawn.Armi_Count = qint32(lines);
    return spawn;
}

} // namespace

class TestScriptAdvice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void advice_data();
    void advice();
};

// `points` names the advice expected, in order, by a piece of each text.
void TestScriptAdvice::advice_data()
{
    // `points` holds a fragment of each expected advice text, in the order the advice comes.
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<SpawnData>("spawn");
    QTest::addColumn<QStringList>("points");

    const QStringList none;
    const QStringList tooLong{u"144 characters"_s};
    const QStringList tildes{u"odd number of '~'"_s};
    const QStringList blank{u"ends in a blank"_s};
    const QStringList noTime{u"0 seconds"_s};
    const QStringList manyClasses{u"beyond 320"_s};
    const QStringList manyVehicles{u"no more than 2000"_s};
    const QStringList manyPickups{u"no more than 4096"_s};
    const QStringList backslash{u"joins it with the line after it"_s};
    const SpawnData one = classes(1);

    QTest::newRow("nothing to say") << quiet() << one << none;

    // The chat limit is 144: 143 and 144 stay silent and 145 draws advice. The same holds for
    // letters that take more than one byte.
    QTest::newRow("chat 143 characters") << chat(QString(143, u'a')) << one << none;
    QTest::newRow("chat 144 characters") << chat(QString(144, u'a')) << one << none;
    QTest::newRow("chat 145 characters") << chat(QString(145, u'a')) << one << tooLong;
    QTest::newRow("chat 145 Cyrillic letters") << chat(QString(145, u'ж')) << one << tooLong;
    QTest::newRow("chat 145 characters, unchecked")
        << chat(QString(145, u'a'), false) << one << none;

    QTest::newRow("screen no tilde") << screen(u"Welcome"_s) << one << none;
    // An odd number of '~' draws advice: one and three do, none and two do not.
    QTest::newRow("screen one tilde") << screen(u"~r Welcome"_s) << one << tildes;
    QTest::newRow("screen two tildes") << screen(u"~r~Welcome"_s) << one << none;
    QTest::newRow("screen three tildes") << screen(u"~r~Welcome~"_s) << one << tildes;
    QTest::newRow("screen one tilde, unchecked")
        << screen(u"~Welcome"_s, u"5"_s, false) << one << none;

    // Only a trailing blank or tab counts. A leading blank or a trailing underscore does not.
    QTest::newRow("screen ends in a blank") << screen(u"Welcome "_s) << one << blank;
    QTest::newRow("screen ends in a tab") << screen(u"Welcome\t"_s) << one << blank;
    QTest::newRow("screen starts with a blank") << screen(u" Welcome"_s) << one << none;
    QTest::newRow("screen ends in an underscore") << screen(u"Welcome_"_s) << one << none;
    QTest::newRow("screen ends in a blank, unchecked")
        << screen(u"Welcome "_s, u"5"_s, false) << one << none;

    QTest::newRow("screen time 0") << screen(u"Hi"_s, u"0"_s) << one << noTime;
    QTest::newRow("screen time 00") << screen(u"Hi"_s, u"00"_s) << one << noTime;
    // An empty time counts as 0 seconds too.
    QTest::newRow("screen time empty (\"000\")") << screen(u"Hi"_s, QString()) << one << noTime;
    QTest::newRow("screen time 1") << screen(u"Hi"_s, u"1"_s) << one << none;
    QTest::newRow("screen time 10") << screen(u"Hi"_s, u"10"_s) << one << none;
    QTest::newRow("screen time 0, unchecked") << screen(u"Hi"_s, u"0"_s, false) << one << none;

    QTest::newRow("319 classes") << quiet() << classes(319) << none;
    QTest::newRow("320 classes") << quiet() << classes(320) << none;
    QTest::newRow("321 classes") << quiet() << classes(321) << manyClasses;
    // The class count, not the list length, decides: 321 lines with a count of 320 stay silent.
    SpawnData countBelowList = classes(321);
    countBelowList.Classi_Count = 320;
    QTest::newRow("321 stored, 320 written") << quiet() << countBelowList << none;
    // In a team match the 320 limit applies to the teams' classes added together, and the
    // deathmatch list is ignored.
    QTest::newRow("teams 160 + 160 classes") << teamMatch(quiet()) << teams(160, 160) << none;
    QTest::newRow("teams 160 + 161 classes")
        << teamMatch(quiet()) << teams(160, 161) << manyClasses;
    SpawnData teamsAndManyDeathmatchClasses = teams(1, 1);
    teamsAndManyDeathmatchClasses.Classi_List = QStringList(400, kClassLine);
    teamsAndManyDeathmatchClasses.Classi_Count = 400;
    QTest::newRow("team match ignores the deathmatch classes")
        << teamMatch(quiet()) << teamsAndManyDeathmatchClasses << none;

    QTest::newRow("1999 vehicles") << quiet() << vehicles(1999) << none;
    QTest::newRow("2000 vehicles") << quiet() << vehicles(2000) << none;
    QTest::newRow("2001 vehicles") << quiet() << vehicles(2001) << manyVehicles;
    QTest::newRow("4095 pickups") << quiet() << pickups(4095) << none;
    QTest::newRow("4096 pickups") << quiet() << pickups(4096) << none;
    QTest::newRow("4097 pickups") << quiet() << pickups(4097) << manyPickups;

    // A line ending in a backslash draws advice even when blanks, tabs or a comment come before
    // the end. A backslash inside the line does not.
    QTest::newRow("class line ends in a backslash")
        << quiet() << classes(1, kClassLine + u"\\"_s) << backslash;
    QTest::newRow("backslash, then blanks")
        << quiet() << classes(1, kClassLine + u"\\  \t"_s) << backslash;
    QTest::newRow("backslash ends a comment")
        << quiet() << classes(1, kClassLine + u" // spawn \\"_s) << backslash;
    QTest::newRow("backslash inside the line")
        << quiet() << classes(1, u"AddPlayerClass(0,1,2,3,4,0,0,0,0,0,0); // a\\b"_s) << none;
    QTest::newRow("vehicle line ends in a backslash")
        << quiet() << vehicles(2, kVehicleLine + u"\\"_s) << backslash;
    QTest::newRow("pickup line ends in a backslash")
        << quiet() << pickups(1, kPickupLine + u"\\"_s) << backslash;
    QTest::newRow("team class line ends in a backslash")
        << teamMatch(quiet()) << teams(1, 1, kClassLine + u"\\"_s) << backslash;
    // The deathmatch list is not written in a team match, so its trailing backslash stays silent.
    SpawnData unwrittenBackslash = teams(1, 1);
    unwrittenBackslash.Classi_List = {kClassLine + u"\\"_s};
    QTest::newRow("unwritten deathmatch line ends in a backslash")
        << teamMatch(quiet()) << unwrittenBackslash << none;

    // Every point fires at once, which fixes the order of the advice: chat, tildes, blank, time,
    // classes, vehicles, pickups, backslash.
    ScriptInput several = chat(QString(145, u'a'));
    several.FC_Screen_Check = true;
    several.FC_Screen = u"~Welcome "_s;
    several.FC_Screen_Time = u"0"_s;
    SpawnData crowded = classes(321, kClassLine + u"\\"_s);
    crowded.Veicoli_List = QStringList(2001, kVehicleLine);
    crowded.Veicoli_Count = 2001;
    crowded.Armi_List = QStringList(4097, kPickupLine);
    crowded.Armi_Count = 4097;
    QTest::newRow("every point at once")
        << several << crowded
        << tooLong + tildes + blank + noTime + manyClasses + manyVehicles + manyPickups + backslash;
}

void TestScriptAdvice::advice()
{
    QFETCH(ScriptInput, input);
    QFETCH(SpawnData, spawn);
    QFETCH(QStringList, points);

    const QStringList advice = scriptAdvice(input, spawn);
    // The count is compared first, so a missing or extra point fails before any text is matched.
    // The failure message shows the actual advice.
    QCOMPARE(advice.size(), points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        QVERIFY2(advice.at(i).contains(points.at(i)), qPrintable(advice.at(i)));
}

QTEST_APPLESS_MAIN(TestScriptAdvice)
#include "tst_scriptadvice.moc"

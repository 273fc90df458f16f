#include "Inputs.h"
#include "ScriptChecks.h"
#include "ScriptTarget.h"
#include "ScriptWriter.h"
#include "spawnline/OpenMpSpawnLines.h"
#include "spawnline/SpawnLineCheck.h"
#include "SpawnLineTable.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ScriptInput arenaFor(ScriptTarget target)
{
    ScriptInput in = positioned(u"Arena"_s);
    in.target = target;
    return in;
}

const QString kGood = u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, 0, 0, 0, 0, 0, 0);"_s;
const QString kBad = u"AddPlayerClass(0, 1958.33, 1343.12, 15.36, 269.15, 0, 0, 0, 0, 0, 0)"_s;

} // namespace

class TestSpawnLineCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void table_data();
    void table();
    void declarationsFollowTheIncludes();
    void warningNamesListLineAndReason_data();
    void warningNamesListLineAndReason();
    void runsAfterTheNumberCheck();
    void onlyWrittenLinesAreChecked();
    void longLineIsShortenedInTheWarning();
    void openMpScriptHoldsTheRewrittenLines();
    void sampLinesStayByteForByte();
};

void TestSpawnLineCheck::table_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("sampRefusal");
    QTest::addColumn<QString>("ompRefusal");
    QTest::addColumn<QString>("ompWritten");
    for (const SpawnLineTable::Row& row : SpawnLineTable::kRows) {
        QTest::newRow(row.name) << row.line << row.sampRefusal << row.ompRefusal
                                << (row.ompWritten.isEmpty() ? row.line : row.ompWritten);
    }
}

void TestSpawnLineCheck::table()
{
    QFETCH(QString, line);
    QFETCH(QString, sampRefusal);
    QFETCH(QString, ompRefusal);
    QFETCH(QString, ompWritten);

    const std::pair<ScriptTarget, QString> expected[] = {{ScriptTarget::Samp037, sampRefusal},
                                                         {ScriptTarget::OpenMp, ompRefusal}};
    for (const auto& [target, refusal] : expected) {
        const std::optional<QString> reason = spawnline::spawnLineRefusal(line, target);
        if (refusal.isEmpty()) {
            QVERIFY2(!reason,
                     qPrintable(scriptTargetName(target) + u": "_s + reason.value_or(QString())));
        } else {
            QVERIFY2(reason, qPrintable(scriptTargetName(target) + u" lets it pass"_s));
            QVERIFY2(reason->contains(refusal), qPrintable(*reason));
        }
    }
    QCOMPARE(spawnline::spawnLineFor(ScriptTarget::Samp037, line), line);
    if (ompRefusal.isEmpty())
        QCOMPARE(spawnline::spawnLineFor(ScriptTarget::OpenMp, line), ompWritten);
}

// The counts and defaults as a_samp.inc and omp_*.inc declare them.
void TestSpawnLineCheck::declarationsFollowTheIncludes()
{
    const auto counts = [](ScriptTarget target, QStringView name) {
        const spawnline::SpawnDeclaration* d = spawnline::spawnDeclaration(target, name);
        return d ? std::pair<qsizetype, qsizetype>(d->required(), d->parameters.size())
                 : std::pair<qsizetype, qsizetype>(-1, -1);
    };
    using P = std::pair<qsizetype, qsizetype>;
    QCOMPARE(counts(ScriptTarget::Samp037, u"AddPlayerClass"), P(11, 11));
    QCOMPARE(counts(ScriptTarget::Samp037, u"AddPlayerClassEx"), P(12, 12));
    QCOMPARE(counts(ScriptTarget::Samp037, u"AddStaticVehicle"), P(7, 7));
    QCOMPARE(counts(ScriptTarget::Samp037, u"AddStaticVehicleEx"), P(8, 9));
    QCOMPARE(counts(ScriptTarget::Samp037, u"AddStaticPickup"), P(5, 6));
    QCOMPARE(counts(ScriptTarget::OpenMp, u"AddPlayerClass"), P(5, 11));
    QCOMPARE(counts(ScriptTarget::OpenMp, u"AddPlayerClassEx"), P(6, 12));
    QCOMPARE(counts(ScriptTarget::OpenMp, u"AddStaticVehicle"), P(7, 7));
    QCOMPARE(counts(ScriptTarget::OpenMp, u"AddStaticVehicleEx"), P(8, 9));
    QCOMPARE(counts(ScriptTarget::OpenMp, u"AddStaticPickup"), P(5, 6));
    QCOMPARE(counts(ScriptTarget::OpenMp, u"AddPlayerClassX"), P(-1, -1));
}

void TestSpawnLineCheck::warningNamesListLineAndReason_data()
{
    QTest::addColumn<bool>("teams");
    QTest::addColumn<int>("list"); // 0 classes, 1 vehicles, 2 pickups
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("field");
    QTest::newRow("classes") << false << 0 << u"Line 2 of the class lines (\"Игроки\")"_s
                             << u"Classi_Button"_s;
    QTest::newRow("a team's classes")
        << true << 0 << u"Line 2 of the class lines of team 2 (\"Игроки\")"_s << u"Classi_Button"_s;
    QTest::newRow("vehicles") << false << 1 << u"Line 2 of the vehicle lines (\"Тачки\")"_s
                              << u"Veicoli_Button"_s;
    QTest::newRow("pickups") << false << 2 << u"Line 2 of the pickup lines (\"Предметы\")"_s
                             << u"Armi_Button"_s;
}

void TestSpawnLineCheck::warningNamesListLineAndReason()
{
    QFETCH(bool, teams);
    QFETCH(int, list);
    QFETCH(QString, what);
    QFETCH(QString, field);

    ScriptInput in = arenaFor(ScriptTarget::OpenMp);
    SpawnData spawn = withClasses({kGood});
    if (teams) {
        in.mode = GameMode::TeamMatch;
        spawn.Team_Count = 2;
        spawn.Team_Names = {u"Red"_s, u"Blue"_s};
        spawn.Team_Colors = {0, 0};
        spawn.Team_Spawns = {{kGood}, {kGood, kBad}};
    }
    const QString vehicle = u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0);"_s;
    const QString pickup = u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0);"_s;
    if (list == 0 && !teams) {
        spawn.Classi_List.append(kBad);
        spawn.Classi_Count = 2;
    }
    spawn.Veicoli_List = {vehicle};
    spawn.Armi_List = {pickup};
    if (list == 1)
        spawn.Veicoli_List.append(u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0)"_s);
    if (list == 2)
        spawn.Armi_List.append(u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0)"_s);
    spawn.Veicoli_Count = qint32(spawn.Veicoli_List.size());
    spawn.Armi_Count = qint32(spawn.Armi_List.size());

    const std::optional<FailedCheck> failed = findFailedCheck(in, spawn);
    QVERIFY(failed);
    QVERIFY2(failed->message.startsWith(what + u" would not compile for open.mp: it has no \";\" "
                                               "at its end.\n\n"_s),
             qPrintable(failed->message));
    QCOMPARE(failed->field, field);
}

// A coordinate the number check refuses is reported first; the code page comes after.
void TestSpawnLineCheck::runsAfterTheNumberCheck()
{
    ScriptInput in = arenaFor(ScriptTarget::Samp037);
    in.Camera_X = u"1,0"_s;
    SpawnData spawn = withClasses({kBad + u" // ☃"_s});
    QCOMPARE(findFailedCheck(in, spawn)->field, u"Camera_X"_s);
    in.Camera_X = u"1.0"_s;
    QVERIFY(findFailedCheck(in, spawn)->message.contains(u"would not compile"_s));
    spawn.Classi_List = {kGood + u" // ☃"_s};
    QVERIFY(findFailedCheck(in, spawn)->message.contains(u"code page"_s));
}

// Lines the script does not write (the deathmatch list in a team match, lines beyond a count)
// are not judged.
void TestSpawnLineCheck::onlyWrittenLinesAreChecked()
{
    ScriptInput in = arenaFor(ScriptTarget::Samp037);
    in.mode = GameMode::TeamMatch;
    SpawnData spawn = withClasses({kBad});
    spawn.Team_Count = 1;
    spawn.Team_Names = {u"Red"_s};
    spawn.Team_Colors = {0};
    spawn.Team_Spawns = {{kGood}};
    QCOMPARE(findFailedCheck(in, spawn), std::nullopt);

    in.mode = GameMode::Deathmatch;
    spawn.Classi_List = {kGood, kBad};
    spawn.Classi_Count = 1;
    QCOMPARE(findFailedCheck(in, spawn), std::nullopt);
}

void TestSpawnLineCheck::longLineIsShortenedInTheWarning()
{
    const ScriptInput in = arenaFor(ScriptTarget::Samp037);
    SpawnData spawn = withClasses({kBad + u" // "_s + QString(300, u'x')});
    const QString message = findFailedCheck(in, spawn)->message;
    QVERIFY(message.contains(kBad));
    QVERIFY(message.contains(u"x\u2026"_s));
    QVERIFY(!message.contains(QString(300, u'x')));
}

void TestSpawnLineCheck::openMpScriptHoldsTheRewrittenLines()
{
    ScriptInput in = arenaFor(ScriptTarget::OpenMp);
    SpawnData spawn = withClasses({u"AddPlayerClass (0, 1.0, 2.0, 3.0, 0.0, 24, 100);"_s});
    spawn.Veicoli_List = {u"AddStaticVehicleEx(411, 1.0, 2.0, 3.0, 90.0, -1, -1, 600, 1);"_s};
    spawn.Veicoli_Count = 1;
    QCOMPARE(findFailedCheck(in, spawn), std::nullopt);
    const QStringList script = buildScript(in, spawn);
    QVERIFY(script.contains(u"    AddPlayerClass (0, 1.0, 2.0, 3.0, 0.0, WEAPON_DEAGLE, 100);"_s));
    QVERIFY(
        script.contains(u"    AddStaticVehicleEx(411, 1.0, 2.0, 3.0, 90.0, -1, -1, 600, true);"_s));
}

void TestSpawnLineCheck::sampLinesStayByteForByte()
{
    ScriptInput in = arenaFor(ScriptTarget::Samp037);
    SpawnData spawn =
        withClasses({u"AddPlayerClass (0, 1.0, 2.0, 3.0, 0.0, 24, 100, 0, 0, 0, 0);"_s});
    spawn.Veicoli_List = {u"AddStaticVehicleEx(411, 1.0, 2.0, 3.0, 90.0, -1, -1, 600, 1);"_s};
    spawn.Veicoli_Count = 1;
    const QStringList script = buildScript(in, spawn);
    QVERIFY(script.contains(u"    "_s + spawn.Classi_List.at(0)));
    QVERIFY(script.contains(u"    "_s + spawn.Veicoli_List.at(0)));
}

QTEST_GUILESS_MAIN(TestSpawnLineCheck)
#include "tst_spawnlinecheck.moc"

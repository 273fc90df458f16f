// The servers' well-known lines: each one recognised as its server prints it, bare or after a
// time stamp and a level, with the port where the line names one; ordinary lines and the
// other server's lines are not; and every row of the table has a line here and its words.
#include "gameserver/ServerKind.h"
#include "gameserver/ServerMessages.h"
#include "ServerLineSamples.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace serverlines;

namespace {

// The ways a line reaches the console: bare, after open.mp's time stamp and level, after
// SA-MP's time.
constexpr const char* kPrefixes[][2] = {
    {"bare", ""},
    {"open.mp Info", "[2026-12-17T23:40:00+0000] [Info] "},
    {"open.mp Error", "[2026-12-17T23:40:00+0000] [Error] "},
    {"SA-MP time", "[23:40:00] "},
};

} // namespace

class TestServerMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognisesItsLines_data();
    void recognisesItsLines();
    void everyRowIsSeenAboveAndHasWords();
    void bodyLosesOnlyThePrefixes_data();
    void bodyLosesOnlyThePrefixes();
};

void TestServerMessages::recognisesItsLines_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("port");

    for (const ServerLineSample& seen : kServerLineSamples) {
        for (const auto& [prefixName, prefix] : kPrefixes) {
            const QString text = QString::fromUtf8(prefix) + QString::fromUtf8(seen.text);
            QTest::addRow("%s: %s", prefixName, seen.text)
                << seen.target << text << QString::fromLatin1(seen.row) << seen.port;
        }
    }
}

void TestServerMessages::recognisesItsLines()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QString, line);
    QFETCH(QString, row);
    QFETCH(int, port);

    const ServerLineMatch match = matchServerLine(serverKind(target), line);

    QCOMPARE(match.known ? QString(match.known->name) : QString(), row);
    QCOMPARE(match.port, port);
}

void TestServerMessages::everyRowIsSeenAboveAndHasWords()
{
    QSet<QString> tested;
    for (const ServerLineSample& seen : kServerLineSamples)
        tested.insert(QString::fromLatin1(seen.row));
    for (const ServerKind& kind : serverKinds()) {
        for (const KnownServerLine& known : kind.knownLines) {
            QVERIFY2(tested.contains(known.name), known.name.data());
            // Every row but the listening one explains itself; the listening one shows the
            // address instead.
            QCOMPARE(serverLineHint(known).isEmpty(), known.tone == ServerLineTone::Listening);
        }
    }
}

void TestServerMessages::bodyLosesOnlyThePrefixes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("body");

    QTest::newRow("bare") << u"Loaded 1 gamemode"_s << u"Loaded 1 gamemode"_s;
    QTest::newRow("open.mp") << u"[2026-12-17T23:40:00+0000] [Warning] Couldn't announce"_s
                             << u"Couldn't announce"_s;
    QTest::newRow("SA-MP") << u"[23:40:00]   Failed (x)"_s << u"Failed (x)"_s;
    QTest::newRow("only two prefixes") << u"[t] [Info] [gamemode] ready"_s << u"[gamemode] ready"_s;
    QTest::newRow("unclosed") << u"[23:40:00 Loaded"_s << u"[23:40:00 Loaded"_s;
    QTest::newRow("blank") << u"   "_s << QString();
}

void TestServerMessages::bodyLosesOnlyThePrefixes()
{
    QFETCH(QString, line);
    QFETCH(QString, body);
    QCOMPARE(serverLineBody(line).toString(), body);
}

QTEST_GUILESS_MAIN(TestServerMessages)
#include "tst_servermessages.moc"

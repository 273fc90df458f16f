// A game server's run: its output as it comes, line by line, from the console or from the log
// file the server writes; lines typed into its console; its end by itself or when stopped
// (its own stop command first), and no process left behind.
#include "Processes.h"
#include "serverwindows/ServerRun.h"
#include "TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The fake server program that every launch here runs in place of a real server; the words given
// to it tell it what to print and how to end.
const QString kFakeServer = QStringLiteral(VANTRELO_FAKE_SERVER);

// Builds a launch of the fake server in `folder` with `words` as its arguments. With no log file
// given, the output is read from the console, and the target is SA-MP unless one is named.
ServerLaunch fakeLaunch(const QString& folder, const QStringList& words,
                        const QString& logFile = QString(),
                        ScriptTarget target = ScriptTarget::Samp037)
{
    return {target, kFakeServer, folder, logFile, words};
}

QString floodLines(int count)
{
    QString lines;
    for (int n = 1; n <= count; ++n)
        lines += u"flood line %1\n"_s.arg(n);
    return lines;
}

// Everything the run has put out so far.
QString outputOf(const QSignalSpy& spy)
{
    QString all;
    // Each output signal carries one piece of text as its first argument. Joining the pieces in
    // order gives the same text however the pieces were cut.
    for (const QList<QVariant>& signal : spy)
        all += signal.constFirst().toString();
    return all;
}

} // namespace

// Each test builds its own ServerRun and watches its output, ended and startFailed signals through
// spies. Every run works in the same temporary folder.
class TestServerRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsAndEnds_data();
    void printsAndEnds();
    void followsOnlyWhatTheLogGains();
    void stopEndsARunningServer();
    void stopTypesTheStopCommandFirst_data();
    void stopTypesTheStopCommandFirst();
    void sendTypesIntoTheConsole();
    void stopEndsAServerThatIgnoresTheRequest();
    void destroyingTheRunLeavesNoProcess();
    void aMissingProgramIsReported();

private:
    // The working folder for every run, and also where the log test keeps its file; QTemporaryDir
    // removes it with the test object.
    QTemporaryDir m_folder;
};

// Each row gives the fake server's words, what it should print after its start line, and the exit
// status it should end with.
void TestServerRun::printsAndEnds_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("exitCode");

    // Without an "exit" word the fake server ends with status 0 once its words are done.
    QTest::newRow("ends well") << QStringList{u"say"_s, u"Started server on port: 7777"_s}
                               << u"Started server on port: 7777\n"_s << 0;
    QTest::newRow("ends with a status")
        << QStringList{u"say"_s, u"I couldn't load any gamemode scripts."_s, u"exit"_s, u"1"_s}
        << u"I couldn't load any gamemode scripts.\n"_s << 1;
    QTest::newRow("Cyrillic in UTF-8")
        << QStringList{u"say"_s, u"Сервер готов"_s} << u"Сервер готов\n"_s << 0;
    // As a server on Windows prints its lines.
    QTest::newRow("CR LF line ends")
        << QStringList{u"say"_s, u"Started\r"_s} << u"Started\n"_s << 0;
    // A script's print() gives its code page; the server's own lines are UTF-8.
    QTest::newRow("Cyrillic in windows-1251")
        << QStringList{u"say-hex"_s, u"CFF0E8E2E5F2"_s} << u"Привет\n"_s << 0;
    // "Сервер" in UTF-8 and "Привет" in windows-1251, written at once.
    QTest::newRow("windows-1251 and UTF-8 lines together")
        << QStringList{u"say-hex"_s, u"D0A1D0B5D180D0B2D0B5D1800ACFF0E8E2E5F2"_s}
        << u"Сервер\nПривет\n"_s << 0;
    // Every line is whole, wherever the pipe cuts the output.
    QTest::newRow("many lines") << QStringList{u"flood"_s, u"20000"_s} << floodLines(20000) << 0;
}

void TestServerRun::printsAndEnds()
{
    QFETCH(QStringList, words);
    QFETCH(QString, printed);
    QFETCH(int, exitCode);
    ServerRun run;
    QSignalSpy output(&run, &ServerRun::output);
    QSignalSpy ended(&run, &ServerRun::ended);

    run.start(fakeLaunch(m_folder.path(), words));

    QTRY_COMPARE(ended.size(), 1);
    // For a server that ends by itself, ended carries its exit status and two flags, both false.
    QCOMPARE(ended.constFirst(), (QList<QVariant>{exitCode, false, false}));
    // The fake server's first line names the folder it runs in, in native separators and with
    // links resolved. This shows the run starts the program in the launch's folder.
    QCOMPARE(outputOf(output), u"fake server started in %1\n"_s.arg(QDir::toNativeSeparators(
                                   QDir(m_folder.path()).canonicalPath())) +
                                   printed);
    QVERIFY(!run.isRunning());
}

void TestServerRun::followsOnlyWhatTheLogGains()
{
    const QString log = m_folder.filePath(u"server_log.txt"_s);
    // The log already holds a line from before this run. Reading must begin at the log's current
    // end, so that line never shows.
    writeFile(log, "from an earlier run\n");
    ServerRun run;
    QSignalSpy output(&run, &ServerRun::output);
    QSignalSpy ended(&run, &ServerRun::ended);

    // "log" makes the fake server write to the same file the launch follows, and "run" keeps it
    // going until stopped.
    run.start(fakeLaunch(m_folder.path(),
                         {u"log"_s, log, u"say"_s, u"Loaded 1 gamemode"_s, u"run"_s}, log));

    QTRY_VERIFY(outputOf(output).contains(u"Loaded 1 gamemode\n"_s));
    QVERIFY(outputOf(output).startsWith(u"fake server started in"_s));
    QVERIFY(!outputOf(output).contains(u"earlier"_s));
    // "run" never ends the fake server by itself, so it has to be stopped here.
    run.stop();
    QTRY_COMPARE(ended.size(), 1);
}

void TestServerRun::stopEndsARunningServer()
{
    ServerRun run;
    QSignalSpy output(&run, &ServerRun::output);
    QSignalSpy ended(&run, &ServerRun::ended);
    // Waiting for the first output makes sure the process is up before its id is taken.
    run.start(fakeLaunch(m_folder.path(), {u"run"_s}));
    QTRY_VERIFY(!output.isEmpty());
    const qint64 pid = run.processId();
    QVERIFY(processRunning(pid));

    run.stop();

    QTRY_COMPARE(ended.size(), 1);
    // The third argument of ended is true when stop() ended the run.
    QCOMPARE(ended.constFirst().at(2).toBool(), true);
    QVERIFY(!run.isRunning());
    // The process itself must be gone, not just the run's state.
    QVERIFY(!processRunning(pid));
}

// Each row gives the target, the fake server's words, and whether "exit" should reach its console.
void TestServerRun::stopTypesTheStopCommandFirst_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("typed");

    // open.mp ends on "exit"; one that does not is asked to end after a while.
    QTest::newRow("open.mp obeys")
        << ScriptTarget::OpenMp << QStringList{u"run"_s, u"obey-exit"_s} << true;
    // Without "obey-exit" the fake server only echoes "exit", so the run must go on to ask it to
    // end.
    QTest::newRow("open.mp does not obey") << ScriptTarget::OpenMp << QStringList{u"run"_s} << true;
    // SA-MP reads no console commands: it is asked to end at once.
    QTest::newRow("SA-MP") << ScriptTarget::Samp037 << QStringList{u"run"_s} << false;
}

void TestServerRun::stopTypesTheStopCommandFirst()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QStringList, words);
    QFETCH(bool, typed);
    ServerRun run;
    QSignalSpy output(&run, &ServerRun::output);
    QSignalSpy ended(&run, &ServerRun::ended);
    run.start(fakeLaunch(m_folder.path(), words, QString(), target));
    QTRY_VERIFY(!output.isEmpty());

    run.stop();

    // The wait is twice the sum of ServerRun's two stop graces, which leaves room for a server
    // that ignores "exit" and is then asked to end.
    QTRY_VERIFY_WITH_TIMEOUT(ended.size() == 1,
                             2 * (ServerRun::kStopCommandGraceMs + ServerRun::kStopGraceMs));
    QCOMPARE(ended.constFirst().at(2).toBool(), true);
    // The fake server echoes each console line it reads with "got: " in front, so the echo shows
    // whether "exit" was typed.
    QCOMPARE(outputOf(output).contains(u"got: exit\n"_s), typed);
}

void TestServerRun::sendTypesIntoTheConsole()
{
    ServerRun run;
    // There is no process before start, so send() reports failure.
    QVERIFY(!run.send(u"say nobody"_s));
    QSignalSpy output(&run, &ServerRun::output);
    QSignalSpy ended(&run, &ServerRun::ended);
    run.start(fakeLaunch(m_folder.path(), {u"run"_s}));
    QTRY_VERIFY(!output.isEmpty());

    QVERIFY(run.send(u"say Hello"_s));
    QVERIFY(run.send(u"gmx"_s));

    // Both lines must arrive whole and in the order sent.
    QTRY_VERIFY(outputOf(output).endsWith(u"got: say Hello\ngot: gmx\n"_s));
    run.stop();
    QTRY_COMPARE(ended.size(), 1);
}

void TestServerRun::stopEndsAServerThatIgnoresTheRequest()
{
#ifndef Q_OS_UNIX
    QSKIP("a console program on Windows ignores every request to end");
#endif
    ServerRun run;
    QSignalSpy output(&run, &ServerRun::output);
    QSignalSpy ended(&run, &ServerRun::ended);
    // With "ignore-term" the fake server ignores the request to end, so stop() has to go further;
    // the wait allows three times kStopGraceMs.
    run.start(fakeLaunch(m_folder.path(), {u"ignore-term"_s, u"run"_s}));
    QTRY_VERIFY(!output.isEmpty());
    const qint64 pid = run.processId();

    run.stop();

    QTRY_VERIFY_WITH_TIMEOUT(ended.size() == 1, 3 * ServerRun::kStopGraceMs);
    QVERIFY(!processRunning(pid));
}

void TestServerRun::destroyingTheRunLeavesNoProcess()
{
    qint64 pid = 0;
    {
        ServerRun run;
        QSignalSpy output(&run, &ServerRun::output);
        // This server also ignores the request to end, so ending it is left to the run's
        // destructor.
        run.start(fakeLaunch(m_folder.path(), {u"ignore-term"_s, u"run"_s}));
        QTRY_VERIFY(!output.isEmpty());
        pid = run.processId();
        QVERIFY(processRunning(pid));
    }
    // After the run is destroyed, no process with its id may remain.
    QVERIFY(!processRunning(pid));
}

void TestServerRun::aMissingProgramIsReported()
{
    ServerRun run;
    QSignalSpy failed(&run, &ServerRun::startFailed);
    // The temporary folder is empty, so nothing exists at this path.
    const QString missing = m_folder.filePath(u"samp03svr"_s);

    run.start({ScriptTarget::Samp037, missing, m_folder.path(), QString(), {}});

    QTRY_COMPARE(failed.size(), 1);
    // The message must name the missing path, and it is printed if it does not.
    QVERIFY2(failed.constFirst().constFirst().toString().contains(missing),
             qPrintable(failed.constFirst().constFirst().toString()));
    QVERIFY(!run.isRunning());
}

QTEST_MAIN(TestServerRun)
#include "tst_ServerRun.moc"

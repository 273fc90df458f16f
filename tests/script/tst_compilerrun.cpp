// One run of the compiler, with the fake compiler standing in: how it ended (compiled,
// errors, aborted, crashed, hung past the time limit, no .amx, cancelled, not there, not
// runnable), what it printed, and that no process is left behind. With PAWNCC set, the real
// compiler compiles every golden script in a server-like folder with no error or warning.
#include "Fixtures.h"
#include "gameserver/CompilerRun.h"
#include "gameserver/ServerFolder.h"
#include "Processes.h"
#include "ServerLayout.h"
#include "TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Outcome = CompileResult::Outcome;

// Registers StartProblem as a metatype so that startProblemFromTheFile_data can add it as a column
// and startProblemFromTheFile can read it back with QFETCH.
Q_DECLARE_METATYPE(StartProblem)

namespace {

// This is the path of the fake compiler, taken from a build-time macro. fakeCommand runs it by
// default, and cannotStartToldApart copies its bytes to make a program without the execute bit.
const QString kFake = QStringLiteral(VANTRELO_FAKE_PAWNCC);

// A script in a folder of its own whose marker tells the fake compiler what to do.
struct Script
{
    // dir is declared before path and amx, so it is constructed first and the initialiser list can
    // call dir.filePath. Moving it below them would build both paths from a QTemporaryDir that
    // does not exist yet. Everything in the folder goes when the Script is destroyed.
    QTemporaryDir dir;
    QString path;
    QString amx;

    // The behaviour word is written into the marker line of the script, so "hang" gives the line
    // "// fake-pawncc: hang" between the include and main().
    explicit Script(const QString& behaviour)
        : path(dir.filePath(u"gamemodes/dm.pwn"_s)), amx(dir.filePath(u"gamemodes/dm.amx"_s))
    {
        // The gamemodes folder has to exist before writeFile can put dm.pwn into it.
        QDir(dir.path()).mkpath(u"gamemodes"_s);
        writeFile(path,
                  "#include <a_samp>\n// fake-pawncc: " + behaviour.toUtf8() + "\nmain()\n{\n}\n");
    }
};

// Runs `command` to its end and returns what finished() said; fails the test when it says
// nothing within the wait, or more than once.
CompileResult runToEnd(CompilerRun& run, const CompilerCommand& command, const QString& amx)
{
    // The spy is attached before start(), so no emission can be missed whenever it happens.
    QSignalSpy finished(&run, &CompilerRun::finished);
    run.start(command, amx);
    // Three checks fail the run here: nothing arrived within 30 s, more than one finished arrived
    // by the time wait returned, or the run still reports itself running after it said it had
    // finished.
    if (!finished.wait(30000) || finished.size() != 1 || run.isRunning()) {
        qWarning("the run did not finish exactly once");
        // A Cancelled result carrying "no result" is returned instead of reading from an empty
        // spy. The caller's comparisons then fail with a visible value rather than crashing.
        return {Outcome::Cancelled, {}, {}, u"no result"_s, 0, -1};
    }
    // The first argument of the first emission is unwrapped from its QVariant into a
    // CompileResult.
    return finished.constFirst().constFirst().value<CompileResult>();
}

// Builds a SA-MP 0.3.7 command with an empty include folder. Tests pass a different program to
// stand a missing or broken compiler in place of the fake.
CompilerCommand fakeCommand(const Script& script, const QString& program = kFake)
{
    return compilerCommand(ScriptTarget::Samp037, program, QString(), script.path, script.amx);
}

// The process id the hanging fake wrote down, once it has.
qint64 hangingProcessId(const Script& script)
{
    // The hanging fake writes its id to a file beside the script, named like dm.pwn.pid.
    const QByteArray written = readAll(script.path + u".pid"_s);
    // Only a file ending in a newline counts as written, so a half-written id reads as 0 and
    // QTRY_VERIFY keeps polling. For example "4312" gives 0 and "4312\n" gives 4312.
    return written.endsWith('\n') ? written.trimmed().toLongLong() : 0;
}

} // namespace

// Each private slot is a test function, and each _data slot supplies the rows for the slot of the
// same name without the suffix.
class TestCompilerRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcomeByBehaviour_data();
    void outcomeByBehaviour();
    void runsTheCommandAsBuilt();
    void staleAmxDoesNotPassForNew();
    void timeLimitEndsTheProcess();
    void cancelEndsTheProcess();
    void destructorEndsTheProcess();
    void missingCompilerNamed();
    void cannotStartToldApart_data();
    void cannotStartToldApart();
    void missingLibraryFromTheLoader();
    void startProblemFromTheFile_data();
    void startProblemFromTheFile();
    void realCompilerCompilesEveryGolden_data();
    void realCompilerCompilesEveryGolden();
};

// Each row names a behaviour for the fake and what the run should report for it: the outcome, the
// counts of errors and warnings, whether an .amx is left on disk, and a fragment of the
// explanation.
void TestCompilerRun::outcomeByBehaviour_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("amxWritten");
    QTest::addColumn<QString>("explained"); // a part of the explanation

    // A clean compile leaves the explanation empty, which the test checks exactly.
    QTest::newRow("compiled") << u"none"_s << Outcome::Compiled << 0 << 0 << true << QString();
    QTest::newRow("warnings") << u"warnings"_s << Outcome::Compiled << 0 << 1 << true << QString();
    // The fake prints one error and one warning here, and the explanation must state the count as
    // "1 error(s)".
    QTest::newRow("errors") << u"errors"_s << Outcome::Errors << 1 << 1 << false << u"1 error(s)"_s;
    QTest::newRow("aborted") << u"abort"_s << Outcome::Aborted << 1 << 0 << false
                             << u"fatal error 100"_s;
    QTest::newRow("crash") << u"crash"_s << Outcome::Crashed << 0 << 0 << false
                           << u"fake_pawncc"_s; // named, whatever the system calls a crash
    // The process ends normally but writes no .amx, and the run must notice this.
    QTest::newRow("no .amx") << u"noamx"_s << Outcome::NoAmx << 0 << 0 << false << u"wrote no"_s;
}

void TestCompilerRun::outcomeByBehaviour()
{
    QFETCH(QString, behaviour);
    QFETCH(Outcome, outcome);
    QFETCH(int, errors);
    QFETCH(int, warnings);
    QFETCH(bool, amxWritten);
    QFETCH(QString, explained);

    Script script(behaviour);
    CompilerRun run;
    // The amx path given to the run is the same file the command writes, so the run checks the
    // file the compiler was told to produce.
    const CompileResult result = runToEnd(run, fakeCommand(script), script.amx);

    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.report.errors(), errors);
    QCOMPARE(result.report.warnings(), warnings);
    QCOMPARE(QFileInfo::exists(script.amx), amxWritten);
    // The fake writes a 64-byte .amx, so the size reported must be 64 when the file exists and 0
    // when it does not.
    QCOMPARE(result.amxSize, amxWritten ? 64 : 0);
    // An empty fragment means the explanation must itself be empty. contains() of an empty string
    // is true for every text, so it would check nothing.
    if (explained.isEmpty())
        QCOMPARE(result.explanation, QString());
    else
        QVERIFY2(result.explanation.contains(explained), qPrintable(result.explanation));
    // Each parsed message names the file by its bare name dm.pwn, not by the full temporary path.
    for (const CompilerMessage& message : result.report.messages)
        QCOMPARE(message.file, u"dm.pwn"_s);
}

// The "args" behaviour makes the fake print each argument as "arg: …" and its working directory as
// "cwd: …". On other systems than Windows its last line is its LD_LIBRARY_PATH.
void TestCompilerRun::runsTheCommandAsBuilt()
{
    Script script(u"args"_s);
    const CompilerCommand command = fakeCommand(script);
    CompilerRun run;
    const CompileResult result = runToEnd(run, command, script.amx);

    QCOMPARE(result.outcome, Outcome::Compiled);
    QStringList expected;
    for (const QString& argument : command.arguments)
        expected << u"arg: "_s + argument;
    // The fake prints its directory in native separators, so the expected line is built the same
    // way.
    expected << u"cwd: "_s + QDir::toNativeSeparators(command.workingDirectory);
    // SkipEmptyParts drops the empty piece left by the final newline.
    const QStringList printed = result.rawOutput.split(u'\n', Qt::SkipEmptyParts);
    // Only the leading lines are compared, because more lines follow them.
    QCOMPARE(printed.mid(0, expected.size()), expected);
#ifndef Q_OS_WIN
    // The library path must begin with command.libraryPath joined by ':'. startsWith is used
    // because the value may go on past it.
    QVERIFY2(
        printed.constLast().startsWith(u"LD_LIBRARY_PATH: "_s + command.libraryPath.join(u':')),
        qPrintable(printed.constLast()));
#endif
}

void TestCompilerRun::staleAmxDoesNotPassForNew()
{
    Script script(u"noamx"_s);
    // A leftover .amx sits at the output path before the run starts, and the outcome must still be
    // NoAmx although a file is there.
    writeFile(script.amx, "from an earlier run");
    CompilerRun run;

    QCOMPARE(runToEnd(run, fakeCommand(script), script.amx).outcome, Outcome::NoAmx);
}

void TestCompilerRun::timeLimitEndsTheProcess()
{
    Script script(u"hang"_s);
    CompilerRun run;
    // A limit of 300 ms is what the explanation must then state as "0.3 s".
    run.setTimeLimit(std::chrono::milliseconds(300));
    QSignalSpy finished(&run, &CompilerRun::finished);
    run.start(fakeCommand(script), script.amx);
    // Waiting for the written id means the hanging process has really started, and gives the id to
    // test for once the run has ended it.
    QTRY_VERIFY(hangingProcessId(script) != 0);
    const qint64 id = hangingProcessId(script);

    QVERIFY(finished.wait(30000));
    const CompileResult result = finished.constFirst().constFirst().value<CompileResult>();
    QCOMPARE(result.outcome, Outcome::TimedOut);
    QVERIFY2(result.explanation.contains(u"0.3 s"_s), qPrintable(result.explanation));
    QVERIFY(!run.isRunning());
    // By the time finished is emitted, the timed-out process must be gone, not just left behind.
    QVERIFY(!processRunning(id));
}

void TestCompilerRun::cancelEndsTheProcess()
{
    Script script(u"hang"_s);
    CompilerRun run;
    QSignalSpy finished(&run, &CompilerRun::finished);
    run.start(fakeCommand(script), script.amx);
    QTRY_VERIFY(hangingProcessId(script) != 0);
    QVERIFY(run.isRunning());

    // The cancelled run still reports through finished, and only once.
    run.cancel();
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.constFirst().constFirst().value<CompileResult>().outcome, Outcome::Cancelled);
    // The id file is still on disk, so it is read again here to get the process to check.
    QVERIFY(!processRunning(hangingProcessId(script)));
}

void TestCompilerRun::destructorEndsTheProcess()
{
    Script script(u"hang"_s);
    auto run = std::make_unique<CompilerRun>();
    run->start(fakeCommand(script), script.amx);
    QTRY_VERIFY(hangingProcessId(script) != 0);

    // Destroying a run that still has a live process must end that process before reset() returns,
    // since the check follows at once with no wait.
    run.reset();
    QVERIFY(!processRunning(hangingProcessId(script)));
}

void TestCompilerRun::missingCompilerNamed()
{
    Script script(u"none"_s);
    // This path lies inside the temporary folder and is never created.
    const QString missing = script.dir.filePath(u"qawno/pawncc"_s);
    CompilerRun run;
    QSignalSpy finished(&run, &CompilerRun::finished);
    run.start(fakeCommand(script, missing), script.amx);
    QCOMPARE(finished.size(), 0); // told after start() returns, as for every other end

    QVERIFY(finished.wait(30000));
    const CompileResult result = finished.constFirst().constFirst().value<CompileResult>();
    QCOMPARE(result.outcome, Outcome::NotFound);
    // The explanation must name the missing program in native separators.
    QVERIFY2(result.explanation.contains(QDir::toNativeSeparators(missing)),
             qPrintable(result.explanation));
    QVERIFY(!run.isRunning());
}

void TestCompilerRun::cannotStartToldApart_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: a copy of the fake compiler
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("explained");

    // A byte-for-byte copy of the fake without the execute bit must be explained with the hint
    // "chmod +x".
    QTest::newRow("not executable") << QByteArray() << false << u"chmod +x"_s;
    // The bytes start with "MZ", the DOS executable signature. The length of 5 is given explicitly
    // because the literal holds a NUL.
    QTest::newRow("a Windows program")
        << QByteArray("MZ\x90\0\3", 5) << true << u"Windows program"_s;
}

void TestCompilerRun::cannotStartToldApart()
{
#ifdef Q_OS_WIN
    QSKIP("Windows runs what it is given, or names no cause");
#endif
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(QString, explained);

    Script script(u"none"_s);
    const QString program = script.dir.filePath(u"pawncc"_s);
    // Empty content means the row wants a copy of the fake compiler.
    writeFile(program, content.isEmpty() ? readAll(kFake) : content);
    // Read and write are granted to the owner, and execute only for rows that ask for it.
    QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    // If the permissions cannot be set, the row would test nothing, so this must succeed.
    QVERIFY(QFile::setPermissions(program, permissions));

    CompilerRun run;
    const CompileResult result = runToEnd(run, fakeCommand(script, program), script.amx);
    QCOMPARE(result.outcome, Outcome::CannotStart);
    QVERIFY2(result.explanation.contains(explained), qPrintable(result.explanation));
    QVERIFY(result.explanation.contains(program));
}

void TestCompilerRun::missingLibraryFromTheLoader()
{
#ifdef Q_OS_WIN
    QSKIP("the loader's message is Linux's");
#endif
    // What the loader prints, and its status, when pawncc finds no libpawnc.so.
    Script script(u"none"_s);
    const QString program = script.dir.filePath(u"pawncc"_s);
    // The shell script prints the message the Linux loader gives for a missing libpawnc.so, then
    // exits with 127.
    writeFile(program, "#!/bin/sh\necho \"$0: error while loading shared libraries: "
                       "libpawnc.so: cannot open shared object file: No such file or "
                       "directory\" >&2\nexit 127\n");
    // Read plus execute is enough to run a shell script.
    QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    CompilerRun run;
    const CompileResult result = runToEnd(run, fakeCommand(script, program), script.amx);
    QCOMPARE(result.outcome, Outcome::CannotStart);
    QVERIFY2(result.explanation.contains(u"libpawnc.so"_s), qPrintable(result.explanation));
    QVERIFY(result.explanation.contains(u"beside pawncc"_s));
    // The loader's status of 127 is kept in the result as it was.
    QCOMPARE(result.exitCode, 127);
}

void TestCompilerRun::startProblemFromTheFile_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("library"); // libpawnc.so beside it
    QTest::addColumn<bool>("loader");  // the 32-bit loader exists
    QTest::addColumn<StartProblem>("problem");

    // This is the ELF identification: the magic bytes, then class 1 (32-bit), data 1
    // (little-endian) and version 1. elf64 below differs only in class 2.
    const QByteArray elf32("\x7F"
                           "ELF\x01\x01\x01\0",
                           8);
    const QByteArray elf64("\x7F"
                           "ELF\x02\x01\x01\0",
                           8);
    // A 64-bit program with its library beside it needs no 32-bit loader, so the loader being
    // false does not matter here.
    QTest::newRow("runnable") << elf64 << true << true << false << StartProblem::None;
    QTest::newRow("32-bit, loader there") << elf32 << true << true << true << StartProblem::None;
    // The same 32-bit file is runnable or not depending only on whether the loader file exists.
    QTest::newRow("32-bit, no loader")
        << elf32 << true << true << false << StartProblem::NoThirtyTwoBitLibs;
    QTest::newRow("no libpawnc.so")
        << elf64 << true << false << false << StartProblem::MissingLibrary;
    // The missing execute bit is reported even when the library and the loader are both present.
    QTest::newRow("not executable")
        << elf64 << false << true << true << StartProblem::NotExecutable;
    // A file starting with "MZ" and without the execute bit is reported as WindowsProgram, not
    // NotExecutable, so the header outranks the permission.
    QTest::newRow("Windows program")
        << QByteArray("MZ") << false << true << true << StartProblem::WindowsProgram;
}

void TestCompilerRun::startProblemFromTheFile()
{
#ifdef Q_OS_WIN
    QSKIP("on Windows only a missing file is told");
#endif
    QFETCH(QByteArray, header);
    QFETCH(bool, executable);
    QFETCH(bool, library);
    QFETCH(bool, loader);
    QFETCH(StartProblem, problem);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(u"pawncc"_s);
    // The header is followed by 64 zero bytes, so the rows differ only in their first bytes.
    writeFile(program, header + QByteArray(64, '\0'));
    QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    QVERIFY(QFile::setPermissions(program, permissions));
    if (library)
        writeFile(dir.filePath(u"libpawnc.so"_s), {});
    // The loader path is passed in explicitly, so the result does not depend on the 32-bit loader
    // of the machine running the test.
    const QString loaderPath = dir.filePath(u"ld-linux.so.2"_s);
    if (loader)
        writeFile(loaderPath, {});

    QCOMPARE(startProblem(program, loaderPath), problem);
    // A path that does not exist gives NotFound whatever the loader.
    QCOMPARE(startProblem(dir.filePath(u"missing"_s), loaderPath), StartProblem::NotFound);
}

void TestCompilerRun::realCompilerCompilesEveryGolden_data()
{
    // Skipping in the _data function skips the whole test function.
    if (realCompiler().isEmpty())
        QSKIP("PAWNCC does not name a PAWN compiler");
    QTest::addColumn<QString>("path");
    // The scripts are read from both fixture folders, sorted by name, so the rows come in a fixed
    // order.
    for (const QString& folder : {u"script"_s, u"e2e"_s}) {
        const QDir dir(fixturePath(folder));
        for (const QString& name : dir.entryList({u"*.pwn"_s}, QDir::Files, QDir::Name))
            QTest::addRow("%s/%s", qPrintable(folder), qPrintable(name)) << dir.filePath(name);
    }
}

void TestCompilerRun::realCompilerCompilesEveryGolden()
{
    QFETCH(QString, path);
    const QByteArray script = readAll(path);
    // The target is read from the script's own text. A golden script without a recognisable target
    // fails here rather than being skipped.
    const std::optional<ScriptTarget> target = scriptTargetOf(script);
    QVERIFY(target);
    // Only this row is skipped when no include folder is set for its target.
    if (realIncludeDir(*target).isEmpty())
        QSKIP("no include folder is named for the script's target");

    // A server-like folder is built from the real compiler and the include folder for this target.
    const ServerLayout layout(*target, realCompiler(), realIncludeDir(*target));
    QVERIFY(layout.isValid());
    // The built folder must be recognised with no problem and with the same target, so the compile
    // runs from the folder as it is found.
    const FolderRecognition found = recogniseServerFolder(layout.root());
    QVERIFY2(found.folder && found.problem.isEmpty(), qPrintable(found.problem));
    const ServerFolder& folder = *found.folder;
    QCOMPARE(folder.target, *target);
    // A Cyrillic name with a space checks that non-ASCII characters and spaces reach the compiler
    // unharmed.
    const QString scriptPath = QDir(folder.gamemodesDir).filePath(u"мой режим.pwn"_s);
    writeFile(scriptPath, script);
    const QString amx = QDir(folder.gamemodesDir).filePath(u"мой режим.amx"_s);

    CompilerRun run;
    const CompileResult result = runToEnd(
        run, compilerCommand(*target, folder.compiler, folder.includeDir, scriptPath, amx), amx);
    QVERIFY2(result.outcome == Outcome::Compiled,
             qPrintable(result.explanation + u'\n' + result.rawOutput));
    // An empty message list means no warning either, not only no error.
    QVERIFY2(result.report.messages.isEmpty(), qPrintable(result.rawOutput));
    QVERIFY(result.amxSize > 0);
    // The reported size must match the .amx actually on disk.
    QCOMPARE(result.amxSize, QFileInfo(amx).size());
}

QTEST_GUILESS_MAIN(TestCompilerRun)
#include "tst_compilerrun.moc"

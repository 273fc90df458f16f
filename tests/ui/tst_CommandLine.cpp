// The command line, run as the real program without a display: exit status, standard error,
// and the same script as the window writes for the same project. --compile runs the fake
// compiler, and, where PAWNCC names one, the real compiler in a server-like folder.

#include "Fixtures.h"
#include "gameserver/CompilerMessages.h"
#include "MainWindowTesting.h"
#include "project/ProjectFile.h"
#include "SampleProjects.h"
#include "ServerLayout.h"
#include "TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Lets the data columns of type ScriptTarget and Project be stored in QVariant, which
// QTest::addColumn and QFETCH need for non-built-in types; without these declarations those
// columns do not compile.
Q_DECLARE_METATYPE(ScriptTarget)
Q_DECLARE_METATYPE(Project)

namespace {

// What one run of the program left behind: its exit code and everything it printed, read only
// after it has finished.
struct Run
{
    // Stays -1 when the program timed out or crashed, so a row expecting 0, 1 or 2 fails on the
    // status rather than on empty output.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The fake compiler's path comes from the build as VANTRELO_FAKE_PAWNCC, so no test looks for it
// on the search path.
const QString kFakeCompiler = QStringLiteral(VANTRELO_FAKE_PAWNCC);

// Runs the program with no windowing system to reach: no platform chosen, no display.
// `fakeBehaviour` tells the fake compiler what to do (see tests/fakes/fake_pawncc.cpp).
Run runProgram(const QStringList& arguments, const QString& fakeBehaviour = {})
{
    // Starts from the test's own environment so the program still finds its libraries.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set even when `fakeBehaviour` is empty, so a FAKE_PAWNCC left in the test's own environment
    // never reaches the fake compiler.
    environment.insert(u"FAKE_PAWNCC"_s, fakeBehaviour);
    // With these three removed, the program has neither a platform plugin named nor a display to
    // open, so every row runs the way it would on a machine with no desktop.
    for (const QString& name : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    // VANTRELO_EXECUTABLE is the built program's path, given by the build.
    program.start(QStringLiteral(VANTRELO_EXECUTABLE), arguments);
    Run run;
    // Two minutes, for the real compiler on slow machines; a timeout or a crash returns a Run with
    // status -1 and nothing read.
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit) {
        qWarning("the program did not end normally: %s", qPrintable(program.errorString()));
        return run;
    }
    run.status = program.exitCode();
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
#ifdef Q_OS_WIN
    // Windows' C runtime ends each printed line with CR LF.
    run.out.replace("\r\n", "\n");
    run.err.replace("\r\n", "\n");
#endif
    return run;
}

// A copy of the first sample project under another gamemode name; an empty name or a character
// outside the code page is enough to make the checks refuse it.
Project withName(QString name)
{
    Project project = sampleProjects().constFirst().project;
    project.input.NomeGM = std::move(name);
    return project;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the project file's bytes, the arguments, the exit status and a piece of
    // standard error; 0 is written, 1 is refused while working, 2 is a wrong command line.
    void exitStatus_data()
    {
        // "{project}" and "{script}" stand for the files of the test's folder.
        QTest::addColumn<QByteArray>("project"); // the project file's bytes; empty: none
        // May hold "{project}", "{script}" and "{folder}", replaced with the row's temporary paths
        // before the run.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error"); // what standard error says; empty: nothing
        // The usual full command; rows append to it to add one thing wrong or different.
        const QStringList generate = {u"--generate"_s, u"{project}"_s, u"--output"_s,
                                      u"{script}"_s};
        // The first sample project as it is saved, so the good rows open a real project file.
        const QByteArray good = projectDocument(sampleProjects().constFirst().project);

        // Status 0 with nothing at all on standard error.
        QTest::newRow("written") << good << generate << 0 << QString();
        QTest::newRow("written for open.mp")
            << good << (generate + QStringList{u"--server"_s, u"openmp"_s}) << 0 << QString();
        // A 150-character chat text draws advice but no refusal: the script is still written and
        // the exit status stays 0, and only the prefix of the advice is matched.
        Project advised = withName(u"Arena"_s);
        advised.input.FC_Chat = QString(150, u'a');
        QTest::newRow("advice is printed and the script written")
            << projectDocument(advised) << generate << 0 << u"Vantrelo: advice: "_s;
        // The refusal is matched in full, its newline included, as the window's words.
        QTest::newRow("a check refuses")
            << projectDocument(withName(QString())) << generate << 1
            << u"Vantrelo: error: You must insert a name for the gamemode\n"_s;
        // U+263A, a smiley, has no place in the script's code page, so writing the script is
        // refused.
        QTest::newRow("a character the code page cannot hold")
            << projectDocument(withName(u"Arena \u263A"_s)) << generate << 1
            << u"Vantrelo: error: "_s;
        // A lone brace cannot be read as a project, so the error names the project rather than the
        // script.
        QTest::newRow("malformed project")
            << QByteArray("{") << generate << 1 << u"Vantrelo: error: Cannot open project "_s;
        // Empty bytes mean no project file is written, so the path names a file that does not
        // exist.
        QTest::newRow("no project file")
            << QByteArray() << generate << 1 << u"Vantrelo: error: Cannot open project "_s;
        // The "none" folder is never made; the program does not create missing folders for the
        // script.
        QTest::newRow("script folder missing")
            << good
            << QStringList{u"--generate"_s, u"{project}"_s, u"--output"_s, u"{folder}/none/x.pwn"_s}
            << 1 << u"Vantrelo: error: Cannot create file "_s;
        // Status 2 marks every mistake in the arguments themselves.
        QTest::newRow("no output") << good << QStringList{u"--generate"_s, u"{project}"_s} << 2
                                   << u"--generate needs --output"_s;
        // Only "samp" and "openmp" are accepted, and the refused word is quoted back.
        QTest::newRow("unknown server")
            << good << (generate + QStringList{u"--server"_s, u"sa-mp"_s}) << 2
            << u"--server is samp or openmp, not \"sa-mp\"."_s;
        QTest::newRow("unknown option")
            << good << (generate + QStringList{u"--verbose"_s}) << 2 << u"verbose"_s;
        // A second positional argument alongside --generate is refused rather than taken as a
        // second project.
        QTest::newRow("a second project")
            << good << (generate + QStringList{u"{project}"_s}) << 2 << u"unexpected argument"_s;
        // Wrong arguments for the window are told without reaching for a display.
        QTest::newRow("unknown option, no window")
            << good << QStringList{u"--badoption"_s} << 2 << u"Unknown option 'badoption'."_s;
        // Short options are named without their dash, as long ones are.
        QTest::newRow("unknown short option, no window")
            << good << QStringList{u"-x"_s, u"{project}"_s} << 2 << u"Unknown option 'x'."_s;
        // Without --generate, --output means nothing, even though the project would open in the
        // window.
        QTest::newRow("--output without --generate")
            << good << QStringList{u"{project}"_s, u"--output"_s, u"{script}"_s} << 2
            << u"--output, --server and --compile go with --generate."_s;
        // The window opens one project, so two are refused before any window is made.
        QTest::newRow("two projects for the window")
            << good << QStringList{u"{project}"_s, u"{project}"_s} << 2
            << u"Only one project can be opened."_s;
        // Qt's own -platform and its value are let through, and the complaint is about --server
        // only.
        QTest::newRow("Qt's own option beside a wrong one")
            << good << QStringList{u"-platform"_s, u"offscreen"_s, u"--server"_s, u"samp"_s} << 2
            << u"--output, --server and --compile go with --generate."_s;
        // --compiler needs --compile, even when --generate is there.
        QTest::newRow("--compiler without --compile")
            << good << (generate + QStringList{u"--compiler"_s, u"pawncc"_s}) << 2
            << u"--compiler and --include go with --compile."_s;
        // --compile needs --generate, so the window is not opened with it.
        QTest::newRow("--compile without --generate")
            << good << QStringList{u"--compile"_s, u"{project}"_s} << 2
            << u"--output, --server and --compile go with --generate."_s;
    }
    // Builds the row's folder, runs the program, then checks status, both output streams, the
    // script and the folder's contents.
    void exitStatus()
    {
        QFETCH(QByteArray, project);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The project and the script live side by side in one fresh folder per row, so one row's
        // files cannot meet another's.
        const QString projectPath = dir.filePath(u"arena.vantrelo"_s);
        const QString script = dir.filePath(u"arena.pwn"_s);
        // An empty `project` means the project file is left out entirely.
        if (!project.isEmpty())
            writeFile(projectPath, project);
        // A script from before: replaced whole when the new one is written, else untouched.
        writeFile(script, "// my own additions\r\n");
        // Replaced in place through the reference, so `arguments` holds real paths when the
        // program runs.
        for (QString& argument : arguments)
            argument.replace(u"{project}"_s, projectPath)
                .replace(u"{script}"_s, script)
                .replace(u"{folder}"_s, dir.path());

        const Run run = runProgram(arguments);

        QCOMPARE(run.status, status);
        const QString err = QString::fromUtf8(run.err);
        // An empty expectation means standard error must be exactly empty; otherwise the expected
        // piece must appear somewhere in it.
        if (error.isEmpty())
            QCOMPARE(err, QString());
        else
            QVERIFY2(err.contains(error), qPrintable(err));
        // Wrong arguments are told with the way to the usage, and nothing else.
        if (status == 2)
            QVERIFY2(err.startsWith(u"Vantrelo: "_s) && err.count(u'\n') == 2 &&
                         err.endsWith(u"\nTry \"Vantrelo --help\".\n"_s),
                     qPrintable(err));
        // Nothing goes to standard output in any row: complaints and advice go to standard error
        // alone.
        QCOMPARE(run.out, QByteArray());
        const QByteArray written = readAll(script);
        // A new script starts with the generated banner and ends in CR LF after its last brace, so
        // no piece of the earlier file can remain.
        if (status == 0) {
            QVERIFY(written.startsWith("//----"));
            QVERIFY(written.endsWith("}\r\n"));
        } else {
            // Any refusal leaves the earlier script byte for byte as it was.
            QCOMPARE(written, QByteArray("// my own additions\r\n"));
        }
        // Only the project and the script are in the folder, hidden files included, so no
        // temporary or backup file is left; with no project file, the script alone.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 project.isEmpty() ? 1 : 2);
    }

    // --version prints the name and version on one line; --help must name every option with its
    // argument, and the positional project.
    void helpAndVersion()
    {
        const Run version = runProgram({u"--version"_s});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QByteArray("Vantrelo 0.1\n"));
        const Run help = runProgram({u"--help"_s});
        QCOMPARE(help.status, 0);
        for (const char* option :
             {"--generate <project>", "--output <script>", "--server <server>", "--compile",
              "--compiler <pawncc>", "--include <folder>", "[project]"})
            QVERIFY2(help.out.contains(option), help.out.constData());
    }

    // Both go through one function: a project the checks refuse is refused in the same words,
    // before anything is asked or written.
    void sameRefusalAsTheWindow_data()
    {
        // Four ways the checks refuse a project: a missing name, a character outside the code
        // page, a field too long for one line, and a spawn line that cannot compile.
        QTest::addColumn<Project>("project");
        QTest::newRow("no name") << withName(QString());
        QTest::newRow("a character the code page cannot hold") << withName(u"Arena \u263A"_s);
        Project longChat = withName(u"Arena"_s);
        // With the chat check on, 5000 characters make one line of the script too long.
        longChat.input.FC_Chat_Check = true;
        longChat.input.FC_Chat = QString(5000, u'a');
        QTest::newRow("a line too long, by a field") << longChat;
        Project badVehicle = withName(u"Arena"_s);
        // The vehicle line stops after three arguments with no closing bracket; the count of 1
        // matches the list's length.
        badVehicle.spawn.Veicoli_List = {u"AddStaticVehicle(411,0,0"_s};
        badVehicle.spawn.Veicoli_Count = 1;
        QTest::newRow("a spawn line that cannot compile") << badVehicle;
    }
    // The same saved project goes first through the command line, then through the window;
    // standard error must be the window's warning text exactly, between the prefix and the
    // newline.
    void sameRefusalAsTheWindow()
    {
        QFETCH(Project, project);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString projectPath = dir.filePath(u"gamemode.vantrelo"_s);
        // The project goes through a real file, so both paths read the same bytes.
        saveProject(projectPath, project);
        const QString script = dir.filePath(u"gamemode.pwn"_s);
        writeFile(script, "// my own additions\r\n");

        // Refused with status 1, the earlier script left untouched.
        const Run run = runProgram({u"--generate"_s, projectPath, u"--output"_s, script});
        QCOMPARE(run.status, 1);
        QCOMPARE(readAll(script), QByteArray("// my own additions\r\n"));

        // The window opens the same file and is asked to generate.
        MainWindowDriver form;
        form->openProject(projectPath);
        ModalAnswers answers;
        MessageBoxSeen box;
        answers.thenMessageBox(&box); // the warning, and no save dialog after it
        // "Crea" is the window's generate button; the queued answer takes the warning box.
        form.click(u"Crea"_s);
        VERIFY_ANSWERED(answers);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(QString::fromUtf8(run.err), u"Vantrelo: error: "_s + box.text + u"\n"_s);
    }

    // One row for each sample project on its own server, and two rows on the other server; as
    // their names say, sample 0 is a SA-MP project and sample 1 an open.mp one.
    void sameScriptAsTheWindow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("server"); // --server; empty: the project's
        const QList<SampleProject> samples = sampleProjects();
        // The row holds the sample's index, as the test saves the project itself.
        for (int i = 0; i < samples.size(); ++i)
            QTest::newRow(qPrintable(samples[i].name)) << i << QString();
        QTest::newRow("SA-MP project for open.mp") << 0 << u"openmp"_s;
        QTest::newRow("open.mp project for SA-MP") << 1 << u"samp"_s;
    }
    // The command line writes command.pwn; the window, given the base name "window", writes
    // window.pwn; the two must match byte for byte.
    void sameScriptAsTheWindow()
    {
        QFETCH(int, index);
        QFETCH(QString, server);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString project = dir.filePath(u"gamemode.vantrelo"_s);
        saveProject(project, sampleProjects().at(index).project);

        QStringList arguments = {u"--generate"_s, project, u"--output"_s,
                                 dir.filePath(u"command.pwn"_s)};
        if (!server.isEmpty())
            arguments << u"--server"_s << server;
        const Run run = runProgram(arguments);
        QCOMPARE(run.status, 0);

        MainWindowDriver form;
        form->openProject(project);
        // The window's server menu is switched to the same server that --server names, so both
        // paths target one server.
        if (!server.isEmpty())
            form.clickMenuItem(u"Server1"_s,
                               server == u"openmp"_s ? u"ServerOpenMp"_s : u"ServerSamp037"_s);
        form.generateInto(dir.filePath(u"window"_s));

        const QByteArray fromWindow = readAll(dir.filePath(u"window.pwn"_s));
        // Guards against two empty outputs comparing equal.
        QVERIFY(!fromWindow.isEmpty());
        QCOMPARE(readAll(dir.filePath(u"command.pwn"_s)), fromWindow);
    }

    // `error` is all of standard error; "{include}" and "{amx}" stand for paths replaced in native
    // form before comparing.
    void compileWithFakeCompiler_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error"); // standard error, whole
        QTest::addColumn<bool>("amxWritten");

        // No behaviour means a clean compile: nothing on standard error and an .amx written.
        QTest::newRow("compiled") << QString() << 0 << QString() << true;
        // Warnings alone still succeed with status 0; the compiler's own line is passed through
        // unchanged.
        QTest::newRow("warnings") << u"warnings"_s << 0
                                  << u"arena.pwn(3) : warning 203: symbol is never used: "
                                     "\"a\"\n"_s
                                  << true;
        QTest::newRow("errors")
            << u"errors"_s << 1
            << u"arena.pwn(4) : error 017: undefined symbol \"x\"\n"
               "arena.pwn(6 -- 7) : warning 213: tag mismatch\n"
               "Vantrelo: error: The compiler found 1 error(s) in the script; the messages "
               "name the lines to fix.\n"_s
            << false;
        // An abort quotes the fatal line inside the explanation and names the include folder as
        // the likely cause.
        QTest::newRow("aborted")
            << u"abort"_s << 1
            << u"arena.pwn(1) : fatal error 100: cannot read from file: \"nothere\"\n"
               "Compilation aborted.\n"
               "Vantrelo: error: Compilation aborted: arena.pwn(1) : fatal error 100: cannot "
               "read from file: \"nothere\". Check that the include folder \"{include}\" "
               "holds the server's includes, or choose another.\n"_s
            << false;
        // A success report with no .amx file is still a failure, with status 1.
        QTest::newRow("no .amx") << u"noamx"_s << 1
                                 << u"Vantrelo: error: The compiler reported success but "
                                    "wrote no \"{amx}\". Check that the folder may be "
                                    "written to, and that no other program holds the file.\n"_s
                                 << false;
    }
    // Runs generate and compile in one command, with the compiler and include folder named on the
    // command line.
    void compileWithFakeCompiler()
    {
        QFETCH(QString, behaviour);
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(bool, amxWritten);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString project = dir.filePath(u"arena.vantrelo"_s);
        saveProject(project, withName(u"Arena"_s));
        const QString script = dir.filePath(u"arena.pwn"_s);
        const QString amx = dir.filePath(u"arena.amx"_s);
        // Only named to --include and in the expected text.
        const QString include = dir.filePath(u"include"_s);

        const Run run = runProgram({u"--generate"_s, project, u"--output"_s, script, u"--compile"_s,
                                    u"--compiler"_s, kFakeCompiler, u"--include"_s, include},
                                   behaviour);

        QCOMPARE(run.status, status);
        // The program prints paths with native separators, so the placeholders are filled the same
        // way.
        QCOMPARE(QString::fromUtf8(run.err),
                 QString(error)
                     .replace(u"{include}"_s, QDir::toNativeSeparators(include))
                     .replace(u"{amx}"_s, QDir::toNativeSeparators(amx)));
        QCOMPARE(run.out, QByteArray());
        QVERIFY(readAll(script).startsWith("//----")); // written whatever the compiler says
        // The .amx exists only where the run succeeded.
        QCOMPARE(QFileInfo::exists(amx), amxWritten);
    }

    // No --compiler is given: the fake compiler, placed in a server-like folder around the
    // gamemodes folder, is found from where the script goes.
    void compilerFoundFromTheOutputsFolder()
    {
        const ServerLayout server(ScriptTarget::OpenMp, kFakeCompiler, QString());
        QVERIFY(server.isValid());
        const QString project = QDir(server.root()).filePath(u"arena.vantrelo"_s);
        saveProject(project, withName(u"Arena"_s));
        const QString script = QDir(server.gamemodes()).filePath(u"arena.pwn"_s);

        const Run run = runProgram(
            {u"--generate"_s, project, u"--output"_s, script, u"--compile"_s}, u"warnings"_s);

        QCOMPARE(run.status, 0);
        // On success, standard error holds the compiler's warning line alone, with no line from
        // the program.
        QCOMPARE(run.err, QByteArray("arena.pwn(3) : warning 203: symbol is never used: \"a\"\n"));
        QVERIFY(QFileInfo(QDir(server.gamemodes()).filePath(u"arena.amx"_s)).size() > 0);
    }

    // A server-like folder with a gamemodes folder but no compiler, so the search finds nothing.
    void noCompilerFoundNamesWhereItLooked()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(u"server/gamemodes"_s));
        const QString project = dir.filePath(u"arena.vantrelo"_s);
        saveProject(project, withName(u"Arena"_s));
        const QString script = dir.filePath(u"server/gamemodes/arena.pwn"_s);

        const Run run =
            runProgram({u"--generate"_s, project, u"--output"_s, script, u"--compile"_s});

        QCOMPARE(run.status, 1);
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(err.startsWith(u"Vantrelo: error: No compiler found: looked for "_s),
                 qPrintable(err));
        // The message lists each place it looked, the qawno and pawno folders next to gamemodes,
        // in native form.
        for (const QString& editor : {u"qawno"_s, u"pawno"_s})
            QVERIFY2(err.contains(
                         QDir::toNativeSeparators(dir.filePath(u"server/%1/pawncc"_s.arg(editor)))),
                     qPrintable(err));
        // And points to --compiler as the way out.
        QVERIFY(err.contains(u"--compiler"_s));
        // The script is written before the compiler is looked for.
        QVERIFY(readAll(script).startsWith("//----"));
    }

    // Every sample project, and the end-to-end deathmatch, on both servers, through the real
    // compiler found in a server-like folder: no error, no warning, and the .amx.
    void realCompilerThroughCompile_data()
    {
        // A skip in the data function skips every row of the test when PAWNCC is not set.
        if (realCompiler().isEmpty())
            QSKIP("PAWNCC does not name a PAWN compiler");
        QTest::addColumn<QString>("project");
        QTest::addColumn<ScriptTarget>("target");
        QList<SampleProject> samples = sampleProjects();
        // The end-to-end deathmatch fixture joins the sample projects, so it runs through both
        // servers too.
        samples.append({u"end-to-end deathmatch"_s,
                        *readProject(fixturePath(u"e2e/deathmatch.vantrelo"_s)).project});
        for (const SampleProject& sample : samples) {
            for (const ScriptTarget target : {ScriptTarget::Samp037, ScriptTarget::OpenMp}) {
                // Each row is named "project, server" and holds the project's name, not the
                // project.
                QTest::addRow("%s, %s", qPrintable(sample.name),
                              qPrintable(scriptTargetName(target)))
                    << sample.name << target;
            }
        }
    }
    // Each row is skipped on its own when no include folder is named for its server.
    void realCompilerThroughCompile()
    {
        QFETCH(QString, project);
        QFETCH(ScriptTarget, target);
        if (realIncludeDir(target).isEmpty())
            QSKIP("no include folder is named for this server");
        const ServerLayout server(target, realCompiler(), realIncludeDir(target));
        QVERIFY(server.isValid());
        // The row's name is turned back into its project, the fixture read again for the
        // deathmatch.
        Project chosen;
        if (project == u"end-to-end deathmatch"_s) {
            chosen = *readProject(fixturePath(u"e2e/deathmatch.vantrelo"_s)).project;
        } else {
            for (const SampleProject& sample : sampleProjects()) {
                if (sample.name == project)
                    chosen = sample.project;
            }
        }
        const QString projectPath = QDir(server.root()).filePath(u"mode.vantrelo"_s);
        saveProject(projectPath, chosen);
        // A Cyrillic name with a space, so paths that are neither ASCII nor space-free reach the
        // real compiler.
        const QString script = QDir(server.gamemodes()).filePath(u"режим 1.pwn"_s);

        const Run run =
            runProgram({u"--generate"_s, projectPath, u"--output"_s, script, u"--compile"_s,
                        u"--server"_s, target == ScriptTarget::OpenMp ? u"openmp"_s : u"samp"_s});

        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(run.status == 0, qPrintable(err));
        // Parsing standard error as compiler output finds no message, so no error and no warning.
        QVERIFY2(parseCompilerOutput(err).messages.isEmpty(), qPrintable(err));
        QVERIFY2(!err.contains(u"Vantrelo: error"_s), qPrintable(err));
        QVERIFY(QFileInfo(QDir(server.gamemodes()).filePath(u"режим 1.amx"_s)).size() > 0);
    }
};

// QTEST_MAIN builds the application for the test; the program under test runs in its own process.
QTEST_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"

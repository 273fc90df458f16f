/*
 * Runs the PAWN compiler as a child process and turns how it ended into one CompileResult with a
 * message for the user. start() resolves the program, removes the old .amx and launches it with
 * the environment from environmentFor(). The single-shot timer and cancel() both go through
 * stopProcess(), which records why in m_endedBy before killing. A failed start (errorOccurred) or
 * an exit (finished) each lead to finish(), which stops the timer, clears m_running and emits
 * finished(). startProblem() reads the file itself for the reason a program cannot run, and the
 * explanation functions build text that both the window and the command line can show.
 */
#include "gameserver/CompilerRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The program as a path: a bare name is looked up on PATH, as a shell would.
QString programPath(const QString& program)
{
    // An empty path, or one with a separator, is returned unchanged; a bare name that PATH does
    // not hold also comes back as given, so start() reports it as not found under that name.
    if (program.isEmpty() || program.contains(u'/') || program.contains(u'\\'))
        return program;
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? program : found;
}

// The first fatal error, or else the first error, in the compiler's words.
QString firstComplaint(const CompilerReport& report)
{
    // The kinds are tried in this order, so a fatal error anywhere wins over an earlier plain
    // error; the result is empty when the report holds neither.
    for (const CompilerMessage::Kind kind :
         {CompilerMessage::Kind::FatalError, CompilerMessage::Kind::Error}) {
        for (const CompilerMessage& message : report.messages) {
            if (message.kind == kind)
                return compilerMessageLine(message);
        }
    }
    return {};
}

QString abortedExplanation(const CompilerReport& report, const CompilerCommand& command)
{
    QString text = u"Compilation aborted: %1."_s.arg(firstComplaint(report));
    // Fatal error 100 is the header's "cannot read from file" case, so the advice then points at
    // the include folder given with -i.
    const bool missingFile = std::any_of(
        report.messages.begin(), report.messages.end(), [](const CompilerMessage& message) {
            return message.kind == CompilerMessage::Kind::FatalError && message.number == 100;
        });
    if (missingFile) {
        QString include;
        // Each -i argument overwrites the last, so the last one counts: "-i/srv/qawno/include"
        // gives "/srv/qawno/include".
        for (const QString& argument : command.arguments) {
            if (argument.startsWith(u"-i"_s))
                include = argument.mid(2);
        }
        text += include.isEmpty()
                    ? u" No include folder was given: choose the one with the server's includes."_s
                    : u" Check that the include folder \"%1\" holds the server's includes, or "
                      u"choose another."_s.arg(include);
    }
    return text;
}

} // namespace

QProcessEnvironment environmentFor(const CompilerCommand& command)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The command's folders go first, then the inherited value: {"/srv/qawno"} with "/usr/lib"
    // inherited gives "/srv/qawno:/usr/lib". With no libraryPath the variable is left alone.
    if (!command.libraryPath.isEmpty()) {
        QStringList path = command.libraryPath;
        const QString inherited = environment.value(u"LD_LIBRARY_PATH"_s);
        if (!inherited.isEmpty())
            path << inherited;
        environment.insert(u"LD_LIBRARY_PATH"_s, path.join(u':'));
    }
    return environment;
}

StartProblem startProblem(const QString& program, const QString& loader32)
{
    const QFileInfo info(program);
    // The checks run in order and the first match is returned.
    if (!info.isFile())
        return StartProblem::NotFound;
#ifdef Q_OS_WIN
    Q_UNUSED(loader32)
    return StartProblem::None;
#else
    QFile file(program);
    QByteArray header;
    // A file that cannot be opened leaves the header empty, so no header test below matches.
    if (file.open(QIODevice::ReadOnly))
        header = file.read(16);
    // This comes before the permission test, so a Windows .exe without the execute bit is still
    // named as a Windows program.
    if (header.startsWith("MZ"))
        return StartProblem::WindowsProgram;
    if (!info.isExecutable())
        return StartProblem::NotExecutable;
    constexpr char kElf32 = 1; // e_ident[EI_CLASS]
    // The size test keeps header[4] inside a short file; class 1 marks a 32-bit ELF.
    if (header.startsWith("\x7F"
                          "ELF") &&
        header.size() > 4 && header[4] == kElf32 && !QFileInfo::exists(loader32))
        return StartProblem::NoThirtyTwoBitLibs;
    const QDir folder = info.absoluteDir();
    // Looks beside the program and in ../lib relative to its folder.
    if (!QFileInfo::exists(folder.filePath(u"libpawnc.so"_s)) &&
        !QFileInfo::exists(folder.filePath(u"../lib/libpawnc.so"_s)))
        return StartProblem::MissingLibrary;
    return StartProblem::None;
#endif
}

QString startProblemExplanation(StartProblem problem, const QString& program)
{
    const QString name = shown(program);
    switch (problem) {
    case StartProblem::None:
        // None still needs a message, for a start that failed with no reason found.
        return u"The compiler \"%1\" could not be started."_s.arg(name);
    case StartProblem::NotFound:
        return compilerNotFoundExplanation({program});
    case StartProblem::NotExecutable:
        return u"The compiler \"%1\" may not be run: it lacks the permission to execute. "
               u"Allow it with: chmod +x \"%1\""_s.arg(name);
    case StartProblem::WindowsProgram:
        return u"The compiler \"%1\" is a Windows program and does not run on this system. "
               u"Choose a pawncc built for this system."_s.arg(name);
    case StartProblem::NoThirtyTwoBitLibs:
        return u"The compiler \"%1\" is a 32-bit program, and this system has no 32-bit "
               u"libraries. Install them (Debian, Ubuntu: sudo dpkg --add-architecture i386 "
               u"&& sudo apt update && sudo apt install libc6:i386), or choose a 64-bit "
               u"pawncc."_s.arg(name);
    case StartProblem::MissingLibrary:
        return u"The compiler \"%1\" needs libpawnc.so, which is neither beside it nor in "
               u"\"%2\". Put the libpawnc.so of the compiler's package beside pawncc."_s.arg(
                   name,
                   shown(QDir::cleanPath(QFileInfo(program).absoluteDir().filePath(u"../lib"_s))));
    }
    // Reached only by a value outside the enum.
    return {};
}

QString compilerNotFoundExplanation(const QStringList& lookedFor)
{
    QStringList places;
    for (const QString& path : lookedFor)
        places << u"\"%1\""_s.arg(shown(path));
    return u"No compiler found: looked for %1."_s.arg(places.join(u", "_s));
}

CompilerRun::CompilerRun(QObject* parent) : QObject(parent)
{
    // Registered so that CompileResult can travel through queued calls such as the one in
    // finishLater().
    qRegisterMetaType<CompileResult>();
    // Merged, so that readAll() returns standard output and error interleaved as printed.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_timeLimit.setSingleShot(true);
    m_timeLimit.setInterval(kDefaultTimeLimit);
    connect(&m_timeLimit, &QTimer::timeout, this,
            [this] { stopProcess(CompileResult::Outcome::TimedOut); });
    connect(&m_process, &QProcess::finished, this, &CompilerRun::whenProcessEnds);
    connect(&m_process, &QProcess::errorOccurred, this, &CompilerRun::whenProcessFails);
}

CompilerRun::~CompilerRun()
{
    // Disconnecting first keeps the kill below from calling whenProcessEnds() on an object being
    // destroyed; waiting forever makes sure the process never outlives it.
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

void CompilerRun::setTimeLimit(std::chrono::milliseconds limit)
{
    m_timeLimit.setInterval(limit);
}

bool CompilerRun::isRunning() const
{
    return m_running;
}

void CompilerRun::start(const CompilerCommand& command, const QString& amxPath)
{
    if (m_running)
        return;
    m_running = true;
    // Cleared so that a previous run's TimedOut or Cancelled cannot label this one.
    m_endedBy.reset();
    m_command = command;
    m_command.program = programPath(command.program);
    m_amxPath = amxPath;
    QFile::remove(amxPath);

    // A missing file is reported through finishLater(), not by QProcess, so finished() still comes
    // after start() returns.
    if (!QFileInfo(m_command.program).isFile()) {
        CompileResult result;
        result.outcome = CompileResult::Outcome::NotFound;
        result.explanation = compilerNotFoundExplanation({m_command.program});
        finishLater(result);
        return;
    }
    m_process.setProcessEnvironment(environmentFor(m_command));
    m_process.setWorkingDirectory(m_command.workingDirectory);
    m_process.start(m_command.program, m_command.arguments, QIODevice::ReadOnly);
    // The interval is taken here, which is why setTimeLimit() only affects the next start().
    m_timeLimit.start();
}

void CompilerRun::cancel()
{
    // While a NotFound or failed-start result is still queued, the process is not running and
    // cancel() does nothing.
    if (m_running && m_process.state() != QProcess::NotRunning)
        stopProcess(CompileResult::Outcome::Cancelled);
}

void CompilerRun::stopProcess(CompileResult::Outcome outcome)
{
    // The first reason is kept: a cancel after the timeout has fired still reports TimedOut.
    if (!m_endedBy)
        m_endedBy = outcome;
    m_process.kill();
}

void CompilerRun::whenProcessFails(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return; // finished() follows and tells the rest
    CompileResult result;
    StartProblem problem = startProblem(m_command.program);
    // The loader's own message arrives with exit status 127 and is handled in whenProcessEnds().
    if (problem == StartProblem::MissingLibrary)
        problem = StartProblem::None; // a missing library lets it start, and the loader says so
    result.outcome = problem == StartProblem::NotFound ? CompileResult::Outcome::NotFound
                                                       : CompileResult::Outcome::CannotStart;
    result.explanation = problem == StartProblem::None
                             ? u"The compiler \"%1\" could not be started: %2."_s.arg(
                                   shown(m_command.program), m_process.errorString())
                             : startProblemExplanation(problem, m_command.program);
    // Some systems report a failed start from inside QProcess::start(); finished() still
    // comes after start() has returned.
    finishLater(result);
}

void CompilerRun::whenProcessEnds(int exitCode, QProcess::ExitStatus status)
{
    using Outcome = CompileResult::Outcome;
    CompileResult result;
    result.rawOutput = decodeProcessOutput(m_process.readAll());
    result.report = parseCompilerOutput(result.rawOutput);
    // After a crash the exit code carries no meaning, so 0 is stored.
    result.exitCode = status == QProcess::NormalExit ? exitCode : 0;
    const QString program = shown(m_command.program);
    constexpr int kLoaderFailed = 127; // the loader found no library it needs

    // Timeout and cancel are checked first because kill() makes the process end with a crash exit.
    if (m_endedBy == Outcome::TimedOut) {
        result.outcome = Outcome::TimedOut;
        result.explanation =
            u"The compiler did not finish within %1 s and was stopped. Try again; if it "
            u"happens again, compile the script in the server's editor to see where it hangs."_s
                .arg(double(m_timeLimit.interval()) / 1000.0);
    } else if (m_endedBy == Outcome::Cancelled) {
        result.outcome = Outcome::Cancelled;
        result.explanation = u"Compiling was cancelled."_s;
    } else if (status == QProcess::CrashExit) {
        result.outcome = Outcome::Crashed;
        result.explanation =
            u"The compiler \"%1\" crashed and printed %2. Try again, or choose another "
            u"compiler."_s.arg(program, result.report.messages.isEmpty() ? u"no message"_s
                                                                         : u"the messages shown"_s);
    } else if (exitCode == kLoaderFailed &&
               result.rawOutput.contains(u"error while loading shared libraries"_s)) {
        result.outcome = Outcome::CannotStart;
        result.explanation =
            result.rawOutput.contains(u"libpawnc"_s)
                ? startProblemExplanation(StartProblem::MissingLibrary, m_command.program)
                : u"The compiler \"%1\" could not be started: %2"_s.arg(program,
                                                                        result.rawOutput.trimmed());
    } else if (result.report.aborted) {
        result.outcome = Outcome::Aborted;
        result.explanation = abortedExplanation(result.report, m_command);
    } else if (result.report.errors() > 0) {
        result.outcome = Outcome::Errors;
        result.explanation = u"The compiler found %1 error(s) in the script; the messages name "
                             u"the lines to fix."_s.arg(result.report.errors());
    } else if (exitCode != 0) {
        result.outcome = Outcome::Crashed;
        result.explanation = u"The compiler \"%1\" ended with status %2 and printed no error. "
                             u"Try again, or choose another compiler."_s.arg(program)
                                 .arg(exitCode);
    } else if (const QFileInfo amx(m_amxPath); !amx.isFile()) {
        result.outcome = Outcome::NoAmx;
        result.explanation =
            u"The compiler reported success but wrote no \"%1\". Check that the folder may be "
            u"written to, and that no other program holds the file."_s.arg(shown(m_amxPath));
    } else {
        result.outcome = Outcome::Compiled;
        result.amxSize = amx.size();
    }
    finish(result);
}

void CompilerRun::finishLater(const CompileResult& result)
{
    m_timeLimit.stop();
    // Queued, so that finished() is emitted from the event loop after start() has returned; the
    // lambda holds its own copy of the result.
    QMetaObject::invokeMethod(
        this, [this, result] { finish(result); }, Qt::QueuedConnection);
}

void CompilerRun::finish(CompileResult result)
{
    m_timeLimit.stop();
    // Cleared before emitting, so a slot connected to finished() may call start() again.
    m_running = false;
    Q_EMIT finished(result);
}

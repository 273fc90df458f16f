#pragma once

#include "gameserver/CompilerCommand.h"
#include "gameserver/CompilerMessages.h"

#include <chrono>
#include <optional>
#include <QMetaType>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>

// How one run of the compiler ended, with what it printed and what to tell the user.
struct CompileResult
{
    enum class Outcome
    {
        Compiled,    // status 0 and the .amx written (warnings allowed)
        Errors,      // the compiler reported errors
        Aborted,     // "Compilation aborted." (a fatal error, or too many errors)
        NotFound,    // there is no compiler at the path given
        CannotStart, // it is there but does not run: see `explanation` for why
        Crashed,     // it ended by a signal, or with a failure status and no messages
        TimedOut,    // the time limit passed; the process was ended
        NoAmx,       // status 0 but no .amx at the -o path
        Cancelled    // cancel() ended it
    };

    Outcome outcome = Outcome::Compiled;
    CompilerReport report;
    QString rawOutput;   // standard output and error as printed, decoded
    QString explanation; // one clear message naming the fix; empty when Compiled
    qint64 amxSize = 0;  // bytes of the .amx when Compiled
    int exitCode = 0;    // the compiler's status, when it ended normally
};
Q_DECLARE_METATYPE(CompileResult)

// Why a program cannot start, found by looking at the file (and the system's loader).
enum class StartProblem
{
    None,               // no reason seen
    NotFound,           // no file at that path
    NotExecutable,      // a file without the permission to run it
    WindowsProgram,     // a Windows .exe on a system that is not Windows
    NoThirtyTwoBitLibs, // a 32-bit Linux program, and no 32-bit loader on the system
    MissingLibrary      // libpawnc.so is neither beside it nor in ../lib
};

// Looks at `program` for the first reason it cannot run. `loader32` is the 32-bit loader
// whose absence makes a 32-bit program unrunnable (a parameter so that tests can name one
// that is missing). On Windows only NotFound is told.
StartProblem startProblem(const QString& program,
                          const QString& loader32 = QStringLiteral("/lib/ld-linux.so.2"));

// The message for a start problem, naming the program and its fix. For NotFound, use
// compilerNotFoundExplanation() when there were several places to look.
QString startProblemExplanation(StartProblem problem, const QString& program);

// "No compiler found", naming every path in `lookedFor`. The explanations name no control of
// the window, so that the command line can print them too; the window offers the way to
// choose a compiler beside them.
QString compilerNotFoundExplanation(const QStringList& lookedFor);

// The environment `command` runs in: the system's, with its library path put first on
// LD_LIBRARY_PATH.
QProcessEnvironment environmentFor(const CompilerCommand& command);

// Runs the compiler once, asynchronously, and tells how it ended. Owns its one QProcess:
// the process never outlives this object (the destructor ends it and waits), and a time
// limit ends it too. finished() comes exactly once per start(), always after start() has
// returned (also for NotFound and CannotStart).
class CompilerRun : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultTimeLimit{60000};

    explicit CompilerRun(QObject* parent = nullptr);
    ~CompilerRun() override;

    // Tests set a short one; it applies to the next start().
    void setTimeLimit(std::chrono::milliseconds limit);

    // Starts `command`; the .amx is expected at `amxPath`, which is removed first so that an
    // old one cannot pass for the new. Only one run at a time: start() while running is
    // ignored.
    void start(const CompilerCommand& command, const QString& amxPath);

    // Ends a running compiler; finished() then reports Cancelled. Nothing when none runs.
    void cancel();

    bool isRunning() const;

Q_SIGNALS:
    void finished(const CompileResult& result);

private:
    void whenProcessEnds(int exitCode, QProcess::ExitStatus status);
    void whenProcessFails(QProcess::ProcessError error);
    void stopProcess(CompileResult::Outcome outcome);
    void finishLater(const CompileResult& result);
    void finish(CompileResult result);

    QProcess m_process;
    QTimer m_timeLimit;
    QString m_amxPath;
    CompilerCommand m_command;
    std::optional<CompileResult::Outcome> m_endedBy; // TimedOut or Cancelled, once asked
    bool m_running = false;
};

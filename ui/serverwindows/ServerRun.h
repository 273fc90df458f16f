#pragma once

#include "ScriptTarget.h"

#include <optional>
#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

struct ServerKind;

// What started a server: its program, the folder it runs in, and the log file it writes
// (empty when it writes none).
struct ServerLaunch
{
    ScriptTarget target = ScriptTarget::OpenMp;
    QString program;
    QString folder;
    QString logFile;
    QStringList arguments;
};

// One run of a game server. The process belongs to this object: stopping types the kind's
// stop command into its console, asks it to end when it has not after kStopCommandGraceMs,
// and ends it after kStopGraceMs more; destroying the object ends a process still running
// and waits for it, so that no server outlives its window or the program.
class ServerRun : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStopCommandGraceMs = 3000;
    static constexpr int kStopGraceMs = 5000;

    explicit ServerRun(QObject* parent = nullptr);
    ~ServerRun() override;

    // Starts the server; startFailed() tells when it could not. A run still going is ended
    // first.
    void start(const ServerLaunch& launch);
    // Ends the server step by step, as the class comment says.
    void stop();
    bool isRunning() const;
    qint64 processId() const { return m_process.processId(); }
    // Types `line` into the server's console; false when nothing runs to take it.
    bool send(const QString& line);

Q_SIGNALS:
    // Console output, or what the log file gained while the console stays silent: whole
    // lines, each ending with LF, as they come.
    void output(const QString& lines);
    void startFailed(const QString& explanation);
    // The server ended: by itself, or after stop() (`stopped`).
    void ended(int exitCode, bool crashed, bool stopped);

private:
    // How the process ended, kept while what it printed last is still being read.
    struct Ending
    {
        int exitCode;
        bool crashed;
    };

    void readConsole();
    void readLog();
    void askToEnd();
    void emitLines(QByteArray& pending, const QByteArray& added, bool final);
    void whenFinished(int exitCode, QProcess::ExitStatus status);
    void finish();

    QProcess m_process;
    QTimer m_commandTimer;
    QTimer m_killTimer;
    QTimer m_logTimer;
    const ServerKind* m_kind = nullptr;
    QByteArray m_consolePending; // the start of a line still being printed
    QByteArray m_logPending;
    QString m_logFile;
    qint64 m_logRead = 0;
    std::optional<Ending> m_ending;
    bool m_consoleSpoke = false;
    bool m_stopping = false;
    bool m_consoleReadQueued = false;
    bool m_logReadQueued = false;
};

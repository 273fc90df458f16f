#pragma once

#include "ScriptTarget.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>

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

// One run of a game server. The process belongs to this object: stopping asks it to end and
// ends it after kStopGrace; destroying the object ends a process still running and waits for
// it, so that no server outlives its window or the program.
class ServerRun : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStopGraceMs = 5000;

    explicit ServerRun(QObject* parent = nullptr);
    ~ServerRun() override;

    // Starts the server; startFailed() tells when it could not. A run still going is ended
    // first.
    void start(const ServerLaunch& launch);
    // Asks the server to end, and ends it when it has not after kStopGraceMs.
    void stop();
    bool isRunning() const;
    qint64 processId() const { return m_process.processId(); }

Q_SIGNALS:
    // Console output, or what the log file gained while the console stays silent, as it comes.
    void output(const QString& text);
    void startFailed(const QString& explanation);
    // The server ended: by itself, or after stop() (`stopped`).
    void ended(int exitCode, bool crashed, bool stopped);

private:
    void readConsole();
    void readLog();
    void whenFinished(int exitCode, QProcess::ExitStatus status);

    QProcess m_process;
    QTimer m_killTimer;
    QTimer m_logTimer;
    QStringDecoder m_consoleDecoder;
    QStringDecoder m_logDecoder;
    QString m_logFile;
    qint64 m_logRead = 0;
    bool m_consoleSpoke = false;
    bool m_stopping = false;
};

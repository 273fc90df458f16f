#include "serverwindows/ServerRun.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// How often the log file is looked at; a server's log grows by a line now and then.
constexpr int kLogPollMs = 250;

// A server prints in the system's code page on Windows and in UTF-8 elsewhere.
QStringDecoder consoleDecoder()
{
#ifdef Q_OS_WIN
    return QStringDecoder(QStringDecoder::System);
#else
    return QStringDecoder(QStringDecoder::Utf8);
#endif
}

// A server on Windows ends its lines with CR LF; the window's lines end with LF, and a CR
// alone would draw nothing there.
QString withLfLineEnds(QString text)
{
    return text.remove(u'\r');
}

} // namespace

ServerRun::ServerRun(QObject* parent)
    : QObject(parent), m_consoleDecoder(consoleDecoder()), m_logDecoder(consoleDecoder())
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_killTimer.setSingleShot(true);
    m_killTimer.setInterval(kStopGraceMs);
    m_logTimer.setInterval(kLogPollMs);
    connect(&m_process, &QProcess::readyRead, this, &ServerRun::readConsole);
    connect(&m_process, &QProcess::finished, this, &ServerRun::whenFinished);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Q_EMIT startFailed(u"The server \"%1\" could not start: %2."_s.arg(
                m_process.program(), m_process.errorString()));
    });
    connect(&m_killTimer, &QTimer::timeout, &m_process, &QProcess::kill);
    connect(&m_logTimer, &QTimer::timeout, this, &ServerRun::readLog);
}

ServerRun::~ServerRun()
{
    m_logTimer.stop();
    if (m_process.state() != QProcess::NotRunning) {
        // Nobody is left to hear about the end.
        m_process.disconnect(this);
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

void ServerRun::start(const ServerLaunch& launch)
{
    if (m_process.state() != QProcess::NotRunning) {
        m_stopping = true;
        m_process.kill();
        m_process.waitForFinished(-1);
    }
    m_stopping = false;
    m_consoleSpoke = false;
    m_consoleDecoder = consoleDecoder();
    m_logDecoder = consoleDecoder();
    // Only what the log gains from now on belongs to this run.
    m_logFile = launch.logFile;
    m_logRead = m_logFile.isEmpty() ? 0 : QFileInfo(m_logFile).size();
    m_process.setWorkingDirectory(launch.folder);
    m_process.start(launch.program, launch.arguments);
    if (!m_logFile.isEmpty())
        m_logTimer.start();
}

void ServerRun::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_stopping = true;
    m_process.terminate();
    m_killTimer.start();
}

bool ServerRun::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

void ServerRun::readConsole()
{
    const QByteArray bytes = m_process.readAll();
    if (bytes.isEmpty())
        return;
    // The console is the better source; the log would only repeat it.
    m_consoleSpoke = true;
    m_logTimer.stop();
    Q_EMIT output(withLfLineEnds(m_consoleDecoder.decode(bytes)));
}

void ServerRun::readLog()
{
    QFile log(m_logFile);
    if (m_consoleSpoke || !log.open(QIODevice::ReadOnly))
        return;
    if (log.size() < m_logRead)
        m_logRead = 0; // the server began the log anew
    if (log.size() == m_logRead || !log.seek(m_logRead))
        return;
    const QByteArray added = log.readAll();
    m_logRead += added.size();
    Q_EMIT output(withLfLineEnds(m_logDecoder.decode(added)));
}

void ServerRun::whenFinished(int exitCode, QProcess::ExitStatus status)
{
    m_killTimer.stop();
    readConsole();
    readLog();
    m_logTimer.stop();
    Q_EMIT ended(exitCode, status == QProcess::CrashExit, m_stopping);
}

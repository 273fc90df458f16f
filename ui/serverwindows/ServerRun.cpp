#include "serverwindows/ServerRun.h"

#include "gameserver/CompilerMessages.h"
#include "gameserver/ServerKind.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// How often the log file is looked at; a server's log grows by a line now and then.
constexpr int kLogPollMs = 250;

// The most output read in one turn of the event loop: a flood is read a piece at a time, so
// that the window answers in between.
constexpr qint64 kReadChunk = 64 * 1024;

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// The text of whole lines; every code page reads ASCII alike, so only other bytes need the
// decoding line by line (a server prints UTF-8 while a script's print() gives its code
// page).
QString decodedLines(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QString lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype to = bytes.indexOf('\n', from);
        if (to < 0)
            to = bytes.size();
        lines += decodeProcessOutput(bytes.sliced(from, to - from).toByteArray());
        if (to < bytes.size())
            lines += u'\n';
        from = to + 1;
    }
    return lines;
}

// A line as the server's console reads it: open.mp on Windows reads UTF-16, the others the
// system's 8-bit code page there; elsewhere UTF-8.
QByteArray consoleBytes(const ServerKind& kind, const QString& line)
{
#ifdef Q_OS_WIN
    const QString text = line + u"\r\n"_s;
    if (kind.consoleIsUtf16OnWindows)
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QStringEncoder system(QStringEncoder::System);
    return system(text);
#else
    Q_UNUSED(kind);
    return (line + u'\n').toUtf8();
#endif
}

} // namespace

ServerRun::ServerRun(QObject* parent) : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_commandTimer.setSingleShot(true);
    m_commandTimer.setInterval(kStopCommandGraceMs);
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
    connect(&m_commandTimer, &QTimer::timeout, this, &ServerRun::askToEnd);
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
    if (m_ending) {
        // What the old run printed last is of no more use.
        m_process.readAll();
        finish();
    }
    m_stopping = false;
    m_consoleSpoke = false;
    m_kind = &serverKind(launch.target);
    m_consolePending.clear();
    m_logPending.clear();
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
    if (m_process.state() == QProcess::NotRunning || m_stopping)
        return;
    m_stopping = true;
    // The server's own way out saves what it keeps and tells its players.
    if (!m_kind->stopCommand.isEmpty() && send(m_kind->stopCommand))
        m_commandTimer.start();
    else
        askToEnd();
}

void ServerRun::askToEnd()
{
    m_process.terminate();
    m_killTimer.start();
}

bool ServerRun::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

bool ServerRun::send(const QString& line)
{
    if (m_process.state() != QProcess::Running)
        return false;
    const QByteArray bytes = consoleBytes(*m_kind, line);
    return m_process.write(bytes) == bytes.size();
}

void ServerRun::emitLines(QByteArray& pending, const QByteArray& added, bool final)
{
    pending += added;
    qsizetype end = pending.lastIndexOf('\n') + 1;
    if (final && end < pending.size()) {
        pending += '\n'; // a last line without its line end is still a line
        end = pending.size();
    }
    if (end <= 0)
        return;
    // A CR alone would draw nothing in the window.
    QString lines = decodedLines(QByteArrayView(pending).first(end));
    lines.remove(u'\r');
    pending.remove(0, end);
    Q_EMIT output(lines);
}

void ServerRun::readConsole()
{
    m_consoleReadQueued = false;
    const QByteArray bytes = m_process.read(kReadChunk);
    if (!bytes.isEmpty()) {
        // The console is the better source; the log would only repeat it.
        m_consoleSpoke = true;
        m_logTimer.stop();
        emitLines(m_consolePending, bytes, false);
    }
    if (m_process.bytesAvailable() > 0) {
        if (!std::exchange(m_consoleReadQueued, true))
            QTimer::singleShot(0, this, &ServerRun::readConsole);
    } else if (m_ending) {
        finish();
    }
}

void ServerRun::readLog()
{
    m_logReadQueued = false;
    QFile log(m_logFile);
    if (m_consoleSpoke || !log.open(QIODevice::ReadOnly))
        return;
    if (log.size() < m_logRead)
        m_logRead = 0; // the server began the log anew
    if (log.size() == m_logRead || !log.seek(m_logRead))
        return;
    const QByteArray added = log.read(kReadChunk);
    m_logRead += added.size();
    emitLines(m_logPending, added, false);
    if (log.size() > m_logRead && !std::exchange(m_logReadQueued, true))
        QTimer::singleShot(0, this, &ServerRun::readLog);
}

void ServerRun::whenFinished(int exitCode, QProcess::ExitStatus status)
{
    m_commandTimer.stop();
    m_killTimer.stop();
    // The end is told once what the server printed last is shown.
    m_ending = Ending{exitCode, status == QProcess::CrashExit};
    readConsole();
}

void ServerRun::finish()
{
    // What the log gained at the end, all of it: nothing more comes.
    m_logTimer.stop();
    if (!m_consoleSpoke && !m_logFile.isEmpty()) {
        QFile log(m_logFile);
        if (log.open(QIODevice::ReadOnly) && log.size() > m_logRead && log.seek(m_logRead))
            emitLines(m_logPending, log.readAll(), false);
    }
    emitLines(m_consolePending, {}, true);
    emitLines(m_logPending, {}, true);
    const Ending ending = *std::exchange(m_ending, std::nullopt);
    Q_EMIT ended(ending.exitCode, ending.crashed, m_stopping);
}

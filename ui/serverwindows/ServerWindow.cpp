/*
 * Shows one game server run in its own window. ServerRun's output arrives in take(), which matches
 * each line against the server kind's known lines, notes the port, problems and hints, and queues
 * the lines. On each tick of the batch timer, showBatch() writes the queue into the console in
 * slices bounded by a time budget. The window owns the ServerRun, so closing it asks whether to
 * stop a running server. Restart stops the run, and whenEnded() starts the same launch again.
 */
#include "serverwindows/ServerWindow.h"

#include "common/HandlerGuard.h"
#include "common/MessageBoxes.h"
#include "common/WindowPlacement.h"
#include "gameserver/ServerKind.h"
#include "ui_ServerWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A batch adds lines a slice at a time for as long as this, so that a flood never holds the
// window for long, however fast the computer is.
constexpr qint64 kBatchBudgetMs = 10;
// Time is checked only between slices, so a single slice of 200 lines may run past the 10 ms
// budget.
constexpr qsizetype kLinesPerSlice = 200;

// A function-local static holds the opener given to setAddressOpener(); while it tests false,
// openAddress() falls back to QDesktopServices.
AddressOpener& addressOpener()
{
    static AddressOpener opener;
    return opener;
}

bool openAddress(const QUrl& address)
{
    return addressOpener() ? addressOpener()(address) : QDesktopServices::openUrl(address);
}

// How a well-known line stands out in the console: bold on a colour that tells its tone.
QTextCharFormat markedFormat(ServerLineTone tone)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    switch (tone) {
    case ServerLineTone::Problem:
        format.setBackground(QColor(0xff, 0xd6, 0xd6));
        break;
    case ServerLineTone::Harmless:
        format.setBackground(QColor(0xff, 0xf3, 0xc4));
        break;
    case ServerLineTone::Listening:
        format.setBackground(QColor(0xd4, 0xf5, 0xd4));
        break;
    }
    // Fixed black text, so it keeps its contrast on the fixed light backgrounds whatever the
    // palette's text colour is.
    format.setForeground(QColor(Qt::black));
    return format;
}

QString localAddress(int port)
{
    return u"127.0.0.1:%1"_s.arg(port);
}

} // namespace

// Hands back the opener it replaces, so a caller can put the previous one back afterwards.
AddressOpener setAddressOpener(AddressOpener opener)
{
    AddressOpener previous = std::move(addressOpener());
    addressOpener() = std::move(opener);
    return previous;
}

ServerWindow::ServerWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ServerWindow>()), m_run(this)
{
    ui->setupUi(this);
    setObjectName(u"ServerWindow"_s);
    // The batch timer repeats while lines keep coming; showBatch() stops it once the queue is
    // empty.
    m_batchTimer.setInterval(kBatchMs);
    connect(&m_batchTimer, &QTimer::timeout, this, &ServerWindow::showBatch);
    connect(&m_run, &ServerRun::output, this, &ServerWindow::take);
    connect(&m_run, &ServerRun::ended, this, &ServerWindow::whenEnded);
    // A start failure shows its explanation as the status and puts the controls back into the
    // stopped state.
    connect(&m_run, &ServerRun::startFailed, this, [this](const QString& explanation) {
        ui->ServerStatus->setText(explanation);
        showRunning(false);
    });
    connect(ui->StopButton, &QPushButton::clicked, this, &ServerWindow::StopButtonClick);
    connect(ui->RestartButton, &QPushButton::clicked, this, &ServerWindow::RestartButtonClick);
    connect(ui->SendButton, &QPushButton::clicked, this, &ServerWindow::SendButtonClick);
    connect(ui->ConsoleInput, &QLineEdit::returnPressed, this, &ServerWindow::SendButtonClick);
    connect(ui->ConnectButton, &QPushButton::clicked, this, &ServerWindow::ConnectButtonClick);
    connect(ui->ModeButton, &QPushButton::clicked, this,
            [this] { Q_EMIT actionRequested(ServerLineAction::UseScriptAsMode); });
    connect(ui->PasswordButton, &QPushButton::clicked, this,
            [this] { Q_EMIT actionRequested(ServerLineAction::SetRconPassword); });
    // Starts out stopped; with no launch yet, Restart stays disabled too.
    showRunning(false);
    placeBesideParentWhenFirstShown(this);
}

ServerWindow::~ServerWindow() = default;

void ServerWindow::changeEvent(QEvent* event)
{
    // A language switch applies at once.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showHints();
        // The join text comes from tr(), so it is rebuilt for the port already seen, but only
        // while the address is on show.
        if (m_port != 0 && ui->ConnectButton->isVisible())
            showListening(m_port);
    }
    QWidget::changeEvent(event);
}

void ServerWindow::run(const ServerLaunch& launch)
{
    m_launch = launch;
    // Cleared before start(): ending an old run can deliver its ended() inside start(), and a
    // pending restart would then run the launch a second time.
    m_restartWhenEnded = false;
    m_run.start(launch); // ends a run still going, which reports before the new one begins
    // Reset only after start(), so the ended run's last lines, which take() queues during start(),
    // are dropped together with the console's old text.
    m_batchTimer.stop();
    m_pending.clear();
    m_hinted.clear();
    m_port = 0;
    m_problemSeen = false;
    ui->ServerOutput->clear();
    showHints();
    ui->JoinAddress->hide();
    ui->ConnectButton->hide();
    ui->ServerCommand->setText(QDir::toNativeSeparators(launch.program));
    ui->ServerStatus->setText(tr("Сервер работает"));
    showRunning(true);
}

bool ServerWindow::isRunning() const
{
    return m_run.isRunning();
}

// True when nothing runs or the user agreed; stop() only begins the stepwise ending, so the server
// may still be running when this returns.
bool ServerWindow::stopAfterAsking()
{
    if (!m_run.isRunning())
        return true;
    if (!askQuestionBox(this, tr("Сервер"), tr("The server is still running. Stop it?")))
        return false;
    m_run.stop();
    return true;
}

void ServerWindow::closeEvent(QCloseEvent* event)
{
    // The window keeps the process; once it closes, nobody could stop the server.
    if (stopAfterAsking())
        event->accept();
    else
        event->ignore();
}

void ServerWindow::take(const QString& lines)
{
    const ServerKind& kind = serverKind(m_launch.target);
    // Every line is looked at, so that no hint is missed, but only as many wait to be shown
    // as the console keeps.
    const qsizetype kept = ui->ServerOutput->maximumBlockCount();
    if (lines.isEmpty())
        return;
    QStringView all(lines);
    // The final LF is chopped first, so splitting "a\nb\n" gives two lines and no trailing empty
    // one.
    if (all.endsWith(u'\n'))
        all.chop(1);
    for (QStringView line : all.split(u'\n')) {
        const ServerLineMatch match = matchServerLine(kind, line);
        if (match)
            noteKnownLine(match);
        m_pending.append({line.toString(), match.known});
    }
    // Trims the queue from the front to the console's block limit: with 1000 kept and 1500 queued,
    // the first 500 lines are dropped unshown, since the console would push them out anyway.
    if (kept > 0 && m_pending.size() > kept)
        m_pending.remove(0, m_pending.size() - kept);
    if (!m_batchTimer.isActive()) {
        // A quiet server's line shows at once; a flood's lines wait for the next batch.
        showBatch();
        m_batchTimer.start();
    }
}

void ServerWindow::noteKnownLine(const ServerLineMatch& match)
{
    // A listening line that carries no port falls back to kDefaultServerPort.
    if (match.known->tone == ServerLineTone::Listening)
        showListening(match.port != 0 ? match.port : kDefaultServerPort);
    if (match.known->tone == ServerLineTone::Problem)
        m_problemSeen = true;
    // Each hint is listed once per run, in the order it was first seen; run() clears the list.
    if (match.known->hint && !m_hinted.contains(match.known)) {
        m_hinted.append(match.known);
        showHints();
    }
}

void ServerWindow::showBatch()
{
    if (m_pending.isEmpty()) {
        m_batchTimer.stop();
        return;
    }
    QPlainTextEdit* console = ui->ServerOutput;
    QScrollBar* bar = console->verticalScrollBar();
    // Read before inserting, because insertion raises the maximum and the comparison would then
    // fail.
    const bool atEnd = bar->value() == bar->maximum();
    QElapsedTimer spent;
    spent.start();
    // Slice by slice while the batch's time lasts: the rest waits for the next batch.
    while (!m_pending.isEmpty() && spent.elapsed() < kBatchBudgetMs)
        showLines(std::min<qsizetype>(m_pending.size(), kLinesPerSlice));
    // Follows the end unless the user scrolled back to read.
    if (atEnd)
        bar->setValue(bar->maximum());
}

void ServerWindow::showLines(qsizetype count)
{
    QTextCursor cursor(ui->ServerOutput->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // Ordinary lines go in together; only a known line needs a format of its own.
    QString plain;
    for (qsizetype i = 0; i < count; ++i) {
        const PendingLine& line = m_pending.at(i);
        if (!line.known) {
            plain += line.text + u'\n';
            continue;
        }
        // Flushes the ordinary lines gathered so far with a blank format, so the known line's
        // format does not spread to them.
        cursor.insertText(plain, QTextCharFormat());
        plain.clear();
        cursor.insertText(line.text, markedFormat(line.known->tone));
        // The known line's LF opens the next plain run, so the marked background covers its text
        // only.
        plain = u"\n"_s;
    }
    cursor.insertText(plain, QTextCharFormat());
    cursor.endEditBlock();
    // Removed only after insertion, because the loop reads the lines by index from the front of
    // the queue.
    m_pending.remove(0, count);
}

void ServerWindow::showHints()
{
    QStringList hints;
    bool mode = false;
    bool password = false;
    // Each action button shows only when some hinted line asks for that action.
    for (const KnownServerLine* known : std::as_const(m_hinted)) {
        hints.append(serverLineHint(*known));
        mode = mode || known->action == ServerLineAction::UseScriptAsMode;
        password = password || known->action == ServerLineAction::SetRconPassword;
    }
    ui->ServerHint->setText(hints.join(u'\n'));
    ui->ServerHint->setVisible(!hints.isEmpty());
    ui->ModeButton->setVisible(mode);
    ui->PasswordButton->setVisible(password);
}

void ServerWindow::showListening(int port)
{
    m_port = port;
    ui->JoinAddress->setText(tr("Server waits for players: %1").arg(localAddress(port)));
    ui->JoinAddress->show();
    ui->ConnectButton->show();
}

void ServerWindow::whenEnded(int exitCode, bool crashed, bool stopped)
{
    showRunning(false);
    ui->ServerStatus->setText(endedStatus(exitCode, crashed, stopped));
    ui->JoinAddress->hide();
    ui->ConnectButton->hide();
    if (m_restartWhenEnded) {
        m_restartWhenEnded = false;
        run(m_launch);
    }
}

QString ServerWindow::endedStatus(int exitCode, bool crashed, bool stopped) const
{
    // Checked first because a run ended by kill() after the grace time reports a crash exit, and a
    // stop the user asked for should still read as stopped.
    if (stopped)
        return tr("Сервер остановлен");
    if (crashed)
        return tr("The server crashed.");
    // open.mp ends with 0 after nearly every failure: what it printed is the verdict.
    if (m_problemSeen)
        return tr("The server ended after reporting a problem (exit status %1).").arg(exitCode);
    // The exit status stands alone only for kinds that trust it; for the others the window points
    // to the last lines.
    if (serverKind(m_launch.target).exitStatusMeansSuccess)
        return tr("The server ended with exit status %1.").arg(exitCode);
    return tr("The server ended (exit status %1): its last lines tell why.").arg(exitCode);
}

void ServerWindow::StopButtonClick()
{
    guarded(this, [this] { stop(); });
}

void ServerWindow::stop()
{
    m_run.stop();
}

void ServerWindow::RestartButtonClick()
{
    guarded(this, [this] {
        // While the server runs, the restart waits for whenEnded(); otherwise the last launch
        // starts at once.
        if (m_run.isRunning()) {
            m_restartWhenEnded = true;
            m_run.stop();
        } else {
            run(m_launch);
        }
    });
}

void ServerWindow::SendButtonClick()
{
    guarded(this, [this] {
        const QString command = ui->ConsoleInput->text().trimmed();
        // When send() fails, for example while the process is still starting or has ended, the
        // input keeps what was typed.
        if (command.isEmpty() || !m_run.send(command))
            return;
        ui->ConsoleInput->clear();
    });
}

void ServerWindow::ConnectButtonClick()
{
    guarded(this, [this] {
        // m_port holds the last listening port seen; the button is shown only once a port has been
        // seen.
        const QString address = localAddress(m_port);
        const QUrl url(u"%1://%2"_s.arg(serverKind(m_launch.target).joinScheme, address));
        if (openAddress(url))
            return;
        // The game's client takes the address in its server list as well.
        QGuiApplication::clipboard()->setText(address);
        ui->JoinAddress->setText(tr("Nothing on this computer opens %1, so the address %2 was "
                                    "copied: add it to the game's server list.")
                                     .arg(url.toString(), address));
    });
}

void ServerWindow::showRunning(bool running)
{
    ui->StopButton->setEnabled(running);
    // Restart stays available after a run ends, as long as some launch has already been run.
    ui->RestartButton->setEnabled(running || !m_launch.program.isEmpty());
    ui->ConsoleInput->setEnabled(running);
    ui->SendButton->setEnabled(running);
    Q_EMIT runningChanged(running);
}

#pragma once

#include "gameserver/ServerMessages.h"
#include "serverwindows/ServerRun.h"

#include <functional>
#include <memory>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QCloseEvent;
class QEvent;
class QUrl;

namespace Ui {
class ServerWindow;
}

// Opens a game client's address (samp://..., omp://...); false when nothing on this computer
// handles it.
using AddressOpener = std::function<bool(const QUrl&)>;
// Replaces the way the Connect button opens an address (tests record it instead). An empty
// function restores QDesktopServices::openUrl; the previous opener is returned.
AddressOpener setAddressOpener(AddressOpener opener);

// The "Сервер" window: a running server's output live (read-only, following the end,
// copyable, its well-known lines marked), a command line to its console, the hints for the
// well-known lines under it while it runs (with a button where Vantrelo can make the fix),
// the address to join once it listens, "Остановить" and "Перезапустить", and how it ended.
// Closing it while the server runs asks first, then stops the server; the server never
// outlives the window. A flood of output is shown in batches, and only its last lines are
// kept (the server's log file keeps everything).
class ServerWindow : public QWidget
{
    Q_OBJECT

public:
    // How often output is added to the console at most while it comes fast.
    static constexpr int kBatchMs = 30;

    explicit ServerWindow(QWidget* parent = nullptr);
    ~ServerWindow() override;

    // Starts `launch` afresh, ending a run still going.
    void run(const ServerLaunch& launch);
    bool isRunning() const;
    // While the server runs: asks whether to stop it, and stops it when the answer is yes;
    // false when the user keeps it running. True when nothing runs.
    bool stopAfterAsking();
    // Stops the server as "Остановить" does; nothing when none runs.
    void stop();

Q_SIGNALS:
    // The server started, or ended.
    void runningChanged(bool running);

Q_SIGNALS:
    // The user asked for the fix a hint offers.
    void actionRequested(ServerLineAction action);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A line waiting for the next batch, and the known line it is, if any.
    struct PendingLine
    {
        QString text;
        const KnownServerLine* known;
    };

    void take(const QString& lines);
    void noteKnownLine(const ServerLineMatch& match);
    void showBatch();
    void showLines(qsizetype count);
    void showHints();
    void showListening(int port);
    void whenEnded(int exitCode, bool crashed, bool stopped);
    QString endedStatus(int exitCode, bool crashed, bool stopped) const;
    void StopButtonClick();
    void RestartButtonClick();
    void SendButtonClick();
    void ConnectButtonClick();
    void showRunning(bool running);

    std::unique_ptr<Ui::ServerWindow> ui;
    ServerRun m_run;
    ServerLaunch m_launch;
    QTimer m_batchTimer;
    QList<PendingLine> m_pending;
    QList<const KnownServerLine*> m_hinted; // the rows whose hints show, in the order seen
    int m_port = 0;                         // the port the server listens on; 0 until it does
    bool m_problemSeen = false;
    bool m_restartWhenEnded = false;
};

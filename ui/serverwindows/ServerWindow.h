#pragma once

#include "serverwindows/ServerRun.h"

#include <memory>
#include <QWidget>

class QCloseEvent;
class QEvent;

namespace Ui {
class ServerWindow;
}

// The "Сервер" window: a running server's output live (read-only, following the end,
// copyable), "Остановить" and "Перезапустить", the exit status when the server ends, and a
// hint when its output shows a well-known mistake. Closing it while the server runs asks
// first, then stops the server; the server never outlives the window.
class ServerWindow : public QWidget
{
    Q_OBJECT

public:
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

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void append(const QString& text);
    void whenEnded(int exitCode, bool crashed, bool stopped);
    void StopButtonClick();
    void RestartButtonClick();
    void showRunning(bool running);

    std::unique_ptr<Ui::ServerWindow> ui;
    ServerRun m_run;
    ServerLaunch m_launch;
    QString m_output; // everything shown, for the hints
    bool m_restartWhenEnded = false;
};

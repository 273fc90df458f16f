#include "serverwindows/ServerWindow.h"

#include "common/HandlerGuard.h"
#include "common/MessageBoxes.h"
#include "common/WindowPlacement.h"
#include "gameserver/ServerKind.h"
#include "gameserver/ServerMessages.h"
#include "ui_ServerWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QScrollBar>

using namespace Qt::StringLiterals;

ServerWindow::ServerWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ServerWindow>()), m_run(this)
{
    ui->setupUi(this);
    setObjectName(u"ServerWindow"_s);
    connect(&m_run, &ServerRun::output, this, &ServerWindow::append);
    connect(&m_run, &ServerRun::ended, this, &ServerWindow::whenEnded);
    connect(&m_run, &ServerRun::startFailed, this, [this](const QString& explanation) {
        ui->ServerStatus->setText(explanation);
        showRunning(false);
    });
    connect(ui->StopButton, &QPushButton::clicked, this, &ServerWindow::StopButtonClick);
    connect(ui->RestartButton, &QPushButton::clicked, this, &ServerWindow::RestartButtonClick);
    showRunning(false);
    placeBesideParentWhenFirstShown(this);
}

ServerWindow::~ServerWindow() = default;

void ServerWindow::changeEvent(QEvent* event)
{
    // A language switch applies at once.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void ServerWindow::run(const ServerLaunch& launch)
{
    m_launch = launch;
    m_restartWhenEnded = false;
    m_run.start(launch); // ends a run still going, which reports before the new one begins
    m_output.clear();
    ui->ServerOutput->clear();
    ui->ServerHint->hide();
    ui->ServerCommand->setText(QDir::toNativeSeparators(launch.program));
    ui->ServerStatus->setText(tr("Сервер работает"));
    showRunning(true);
}

bool ServerWindow::isRunning() const
{
    return m_run.isRunning();
}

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

void ServerWindow::append(const QString& text)
{
    m_output += text;
    QScrollBar* bar = ui->ServerOutput->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    ui->ServerOutput->moveCursor(QTextCursor::End);
    ui->ServerOutput->insertPlainText(text);
    // Follows the end unless the user scrolled back to read.
    if (atEnd)
        bar->setValue(bar->maximum());
}

void ServerWindow::whenEnded(int exitCode, bool crashed, bool stopped)
{
    showRunning(false);
    if (stopped)
        ui->ServerStatus->setText(tr("Сервер остановлен"));
    else if (crashed)
        ui->ServerStatus->setText(tr("The server crashed."));
    else
        ui->ServerStatus->setText(tr("The server ended with exit status %1.").arg(exitCode));
    if (const QString hint = serverHint(serverKind(m_launch.target), m_output);
        !hint.isEmpty() && !stopped) {
        ui->ServerHint->setText(hint);
        ui->ServerHint->show();
    }
    if (m_restartWhenEnded) {
        m_restartWhenEnded = false;
        run(m_launch);
    }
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
        if (m_run.isRunning()) {
            m_restartWhenEnded = true;
            m_run.stop();
        } else {
            run(m_launch);
        }
    });
}

void ServerWindow::showRunning(bool running)
{
    ui->StopButton->setEnabled(running);
    ui->RestartButton->setEnabled(running || !m_launch.program.isEmpty());
    Q_EMIT runningChanged(running);
}

#pragma once

#include "gameserver/CompilerRun.h"

#include <memory>
#include <QWidget>

class QCloseEvent;
class QEvent;

namespace Ui {
class CompileWindow;
}

// The "Компиляция" window: runs the compiler without blocking the program, with a busy bar
// and "Отмена" meanwhile. It leads with a summary: the .amx and its size with the counts of
// errors and warnings and the next step, starting the server, with a button for it; or the
// failure's explanation. Below are the messages in a table (kind, file name, line or span,
// number, text), and behind "Вывод компилятора" the command line and the compiler's raw
// output. Double-clicking a message tells where it points. Closing the window ends a
// compiler still running. It opens beside the main window, wholly on the screen.
class CompileWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompileWindow(QWidget* parent = nullptr);
    ~CompileWindow() override;

    // Starts `command`, which writes `amxPath`; ignored while a compiler runs.
    void compile(const CompilerCommand& command, const QString& amxPath);
    bool isRunning() const;
    // The run, for a test to shorten its time limit.
    CompilerRun& compilerRun() { return m_run; }

Q_SIGNALS:
    // How the run ended, once per compile().
    void compiled(const CompileResult& result);
    // A message was double-clicked: its file, made absolute, and its first line.
    void messageChosen(const QString& file, int line);
    // After a success, the user asked to start the server.
    void runRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void whenFinished(const CompileResult& result);
    void showMessages(const QList<CompilerMessage>& messages);
    QString fullPath(const CompilerMessage& message) const;
    void CompileMessagesDoubleClick(int row);

    std::unique_ptr<Ui::CompileWindow> ui;
    CompilerRun m_run;
    QString m_amxPath;
    QString m_workingDirectory;
    QList<CompilerMessage> m_messages;
};

// "0 ошибок, 0 предупреждений", with the counts and the words' Russian forms.
QString compileCounts(int errors, int warnings);

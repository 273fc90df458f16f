/*
 * Shows one compiler run at a time. compile() clears the table, shows the command line and a busy
 * bar, and starts m_run; the run's finished signal reaches whenFinished, which fills the raw
 * output, the message table and the summary, then emits compiled. The rows are kept in m_messages
 * so that a double-clicked row turns back into an absolute file, resolved against the run's
 * working directory, and a first line for messageChosen.
 */
#include "serverwindows/CompileWindow.h"

#include "common/Language.h"
#include "common/WindowPlacement.h"
#include "ui_CompileWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidgetItem>

using namespace Qt::StringLiterals;

namespace {

// Table column order; showMessages fills cells[column] for KindColumn through TextColumn, so these
// must stay consecutive and in the cell list's order.
enum Column
{
    KindColumn,
    FileColumn,
    LineColumn,
    NumberColumn,
    TextColumn
};

// The form of a counted word for `n`. Russian has three: one (1, 21, ...), few (2-4, 22-24,
// ...) and many; English two, whose translations the first and the last carry.
QString countedForm(int n, const QString& one, const QString& few, const QString& many)
{
    if (appliedLanguage() == Language::English)
        return n == 1 ? one : many;
    // Example: n = 112 gives lastTwo 12 and "many"; n = 22 gives last 2 and "few"; n = 21 gives
    // "one"; n = 0 gives "many".
    const int lastTwo = n % 100;
    const int last = n % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

QString lineText(const CompilerMessage& message)
{
    return message.lastLine == message.firstLine
               ? QString::number(message.firstLine)
               : u"%1\u2013%2"_s.arg(message.firstLine).arg(message.lastLine);
}

} // namespace

QString compileCounts(int errors, int warnings)
{
    // Example: 1 error and 3 warnings give "1 ошибка, 3 предупреждения"; in English the "one" and
    // "many" translations are used.
    return u"%1 %2, %3 %4"_s.arg(errors)
        .arg(countedForm(errors, CompileWindow::tr("ошибка"), CompileWindow::tr("ошибки"),
                         CompileWindow::tr("ошибок")))
        .arg(warnings)
        .arg(countedForm(warnings, CompileWindow::tr("предупреждение"),
                         CompileWindow::tr("предупреждения"), CompileWindow::tr("предупреждений")));
}

CompileWindow::CompileWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::CompileWindow>())
{
    ui->setupUi(this);
    setObjectName(u"CompileWindow"_s);
    // The message takes the width the other columns leave, wrapped rather than cut.
    QHeaderView* columns = ui->CompileMessages->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    ui->CompileMessages->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(&m_run, &CompilerRun::finished, this, &CompileWindow::whenFinished);
    connect(ui->CancelButton, &QPushButton::clicked, &m_run, &CompilerRun::cancel);
    connect(ui->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->StartServerButton, &QPushButton::clicked, this, &CompileWindow::runRequested);
    connect(ui->RawOutputButton, &QToolButton::toggled, this, [this](bool expanded) {
        ui->CompilerOutputSection->setVisible(expanded);
        ui->RawOutputButton->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    });
    connect(ui->CopyOutputButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(ui->CompileOutput->toPlainText()); });
    connect(ui->CompileMessages, &QTableWidget::cellDoubleClicked, this,
            &CompileWindow::CompileMessagesDoubleClick);
    // Nothing runs yet: Cancel and the busy bar come into use only when compile() starts a run.
    ui->CancelButton->setEnabled(false);
    ui->CompileProgress->hide();
    placeBesideParentWhenFirstShown(this);
}

CompileWindow::~CompileWindow() = default;

void CompileWindow::changeEvent(QEvent* event)
{
    // A language switch applies at once.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void CompileWindow::compile(const CompilerCommand& command, const QString& amxPath)
{
    // A second request while a compiler runs is dropped, not queued, so m_amxPath and the table
    // still belong to the running compile.
    if (m_run.isRunning())
        return;
    m_amxPath = amxPath;
    m_workingDirectory = command.workingDirectory;
    // Clears the previous run's rows and m_messages, so a double-click during this run finds no
    // stale message.
    showMessages({});
    ui->CompileCommand->setText(commandLineText(command));
    ui->CompileSummary->setText(tr("Компиляция..."));
    ui->CompileOutput->clear();
    ui->CompileProgress->show();
    ui->StartServerButton->hide();
    ui->CancelButton->setEnabled(true);
    m_run.start(command, amxPath);
}

bool CompileWindow::isRunning() const
{
    return m_run.isRunning();
}

void CompileWindow::closeEvent(QCloseEvent* event)
{
    // Cancels any compile in progress; the close itself is never refused.
    m_run.cancel();
    event->accept();
}

void CompileWindow::whenFinished(const CompileResult& result)
{
    ui->CompileProgress->hide();
    ui->CancelButton->setEnabled(false);
    ui->CompileOutput->setPlainText(result.rawOutput);
    showMessages(result.report.messages);
    const QString counts = compileCounts(result.report.errors(), result.report.warnings());
    // Only a successful compile shows the start button, which compile() hid.
    if (result.outcome == CompileResult::Outcome::Compiled) {
        ui->CompileSummary->setText(tr("Готово: %1 (%2)")
                                        .arg(QDir::toNativeSeparators(m_amxPath),
                                             QLocale().formattedDataSize(result.amxSize)) +
                                    u"\n"_s + counts + u"\n"_s +
                                    tr("Now start the server: Ctrl+R"));
        ui->StartServerButton->show();
    } else {
        using Outcome = CompileResult::Outcome;
        // The counts follow the explanation only for Errors and Aborted; other failures show the
        // explanation alone, with the way to another compiler added when the compiler itself
        // failed.
        const bool counted =
            result.outcome == Outcome::Errors || result.outcome == Outcome::Aborted;
        // The compiler itself is at fault: the way to another one is named beside it.
        const bool compilerAtFault = result.outcome == Outcome::NotFound ||
                                     result.outcome == Outcome::CannotStart ||
                                     result.outcome == Outcome::Crashed;
        QString summary = result.explanation;
        if (counted)
            summary += u"\n"_s + counts;
        if (compilerAtFault)
            summary += u"\n"_s + tr("Другой компилятор: Сервер \u2192 Компилятор...");
        ui->CompileSummary->setText(summary);
    }
    // Emitted for every outcome, after the window is updated, so a receiver sees the final state.
    Q_EMIT compiled(result);
}

void CompileWindow::showMessages(const QList<CompilerMessage>& messages)
{
    m_messages = messages;
    QTableWidget* table = ui->CompileMessages;
    table->setRowCount(int(messages.size()));
    for (int row = 0; row < messages.size(); ++row) {
        const CompilerMessage& message = messages.at(row);
        const QString cells[] = {compilerMessageKindName(message.kind),
                                 QFileInfo(message.file).fileName(), lineText(message),
                                 u"%1"_s.arg(message.number, 3, 10, QChar(u'0')), message.text};
        for (int column = KindColumn; column <= TextColumn; ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
        // The cell shows only the file name; its tooltip gives the full path resolved against the
        // run's working directory.
        table->item(row, FileColumn)->setToolTip(QDir::toNativeSeparators(fullPath(message)));
    }
}

QString CompileWindow::fullPath(const CompilerMessage& message) const
{
    // A relative message file is taken against the directory the compile ran in; an absolute one
    // stays as it is.
    return QDir(m_workingDirectory).absoluteFilePath(message.file);
}

void CompileWindow::CompileMessagesDoubleClick(int row)
{
    // The row comes from the table, which shares its order with m_messages; an index outside it is
    // ignored.
    if (row < 0 || row >= m_messages.size())
        return;
    const CompilerMessage& message = m_messages.at(row);
    Q_EMIT messageChosen(fullPath(message), message.firstLine);
}

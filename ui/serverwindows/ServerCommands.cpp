/*
 * Carries out the server menu's commands for one main window: choosing a server folder and a
 * compiler, both remembered through the settings helpers, writing and compiling the script, and
 * running or stopping the server. m_folderPath is recognised anew on every use; m_scriptPath,
 * m_writtenHash and m_writtenText record the last write, m_compiledText what last compiled, and
 * m_runAfterCompile ties a run request to the compile it started. The compile and server windows
 * are made on first need and report back through signals. Configuration fixes go to ConfigOffers,
 * and each user-triggered command runs inside guarded with a window as parent.
 */
#include "serverwindows/ServerCommands.h"

#include "AppError.h"
#include "common/HandlerGuard.h"
#include "common/MessageBoxes.h"
#include "gameserver/CompilerCheck.h"
#include "gameserver/CompilerCommand.h"
#include "gameserver/CompilerMessages.h"
#include "gameserver/CompilerRun.h"
#include "gameserver/ServerConfig.h"
#include "gameserver/ServerKind.h"
#include "preview/Preview.h"
#include "serverwindows/CompileWindow.h"
#include "serverwindows/ConfigOffers.h"
#include "serverwindows/ServerWindow.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMainWindow>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// SHA-256 of the file's bytes; a file that cannot be opened gives an empty array, which differs
// from the hash of any file that could be read.
QByteArray hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// A path in a menu item: elided in the middle when long, and no "&" read as a mnemonic.
QString menuPath(const QString& path, const QAction* action)
{
    constexpr int kWidth = 420; // pixels: a menu as wide as its other items allow
    // Example: a path wider than 420 pixels in the action's font keeps its start and end with an
    // ellipsis between; "&" is doubled after eliding.
    return QFontMetrics(action->font())
        .elidedText(shown(path), Qt::ElideMiddle, kWidth)
        .replace(u'&', u"&&"_s);
}

QString sourceText(CompilerSource source)
{
    // None gives an empty string, so the text names no source.
    switch (source) {
    case CompilerSource::Folder:
        return ServerCommands::tr("from the server folder");
    case CompilerSource::Remembered:
        return ServerCommands::tr("chosen before");
    case CompilerSource::Path:
        return ServerCommands::tr("from PATH");
    case CompilerSource::None:
        break;
    }
    return {};
}

// Where a compiler was looked for, for the question that offers to choose one.
QString lookedForText(const std::optional<ServerFolder>& folder)
{
    if (!folder)
        return ServerCommands::tr("Looked for pawncc on PATH.");
    // Each candidate path that compilerCandidates gives for the gamemodes folder, joined by
    // commas.
    QStringList places;
    for (const QString& candidate : compilerCandidates(folder->gamemodesDir))
        places << shown(candidate);
    return ServerCommands::tr("Looked for %1, and for pawncc on PATH.").arg(places.join(u", "_s));
}

// The file a server writes its log to, in its folder: followed while it prints little.
QString logFileOf(const ServerFolder& folder)
{
    // The log file's name comes from the server kind and is joined to the folder's root.
    return QDir(folder.root).filePath(serverKind(folder.target).logFile);
}

} // namespace

// The folder and the compiler start from what was remembered, so the menu shows them before
// anything is chosen.
ServerCommands::ServerCommands(QMainWindow* window, ServerCommandsHost host)
    : QObject(window), m_window(window), m_host(std::move(host)),
      m_configOffers(
          {window, [this](const QString& text) { showStatus(text); }, m_host.gamemodeName}),
      m_folderPath(rememberedServerFolder()), m_compiler(rememberedCompiler())
{}

ServerCommands::~ServerCommands() = default;

// An empty path keeps the current folder; the script and compiled text are forgotten either way,
// so the next compile asks for a script name and the next run compiles first.
void ServerCommands::takeProjectFolder(const QString& path)
{
    if (!path.isEmpty())
        m_folderPath = path;
    m_scriptPath.clear();
    m_compiledText.clear();
    showState();
}

std::optional<ServerFolder> ServerCommands::currentFolder() const
{
    // Looked at anew each time: the folder may have changed on disk since it was chosen.
    return m_folderPath.isEmpty() ? std::nullopt : recogniseServerFolder(m_folderPath).folder;
}

CompilerInUse ServerCommands::compilerFor(const std::optional<ServerFolder>& folder) const
{
    return lookUpCompiler({folder, m_compiler.compiler, m_compiler.includeDir, compilerOnPath()},
                          m_host.target());
}

void ServerCommands::showIn(const ServerMenuItems& items)
{
    m_menu = items;
    showState();
}

void ServerCommands::showState()
{
    // Does nothing until showIn has given all three menu items.
    if (!m_menu.folder || !m_menu.compiler || !m_menu.stop)
        return;
    m_menu.folder->setText(m_folderPath.isEmpty()
                               ? tr("Folder: none chosen")
                               : tr("Folder: %1").arg(menuPath(m_folderPath, m_menu.folder)));
    m_menu.folder->setStatusTip(shown(m_folderPath));
    const CompilerInUse compiler = compilerFor(currentFolder());
    m_menu.compiler->setText(
        compiler.compiler.isEmpty()
            ? tr("Compiler: none found")
            : tr("Compiler: %1 (%2)")
                  .arg(menuPath(compiler.compiler, m_menu.compiler), sourceText(compiler.source)));
    m_menu.compiler->setStatusTip(shown(compiler.compiler));
    // Stop is enabled only while a server window exists and runs.
    m_menu.stop->setEnabled(m_serverWindow && m_serverWindow->isRunning());
}

void ServerCommands::showStatus(const QString& text)
{
    m_window->statusBar()->showMessage(text);
}

void ServerCommands::chooseFolder()
{
    guarded(m_window, [this] {
        QFileDialog dialog(m_window, tr("Папка сервера"));
        dialog.setObjectName(u"ServerFolderDialog"_s);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        if (!m_folderPath.isEmpty())
            dialog.setDirectory(m_folderPath);
        // A cancelled dialog changes nothing.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        useFolder(dialog.selectedFiles().constFirst());
    });
}

bool ServerCommands::useFolder(const QString& path)
{
    const FolderRecognition found = recogniseServerFolder(path);
    // An unrecognised folder is refused with the recogniser's explanation and leaves the current
    // folder as it is.
    if (!found.folder) {
        showWarningBox(m_window, found.problem);
        return false;
    }
    const ServerFolder& folder = *found.folder;
    // Declining to stop a server running elsewhere returns before anything is remembered.
    if (!mayLeaveRunningServer(folder.root))
        return false;
    m_folderPath = folder.root;
    m_scriptPath.clear();
    rememberServerFolder(m_folderPath);
    QString status = tr("Папка сервера: %1").arg(shown(folder.root));
    // A folder for the other server kind switches the script's target without asking, and the
    // status says so instead.
    if (folder.target != m_host.target()) {
        m_host.switchTarget(folder.target);
        status = tr("Папка сервера %1: скрипт теперь пишется для %2")
                     .arg(shown(folder.root), scriptTargetName(folder.target));
    }
    // The folder's own compiler goes without saying; any other is named.
    if (const CompilerInUse compiler = compilerFor(folder); compiler.compiler.isEmpty())
        status += u"  "_s + found.problem;
    else if (compiler.source != CompilerSource::Folder)
        status +=
            u"  "_s +
            tr("Compiler: %1 (%2)").arg(shown(compiler.compiler), sourceText(compiler.source));
    showStatus(status);
    showState();
    m_host.projectChanged();
    return true;
}

bool ServerCommands::mayLeaveRunningServer(const QString& newRoot)
{
    // No question when no server runs or the chosen folder is the one already in use.
    if (!m_serverWindow || !m_serverWindow->isRunning() || newRoot == m_folderPath)
        return true;
    if (!askQuestionBox(m_window, tr("Папка сервера"),
                        tr("The server in \"%1\" is still running. Stop it and use \"%2\"?\n\n"
                           "No keeps the server running and the folder as it is.")
                            .arg(shown(m_folderPath), shown(newRoot))))
        return false;
    // Stopped only on Yes; the caller switches folders after this returns true.
    m_serverWindow->stop();
    return true;
}

void ServerCommands::followFolderTarget(const ServerFolder& folder)
{
    const ScriptTarget target = m_host.target();
    // Nothing is asked when the folder and the script already agree.
    if (folder.target == target)
        return;
    // Written for the other server, the script would not compile cleanly, and the user
    // cannot fix generated code: switching is the answer that helps.
    if (!askQuestionBox(
            m_window, tr("Сервер"),
            tr("The folder \"%1\" holds an %2 server, but the script is set for %3. "
               "Write it for %2?")
                .arg(shown(folder.root), scriptTargetName(folder.target), scriptTargetName(target)),
            DefaultAnswer::Yes))
        return;
    m_host.switchTarget(folder.target);
    showStatus(tr("The script is now written for %1.").arg(scriptTargetName(folder.target)));
    showState();
}

bool ServerCommands::offerToChooseCompiler(QWidget* parent, const QString& lookedFor)
{
    // Declining returns false and opens no file dialog; true means only that the choice was
    // offered, since chooseCompiler may still be cancelled.
    if (!offerStepBox(parent, tr("Компилятор"), compilerMissingAdvice(), lookedFor,
                      tr("Choose the compiler\u2026")))
        return false;
    chooseCompiler();
    return true;
}

std::optional<QString> ServerCommands::askIncludeDir(const QString& compiler)
{
    QFileDialog include(
        m_window,
        tr("Choose the include folder that holds %1").arg(serverKind(m_host.target()).mainInclude));
    include.setObjectName(u"IncludeDialog"_s);
    include.setFileMode(QFileDialog::Directory);
    include.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // The dialog opens on the proposed include folder, or on the compiler's own folder when none
    // is proposed.
    const QString proposed = defaultIncludeDir(compiler);
    include.setDirectory(proposed.isEmpty() ? QFileInfo(compiler).absolutePath() : proposed);
    if (include.exec() != QDialog::Accepted || include.selectedFiles().isEmpty())
        return std::nullopt;
    return include.selectedFiles().constFirst();
}

void ServerCommands::chooseCompiler()
{
    guarded(m_window, [this] {
        const std::optional<ServerFolder> folder = currentFolder();
        const CompilerInUse current = compilerFor(folder);
        QFileDialog program(m_window, tr("Компилятор"));
        program.setObjectName(u"CompilerDialog"_s);
        program.setFileMode(QFileDialog::ExistingFile);
        program.setOption(QFileDialog::DontUseNativeDialog);
        program.setNameFilters({tr("Компилятор PAWN (pawncc pawncc.exe)"), tr("Все файлы (*)")});
        if (!current.compiler.isEmpty())
            program.setDirectory(QFileInfo(current.compiler).absolutePath());
        if (program.exec() != QDialog::Accepted || program.selectedFiles().isEmpty())
            return;
        // Made absolute and cleaned, so the remembered path does not depend on the current
        // directory.
        const QString compiler =
            QDir::cleanPath(QFileInfo(program.selectedFiles().constFirst()).absoluteFilePath());
        // Run once before it is remembered: a file that is no compiler is refused now, with
        // the reason, rather than at every compile.
        const CompilerCheck check = checkCompiler(compiler);
        if (!check.usable) {
            showWarningBox(m_window, check.explanation);
            return;
        }
        QString include =
            findIncludeDir(compiler, folder ? folder->root : QString(), m_host.target());
        // Only when findIncludeDir finds nothing is the user asked; cancelling that dialog leaves
        // the previous compiler in place and unremembered.
        if (include.isEmpty()) {
            const std::optional<QString> chosen = askIncludeDir(compiler);
            if (!chosen)
                return;
            include = *chosen;
        }
        m_compiler = {compiler, include};
        rememberCompiler(m_compiler);
        showStatus(tr("Компилятор: %1").arg(shown(compiler)) + u"  "_s + check.versionLine);
        showState();
    });
}

void ServerCommands::compile()
{
    guarded(m_window, [this] {
        // A plain compile never starts the server afterwards, even if an earlier run request was
        // pending.
        m_runAfterCompile = false;
        startCompile();
    });
}

bool ServerCommands::startCompile()
{
    // A compile already running is brought forward instead; false tells runServer nothing started,
    // so no run follows.
    if (m_compileWindow && m_compileWindow->isRunning()) {
        m_compileWindow->raise();
        return false;
    }
    std::optional<ServerFolder> folder = currentFolder();
    if (!folder && compilerFor(folder).source != CompilerSource::Remembered) {
        // The server's folder comes first: it may hold a compiler, and its gamemodes/ is where
        // the script belongs. Only a compiler chosen by hand compiles without one.
        chooseFolder();
        // Looked up again after the dialog, which may have been cancelled.
        folder = currentFolder();
        // Going on needs a folder now or some compiler found without one, such as one on PATH.
        if (!folder && compilerFor(folder).compiler.isEmpty())
            return false;
    }
    if (folder)
        followFolderTarget(*folder);
    CompilerInUse compiler = compilerFor(folder);
    if (compiler.compiler.isEmpty()) {
        if (!offerToChooseCompiler(m_window, lookedForText(folder)))
            return false;
        compiler = compilerFor(folder);
        if (compiler.compiler.isEmpty())
            return false;
    }
    if (compiler.source == CompilerSource::Path && compiler.includeDir.isEmpty()) {
        // The compiler from PATH, and no include folder near it or in the server's folder.
        const std::optional<QString> include = askIncludeDir(compiler.compiler);
        if (!include)
            return false;
        compiler.includeDir = *include;
        // The include folder asked for is remembered with the compiler's path, so it is kept for
        // later compiles.
        m_compiler = {compiler.compiler, compiler.includeDir};
        rememberCompiler(m_compiler);
        showState();
    }

    const std::optional<QString> script =
        m_host.writeScript([this, &folder] { return scriptName(folder); });
    // A name that was not given ends the compile with false before anything is recorded.
    if (!script)
        return false;
    m_scriptPath = QFileInfo(*script).absoluteFilePath();
    // The hash and form text recorded here let scriptName and outOfDate tell later edits of the
    // file or of the form from this write.
    m_writtenHash = hashOf(m_scriptPath);
    m_writtenText = m_host.scriptText();
    m_amxPath = amxPathFor(m_scriptPath);

    CompileWindow* window = ensureCompileWindow();
    window->show();
    window->raise();
    window->compile(compilerCommand(m_host.target(), compiler.compiler, compiler.includeDir,
                                    m_scriptPath, m_amxPath),
                    m_amxPath);
    return true;
}

std::optional<QString> ServerCommands::scriptName(const std::optional<ServerFolder>& folder)
{
    // The earlier script is reused if it is gone, unchanged since written, or the user agrees to
    // replace it; declining falls through to asking for a new name.
    if (!m_scriptPath.isEmpty()) {
        // Someone edited the script since it was written: replacing it would lose that.
        if (!QFileInfo::exists(m_scriptPath) || hashOf(m_scriptPath) == m_writtenHash ||
            askQuestionBox(m_window, tr("Компиляция"),
                           tr("\"%1\" was changed since Vantrelo wrote it. Replace it with the "
                              "script of the form? The changes made in it will be lost.")
                               .arg(shown(m_scriptPath))))
            return m_scriptPath;
    }
    if (folder)
        QDir().mkpath(folder->gamemodesDir);
    return m_host.askScriptName(folder ? folder->gamemodesDir : QString());
}

CompileWindow* ServerCommands::ensureCompileWindow()
{
    if (!m_compileWindow) {
        // Created once, parented to the main window; its signals feed whenCompiled, the preview of
        // a message and the run command.
        m_compileWindow = new CompileWindow(m_window);
        connect(m_compileWindow, &CompileWindow::compiled, this, &ServerCommands::whenCompiled);
        connect(m_compileWindow, &CompileWindow::messageChosen, this,
                &ServerCommands::showMessageAt);
        connect(m_compileWindow, &CompileWindow::runRequested, this, &ServerCommands::runServer);
    }
    return m_compileWindow;
}

void ServerCommands::whenCompiled(const CompileResult& result)
{
    guarded(m_window, [this, &result] {
        // Read and cleared first, so a failed compile never leaves a pending run for the next one.
        const bool runAfter = std::exchange(m_runAfterCompile, false);
        if (result.outcome == CompileResult::Outcome::NotFound) {
            // A compiler that was not found is offered again, with the compile window as the
            // question's parent.
            offerToChooseCompiler(m_compileWindow, result.explanation);
            return;
        }
        if (result.outcome != CompileResult::Outcome::Compiled)
            return;
        // Only a compiled result records its text as compiled, which outOfDate and useScriptAsMode
        // then check.
        m_compiledText = m_writtenText;
        const std::optional<ServerFolder> folder = currentFolder();
        // Example: an .amx at ".../gamemodes/x.amx" with gamemodesDir ".../gamemodes" goes on; an
        // .amx written elsewhere offers nothing and starts no server, even with a run pending.
        if (!folder || QFileInfo(m_amxPath).absolutePath() !=
                           QFileInfo(folder->gamemodesDir).absoluteFilePath())
            return; // not where this server loads its modes from
        // A configuration that cannot be edited is told, and the server still runs (its own
        // checks before starting stop it when it would refuse).
        if (configInUse(folder->target, folder->root))
            guarded(m_window, [this, &folder] { m_configOffers.offerMode(*folder, modeName()); });
        else if (!runAfter) // else starting offers it
            guarded(m_window,
                    [this, &folder] { m_configOffers.offerNewConfig(*folder, modeName()); });
        // The pending run starts only after the modal offer, so the server reads whatever
        // configuration the offer left.
        if (runAfter)
            startServer(*folder);
    });
}

QString ServerCommands::modeName() const
{
    // The file name without its last suffix: "a.b.pwn" gives "a.b".
    return QFileInfo(m_scriptPath).completeBaseName();
}

void ServerCommands::useScriptAsMode()
{
    guarded(m_window, [this] {
        const std::optional<ServerFolder> folder = currentFolder();
        // Requires a folder and a script compiled in this session; the error is thrown inside
        // guarded.
        if (!folder || m_scriptPath.isEmpty() || m_compiledText.isEmpty())
            throw AppError(tr("No script is compiled into the server's gamemodes/ yet: compile "
                              "it first (Сервер \u2192 Компилировать)"));
        m_configOffers.makeModeNow(*folder, modeName());
    });
}

void ServerCommands::offerRconPassword()
{
    guarded(m_window, [this] {
        // Without a folder nothing happens.
        if (const std::optional<ServerFolder> folder = currentFolder())
            m_configOffers.offerRconPassword(*folder, modeName());
    });
}

void ServerCommands::runServer()
{
    guarded(m_window, [this] {
        // A missing folder is asked for once; cancelling ends the command.
        if (!currentFolder())
            chooseFolder();
        const std::optional<ServerFolder> folder = currentFolder();
        if (!folder)
            return;
        if (outOfDate()) {
            // The flag records whether a compile started; whenCompiled then starts the server if
            // that compile succeeds.
            m_runAfterCompile = startCompile();
            return;
        }
        startServer(*folder);
    });
}

bool ServerCommands::outOfDate() const
{
    const QFileInfo script(m_scriptPath);
    const QFileInfo amx(m_amxPath);
    // Any one of these forces a compile: nothing written or compiled yet, a missing file, form
    // text unlike what compiled, a file edited since written, or a script newer than its .amx.
    return m_scriptPath.isEmpty() || m_compiledText.isEmpty() || !script.exists() ||
           !amx.exists() || m_host.scriptText() != m_compiledText ||
           hashOf(m_scriptPath) != m_writtenHash || script.lastModified() > amx.lastModified();
}

void ServerCommands::startServer(const ServerFolder& folder)
{
    // The configuration is checked first; a refusal leaves any server window as it is.
    if (!m_configOffers.readyToStart(folder, modeName()))
        return;
    // The server window and its connections are made once; later starts reuse them.
    if (!m_serverWindow) {
        m_serverWindow = new ServerWindow(m_window);
        connect(m_serverWindow, &ServerWindow::runningChanged, this, [this](bool running) {
            // The stop item follows the server's running state; nothing is done before showIn has
            // given it.
            if (m_menu.stop)
                m_menu.stop->setEnabled(running);
        });
        // The fixes the server's hints offer.
        connect(m_serverWindow, &ServerWindow::actionRequested, this,
                [this](ServerLineAction action) {
                    switch (action) {
                    case ServerLineAction::UseScriptAsMode:
                        // Nothing compiled yet in this run: compiling ends with the mode question.
                        if (m_compiledText.isEmpty())
                            compile();
                        else
                            useScriptAsMode();
                        break;
                    case ServerLineAction::SetRconPassword:
                        offerRconPassword();
                        break;
                    case ServerLineAction::None:
                        break;
                    }
                });
    }
    m_serverWindow->show();
    m_serverWindow->raise();
    // Runs the folder's server program from its root, following the log file the server kind
    // names; the last field is left default.
    m_serverWindow->run({folder.target, folder.serverProgram, folder.root, logFileOf(folder), {}});
}

void ServerCommands::stopServer()
{
    guarded(m_window, [this] {
        if (m_serverWindow)
            m_serverWindow->stop();
    });
}

bool ServerCommands::mayQuit()
{
    // A server the user chooses not to stop keeps the program from quitting.
    if (m_serverWindow && !m_serverWindow->stopAfterAsking())
        return false;
    // The program ends with its main window: these windows must not keep it going.
    if (m_serverWindow)
        m_serverWindow->hide();
    // Closing also cancels a running compile through the window's closeEvent.
    if (m_compileWindow)
        m_compileWindow->close();
    return true;
}

void ServerCommands::showMessageAt(const QString& file, int line)
{
    // Parented to the compile window, so its errors and the preview appear over it.
    guarded(m_compileWindow, [this, &file, line] {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
            throw AppError(u"Cannot open \"%1\": %2."_s.arg(shown(file), source.errorString()));
        // The script is in its single-byte code page, which this decoding falls back to.
        TPreview_Box preview(decodeProcessOutput(source.readAll()), m_compileWindow);
        preview.setWindowTitle(shown(file));
        preview.offerNoSave();
        preview.markLine(line);
        // Modal; the preview is destroyed when this returns, keeping nothing between messages.
        preview.exec();
    });
}

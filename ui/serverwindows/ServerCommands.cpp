#include "serverwindows/ServerCommands.h"

#include "AppError.h"
#include "common/HandlerGuard.h"
#include "common/MessageBoxes.h"
#include "gameserver/CompilerCommand.h"
#include "gameserver/CompilerMessages.h"
#include "gameserver/CompilerRun.h"
#include "gameserver/ServerConfig.h"
#include "gameserver/ServerKind.h"
#include "preview/Preview.h"
#include "serverwindows/CompileWindow.h"
#include "serverwindows/ServerWindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// The file a server writes its log to, in its folder: followed while it prints little.
QString logFileOf(const ServerFolder& folder)
{
    return QDir(folder.root).filePath(serverKind(folder.target).logFile);
}

} // namespace

ServerCommands::ServerCommands(QMainWindow* window, ServerCommandsHost host)
    : QObject(window), m_window(window), m_host(std::move(host)),
      m_folderPath(rememberedServerFolder()), m_compiler(rememberedCompiler())
{}

ServerCommands::~ServerCommands() = default;

void ServerCommands::takeProjectFolder(const QString& path)
{
    if (!path.isEmpty())
        m_folderPath = path;
    m_scriptPath.clear();
    m_compiledText.clear();
}

std::optional<ServerFolder> ServerCommands::currentFolder() const
{
    // Looked at anew each time: the folder may have changed on disk since it was chosen.
    return m_folderPath.isEmpty() ? std::nullopt : recogniseServerFolder(m_folderPath).folder;
}

ChosenCompiler ServerCommands::compilerFor(const std::optional<ServerFolder>& folder) const
{
    // A compiler chosen by hand outranks the one the server came with.
    if (!m_compiler.compiler.isEmpty())
        return m_compiler;
    if (folder && !folder->compiler.isEmpty())
        return {folder->compiler, folder->includeDir};
    return {};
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
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        useFolder(dialog.selectedFiles().constFirst());
    });
}

bool ServerCommands::useFolder(const QString& path)
{
    const FolderRecognition found = recogniseServerFolder(path);
    if (!found.folder) {
        showWarningBox(m_window, found.problem);
        return false;
    }
    const ServerFolder& folder = *found.folder;
    m_folderPath = folder.root;
    m_scriptPath.clear();
    rememberServerFolder(m_folderPath);
    QString status = tr("Папка сервера: %1").arg(shown(folder.root));
    if (folder.target != m_host.target()) {
        m_host.switchTarget(folder.target);
        status = tr("Папка сервера %1: скрипт теперь пишется для %2")
                     .arg(shown(folder.root), scriptTargetName(folder.target));
    }
    if (!found.problem.isEmpty())
        status += u"  "_s + found.problem;
    showStatus(status);
    m_host.projectChanged();
    return true;
}

void ServerCommands::chooseCompiler()
{
    guarded(m_window, [this] {
        const ChosenCompiler current = compilerFor(currentFolder());
        QFileDialog program(m_window, tr("Компилятор"));
        program.setObjectName(u"CompilerDialog"_s);
        program.setFileMode(QFileDialog::ExistingFile);
        program.setOption(QFileDialog::DontUseNativeDialog);
        program.setNameFilters({tr("Компилятор PAWN (pawncc pawncc.exe)"), tr("Все файлы (*)")});
        if (!current.compiler.isEmpty())
            program.setDirectory(QFileInfo(current.compiler).absolutePath());
        if (program.exec() != QDialog::Accepted || program.selectedFiles().isEmpty())
            return;
        const QString compiler = program.selectedFiles().constFirst();

        QFileDialog include(m_window, tr("Папка include"));
        include.setObjectName(u"IncludeDialog"_s);
        include.setFileMode(QFileDialog::Directory);
        include.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        const QString proposed = defaultIncludeDir(compiler);
        include.setDirectory(proposed.isEmpty() ? QFileInfo(compiler).absolutePath() : proposed);
        if (include.exec() != QDialog::Accepted || include.selectedFiles().isEmpty())
            return;
        m_compiler = {compiler, include.selectedFiles().constFirst()};
        rememberCompiler(m_compiler);
        showStatus(tr("Компилятор: %1").arg(shown(compiler)));
    });
}

void ServerCommands::compile()
{
    guarded(m_window, [this] {
        m_runAfterCompile = false;
        startCompile();
    });
}

bool ServerCommands::startCompile()
{
    if (m_compileWindow && m_compileWindow->isRunning()) {
        m_compileWindow->raise();
        return false;
    }
    std::optional<ServerFolder> folder = currentFolder();
    ChosenCompiler compiler = compilerFor(folder);
    if (!folder && compiler.compiler.isEmpty()) {
        // Nothing to compile with yet: the server's folder comes first, as it holds one.
        chooseFolder();
        folder = currentFolder();
        compiler = compilerFor(folder);
        if (!folder && compiler.compiler.isEmpty())
            return false;
    }
    if (compiler.compiler.isEmpty()) {
        if (askQuestionBox(m_window, tr("Компилятор"),
                           compilerNotFoundExplanation(compilerCandidates(folder->gamemodesDir)) +
                               u"\n\n"_s + tr("Choose a compiler now?")))
            chooseCompiler();
        compiler = compilerFor(folder);
        if (compiler.compiler.isEmpty())
            return false;
    }

    const std::optional<QString> script =
        m_host.writeScript([this, &folder] { return scriptName(folder); });
    if (!script)
        return false;
    m_scriptPath = QFileInfo(*script).absoluteFilePath();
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
        m_compileWindow = new CompileWindow(m_window);
        connect(m_compileWindow, &CompileWindow::compiled, this, &ServerCommands::whenCompiled);
        connect(m_compileWindow, &CompileWindow::messageChosen, this,
                &ServerCommands::showMessageAt);
    }
    return m_compileWindow;
}

void ServerCommands::whenCompiled(const CompileResult& result)
{
    guarded(m_window, [this, &result] {
        const bool runAfter = std::exchange(m_runAfterCompile, false);
        if (result.outcome == CompileResult::Outcome::NotFound) {
            if (askQuestionBox(m_compileWindow, tr("Компилятор"),
                               result.explanation + u"\n\n"_s + tr("Choose a compiler now?")))
                chooseCompiler();
            return;
        }
        if (result.outcome != CompileResult::Outcome::Compiled)
            return;
        m_compiledText = m_writtenText;
        const std::optional<ServerFolder> folder = currentFolder();
        if (!folder || QFileInfo(m_amxPath).absolutePath() !=
                           QFileInfo(folder->gamemodesDir).absoluteFilePath())
            return; // not where this server loads its modes from
        // A configuration that cannot be edited is told, and the server still runs.
        guarded(m_window, [this, &folder] { offerMode(*folder); });
        guarded(m_window, [this, &folder] { warnDefaultPassword(*folder); });
        if (runAfter)
            startServer(*folder);
    });
}

void ServerCommands::offerMode(const ServerFolder& folder)
{
    const QString name = QFileInfo(m_scriptPath).completeBaseName();
    const QString asked = folder.configFile + u'\n' + name;
    if (m_modeAsked.contains(asked))
        return;
    const QByteArray config = readServerConfig(folder.configFile);
    ModeEdit edit;
    try {
        edit = setFirstMode(folder.target, config, name);
    } catch (const AppError& error) {
        throw AppError(u"\"%1\" cannot be made the mode in \"%2\": %3"_s.arg(
            name, shown(folder.configFile), error.message()));
    }
    if (edit.alreadyFirst)
        return;
    m_modeAsked.insert(asked);
    const QString file = QFileInfo(folder.configFile).fileName();
    const QString question =
        edit.lineBefore.isEmpty()
            ? tr("Make \"%1\" the mode the server loads? This line is added to %2:\n\n%3")
                  .arg(name, file, edit.lineAfter)
            : tr("Make \"%1\" the mode the server loads? In %2 the line\n\n%3\n\nbecomes\n\n%4")
                  .arg(name, file, edit.lineBefore, edit.lineAfter);
    if (!askQuestionBox(m_window, tr("Режим сервера"), question))
        return;
    saveConfigWithBackup(folder.configFile, edit.content);
    showStatus(tr("%1: режим сервера \u2014 %2 (копия: %3.bak)").arg(file, name, file));
}

void ServerCommands::warnDefaultPassword(const ServerFolder& folder)
{
    if (folder.target != ScriptTarget::Samp037 || m_passwordWarned.contains(folder.configFile) ||
        !QFileInfo::exists(folder.configFile) ||
        !rconPasswordIsDefault(readServerConfig(folder.configFile)))
        return;
    m_passwordWarned.insert(folder.configFile);
    showWarningBox(m_window, tr("The server will not start while its rcon_password is "
                                "\"changeme\": in \"%1\", change the line \"rcon_password "
                                "changeme\" to a password of your own.")
                                 .arg(shown(folder.configFile)));
}

void ServerCommands::runServer()
{
    guarded(m_window, [this] {
        if (!currentFolder())
            chooseFolder();
        const std::optional<ServerFolder> folder = currentFolder();
        if (!folder)
            return;
        if (outOfDate()) {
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
    return m_scriptPath.isEmpty() || m_compiledText.isEmpty() || !script.exists() ||
           !amx.exists() || m_host.scriptText() != m_compiledText ||
           hashOf(m_scriptPath) != m_writtenHash || script.lastModified() > amx.lastModified();
}

void ServerCommands::startServer(const ServerFolder& folder)
{
    if (!m_serverWindow) {
        m_serverWindow = new ServerWindow(m_window);
        // The fixes the server's hints offer.
        connect(m_serverWindow, &ServerWindow::actionRequested, this,
                [this](ServerLineAction action) {
                    guarded(m_serverWindow, [this, action] {
                        const std::optional<ServerFolder> current = currentFolder();
                        if (!current)
                            return;
                        if (action == ServerLineAction::UseScriptAsMode && m_scriptPath.isEmpty())
                            startCompile(); // its end offers the mode
                        else if (action == ServerLineAction::UseScriptAsMode)
                            offerMode(*current);
                        else if (action == ServerLineAction::SetRconPassword)
                            warnDefaultPassword(*current);
                    });
                });
    }
    m_serverWindow->show();
    m_serverWindow->raise();
    m_serverWindow->run({folder.target, folder.serverProgram, folder.root, logFileOf(folder), {}});
}

bool ServerCommands::mayQuit()
{
    if (m_serverWindow && !m_serverWindow->stopAfterAsking())
        return false;
    // The program ends with its main window: these windows must not keep it going.
    if (m_serverWindow)
        m_serverWindow->hide();
    if (m_compileWindow)
        m_compileWindow->close();
    return true;
}

void ServerCommands::showMessageAt(const QString& file, int line)
{
    guarded(m_compileWindow, [this, &file, line] {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
            throw AppError(u"Cannot open \"%1\": %2."_s.arg(shown(file), source.errorString()));
        // The script is in its single-byte code page, which this decoding falls back to.
        TPreview_Box preview(decodeProcessOutput(source.readAll()), m_compileWindow);
        preview.setWindowTitle(shown(file));
        preview.offerNoSave();
        preview.markLine(line);
        preview.exec();
    });
}

#pragma once

#include "gameserver/CompilerLookup.h"
#include "gameserver/ServerFolder.h"
#include "ScriptTarget.h"
#include "serverwindows/ConfigOffers.h"
#include "serverwindows/ServerSetting.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QObject>
#include <QString>

class CompileWindow;
class QAction;
class QMainWindow;
class ServerWindow;
struct CompileResult;

// What the server commands need of the main window.
struct ServerCommandsHost
{
    // The target the server menu shows, and switching it (the menu follows and remembers it).
    std::function<ScriptTarget()> target;
    std::function<void(ScriptTarget)> switchTarget;
    // Writes the script as generating does: the checks, the advice, then `chooseName` for the
    // file (".pwn" is appended). The file written, or none when a check failed or the user
    // cancelled.
    std::function<std::optional<QString>(const std::function<std::optional<QString>()>&)>
        writeScript;
    // The script's save dialog, opened in `folder` (none: where it was) with a name made from
    // the gamemode's name proposed there; the confirmed name.
    std::function<std::optional<QString>(const QString& folder)> askScriptName;
    // The script's text as it would be written now.
    std::function<QString()> scriptText;
    // The server folder, which the project keeps, changed.
    std::function<void()> projectChanged;
    // The gamemode's name in the form: a new configuration names the server after it.
    std::function<QString()> gamemodeName;
};

// The "Сервер" menu's items that show where things stand, and stopping the server.
struct ServerMenuItems
{
    QAction* folder = nullptr;   // "Folder: ..." (disabled)
    QAction* compiler = nullptr; // "Compiler: ... (from ...)" (disabled)
    QAction* stop = nullptr;     // "Остановить сервер", enabled while a server runs
};

// The "Сервер" menu's commands: choosing the server folder or a compiler, compiling the
// script into the server's gamemodes/ in the "Компиляция" window, making it the server's
// mode, and running the server in the "Сервер" window. The windows are made on first use
// and belong to the main window, so that no compiler or server outlives it.
class ServerCommands : public QObject
{
    Q_OBJECT

public:
    ServerCommands(QMainWindow* window, ServerCommandsHost host);
    ~ServerCommands() override;

    // The server folder as the project keeps it; empty when none is chosen.
    QString folderPath() const { return m_folderPath; }
    // Takes the folder of a project that was opened; a project without one keeps the folder
    // in use. The script's name is asked for afresh.
    void takeProjectFolder(const QString& path);

    void chooseFolder();   // "Папка сервера..."
    void chooseCompiler(); // "Компилятор..."
    void compile();        // "Компилировать"
    void runServer(); // "Запустить сервер": compiles first when the .amx is out of date
    void stopServer(); // "Остановить сервер"

    // The menu items that show the folder, the compiler in use and whether a server runs;
    // kept up to date from now on.
    void showIn(const ServerMenuItems& items);
    // Shows the folder and the compiler anew (they may have changed on disk, or the language).
    void showState();

    // Makes the script last compiled the server's mode at once (the configuration's previous
    // state kept as .bak), and says so in the status bar.
    void useScriptAsMode();
    // Offers a new rcon password for the server's configuration, and writes it when the user
    // agrees.
    void offerRconPassword();

    // Before the program quits: while the server runs, asks whether to stop it, and does;
    // then closes the server's and the compiler's windows. False when the user keeps the
    // server running.
    bool mayQuit();

    // The windows, once made.
    CompileWindow* compileWindow() const { return m_compileWindow; }
    ServerWindow* serverWindow() const { return m_serverWindow; }

private:
    std::optional<ServerFolder> currentFolder() const;
    CompilerInUse compilerFor(const std::optional<ServerFolder>& folder) const;
    bool useFolder(const QString& path);
    bool mayLeaveRunningServer(const QString& newRoot);
    void followFolderTarget(const ServerFolder& folder);
    bool offerToChooseCompiler(QWidget* parent, const QString& lookedFor);
    std::optional<QString> askIncludeDir(const QString& compiler);
    bool startCompile();
    std::optional<QString> scriptName(const std::optional<ServerFolder>& folder);
    bool outOfDate() const;
    void whenCompiled(const CompileResult& result);
    QString modeName() const;
    void startServer(const ServerFolder& folder);
    void showMessageAt(const QString& file, int line);
    void showStatus(const QString& text);
    CompileWindow* ensureCompileWindow();

    QMainWindow* m_window;
    ServerCommandsHost m_host;
    ConfigOffers m_configOffers;
    QString m_folderPath;
    ChosenCompiler m_compiler;
    QString m_scriptPath;     // the script last written for this project
    QByteArray m_writtenHash; // of its bytes as written
    QString m_writtenText;    // the form's script when it was written
    QString m_amxPath;        // where its compiler writes
    QString m_compiledText;   // the form's script at the last successful compile
    bool m_runAfterCompile = false;
    CompileWindow* m_compileWindow = nullptr;
    ServerWindow* m_serverWindow = nullptr;
    ServerMenuItems m_menu;
};

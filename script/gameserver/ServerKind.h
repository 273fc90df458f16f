#pragma once

#include "ScriptTarget.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <span>

struct KnownServerLine;

// How a server keeps its configuration: open.mp's JSON, SA-MP's "key value" lines.
enum class ConfigFormat
{
    Json,
    KeyValueLines
};

// Everything that differs between the server kinds, one row per kind. Code asks the row for
// what it needs and never compares the kind itself, so that a third kind is one more row.
struct ServerKind
{
    ScriptTarget target;
    QLatin1StringView name; // as menus and messages show it: "open.mp"
    // Stored values: they stay as they are once released, since other versions read them.
    QLatin1StringView projectValue; // in project files and --server: "openmp"
    QLatin1StringView settingValue; // in the settings: "open.mp"
    QLatin1StringView linuxProgram; // the server program under each system's name
    QLatin1StringView windowsProgram;
    QLatin1StringView editorFolder; // where its package puts the editor and pawncc
    QLatin1StringView configFile;   // in the server's folder
    // The file it reads when configFile is missing ("server.cfg" for open.mp); empty: none.
    QLatin1StringView fallbackConfigFile;
    ConfigFormat configFormat;
    QLatin1StringView modeKey;     // "pawn.main_scripts" (a path in JSON), "gamemode0"
    QLatin1StringView passwordKey; // "rcon.password", "rcon_password"
    QLatin1StringView portKey;     // "network.port", "port"
    QLatin1StringView logFile;     // the log it writes in its folder
    QLatin1StringView mainInclude; // the include file a script of this kind starts with
    std::span<const QLatin1StringView> compilerFlags; // besides -i and -o
    QLatin1StringView joinScheme;  // the game client's address scheme: "omp", "samp"
    QLatin1StringView stopCommand; // typed into its console to end it; empty: none
    // Whether it reads console commands from standard input as UTF-16 on Windows.
    bool consoleIsUtf16OnWindows;
    // Whether its exit status tells a failure (open.mp ends with 0 on nearly every failure,
    // so only its output does).
    bool exitStatusMeansSuccess;
    std::span<const KnownServerLine> knownLines; // its well-known output lines
};

// The default port of both servers.
constexpr int kDefaultServerPort = 7777;

// The row of `target`.
const ServerKind& serverKind(ScriptTarget target);

// Every row, in the order folders are recognised (the newer server first).
std::span<const ServerKind> serverKinds();

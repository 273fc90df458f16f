/*
 * Describes each supported game server as one constant row of kKinds, so the rest of the program
 * reads programs, config keys, compiler flags and recognised output lines from a row instead of
 * testing the kind. A row holds spans over the flag arrays and known-line arrays of this file;
 * these are constexpr at namespace scope, so they live as long as the program. serverKind picks a
 * row by target and serverKinds yields all rows in table order. matchServerLine in
 * ServerMessages.cpp walks a row's knownLines in order and stops at the first row whose text, and
 * pattern if it has one, fits the line.
 */
#include "gameserver/ServerKind.h"

#include "gameserver/ServerMessages.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// open.mp's flags are those its editor passes (no backslash escapes, tabs of four); both
// require semicolons and parentheses as the includes expect, and keep full debug
// information so that run-time errors name lines.
constexpr QLatin1StringView kOpenMpFlags[] = {"-;+"_L1, "-(+"_L1, "-\\"_L1,
                                              "-Z-"_L1, "-d3"_L1, "-t4"_L1};
// SA-MP gets only the three flags it shares with kOpenMpFlags; -\, -Z- and -t4 are passed for
// open.mp alone.
constexpr QLatin1StringView kSampFlags[] = {"-;+"_L1, "-(+"_L1, "-d3"_L1};

// The mode's hint, the same for both servers.
constexpr const char* kModeMissing = QT_TRANSLATE_NOOP(
    "ServerMessages", "The mode's .amx is not in gamemodes/: compile the script there "
                      "(Сервер \u2192 Компилировать) and make it the server's mode.");

// Shared by the port-in-use rows of both tables. QT_TRANSLATE_NOOP only marks the text for
// extraction, so the constant stays the untranslated source. serverLineHint translates it when
// shown, under the same "ServerMessages" context, so the two contexts must stay equal or no
// translation is found. Both rows capture the group "port". For open.mp, "Unable to start legacy
// network on port 7777" gives 7777. The loose SA-MP pattern needs a failure word and a start word
// anywhere in the line, so "Unable to start server on port 7777" gives 7777, and the same line
// without a number still matches, with port 0.
constexpr const char* kPortInUse = QT_TRANSLATE_NOOP(
    "ServerMessages", "Another program, perhaps a server started earlier, uses this port: stop "
                      "it, or give this server another port in its configuration.");

// open.mp's lines, from its own source. The first row a line matches counts.
constexpr KnownServerLine kOpenMpLines[] = {
    {"omp-config-broken"_L1, "Error while parsing config file"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "config.json is broken, so the server runs with every setting at its "
                       "default: correct the place the message names (or restore "
                       "config.json.bak)."),
     ServerLineTone::Problem, ServerLineAction::None},
    {"omp-listening"_L1, "Legacy Network started on"_L1, R"(started on (?:port |\S*:)(?<port>\d+))",
     nullptr, ServerLineTone::Listening, ServerLineAction::None},
    {"omp-port-in-use"_L1, "Unable to start legacy network on"_L1,
     R"(network on (?:port |\S*:)(?<port>\d+))", kPortInUse, ServerLineTone::Problem,
     ServerLineAction::None},
    {"omp-mode-missing"_L1, "Could not find:"_L1, nullptr, kModeMissing, ServerLineTone::Problem,
     ServerLineAction::UseScriptAsMode},
    {"omp-native-missing"_L1, "Function not registered:"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "The script calls a function nothing provides: put the plugin or "
                       "component its include belongs to into plugins/ or components/."),
     ServerLineTone::Problem, ServerLineAction::None},
    {"omp-component-in-plugins"_L1, "This file is an open.mp component"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "An open.mp component is in plugins/: move the file to components/."),
     ServerLineTone::Problem, ServerLineAction::None},
    {"omp-plugin-in-components"_L1, "it is a SA-MP plugin, put it in plugins/"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "A SA-MP plugin is in components/: move the file to plugins/."),
     ServerLineTone::Problem, ServerLineAction::None},
    {"omp-not-a-plugin"_L1, "This file is not a SA-MP plugin"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "A file the server was told to load as a plugin is none: remove it from "
                       "the plugins of the configuration, or put the right file in its place."),
     ServerLineTone::Problem, ServerLineAction::None},
    {"omp-plugin-skipped"_L1, "Skipping legacy plugin"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "A plugin was not loaded (the reason follows its name): get its build "
                       "for this system, or remove it from the configuration."),
     ServerLineTone::Problem, ServerLineAction::None},
    {"omp-announce-failed"_L1, "Couldn't announce legacy network to open.mp list"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "Nothing to worry about: the server runs, it is only missing from the "
                       "public open.mp list. You can join it all the same."),
     ServerLineTone::Harmless, ServerLineAction::None},
    {"omp-out-of-memory"_L1, "Unable to find enough memory for your data"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "The script needs more memory than it reserves: add the line "
                       "\"#pragma dynamic 16384\" at its top (or a larger number) and compile "
                       "again."),
     ServerLineTone::Problem, ServerLineAction::None},
    {"omp-default-password"_L1, "password must be changed from the default"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "The server refuses to start with the default rcon password: set a "
                       "password of your own."),
     ServerLineTone::Problem, ServerLineAction::SetRconPassword},
};

// SA-MP 0.3.7's lines: only these are confirmed, and its words for a port already in use
// are not published, so that row is loose: a line that names the port and fails to start.
constexpr KnownServerLine kSampLines[] = {
    {"samp-no-mode"_L1, "I couldn't load any gamemode scripts"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "No mode was loaded: compile the script into gamemodes/ "
                       "(Сервер \u2192 Компилировать) and make it the server's mode."),
     ServerLineTone::Problem, ServerLineAction::UseScriptAsMode},
    {"samp-listening"_L1, "Started server on"_L1,
     R"(^Started server on (?:.*?port:?\s*|\S*:)(?<port>\d+))", nullptr, ServerLineTone::Listening,
     ServerLineAction::None},
    {"samp-port-in-use"_L1, "port"_L1,
     R"(^(?=.*\b(?:fail\w*|unable|could\s*n[o']?t|can\s*not|can't|error)\b))"
     R"((?=.*\b(?:start\w*|bind\w*|listen\w*|open\w*|in use)\b))"
     R"(.*?\bport\b(?:\D{0,3}(?<port>\d+))?)",
     kPortInUse, ServerLineTone::Problem, ServerLineAction::None},
    {"samp-plugin-failed"_L1, "Failed ("_L1, R"(^Failed \()",
     QT_TRANSLATE_NOOP("ServerMessages",
                       "The plugin named on the line before did not load (the reason is in "
                       "brackets): get its build for this system, or remove it from the "
                       "plugins line of server.cfg."),
     ServerLineTone::Problem, ServerLineAction::None},
    {"samp-default-password"_L1, "password must be changed from the default"_L1, nullptr,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "The server refuses to start while rcon_password is \"changeme\": set a "
                       "password of your own."),
     ServerLineTone::Problem, ServerLineAction::SetRconPassword},
};

// One row per kind, open.mp first: serverKind falls back to this first row, and serverKinds
// returns the rows in this order. The SA-MP row leaves fallbackConfigFile and stopCommand empty,
// meaning no second config file and no console command that ends it. Its exit status counts, while
// open.mp's does not, so an open.mp failure shows only through Problem rows of its known lines.
// Key form follows configFormat: open.mp's dotted keys are paths into config.json, SA-MP's are the
// first word of a server.cfg line.
constexpr ServerKind kKinds[] = {
    {
        .target = ScriptTarget::OpenMp,
        .name = "open.mp"_L1,
        .projectValue = "openmp"_L1,
        .settingValue = "open.mp"_L1,
        .linuxProgram = "omp-server"_L1,
        .windowsProgram = "omp-server.exe"_L1,
        .editorFolder = "qawno"_L1,
        .configFile = "config.json"_L1,
        .fallbackConfigFile = "server.cfg"_L1,
        .configFormat = ConfigFormat::Json,
        .modeKey = "pawn.main_scripts"_L1,
        .passwordKey = "rcon.password"_L1,
        .portKey = "network.port"_L1,
        .logFile = "log.txt"_L1,
        .mainInclude = "open.mp.inc"_L1,
        .compilerFlags = kOpenMpFlags,
        .joinScheme = "omp"_L1,
        .stopCommand = "exit"_L1,
        .consoleIsUtf16OnWindows = true,
        .exitStatusMeansSuccess = false,
        .knownLines = kOpenMpLines,
    },
    {
        .target = ScriptTarget::Samp037,
        .name = "SA-MP 0.3.7"_L1,
        .projectValue = "samp"_L1,
        .settingValue = "samp-0.3.7"_L1,
        .linuxProgram = "samp03svr"_L1,
        .windowsProgram = "samp-server.exe"_L1,
        .editorFolder = "pawno"_L1,
        .configFile = "server.cfg"_L1,
        .fallbackConfigFile = {},
        .configFormat = ConfigFormat::KeyValueLines,
        .modeKey = "gamemode0"_L1,
        .passwordKey = "rcon_password"_L1,
        .portKey = "port"_L1,
        .logFile = "server_log.txt"_L1,
        .mainInclude = "a_samp.inc"_L1,
        .compilerFlags = kSampFlags,
        .joinScheme = "samp"_L1,
        .stopCommand = {},
        .consoleIsUtf16OnWindows = false,
        .exitStatusMeansSuccess = true,
        .knownLines = kSampLines,
    },
};

} // namespace

// Scans the rows in order; a target no row names gets the first row, open.mp, so a valid reference
// always comes back and the call never fails.
const ServerKind& serverKind(ScriptTarget target)
{
    for (const ServerKind& kind : kKinds) {
        if (kind.target == target)
            return kind;
    }
    // Reached only for a target missing from kKinds; the reference is to static storage, so
    // callers may keep it.
    return kKinds[0];
}

// The span views kKinds itself, which is static, so it may be kept; its order is the table's,
// open.mp before SA-MP.
std::span<const ServerKind> serverKinds()
{
    return kKinds;
}

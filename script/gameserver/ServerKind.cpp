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
constexpr QLatin1StringView kSampFlags[] = {"-;+"_L1, "-(+"_L1, "-d3"_L1};

constexpr KnownServerLine kOpenMpLines[] = {
    {"Could not find:"_L1,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "The mode's .amx is not in gamemodes/: compile the script there "
                       "(Сервер \u2192 Компилировать), or correct the mode's name in the "
                       "configuration."),
     ServerLineTone::Problem, ServerLineAction::UseScriptAsMode},
    {"password must be changed from the default"_L1,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "The server refuses to start with the default rcon password: set a "
                       "password of your own."),
     ServerLineTone::Problem, ServerLineAction::SetRconPassword},
};

constexpr KnownServerLine kSampLines[] = {
    {"I couldn't load any gamemode scripts"_L1,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "No mode was loaded: compile the script and let Vantrelo make it the "
                       "server's mode (Сервер \u2192 Компилировать)."),
     ServerLineTone::Problem, ServerLineAction::UseScriptAsMode},
    {"Could not find:"_L1,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "The mode's .amx is not in gamemodes/: compile the script there "
                       "(Сервер \u2192 Компилировать), or correct the mode's name in the "
                       "configuration."),
     ServerLineTone::Problem, ServerLineAction::UseScriptAsMode},
    {"password must be changed from the default"_L1,
     QT_TRANSLATE_NOOP("ServerMessages",
                       "Change the line \"rcon_password changeme\" in server.cfg to a password "
                       "of your own."),
     ServerLineTone::Problem, ServerLineAction::SetRconPassword},
};

constexpr ServerKind kKinds[] = {
    {ScriptTarget::OpenMp,
     "open.mp"_L1,
     "openmp"_L1,
     "open.mp"_L1,
     "omp-server"_L1,
     "omp-server.exe"_L1,
     "qawno"_L1,
     "config.json"_L1,
     "server.cfg"_L1,
     ConfigFormat::Json,
     "pawn.main_scripts"_L1,
     "rcon.password"_L1,
     "network.port"_L1,
     "log.txt"_L1,
     "open.mp.inc"_L1,
     kOpenMpFlags,
     "omp"_L1,
     "exit"_L1,
     true,
     kOpenMpLines},
    {ScriptTarget::Samp037,
     "SA-MP 0.3.7"_L1,
     "samp"_L1,
     "samp-0.3.7"_L1,
     "samp03svr"_L1,
     "samp-server.exe"_L1,
     "pawno"_L1,
     "server.cfg"_L1,
     {},
     ConfigFormat::KeyValueLines,
     "gamemode0"_L1,
     "rcon_password"_L1,
     "port"_L1,
     "server_log.txt"_L1,
     "a_samp.inc"_L1,
     kSampFlags,
     "samp"_L1,
     {},
     false,
     kSampLines},
};

} // namespace

const ServerKind& serverKind(ScriptTarget target)
{
    for (const ServerKind& kind : kKinds) {
        if (kind.target == target)
            return kind;
    }
    return kKinds[0];
}

std::span<const ServerKind> serverKinds()
{
    return kKinds;
}

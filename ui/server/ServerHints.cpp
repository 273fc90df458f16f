/*
 * Finds, in a server's printed output, the known failure text that starts earliest and returns its
 * hint, translated at call time in the "ServerHints" context; each entry is searched for
 * case-insensitively.
 */
#include "server/ServerHints.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

struct KnownMessage
{
    QLatin1StringView seen;
    const char* hint;
};

// What the servers print, and what to do about it.
constexpr KnownMessage kKnownMessages[] = {
    {"I couldn't load any gamemode scripts"_L1,
     QT_TRANSLATE_NOOP("ServerHints",
                       "No mode was loaded: compile the script and let Vantrelo make it the "
                       "server's mode (Сервер \u2192 Компилировать).")},
    {"Could not find:"_L1,
     QT_TRANSLATE_NOOP("ServerHints",
                       "The mode's .amx is not in gamemodes/: compile the script there "
                       "(Сервер \u2192 Компилировать), or correct the mode's name in the "
                       "configuration.")},
    {"password must be changed from the default"_L1,
     QT_TRANSLATE_NOOP("ServerHints",
                       "Change the line \"rcon_password changeme\" in server.cfg to a password "
                       "of your own.")},
};

} // namespace

QString serverHint(const QString& output)
{
    // -1 means no match yet; with matches at 120 and 40 the one at 40 wins, whatever the table
    // order, and a tie keeps the earlier entry because `at < first` is strict.
    qsizetype first = -1;
    const char* hint = nullptr;
    for (const KnownMessage& known : kKnownMessages) {
        const qsizetype at = output.indexOf(known.seen, 0, Qt::CaseInsensitive);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            hint = known.hint;
        }
    }
    // No match gives an empty string.
    return hint ? QCoreApplication::translate("ServerHints", hint) : QString();
}

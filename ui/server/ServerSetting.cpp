/*
 * Reads and writes, through a default-constructed QSettings, the chosen server kind, the server
 * folder and the compiler with its include folder; the server kind is stored as a fixed text that
 * the table maps to and from ScriptTarget.
 */
#include "server/ServerSetting.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

struct StoredServer
{
    ScriptTarget target;
    QLatin1StringView value;
};

// The stored values stay as they are once released: a program of another version reads them.
constexpr StoredServer kStoredServers[] = {
    {ScriptTarget::Samp037, "samp-0.3.7"_L1},
    {ScriptTarget::OpenMp, "open.mp"_L1},
};

const QString kKey = u"server"_s;
const QString kFolderKey = u"serverFolder"_s;
const QString kCompilerKey = u"compiler"_s;
const QString kIncludeKey = u"compilerInclude"_s;

} // namespace

ScriptTarget rememberedServer()
{
    // An absent or unknown stored text falls back to Samp037.
    const QString stored = QSettings().value(kKey).toString();
    for (const StoredServer& server : kStoredServers) {
        if (stored == server.value)
            return server.target;
    }
    return ScriptTarget::Samp037;
}

void rememberServer(ScriptTarget target)
{
    // A target missing from the table writes nothing and leaves the stored value as it was.
    for (const StoredServer& server : kStoredServers) {
        if (server.target == target)
            QSettings().setValue(kKey, QString(server.value));
    }
}

QString rememberedServerFolder()
{
    return QSettings().value(kFolderKey).toString();
}

void rememberServerFolder(const QString& folder)
{
    QSettings().setValue(kFolderKey, folder);
}

ChosenCompiler rememberedCompiler()
{
    // A missing key reads as an empty string, so with nothing remembered both the compiler and the
    // include folder come back empty.
    QSettings settings;
    return {settings.value(kCompilerKey).toString(), settings.value(kIncludeKey).toString()};
}

void rememberCompiler(const ChosenCompiler& chosen)
{
    QSettings settings;
    settings.setValue(kCompilerKey, chosen.compiler);
    settings.setValue(kIncludeKey, chosen.includeDir);
}

#include "ServerSetting.h"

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

} // namespace

ScriptTarget rememberedServer()
{
    const QString stored = QSettings().value(kKey).toString();
    for (const StoredServer& server : kStoredServers) {
        if (stored == server.value)
            return server.target;
    }
    return ScriptTarget::Samp037;
}

void rememberServer(ScriptTarget target)
{
    for (const StoredServer& server : kStoredServers) {
        if (server.target == target)
            QSettings().setValue(kKey, QString(server.value));
    }
}

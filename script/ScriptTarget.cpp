#include "ScriptTarget.h"

#include "gameserver/ServerKind.h"

using namespace Qt::StringLiterals;

const TargetLines& targetLines(ScriptTarget target)
{
    static const TargetLines kSamp037 = {
        u"#include <a_samp>"_s,         u"    ShowPlayerMarkers(0);"_s,
        u"    ShowPlayerMarkers(1);"_s, u"    ShowNameTags(0);"_s,
        u"    ShowNameTags(1);"_s,      u"public OnPlayerDeath(playerid, killerid, reason)"_s,
    };
    // The parameter names of the heading must be those of open.mp's forward declaration.
    static const TargetLines kOpenMp = {
        u"#include <open.mp>"_s,
        u"    ShowPlayerMarkers(PLAYER_MARKERS_MODE_OFF);"_s,
        u"    ShowPlayerMarkers(PLAYER_MARKERS_MODE_GLOBAL);"_s,
        u"    ShowNameTags(false);"_s,
        u"    ShowNameTags(true);"_s,
        u"public OnPlayerDeath(playerid, killerid, WEAPON:reason)"_s,
    };
    switch (target) {
    case ScriptTarget::OpenMp:
        return kOpenMp;
    case ScriptTarget::Samp037:
        break;
    }
    return kSamp037;
}

QString scriptTargetName(ScriptTarget target)
{
    return serverKind(target).name;
}

#include "KillRewards.h"

using namespace Qt::StringLiterals;

void appendKillRewards(ScriptSink& out, const ScriptInput& input, const QString& indent)
{
    if (input.Kill_Money_Check)
        out << indent + u"GivePlayerMoney(killerid, "_s + input.Kill_Money + u");"_s;
    if (input.Kill_Score_Check) {
        out << indent + u"SetPlayerScore(killerid, GetPlayerScore(killerid) + "_s +
                   input.Kill_Score + u");"_s;
    }
}

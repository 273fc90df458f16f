#include "TeamSections.h"

#include "ColorLiteral.h"
#include "KillRewards.h"
#include "PawnString.h"
#include "spawnline/OpenMpSpawnLines.h"

using namespace Qt::StringLiterals;

// Every function here writes teams 1..Team_Count; the script writer calls them only when
// SpawnData::teamsComplete() holds, so each team has its name, class lines and colour.
namespace TeamSections {

void appendDefinitions(ScriptSink& out, const SpawnData& spawn)
{
    for (qint32 n = 1; n <= spawn.Team_Count; ++n)
        out << u"#define TEAM_%1 %1"_s.arg(n);
    out << QString();
    out << u"new gTeam[MAX_PLAYERS];"_s;
}

void appendClassLines(ScriptSink& out, const SpawnData& spawn, ScriptTarget target)
{
    for (qint32 team = 0; team < spawn.Team_Count; ++team) {
        for (const QString& line : spawn.Team_Spawns.at(team))
            out << u"    "_s + spawnline::spawnLineFor(target, line);
    }
}

// Class ids count on across teams in the order appendClassLines writes the lines, so the
// class a player picks names the team it was written for.
void appendClassChoice(ScriptSink& out, const SpawnData& spawn)
{
    qsizetype firstFreeId = 0;
    for (qint32 team = 0; team < spawn.Team_Count; ++team) {
        const qsizetype classCount = spawn.Team_Spawns.at(team).size();
        QStringList ids;
        for (qsizetype id = firstFreeId; id < firstFreeId + classCount; ++id)
            ids << u"classid == "_s + QString::number(id);
        firstFreeId += classCount;

        const QString keyword = team == 0 ? u"if("_s : u"else if("_s;
        out << u"    "_s + keyword + ids.join(u" || "_s) + u"){"_s;
        out << u"      gTeam[playerid] = TEAM_%1;"_s.arg(team + 1);
        out << u"      GameTextForPlayer(playerid, \""_s +
                   pawnStringLiteralBody(spawn.Team_Names.at(team)) + u"\", 1000, 3);}"_s;
    }
}

void appendColours(ScriptSink& out, const SpawnData& spawn)
{
    for (qint32 team = 0; team < spawn.Team_Count; ++team) {
        const QString keyword = team == 0 ? u"if"_s : u"else if"_s;
        out << u"    %1(gTeam[playerid] == TEAM_%2)"_s.arg(keyword).arg(team + 1);
        out << u"       SetPlayerColor(playerid, "_s + TColorToHex(spawn.Team_Colors.at(team)) +
                   u");"_s;
    }
}

// In place of the deathmatch rewards: a kill of another team earns them, a kill within the
// killer's own team costs the killer money and score instead.
void appendKill(ScriptSink& out, const ScriptInput& input)
{
    out << u"    if(killerid != INVALID_PLAYER_ID){"_s;
    out << u"       if(gTeam[killerid] != gTeam[playerid]){"_s;
    appendKillRewards(out, input, u"       "_s);
    out << u"       }else{"_s;
    if (input.TKill_Money_Check)
        out << u"         GivePlayerMoney(killerid, -"_s + input.TKill_Money + u");"_s;
    if (input.TKill_Score_Check) {
        out << u"         SetPlayerScore(killerid, GetPlayerScore(killerid) - "_s +
                   input.TKill_Score + u");"_s;
    }
    out << u"       }"_s;
    out << u"    }"_s;
}

} // namespace TeamSections

#include "ScriptWriter.h"

#include "CodePage.h"
#include "ColorLiteral.h"
#include "KillRewards.h"
#include "PawnString.h"
#include "ScriptTarget.h"
#include "spawnline/OpenMpSpawnLines.h"
#include "TeamSections.h"
#include "TypedFields.h"
#include "Version.h"

using namespace Qt::StringLiterals;

namespace {

const QString kRule = u"//"_s + QString(78, u'-');

// The name in the header comment, upper-cased character by character so that Cyrillic
// becomes capitals too and the length never changes. A letter whose capital the code page
// cannot hold (the micro sign's is Greek) stays as typed, as the code page's own
// upper-casing leaves it, rather than making the name unwritable. A control character
// (a pasted tab or line break) becomes a blank: the comment must stay on its line.
QString upperCased(const QString& name)
{
    QString upper = name;
    for (QChar& c : upper) {
        if (c.unicode() < 0x20) {
            c = u' ';
            continue;
        }
        const QChar capital = c.toUpper();
        if (capital != c && scriptCodePageHolds(QStringView(&capital, 1)))
            c = capital;
    }
    return upper;
}

bool isTeamMatch(const ScriptInput& input)
{
    return input.mode == GameMode::TeamMatch;
}

// The first `count` lines of `list`, each after four blanks, as `written` gives it.
template <typename Written>
void appendIndented(ScriptSink& out, const QStringList& list, qint32 count, Written written)
{
    // By index: a copy of the written part would cost memory for each of a large list's lines.
    for (qsizetype i = 0, n = writtenLineCount(list, count); i < n; ++i)
        out << u"    "_s + written(list.at(i));
}

// What every part of the script is written from.
struct Context
{
    const ScriptInput& in;
    const SpawnData& spawn;
    const TargetLines& targetLines;
    bool teams; // the team-match sections are written
};

// One callback: a blank line that parts it from what stands above, its heading, and the
// lines of `body` between the braces, closed by "return 1;".
template <typename Body> void appendCallback(ScriptSink& out, const QString& heading, Body&& body)
{
    out << QString();
    out << heading;
    out << u"{"_s;
    body();
    out << u"    return 1;"_s;
    out << u"}"_s;
}

void appendHeader(ScriptSink& out, const Context& c)
{
    out << kRule;
    for (const TypedField& field : typedFields()) {
        if (field.headerCapitals)
            out << u"// "_s + upperCased(c.in.*field.text);
    }
    out << u"//"_s;
    out << u"// This gamemode is created by "_s + appTitle();
    out << kRule;
    out << c.targetLines.include;
    out << QString();
    if (c.teams)
        TeamSections::appendDefinitions(out, c.spawn);
}

void appendMain(ScriptSink& out, const Context& c)
{
    out << QString();
    out << u"main()"_s;
    out << u"{"_s;
    out << u"    print(\"Loaded "_s + pawnStringLiteralBody(c.in.NomeGM) + u"\\n\");"_s;
    out << u"}"_s;
}

void appendOnGameModeInit(ScriptSink& out, const Context& c)
{
    // A stored spawn line as the target's script holds it.
    const auto spawnLine = [&](const QString& line) {
        return spawnline::spawnLineFor(c.in.target, line);
    };
    appendCallback(out, u"public OnGameModeInit()"_s, [&] {
        out << u"    SetGameModeText(\""_s + pawnStringLiteralBody(c.in.NomeGM) + u"\");"_s;
        out << (c.in.Show_Radar ? c.targetLines.markersShown : c.targetLines.markersHidden);
        out << (c.in.Show_Name ? c.targetLines.nameTagsShown : c.targetLines.nameTagsHidden);
        if (c.in.mode == GameMode::Deathmatch) {
            appendIndented(out, c.spawn.Classi_List, c.spawn.Classi_Count, spawnLine);
        }
        if (c.teams)
            TeamSections::appendClassLines(out, c.spawn, c.in.target);
        appendIndented(out, c.spawn.Veicoli_List, c.spawn.Veicoli_Count, spawnLine);
        appendIndented(out, c.spawn.Armi_List, c.spawn.Armi_Count, spawnLine);
    });
}

void appendOnPlayerConnect(ScriptSink& out, const Context& c)
{
    const ScriptInput& in = c.in;
    appendCallback(out, u"public OnPlayerConnect(playerid)"_s, [&] {
        if (in.FC_Chat_Check) {
            out << u"    SendClientMessage(playerid, "_s + TColorToHex(in.chatColor) + u", \""_s +
                       pawnStringLiteralBody(in.FC_Chat) + u"\");"_s;
        }
        if (in.FC_Screen_Check) {
            out << u"    GameTextForPlayer(playerid, \""_s + pawnStringLiteralBody(in.FC_Screen) +
                       u"\", "_s + in.FC_Screen_Time + u"000, 3);"_s;
        }
        if (in.FC_Money_Check)
            out << u"    GivePlayerMoney(playerid, "_s + in.FC_Money + u");"_s;
        out << u"//Other stuff"_s;
    });
}

void appendOnPlayerRequestClass(ScriptSink& out, const Context& c)
{
    const ScriptInput& in = c.in;
    appendCallback(out, u"public OnPlayerRequestClass(playerid, classid)"_s, [&] {
        out << u"    SetPlayerCameraPos(playerid, %1, %2, %3);"_s.arg(in.Camera_X, in.Camera_Y,
                                                                      in.Camera_Z);
        out << u"    SetPlayerPos(playerid, %1, %2, %3);"_s.arg(in.Player_X, in.Player_Y,
                                                                in.Player_Z);
        out << u"    SetPlayerFacingAngle(playerid, "_s + in.Player_R + u");"_s;
        out << u"    SetPlayerCameraLookAt(playerid, %1, %2, %3);"_s.arg(in.Player_X, in.Player_Y,
                                                                         in.Player_Z);
        if (in.Interior_ID_Check)
            out << u"    SetPlayerInterior(playerid, "_s + in.Interior_ID + u");"_s;
        if (c.teams)
            TeamSections::appendClassChoice(out, c.spawn);
    });
}

void appendOnPlayerSpawn(ScriptSink& out, const Context& c)
{
    appendCallback(out, u"public OnPlayerSpawn(playerid)"_s, [&] {
        out << u"    SetPlayerInterior(playerid,0);"_s;
        if (c.teams)
            TeamSections::appendColours(out, c.spawn);
    });
}

void appendOnPlayerDeath(ScriptSink& out, const Context& c)
{
    appendCallback(out, c.targetLines.deathHeading, [&] {
        if (c.teams)
            TeamSections::appendKill(out, c.in);
        else
            appendKillRewards(out, c.in, u"    "_s);
        out << u"    SendDeathMessage(killerid, playerid, reason);"_s;
    });
}

} // namespace

void writeScript(const ScriptInput& input, const SpawnData& spawn, ScriptSink& out)
{
    const Context c{input, spawn, targetLines(input.target),
                    isTeamMatch(input) && spawn.teamsComplete()};
    appendHeader(out, c);
    appendMain(out, c);
    appendOnGameModeInit(out, c);
    appendOnPlayerConnect(out, c);
    appendOnPlayerRequestClass(out, c);
    appendOnPlayerSpawn(out, c);
    appendOnPlayerDeath(out, c);
}

QStringList buildScript(const ScriptInput& input, const SpawnData& spawn)
{
    ScriptLineList list;
    writeScript(input, spawn, list);
    return list.lines;
}

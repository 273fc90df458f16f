/*
 * Builds the inputs and spawn data that the script tests start from. A test takes one of these,
 * then sets only the fields its case is about. `teamMatch` takes its input by value and returns
 * the changed copy, so calls can be nested, as in `teamMatch(positioned(name))`.
 */
#include "Inputs.h"

using namespace Qt::StringLiterals;

ScriptInput positioned(const QString& name, const QStringList& camera, const QStringList& player)
{
    ScriptInput in;
    in.NomeGM = name;
    // `camera` must hold at least three entries and `player` at least four. Each one is read by
    // its index, in the order X, Y, Z (and then R for the player).
    in.Camera_X = camera.at(0);
    in.Camera_Y = camera.at(1);
    in.Camera_Z = camera.at(2);
    in.Player_X = player.at(0);
    in.Player_Y = player.at(1);
    in.Player_Z = player.at(2);
    in.Player_R = player.at(3);
    return in;
}

ScriptInput positioned(const QString& name)
{
    return positioned(name, {u"1.0"_s, u"2.0"_s, u"3.0"_s},
                      {u"4.0"_s, u"5.0"_s, u"6.0"_s, u"7.0"_s});
}

ScriptInput teamMatch(ScriptInput in)
{
    in.mode = GameMode::TeamMatch;
    return in;
}

SpawnData withClasses(const QStringList& lines)
{
    SpawnData spawn;
    spawn.Classi_List = lines;
    // The count is set to the number of lines, so that every line given is written.
    spawn.Classi_Count = qint32(lines.size());
    return spawn;
}

SpawnData withTeams(const QStringList& names, const QList<QStringList>& spawns,
                    const QList<quint32>& colors)
{
    SpawnData spawn;
    // The team count follows `names`, while `spawns` and `colors` are stored as they are given.
    // The three lists are meant to be the same length.
    spawn.Team_Count = qint32(names.size());
    spawn.Team_Names = names;
    spawn.Team_Spawns = spawns;
    spawn.Team_Colors = colors;
    return spawn;
}

/*
 * Builds a fixed set of whole projects, each with its own name, for tests that go over all of
 * them. Each project starts from `placed()`, which gives it the same name and coordinates as the
 * others. It then sets its own fields and spawn lists, with every list count set to match its
 * list. `teamsLeftOver` is built from `teamMatch(3, …)` and then lowers its counts, so the stored
 * teams outnumber the counted ones.
 */
#include "SampleProjects.h"

#include "Inputs.h"

using namespace Qt::StringLiterals;

namespace {

// This class line is used by the deathmatch samples. The second deathmatch class line differs from
// it in every number.
const QString kClass =
    u"AddPlayerClass(0, 1958.33, 1343.12, 15.36, 269.15, 24, 300, 0, 0, 0, 0);"_s;

// Where every sample places the camera and the player.
ScriptInput placed(const QString& name)
{
    return positioned(name, {u"1958.33"_s, u"-1343.12"_s, u"15.36"_s},
                      {u"1958.33"_s, u"-1338.12"_s, u"15.36"_s, u"180.0"_s});
}

Project everyField()
{
    Project p;
    ScriptInput& in = p.input;
    in = placed(u"Пустыня \"DM\" \\ 2"_s);
    in.Show_Name = true;
    in.Show_Radar = true;
    in.FC_Chat_Check = true;
    in.FC_Chat = u"  Welcome, {name}!"_s;
    // The low three bytes of the chat colour are 0x56, 0x34 and 0x12, all different, so two
    // components swapped by mistake would show up.
    in.chatColor = 0x00563412u;
    in.FC_Screen_Check = true;
    in.FC_Screen = u"~w~Desert ~r~DM"_s;
    in.FC_Screen_Time = u"5"_s;
    in.FC_Money_Check = true;
    in.FC_Money = u"5000"_s;
    in.Interior_ID_Check = true;
    in.Interior_ID = u"3"_s;
    in.Kill_Money_Check = true;
    in.Kill_Money = u"1000"_s;
    in.Kill_Score_Check = true;
    in.Kill_Score = u"1"_s;
    // Kept while the mode is deathmatch, which writes none of them.
    in.TKill_Money_Check = true;
    in.TKill_Money = u"200"_s;
    in.TKill_Score_Check = true;
    in.TKill_Score = u"2"_s;
    // A team count is stored even though the mode is deathmatch, so that a value unused by the
    // mode is still carried along.
    p.N_Team = 4;
    p.spawn.Classi_List = {kClass, u"AddPlayerClass(105, 1.0, 2.0, 3.0, 4.0, 0, 0, 0, 0, 0, 0);"_s};
    p.spawn.Classi_Count = 2;
    p.spawn.Veicoli_List = {u"AddStaticVehicle(411, 2491.0, -1666.0, 13.1, 90.0, 1, 1);"_s,
                            u"AddStaticVehicleEx(560, 2480.1, -1655.0, 13.2, 180.0, 0, 0, 120);"_s};
    p.spawn.Veicoli_Count = 2;
    p.spawn.Armi_List = {u"AddStaticPickup(1242, 2, 2490.0, -1670.0, 13.3);"_s};
    p.spawn.Armi_Count = 1;
    // The server folder holds non-ASCII letters and a space.
    p.serverFolder = u"/home/игрок/my server/omp"_s;
    return p;
}

Project uncheckedFieldsKeepTheirText()
{
    Project p;
    ScriptInput& in = p.input;
    in = placed(u"Arena"_s);
    in.target = ScriptTarget::OpenMp;
    // None of these fields is checked, but each one holds text. This tests the rule that an
    // unchecked field keeps what it holds.
    in.FC_Chat = u"not sent"_s;
    in.FC_Screen = u"not shown"_s;
    in.FC_Screen_Time = u"9"_s;
    in.FC_Money = u"123"_s;
    in.Interior_ID = u"7"_s;
    in.Kill_Money = u"5"_s;
    in.Kill_Score = u"6"_s;
    in.chatColor = 0x000000FFu;
    p.spawn.Classi_List = {kClass};
    p.spawn.Classi_Count = 1;
    return p;
}

Project teamMatch(int teams, ScriptTarget target)
{
    Project p;
    ScriptInput& in = p.input;
    in = ::teamMatch(placed(u"Team War"_s));
    in.target = target;
    in.Kill_Money_Check = true;
    in.Kill_Money = u"500"_s;
    in.TKill_Money_Check = true;
    in.TKill_Money = u"200"_s;
    // The team-kill score is checked only for an even number of teams. So two and twelve teams
    // have it checked, and the three teams behind `teamsLeftOver` have it unchecked.
    in.TKill_Score_Check = teams % 2 == 0;
    in.TKill_Score = u"1"_s;
    p.N_Team = teams;
    p.spawn.Team_Count = teams;
    for (int i = 1; i <= teams; ++i) {
        p.spawn.Team_Names << u"Команда %1"_s.arg(i);
        // Team i gets the colour 0x010203·i + 0xF. For example, team 1 gets 0x010212, team 2 gets
        // 0x020415, and team 12 gets 0x0C1833.
        p.spawn.Team_Colors << quint32(0x010203u * quint32(i) + 0x00000Fu);
        QStringList lines;
        // Team i gets i class lines, with the first arguments 100 to 99+i. As a result, no two
        // teams have the same number of lines.
        for (int n = 0; n < i; ++n)
            lines << u"AddPlayerClass(%1, 1.0, 2.0, 3.0, 4.0, 0, 0, 0, 0, 0, 0);"_s.arg(100 + n);
        p.spawn.Team_Spawns << lines;
    }
    p.spawn.Veicoli_List = {u"AddStaticVehicle(567, 2502.2, -1677.6, 13.3, 0.0, 86, 86);"_s};
    p.spawn.Veicoli_Count = 1;
    return p;
}

// The editor last opened for two teams and closed by its box: three stored, two written.
Project teamsLeftOver()
{
    // Three teams are built, and then the counts are set to two. The third team's names, colour
    // and lines stay in the lists.
    Project p = teamMatch(3, ScriptTarget::Samp037);
    p.spawn.Team_Count = 2;
    p.N_Team = 2;
    // Team-kill money is turned off here. It is the one input field that differs from the two-team
    // sample.
    p.input.TKill_Money_Check = false;
    return p;
}

} // namespace

QList<SampleProject> sampleProjects()
{
    // Each entry pairs a readable case name with its project. The names are written as the case
    // labels of data-driven tests would show them.
    return {
        {u"deathmatch, every field"_s, everyField()},
        {u"open.mp, unchecked fields keep their text"_s, uncheckedFieldsKeepTheirText()},
        {u"team match, two teams"_s, teamMatch(2, ScriptTarget::Samp037)},
        {u"open.mp team match, twelve teams"_s, teamMatch(12, ScriptTarget::OpenMp)},
        {u"teams left over beyond the count"_s, teamsLeftOver()},
    };
}

#include "GoldenCases.h"

#include "Inputs.h"

using namespace Qt::StringLiterals;

namespace {

GoldenCase smallestDeathmatch()
{
    // Quotes and backslashes are escaped in the literals, kept in the header comment.
    const ScriptInput in =
        positioned(u"Quick \"DM\" C:\\arena"_s, {u"1958.3783"_s, u"1343.1572"_s, u"15.3746"_s},
                   {u"2040.5247"_s, u"1319.2799"_s, u"10.3779"_s, u"183.2439"_s});
    return {{}, {}, in, withClasses({kClassLine})};
}

GoldenCase deathmatchWithEveryOption()
{
    ScriptInput in = positioned(u"Бой за ёлку №1"_s, {u"1958.3783"_s, u"1343.1572"_s, u"15.3746"_s},
                                {u"-10.5"_s, u"-20.25"_s, u"3.0"_s, u"90"_s});
    in.Show_Radar = true;
    in.Show_Name = true;
    in.FC_Chat_Check = true;
    in.FC_Chat = u"Добро пожаловать на сервер!"_s;
    in.chatColor = 0x0080FF10;
    in.FC_Screen_Check = true;
    in.FC_Screen = u"~g~Welcome"_s;
    in.FC_Screen_Time = u"5"_s;
    in.FC_Money_Check = true;
    in.FC_Money = u"5000"_s;
    in.Interior_ID_Check = true;
    in.Interior_ID = u"3"_s;
    in.Kill_Money_Check = true;
    in.Kill_Money = u"500"_s;
    in.Kill_Score_Check = true;
    in.Kill_Score = u"1"_s;
    // Left checked from a team match: no effect in a deathmatch.
    in.TKill_Money_Check = true;
    in.TKill_Money = u"250"_s;
    in.TKill_Score_Check = true;
    in.TKill_Score = u"2"_s;

    SpawnData spawn = withClasses(
        {kClassLine,
         u"AddPlayerClass(280,2040.5247,1319.2799,10.3779,183.2439,24,300,0,0,0,0); // полиция"_s});
    spawn.Veicoli_List = {
        u"AddStaticVehicle(411,2040.5247,1319.2799,10.3779,183.2439,16,16);"_s,
        u"AddStaticVehicle(522,2036.3301,1330.1154,10.3779,90.0000,3,8); // NRG"_s};
    spawn.Veicoli_Count = 2;
    spawn.Armi_List = {u"AddStaticPickup(1242,2,2030.1000,1340.2000,10.8203);"_s,
                       u"AddStaticPickup(356,2,2031.5000,1342.0000,10.8203);"_s};
    spawn.Armi_Count = 2;
    // Teams stored from a team match are not written in a deathmatch.
    spawn.Team_Count = 1;
    spawn.Team_Names = {u"Red"_s};
    spawn.Team_Spawns = {{u"AddPlayerClass(1,0.0,0.0,3.0,0.0,0,0,0,0,0,0);"_s}};
    spawn.Team_Colors = {0xFF};
    return {{}, {}, in, spawn};
}

GoldenCase twoTeamsWithEveryKillBox()
{
    ScriptInput in =
        teamMatch(positioned(u"Team Wars"_s, {u"2495.0"_s, u"-1680.0"_s, u"20.0"_s},
                             {u"2495.3547"_s, u"-1688.2319"_s, u"13.6774"_s, u"351.1646"_s}));
    in.Show_Name = true;
    in.Kill_Money_Check = true;
    in.Kill_Money = u"1000"_s;
    in.Kill_Score_Check = true;
    in.Kill_Score = u"1"_s;
    in.TKill_Money_Check = true;
    in.TKill_Money = u"500"_s;
    in.TKill_Score_Check = true;
    in.TKill_Score = u"2"_s;

    SpawnData spawn =
        withTeams({u"Grove Street"_s, u"Ballas"_s},
                  {{u"AddPlayerClass(105,2495.3547,-1688.2319,13.6774,351.1646,0,0,0,0,0,0);"_s,
                    u"AddPlayerClass(106,2498.1113,-1684.8767,13.6774,351.1646,0,0,0,0,0,0);"_s},
                   {u"AddPlayerClass(102,1999.8781,-1114.4882,27.1250,180.0000,0,0,0,0,0,0);"_s}},
                  {0x0000FF00, 0x00800080});
    // Deathmatch classes are not written in a team match.
    spawn.Classi_List = {kClassLine};
    spawn.Classi_Count = 1;
    return {{}, {}, in, spawn};
}

GoldenCase quotedTextsWithBothKillBoxes()
{
    ScriptInput in = positioned(u"Clan \"LS\" DM"_s, {u"2495.0"_s, u"-1680.0"_s, u"20.0"_s},
                                {u"2495.3547"_s, u"-1688.2319"_s, u"13.6774"_s, u"351.1646"_s});
    in.FC_Chat_Check = true;
    in.FC_Chat = u"Say \"hi\" to C:\\samp\\ and \"=100%"_s;
    in.chatColor = 0x00FFFF;
    in.Kill_Money_Check = true;
    in.Kill_Money = u"2147483647"_s;
    in.Kill_Score_Check = true;
    in.Kill_Score = u"1"_s;
    return {{}, {}, in, withClasses({kClassLine})};
}

// A text ending in a backslash after a longer line with a comment opener: the compiler
// reads past a closing quote that follows an escaped backslash.
GoldenCase trailingBackslashAfterCommentOpener()
{
    ScriptInput in = positioned(u"Arena"_s, {u"2495.0"_s, u"-1680.0"_s, u"20.0"_s},
                                {u"2495.3547"_s, u"-1688.2319"_s, u"13.6774"_s, u"351.1646"_s});
    in.FC_Chat_Check = true;
    in.FC_Chat = u"Welcome to the arena! Read the rules with /rules, and /* never mind this"_s;
    in.chatColor = 0x00FFFF;
    in.FC_Screen_Check = true;
    in.FC_Screen = u"C:\\"_s;
    in.FC_Screen_Time = u"5"_s;
    return {{}, {}, in, withClasses({kClassLine})};
}

GoldenCase forOpenMp(GoldenCase golden)
{
    golden.input.target = ScriptTarget::OpenMp;
    return golden;
}

} // namespace

QList<GoldenCase> goldenCases()
{
    QList<GoldenCase> cases;
    const auto add = [&cases](const char* name, const QString& fixture, GoldenCase golden) {
        golden.name = name;
        golden.fixture = fixture;
        cases.append(std::move(golden));
    };
    add("smallest deathmatch", u"dm_smallest.pwn"_s, smallestDeathmatch());
    add("deathmatch with every option", u"dm_every_option.pwn"_s, deathmatchWithEveryOption());
    add("deathmatch, quoted texts, both kill boxes", u"dm_quoted_kill_rewards.pwn"_s,
        quotedTextsWithBothKillBoxes());
    add("deathmatch, text ending in a backslash", u"dm_trailing_backslash.pwn"_s,
        trailingBackslashAfterCommentOpener());
    add("two teams, every kill box", u"tm_two_teams.pwn"_s, twoTeamsWithEveryKillBox());
    add("open.mp: smallest deathmatch", u"omp_dm_smallest.pwn"_s, forOpenMp(smallestDeathmatch()));
    add("open.mp: deathmatch with every option", u"omp_dm_every_option.pwn"_s,
        forOpenMp(deathmatchWithEveryOption()));
    add("open.mp: two teams, every kill box", u"omp_tm_two_teams.pwn"_s,
        forOpenMp(twoTeamsWithEveryKillBox()));
    {
        ScriptInput in =
            teamMatch(positioned(u"City Life"_s, {u"1500.0"_s, u"-1650.0"_s, u"40.0"_s},
                                 {u"1552.0"_s, u"-1675.0"_s, u"16.2"_s, u"90.0"_s}));
        in.Show_Radar = true;
        in.FC_Chat_Check = true;
        in.FC_Chat = u"Welcome to City Life"_s;
        in.chatColor = 0x000000FF;
        in.Interior_ID_Check = true;
        in.Interior_ID = u"5"_s;

        SpawnData spawn =
            withTeams({u"Police"_s, u"Медики"_s, u"Bikers"_s},
                      {{u"AddPlayerClass(280,1552.0,-1675.0,16.2,90.0,3,0,0,0,0,0);"_s,
                        u"AddPlayerClass(281,1552.0,-1677.0,16.2,90.0,3,0,0,0,0,0);"_s,
                        u"AddPlayerClass(282,1552.0,-1679.0,16.2,90.0,3,0,0,0,0,0);"_s},
                       {u"AddPlayerClass(274,1178.0,-1323.0,14.1,270.0,0,0,0,0,0,0);"_s},
                       {u"AddPlayerClass(247,681.0,-474.0,16.5,180.0,5,0,0,0,0,0);"_s,
                        u"AddPlayerClass(248,683.0,-474.0,16.5,180.0,5,0,0,0,0,0);"_s}},
                      {0x00FF0000, 0x00FFFFFF, 0xFF0A0B0C});
        // A fourth team left over from an earlier edit describes no team.
        spawn.Team_Spawns.append({u"AddPlayerClass(999,0.0,0.0,0.0,0.0,0,0,0,0,0,0);"_s});
        spawn.Team_Colors.append(0x00123456);
        spawn.Veicoli_List = {u"AddStaticVehicle(596,1535.8,-1667.0,13.1,0.0,0,1);"_s};
        spawn.Veicoli_Count = 1;
        spawn.Armi_List = {u"AddStaticPickup(1240,2,1177.0,-1320.0,14.1);"_s};
        spawn.Armi_Count = 1;
        cases.append({"three teams of 3, 1 and 2 classes", u"tm_three_teams.pwn"_s, in, spawn});
    }
    {
        const ScriptInput in =
            teamMatch(positioned(u"Ten Squads"_s, {u"0.0"_s, u"0.0"_s, u"10.0"_s},
                                 {u"0.0"_s, u"0.0"_s, u"3.0"_s, u"0.0"_s}));
        QStringList names;
        QList<QStringList> spawns;
        QList<quint32> colors;
        for (int n = 1; n <= 10; ++n) {
            names << u"Squad "_s + QChar(u'A' + n - 1);
            spawns << QStringList{
                u"AddPlayerClass(%1,0.0,0.0,3.0,0.0,0,0,0,0,0,0);"_s.arg(100 + n)};
            colors << quint32(n);
        }
        cases.append({"ten teams", u"tm_ten_teams.pwn"_s, in, withTeams(names, spawns, colors)});
    }
    return cases;
}

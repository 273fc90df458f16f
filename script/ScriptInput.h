#pragma once

#include "ScriptTarget.h"

#include <QString>
#include <QtGlobal>

enum class GameMode
{
    Deathmatch,
    TeamMatch
};

// The main window's values that generation reads, gathered once so that the script writer
// needs no widget. Texts are taken exactly as typed; a flag says whether its check box is
// checked, whatever its field's enabled state.
struct ScriptInput
{
    QString NomeGM;                              // the game mode's name ("nome")
    ScriptTarget target = ScriptTarget::Samp037; // chosen in the server menu
    GameMode mode = GameMode::Deathmatch;
    bool Show_Radar = false;
    bool Show_Name = false;

    // FC_ (first connection): what a player gets on connecting.
    bool FC_Chat_Check = false;
    QString FC_Chat;
    quint32 chatColor = 0; // the colour held by the chat colour dialog
    bool FC_Screen_Check = false;
    QString FC_Screen;
    QString FC_Screen_Time;
    bool FC_Money_Check = false;
    QString FC_Money;

    QString Camera_X;
    QString Camera_Y;
    QString Camera_Z;
    QString Player_X;
    QString Player_Y;
    QString Player_Z;
    QString Player_R;
    bool Interior_ID_Check = false;
    QString Interior_ID;

    // Kill_: what the killer gets for a kill.
    bool Kill_Money_Check = false;
    QString Kill_Money;
    bool Kill_Score_Check = false;
    QString Kill_Score;

    // TKill_ (team kill): what the killer of a teammate loses; read in team-match mode only.
    bool TKill_Money_Check = false;
    QString TKill_Money;
    bool TKill_Score_Check = false;
    QString TKill_Score;

    bool operator==(const ScriptInput&) const = default;
};

#pragma once

#include "ScriptInput.h"
#include "ScriptSink.h"

#include <QString>

// What the killer gets for a kill, as the input asks: money, then score, each line after
// `indent`. A deathmatch writes them straight into OnPlayerDeath, a team match inside the
// branch for a kill of another team.
void appendKillRewards(ScriptSink& out, const ScriptInput& input, const QString& indent);

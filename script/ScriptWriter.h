#pragma once

#include "FailedCheck.h"
#include "ScriptInput.h"
#include "ScriptSink.h"
#include "SpawnData.h"

#include <optional>
#include <QString>
#include <QStringList>

// The first check that fails, in this order: no gamemode name; deathmatch without class
// lines; team match without (all of its) teams; an empty coordinate; a number the compiler
// would not read as meant; a stored spawn line that surely fails to compile; a character the
// script's code page cannot hold; a line longer than the compiler reads. nullopt when
// generation may go on.
std::optional<FailedCheck> findFailedCheck(const ScriptInput& input, const SpawnData& spawn);

// The warning of findFailedCheck().
std::optional<QString> firstFailedCheck(const ScriptInput& input, const SpawnData& spawn);

// Writes the script's lines into `out`, top to bottom, without line ends, one at a time.
// Pure: reads only its arguments. Expects the checks to have passed.
void writeScript(const ScriptInput& input, const SpawnData& spawn, ScriptSink& out);

// The script's lines collected in a list, for the preview and for tests. Saving streams
// the lines through writeScript() instead.
QStringList buildScript(const ScriptInput& input, const SpawnData& spawn);

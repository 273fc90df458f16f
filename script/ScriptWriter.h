#pragma once

#include "ScriptInput.h"
#include "ScriptSink.h"
#include "SpawnData.h"

#include <QString>
#include <QStringList>

// Writes the script's lines into `out`, top to bottom, without line ends, one at a time.
// Pure: reads only its arguments. Expects the checks to have passed.
void writeScript(const ScriptInput& input, const SpawnData& spawn, ScriptSink& out);

// The script's lines collected in a list, for the preview and for tests. Saving streams
// the lines through writeScript() instead.
QStringList buildScript(const ScriptInput& input, const SpawnData& spawn);

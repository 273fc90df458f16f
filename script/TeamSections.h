#pragma once

#include "ScriptInput.h"
#include "ScriptSink.h"
#include "ScriptTarget.h"
#include "SpawnData.h"

// The lines a team-match script adds at five places of the common layout. Each writes into
// `out`; the script writer calls them in the order the places appear in the script.
namespace TeamSections {
void appendDefinitions(ScriptSink& out, const SpawnData& spawn);
void appendClassLines(ScriptSink& out, const SpawnData& spawn, ScriptTarget target);
void appendClassChoice(ScriptSink& out, const SpawnData& spawn);
void appendColours(ScriptSink& out, const SpawnData& spawn);
void appendKill(ScriptSink& out, const ScriptInput& input);
} // namespace TeamSections

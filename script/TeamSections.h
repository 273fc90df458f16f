#pragma once

#include "ScriptInput.h"
#include "ScriptTarget.h"
#include "SpawnData.h"

#include <QStringList>

// The lines a team-match script adds at six places of the common layout. Each appends to
// `out`; the script writer calls them in the order the places appear in the script.
namespace TeamSections {
void appendDefinitions(QStringList& out, const SpawnData& spawn);
void appendClassLines(QStringList& out, const SpawnData& spawn, ScriptTarget target);
void appendClassChoice(QStringList& out, const SpawnData& spawn);
void appendColours(QStringList& out, const SpawnData& spawn);
void appendKillHead(QStringList& out);
void appendKillBranch(QStringList& out, const ScriptInput& input);
} // namespace TeamSections

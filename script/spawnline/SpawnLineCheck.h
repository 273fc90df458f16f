#pragma once

#include "FailedCheck.h"
#include "ScriptInput.h"
#include "ScriptTarget.h"
#include "SpawnData.h"
#include "spawnline/SpawnCall.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringView>

namespace spawnline {

// The check of the stored spawn lines: does a line surely fail to compile (an error, or a
// warning, which this project counts as failing too) with the target's includes? It refuses
// only what surely fails; a line it cannot judge passes. Each line is judged as it stands in
// the script: after four blanks, between lines that are whole statements.

// The calls of spawn statements that the line's statements begin with, each with its
// declaration for `target`, in order; empty when the line is refused or cannot be read.
QList<SpawnCall> spawnCalls(QStringView line, ScriptTarget target);

// Why `line` surely fails to compile for `target` in plain words ("it has no \";\" at its
// end"); nullopt when it may compile.
std::optional<QString> spawnLineRefusal(QStringView line, ScriptTarget target);

// The first stored line the script would hold that surely fails to compile, in the order the
// script holds them (classes or every team's classes, vehicles, pickups), with a warning that
// names the list, the line's number in it, the line and the reason; the focus goes to the
// list's button. nullopt when every line may compile.
std::optional<FailedCheck> firstRefusedSpawnLine(const ScriptInput& input, const SpawnData& spawn);

} // namespace spawnline

#pragma once

#include "FailedCheck.h"
#include "ScriptInput.h"
#include "SpawnData.h"

#include <optional>

// The first check that fails, in this order: no gamemode name; deathmatch without class
// lines; team match without (all of its) teams; an empty coordinate; a number the compiler
// would not read as meant; a stored spawn line that surely fails to compile; a character the
// script's code page cannot hold; a line longer than the compiler reads. nullopt when
// generation may go on.
std::optional<FailedCheck> findFailedCheck(const ScriptInput& input, const SpawnData& spawn);

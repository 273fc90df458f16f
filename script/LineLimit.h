#pragma once

#include "FailedCheck.h"
#include "ScriptInput.h"
#include "SpawnData.h"

#include <optional>
#include <QStringList>

// The longest line the compiler reads (error 075 beyond): its buffer of 4095 characters
// also holds the line's CR LF and a terminating zero.
constexpr qsizetype kLongestScriptLine = 4092;

// The first line of `script` longer than the compiler reads, with a warning that names the
// field or the list whose text made it so long; nullopt when every line is short enough.
// `script` is what buildScript() makes of `input` and `spawn`, in a single-byte code page,
// so a character is a byte.
std::optional<FailedCheck> firstOverlongLine(const QStringList& script, const ScriptInput& input,
                                             const SpawnData& spawn);

#pragma once

#include "spawnline/PawnTokens.h"
#include "spawnline/SpawnCall.h"

#include <optional>
#include <QList>
#include <QString>

namespace spawnline {

// Judges the statement of tokens [first, last) that begins with a spawn statement's name: why
// it surely fails to compile for `target`, or nullopt with its call appended to `calls`.
std::optional<QString> judgeSpawnCall(const Reader& r, qsizetype first, qsizetype last,
                                      ScriptTarget target, QList<SpawnCall>& calls);

} // namespace spawnline

#pragma once

#include "ScriptInput.h"
#include "SpawnData.h"

#include <QStringList>
#include <QtGlobal>

// What the game and its compiler accept, from their public documentation.
namespace ScriptLimits {
// SendClientMessage: a longer message is not sent at all.
inline constexpr qsizetype ClientMessageCharacters = 144;
// AddPlayerClass: class ids run from 0 to 319; further classes replace id 319.
inline constexpr qsizetype PlayerClasses = 320;
// MAX_VEHICLES and MAX_PICKUPS of the server.
inline constexpr qsizetype Vehicles = 2000;
inline constexpr qsizetype Pickups = 4096;
} // namespace ScriptLimits

// Choices that compile but misbehave on a live server: one English text per point that
// applies, in a fixed order; empty when there is nothing to say. Pure: reads only its
// arguments. Unlike the checks, advice never stops a script from being written.
QStringList scriptAdvice(const ScriptInput& input, const SpawnData& spawn);

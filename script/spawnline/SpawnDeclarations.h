#pragma once

#include "ScriptTarget.h"

#include <QStringView>
#include <span>

namespace spawnline {

// The five spawn statements as the target's includes declare them, written down as data: the
// spawn-line check judges a call's arguments against them.

// How a parameter of a spawn statement is declared: its tag, and whether it has a default.
enum class SpawnParameterKind
{
    Cell,   // untagged
    Float,  // Float:
    Weapon, // WEAPON: (open.mp)
    Bool    // bool: (open.mp)
};

struct SpawnParameter
{
    QStringView name;
    SpawnParameterKind kind;
    bool optional; // declared with a default value, so it may be left out
};

// One declaration of a spawn statement as the target's includes give it.
struct SpawnDeclaration
{
    QStringView name;
    std::span<const SpawnParameter> parameters;

    qsizetype required() const;
};

// The declarations of the five spawn statements of a_samp.inc (SA-MP 0.3.7) or of
// omp_class.inc, omp_vehicle.inc and omp_pickup.inc (open.mp).
std::span<const SpawnDeclaration> spawnDeclarations(ScriptTarget target);

// The declaration named `name` for `target`; nullptr when its includes declare none.
const SpawnDeclaration* spawnDeclaration(ScriptTarget target, QStringView name);

} // namespace spawnline

#pragma once

#include "ScriptTarget.h"

#include <QString>

namespace spawnline {

// A stored spawn line (class, vehicle or pickup) as the script holds it for `target`. SA-MP
// takes it byte for byte; for open.mp see withOpenMpTags().
QString spawnLineFor(ScriptTarget target, const QString& line);

// The spawn line with open.mp's tags where omp-stdlib declares them, in every call of a spawn
// statement that the line's statements begin with, in any shape the declaration allows
// (blanks before "(", arguments left out or given by name, names and numbers mixed): a weapon
// given as a
// number takes its name ("24" becomes "WEAPON_DEAGLE", an id open.mp does not name becomes
// "WEAPON:<id>"), and AddStaticVehicleEx's siren given as a number becomes false (0) or true.
// Everything else (blanks, comments, names, what follows the call) stays as it is; a line the
// spawn-line check refuses comes back unchanged.
QString withOpenMpTags(const QString& line);

} // namespace spawnline

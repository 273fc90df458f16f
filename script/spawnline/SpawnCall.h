#pragma once

#include "spawnline/SpawnDeclarations.h"

#include <QList>

namespace spawnline {

// One argument of a call: where it stands in the line (blanks and comments around it
// included), the parameter it gives (by place, or by name as in ".weapon1 = 24") and, when its
// value is a plain number (an optional minus and a number token), the number's span with its
// sign.
struct SpawnArgument
{
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype parameter = -1;   // index into the declaration's parameters
    qsizetype numberBegin = -1; // -1: not a plain number
    qsizetype numberEnd = -1;
    bool isFloat = false; // the plain number holds a point
};

// A call of a spawn statement found at the start of a statement of the line.
struct SpawnCall
{
    const SpawnDeclaration* declaration = nullptr;
    QList<SpawnArgument> arguments;
};

} // namespace spawnline

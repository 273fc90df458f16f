#pragma once

#include "FailedCheck.h"
#include "ScriptInput.h"

#include <optional>
#include <QStringView>

// The compiler reads coordinates and amounts as code, so only these shapes may reach the
// script.

// An optional minus, digits, and optionally a point followed by digits: "-1958.33", "20".
// The digits before the point make at most 2147483647, the largest whole number a cell holds.
bool isPawnCoordinate(QStringView text);

// Digits only, at least one, with a value of at most `maximum`.
bool isWholeNumberUpTo(QStringView text, qint64 maximum);

// The first number the script would hold that is not of its shape (the coordinates first,
// then the whole numbers in the order the script holds them), with a warning that names the field
// as the window labels it and quotes its text; nullopt when every number is sound.
std::optional<FailedCheck> firstBadNumber(const ScriptInput& input);

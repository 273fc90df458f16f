#pragma once

#include <QString>
#include <QStringView>

// Typed text as the inside of a double-quoted PAWN string literal, so that the compiler
// reads back exactly what was typed: `\` becomes `\\`, `"` becomes `\"`, and a character
// below U+0020 (a pasted tab or line break) becomes the escape `\xHH;`. Every other
// character, `%` and `~r~` game-text codes included, stays as it is.
QString pawnStringLiteralBody(QStringView text);

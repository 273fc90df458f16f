#pragma once

#include <QString>
#include <QStringView>

// Typed text as the inside of a double-quoted PAWN string literal, so that the compiler
// reads back exactly what was typed: `\` becomes `\\`, `"` becomes `\"`, and a character
// below U+0020 (a pasted tab or line break) becomes the escape `\xHH;`. A backslash that ends
// the text is written `\x5C;` instead: the compiler's comment stripper takes the closing
// quote after `\\` for an escaped one and reads on past the line's end, where a `/*` left from
// a longer line before starts a comment. Every other character, `%` and `~r~` game-text
// codes included, stays as it is.
QString pawnStringLiteralBody(QStringView text);

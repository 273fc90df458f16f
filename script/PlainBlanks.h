#pragma once

#include <QString>

// Text as it enters the program by pasting, dropping or inserting a file: blanks the PAWN
// compiler does not read become blanks it does. Every Unicode space (U+00A0 NO-BREAK SPACE,
// U+2000-U+200A, U+202F, U+205F, U+3000) and every control character U+0001-U+001F other
// than tab, line feed and carriage return becomes an ASCII blank; the zero-width U+200B and
// U+FEFF are removed. Everything else, line breaks included, stays as it is. Text that needs
// no change is returned without a copy.
QString withPlainBlanks(QString text);

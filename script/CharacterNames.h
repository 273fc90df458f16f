#pragma once

#include <QString>

// The characters nobody can see in a line: the control characters, and the blanks and
// invisible characters beyond ASCII that text copied from web pages brings. A message names
// them by code and name, as quoting them would show nothing.

// A blank or an invisible character beyond ASCII (U+00A0 NO-BREAK SPACE, U+2000 to U+200F,
// U+3000 IDEOGRAPHIC SPACE, U+FEFF ...): the compiler reads none of them as a blank. Tested
// without the table: the scanner asks it of every character beyond ASCII in a name.
bool isUnicodeBlank(char32_t c);

// "U+00A0 NO-BREAK SPACE" for a control character or one of those blanks; empty for any
// other character.
QString invisibleCharacterName(char32_t c);

#pragma once

#include "spawnline/PawnTokens.h"

#include <optional>
#include <QString>

// What the compiler's grammar surely rejects in a run of tokens, wherever it stands in the line.
namespace spawnline {

// The brackets pair up: nullopt, or why not.
std::optional<QString> unpairedBracket(const Reader& r);

// The index of the bracket that closes the one at `open` (the brackets pair up).
qsizetype closingOf(const Reader& r, qsizetype open);

// Two values side by side with no operator between them ("1.0 2.0", "1.0x", ") 5") in the
// tokens [first, last]. Texts side by side may be joined by the compiler and are left alone.
// Outside an argument a parenthesis may end the condition of an if or a while, so a closing
// one is followed by a statement there (`inArgument` false): only a literal after it counts;
// and a keyword may stand before a name or a number there. A run that holds "__emit" may set
// names side by side.
std::optional<qsizetype> valuesSideBySide(const Reader& r, qsizetype first, qsizetype last,
                                          bool inArgument);

// "++" or "--" next to a number, a text or a parenthesis: nothing there can be counted up or
// down ("--1958.33" is no double minus); a point that belongs to no number and names no
// argument (".weapon1 = 24" does).
std::optional<QString> strayOperator(const Reader& r);

// The statement of tokens [first, last) is a name alone ("print;"): a function without its
// parentheses is a syntax error, a constant does nothing (a warning), a name the includes
// define empty leaves an empty statement. Keywords ("exit;", "return;") and names with letters
// beyond ASCII are left to the compiler.
bool isNameAlone(const Reader& r, qsizetype first, qsizetype last);

// Operators that need a value on their left, so that an argument cannot begin with them.
bool isBinaryOnly(QStringView punct);

// What may follow a call's closing parenthesis in a statement that compiles without a
// warning: the end of the statement, or the operators that join it to another call.
bool mayFollowCall(const Reader& r, qsizetype t);

} // namespace spawnline

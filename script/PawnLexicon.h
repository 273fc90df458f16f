#pragma once

#include "CharacterNames.h"

#include <optional>
#include <QFlags>
#include <QStringView>

// PAWN's words, literals and numbers as the compiler reads them: the one reading shared by the
// spawn-line check and the preview's colouring, so that the two never disagree on a token.
namespace PawnLexicon {

// What a word is to the compiler.
enum class WordKind
{
    Name,     // anything a script may declare
    Keyword,  // reserved by the language
    Constant, // declared by the compiler itself and read like a keyword: true and false
};

// What a keyword does in an expression.
enum class WordRole
{
    None = 0,
    ReadsValue = 0x1,    // reads a value and changes nothing: an expression may hold it
    BeforeOperand = 0x2, // stands right before a name or a number, as an operator does
};
Q_DECLARE_FLAGS(WordRoles, WordRole)
Q_DECLARE_OPERATORS_FOR_FLAGS(WordRoles)

WordKind wordKind(QStringView word);
WordRoles wordRoles(QStringView word);
bool isKeyword(QStringView word);

// Inline: the check asks them of every character of a name or a number.
inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A character of a name. Letters beyond ASCII are the compiler's to judge: they count as
// name characters, except the Unicode blanks, which it does not read at all.
inline bool isNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || isDigit(c) || c == u'_' ||
           c == u'@' || (c.unicode() >= 0x80 && !isUnicodeBlank(c.unicode()));
}

// A string or character literal at the start of `text`: the quote that opens it, after the
// "!" of a packed string or the "\" of a raw one ("!\"" and "\!" both mark a packed raw one).
struct Literal
{
    qsizetype quote; // where the opening quote stands
    bool raw;        // no escapes: the first quote closes it
};

// Inline: the check asks it at every token.
inline std::optional<Literal> literalAt(QStringView text, qsizetype i)
{
    const auto at = [text](qsizetype k) {
        return k < text.size() ? text[k] : QChar();
    };
    const QChar c = text[i];
    if (c == u'"' || c == u'\'')
        return Literal{i, false};
    if (c != u'!' && c != u'\\')
        return std::nullopt;
    const QChar next = at(i + 1);
    if (next == u'"')
        return Literal{i + 1, c == u'\\'};
    const bool packedRaw = (c == u'!' && next == u'\\') || (c == u'\\' && next == u'!');
    if (packedRaw && at(i + 2) == u'"')
        return Literal{i + 2, true};
    return std::nullopt;
}

// The end of the literal that begins at `i`, after its closing quote; -1 when the line ends
// first. Outside a raw literal a backslash escapes the character after it.
qsizetype literalEnd(QStringView text, qsizetype i);

// The end of the run of characters the compiler reads as one number from the digit at `i`:
// name characters and points, and the minus of an exponent ("1.5e-3").
qsizetype numberRunEnd(QStringView text, qsizetype i);

// The end of the number the compiler reads from the digit at `i`: decimal digits, "0x"
// hexadecimal or "0b" binary digits, "_" anywhere after the first digit, or a fraction: digits,
// a point, a digit and more, then perhaps an exponent "e" or "e-" with digits. A run that goes
// on past it ("1e5", "1.", "0x1G") is no number the compiler reads.
qsizetype numberEnd(QStringView text, qsizetype i);

} // namespace PawnLexicon

#include "spawnline/PawnTokens.h"

#include "CharacterNames.h"
#include "FieldLabels.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace PawnTokens {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Letters beyond ASCII are left to the compiler: this check does not judge them.
bool isIdentifierChar(QChar c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u'_' || c == u'@' ||
           (c.unicode() >= 0x80 && !isUnicodeBlank(c.unicode()));
}

// The compiler's scanner takes every control character for a blank, except those that end a
// line or the text it reads.
bool isBlank(QChar c)
{
    return c == u' ' || (c.unicode() < 0x20 && c != u'\0' && c != u'\n' && c != u'\r');
}

// The character at `i` as a reason names it: by its code and name when it cannot be seen.
QString characterShown(QStringView line, qsizetype i)
{
    const QChar c = line.at(i);
    if (QString name = invisibleCharacterName(c.unicode()); !name.isEmpty())
        return name;
    if (!c.isPrint())
        return u"U+%1"_s.arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
    return shown(line.sliced(i, 1));
}

// The operators and punctuation of PAWN, longest first.
constexpr QStringView kPuncts[] = {
    u">>>=", u"...", u"<<=", u">>=", u">>>", u"==", u"!=", u"<=", u">=", u"&&", u"||", u"++",
    u"--",   u"+=",  u"-=",  u"*=",  u"/=",  u"%=", u"&=", u"|=", u"^=", u"<<", u">>", u"+",
    u"-",    u"*",   u"/",   u"%",   u"<",   u">",  u"=",  u"!",  u"~",  u"&",  u"|",  u"^",
    u"?",    u":",   u",",   u";",   u".",   u"(",  u")",  u"[",  u"]",  u"{",  u"}",
};

// The operators that begin with the ASCII character `c`, longest first: looked up by the
// character, as the scanner meets one at every operator.
const QList<QStringView>& punctsStartingWith(QChar c)
{
    static const auto table = [] {
        std::array<QList<QStringView>, 0x80> byFirst;
        for (QStringView punct : kPuncts)
            byFirst[punct.front().unicode()].append(punct);
        return byFirst;
    }();
    return table[c.unicode()];
}

// A number token as the compiler reads it: decimal (digits, "_" between them allowed), 0x hex,
// 0b binary, or digits, a point, digits and an optional exponent "e" or "e-" with digits.
// Written out by hand: it runs for every number of every stored line.
bool isValidNumber(QStringView text)
{
    const auto all = [](QStringView part, auto allowed) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), allowed);
    };
    const auto isDigitOrSeparator = [](QChar c) {
        return isAsciiDigit(c) || c == u'_';
    };
    if (text.startsWith(u"0x"))
        return all(text.sliced(2), [](QChar c) {
            return isAsciiDigit(c) || c == u'_' || (c >= u'a' && c <= u'f') ||
                   (c >= u'A' && c <= u'F');
        });
    if (text.startsWith(u"0b"))
        return all(text.sliced(2), [](QChar c) { return c == u'0' || c == u'1' || c == u'_'; });
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return all(text, isDigitOrSeparator);
    if (!all(text.first(point), isDigitOrSeparator))
        return false;
    QStringView fraction = text.sliced(point + 1);
    QStringView exponent;
    if (const qsizetype e = fraction.indexOf(u'e'); e >= 0) {
        exponent = fraction.sliced(e + 1);
        fraction = fraction.first(e);
        if (exponent.startsWith(u'-'))
            exponent = exponent.sliced(1);
        if (!all(exponent, isAsciiDigit))
            return false;
    }
    return !fraction.isEmpty() && isAsciiDigit(fraction.front()) &&
           all(fraction, isDigitOrSeparator);
}

// `text` stands in `line` at `i`. Compared here, character by character: it runs for every
// operator of every stored line.
bool standsAt(QStringView line, qsizetype i, QStringView text)
{
    if (line.size() - i < text.size())
        return false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (line[i + k] != text[k])
            return false;
    }
    return true;
}

// The end of the quoted literal that starts at `begin`, after its closing quote; -1 when the
// line ends first. A backslash escapes the character after it.
qsizetype literalEnd(QStringView line, qsizetype begin)
{
    const QChar quote = line.at(begin);
    for (qsizetype i = begin + 1; i < line.size(); ++i) {
        if (line.at(i) == u'\\')
            ++i;
        else if (line.at(i) == quote)
            return i + 1;
    }
    return -1;
}

// The index of the last character that is not blank, or -1.
qsizetype lastNonBlank(QStringView line)
{
    qsizetype i = line.size() - 1;
    while (i >= 0 && isBlank(line.at(i)))
        --i;
    return i;
}

} // namespace

QString shown(QStringView text)
{
    return quoted(text.toString());
}

Scan scan(QStringView line)
{
    Scan out;
    const qsizetype n = line.size();
    out.tokens.reserve(n / 2);
    const qsizetype continuation = lastNonBlank(line);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line.at(i);
        const QChar next = i + 1 < n ? line.at(i + 1) : QChar();
        if (isBlank(c)) {
            // After a text the compiler looks for another to join to it, and skips only blanks
            // and tabs: another control character there is an error.
            if (c != u' ' && c != u'\t' && !out.tokens.isEmpty() &&
                out.tokens.back().kind == TokenKind::String) {
                out.refusal = u"it holds %1 after a text in quotes, where the compiler does not "
                              "take it for a blank"_s.arg(characterShown(line, i));
                return out;
            }
            ++i;
        } else if (c == u'/' && next == u'/') {
            if (line.at(continuation) == u'\\') {
                out.refusal = u"its // comment ends in a backslash, so the compiler takes the "
                              "next line for part of the comment and stops (error 049)"_s;
            } else if (const qsizetype bell = line.indexOf(u'\a', i + 2); bell >= 0) {
                // The compiler marks a continued comment with this character.
                out.refusal =
                    u"its // comment holds %1, which the compiler takes for a line "
                    "continuation there and stops (error 049)"_s.arg(characterShown(line, bell));
            }
            return out;
        } else if (c == u'/' && next == u'*') {
            const qsizetype close = line.indexOf(u"*/", i + 2);
            if (close < 0) {
                out.refusal = u"it opens a /* comment that it does not close, so the comment "
                              "would swallow the rest of the script"_s;
                return out;
            }
            if (line.sliced(i + 2, close - i - 1).contains(u"/*")) { // "/*/" too
                out.refusal = u"a /* comment holds another /*, which the compiler warns of "
                              "(nested comment)"_s;
                return out;
            }
            i = close + 2;
        } else if (c == u'"' || c == u'\'') {
            const qsizetype end = literalEnd(line, i);
            if (end < 0) {
                out.refusal = c == u'"' ? u"a text in double quotes is never closed"_s
                                        : u"a character in single quotes is never closed"_s;
                return out;
            }
            out.tokens.append({c == u'"' ? TokenKind::String : TokenKind::Character, i, end});
            i = end;
        } else if (isUnicodeBlank(c.unicode())) {
            out.refusal =
                u"it holds %1, which the compiler does not read"_s.arg(characterShown(line, i));
            return out;
        } else if (isAsciiDigit(c)) {
            qsizetype end = i + 1;
            bool point = false;
            while (end < n) {
                const QChar d = line.at(end);
                const bool exponentSign = d == u'-' && line.at(end - 1) == u'e' && point;
                if (!isIdentifierChar(d) && d != u'.' && !exponentSign)
                    break;
                point = point || d == u'.';
                ++end;
            }
            const bool valid = isValidNumber(line.sliced(i, end - i));
            out.tokens.append({valid ? TokenKind::Number : TokenKind::BadNumber, i, end});
            i = end;
        } else if (isIdentifierChar(c)) {
            qsizetype end = i + 1;
            while (end < n && isIdentifierChar(line.at(end)))
                ++end;
            out.tokens.append({TokenKind::Identifier, i, end});
            i = end;
        } else if (c == u'\\' && i == continuation) {
            ++i; // a line continuation: the advice speaks of it
        } else {
            qsizetype length = 0;
            if (c.unicode() < 0x80) {
                for (QStringView punct : punctsStartingWith(c)) {
                    if (standsAt(line, i, punct)) {
                        length = punct.size();
                        break;
                    }
                }
            }
            if (length == 0) {
                out.refusal = u"it holds %1, a character the compiler does not read outside "
                              "quotes and comments"_s.arg(characterShown(line, i));
                return out;
            }
            out.tokens.append({TokenKind::Punct, i, i + length});
            i += length;
        }
    }
    return out;
}

} // namespace PawnTokens

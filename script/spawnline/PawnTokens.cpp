#include "spawnline/PawnTokens.h"

#include "CharacterNames.h"
#include "PawnLexicon.h"
#include "Quoted.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace PawnLexicon;

namespace spawnline {

namespace {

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
        } else if (const std::optional<Literal> literal = literalAt(line, i)) {
            const bool text = line.at(literal->quote) == u'"';
            const qsizetype end = literalEnd(line, i);
            if (end < 0) {
                out.refusal = text ? u"a text in double quotes is never closed"_s
                                   : u"a character in single quotes is never closed"_s;
                return out;
            }
            out.tokens.append({text ? TokenKind::String : TokenKind::Character, i, end});
            i = end;
        } else if (isUnicodeBlank(c.unicode())) {
            out.refusal =
                u"it holds %1, which the compiler does not read"_s.arg(characterShown(line, i));
            return out;
        } else if (isDigit(c)) {
            // The whole run is one token, so that a reason can show all of "1.0.0".
            const qsizetype end = numberRunEnd(line, i);
            const bool valid = numberEnd(line, i) == end;
            out.tokens.append({valid ? TokenKind::Number : TokenKind::BadNumber, i, end});
            i = end;
        } else if (isNameChar(c)) {
            qsizetype end = i + 1;
            while (end < n && isNameChar(line.at(end)))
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

} // namespace spawnline

#include "spawnline/SpawnLineSyntax.h"

#include "Ascii.h"
#include "PawnLexicon.h"
#include "Quoted.h"

#include <algorithm>
#include <QVarLengthArray>

using namespace Qt::StringLiterals;
using namespace PawnLexicon;

namespace spawnline {

namespace {

bool endsValue(const Reader& r, qsizetype t)
{
    const TokenKind kind = r.tokens.at(t).kind;
    return kind == TokenKind::Number || kind == TokenKind::String || kind == TokenKind::Character ||
           r.is(t, u")") || r.is(t, u"]");
}

bool startsValue(const Reader& r, qsizetype t)
{
    const TokenKind kind = r.tokens.at(t).kind;
    return kind == TokenKind::Number || kind == TokenKind::Identifier ||
           kind == TokenKind::String || kind == TokenKind::Character;
}

// "char" after a value is the operator that counts the cells of that many packed characters.
bool isPostfixChar(const Reader& r, qsizetype t)
{
    return r.tokens.at(t).kind == TokenKind::Identifier && r.text(t) == u"char";
}

// A name right before a number or another name ("WEAPON_MP5 652", a comma lost after the
// name), unless the name is one of the operators the compiler reads before a name. Names with
// letters beyond ASCII are left to the compiler.
bool namesBeforeValue(const Reader& r, qsizetype t)
{
    const TokenKind right = r.tokens.at(t + 1).kind;
    if (r.tokens.at(t).kind != TokenKind::Identifier ||
        (right != TokenKind::Identifier && right != TokenKind::Number))
        return false;
    const QStringView name = r.text(t);
    return !wordRoles(name).testFlag(WordRole::BeforeOperand) && isAscii(name) &&
           isAscii(r.text(t + 1));
}

// "__emit" reads instructions of the abstract machine, whose names and operands stand side by
// side: an argument that holds it is left to the compiler.
bool holdsEmit(const Reader& r, qsizetype first, qsizetype last)
{
    for (qsizetype t = first; t <= last; ++t) {
        if (r.tokens.at(t).kind == TokenKind::Identifier && r.text(t) == u"__emit")
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> unpairedBracket(const Reader& r)
{
    QVarLengthArray<QChar, 16> open;
    for (qsizetype t = 0; t < r.tokens.size(); ++t) {
        if (r.isOpening(t)) {
            open.append(r.text(t).front());
        } else if (r.isClosing(t)) {
            const QChar closing = r.text(t).front();
            const QChar expected = open.isEmpty()        ? QChar()
                                   : open.back() == u'(' ? QChar(u')')
                                   : open.back() == u'[' ? QChar(u']')
                                                         : QChar(u'}');
            if (closing != expected)
                return u"its parentheses do not pair up: %1 closes nothing that it opened"_s.arg(
                    shown(r.text(t)));
            open.removeLast();
        }
    }
    if (!open.isEmpty())
        return u"its parentheses do not pair up: a %1 is never closed"_s.arg(
            quoted(QString(open.back())));
    return std::nullopt;
}

qsizetype closingOf(const Reader& r, qsizetype open)
{
    qsizetype depth = 0;
    for (qsizetype t = open; t < r.tokens.size(); ++t) {
        if (r.isOpening(t))
            ++depth;
        else if (r.isClosing(t) && --depth == 0)
            return t;
    }
    return -1;
}

std::optional<qsizetype> valuesSideBySide(const Reader& r, qsizetype first, qsizetype last,
                                          bool inArgument)
{
    // Looked up once, when first needed: a run of names is then judged in one pass.
    std::optional<bool> emit;
    for (qsizetype t = first; t < last; ++t) {
        const TokenKind left = r.tokens.at(t).kind;
        const TokenKind right = r.tokens.at(t + 1).kind;
        const bool literalLeft = left == TokenKind::String || left == TokenKind::Character;
        const bool literalRight = right == TokenKind::String || right == TokenKind::Character;
        if (literalLeft && literalRight)
            continue;
        if (!inArgument && r.is(t, u")")) {
            if (right != TokenKind::Identifier && startsValue(r, t + 1))
                return t;
            continue;
        }
        if (isPostfixChar(r, t + 1))
            continue;
        if (endsValue(r, t) && (startsValue(r, t + 1) || r.is(t + 1, u"(")))
            return t;
        // Outside an argument a keyword may stand before a name or a number ("new x",
        // "return 1"); a name cannot, as a call needs its parentheses.
        if (namesBeforeValue(r, t) && (inArgument || !isKeyword(r.text(t)))) {
            if (!emit)
                emit = holdsEmit(r, first, last);
            if (!*emit)
                return t;
        }
    }
    return std::nullopt;
}

std::optional<QString> strayOperator(const Reader& r)
{
    const qsizetype n = r.tokens.size();
    for (qsizetype t = 0; t < n; ++t) {
        if (r.is(t, u"++") || r.is(t, u"--")) {
            // Only a variable or an array element can be counted: a name after it, or a name
            // or "]" before it.
            const bool prefix = t + 1 < n && r.tokens.at(t + 1).kind == TokenKind::Identifier;
            const bool postfix =
                t > 0 && (r.tokens.at(t - 1).kind == TokenKind::Identifier || r.is(t - 1, u"]"));
            if (!prefix && !postfix)
                return u"it holds %1 next to a number, which the compiler cannot count up or "
                       "down (a minus is written once)"_s.arg(shown(r.text(t)));
        }
        if (r.is(t, u".")) {
            const bool names = t > 0 && (r.is(t - 1, u"(") || r.is(t - 1, u",")) && t + 2 < n &&
                               r.tokens.at(t + 1).kind == TokenKind::Identifier &&
                               r.is(t + 2, u"=");
            if (!names)
                return u"it holds a point that belongs to no number"_s;
        }
    }
    return std::nullopt;
}

bool isNameAlone(const Reader& r, qsizetype first, qsizetype last)
{
    return last == first + 1 && r.tokens.at(first).kind == TokenKind::Identifier &&
           !isKeyword(r.text(first)) && isAscii(r.text(first));
}

bool isBinaryOnly(QStringView punct)
{
    static constexpr QStringView kBinary[] = {
        u"+",  u"*",  u"/",  u"%",  u"==",  u"!=",  u"<",    u"<=", u">",  u">=", u"&&",
        u"||", u"|",  u"^",  u"<<", u">>",  u">>>", u"=",    u"+=", u"-=", u"*=", u"/=",
        u"%=", u"&=", u"|=", u"^=", u"<<=", u">>=", u">>>=", u"?",  u":",  u";",
    };
    return std::find(std::begin(kBinary), std::end(kBinary), punct) != std::end(kBinary);
}

bool mayFollowCall(const Reader& r, qsizetype t)
{
    return r.is(t, u",") || r.is(t, u"&&") || r.is(t, u"||");
}

} // namespace spawnline

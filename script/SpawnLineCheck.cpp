#include "SpawnLineCheck.h"

#include "FieldLabels.h"
#include "SpawnLines.h"

#include <algorithm>
#include <QVarLengthArray>

using namespace Qt::StringLiterals;

namespace {

using K = SpawnParameterKind;

// The declarations, parameter by parameter, as the includes write them.

// a_samp.inc (samp-stdlib): every parameter untagged or Float:, none left out but the last
// of AddStaticVehicleEx and AddStaticPickup.
constexpr SpawnParameter kSampAddPlayerClass[] = {
    {u"modelid", K::Cell, false},      {u"spawn_x", K::Float, false},
    {u"spawn_y", K::Float, false},     {u"spawn_z", K::Float, false},
    {u"z_angle", K::Float, false},     {u"weapon1", K::Cell, false},
    {u"weapon1_ammo", K::Cell, false}, {u"weapon2", K::Cell, false},
    {u"weapon2_ammo", K::Cell, false}, {u"weapon3", K::Cell, false},
    {u"weapon3_ammo", K::Cell, false},
};
constexpr SpawnParameter kSampAddPlayerClassEx[] = {
    {u"teamid", K::Cell, false},   {u"modelid", K::Cell, false},
    {u"spawn_x", K::Float, false}, {u"spawn_y", K::Float, false},
    {u"spawn_z", K::Float, false}, {u"z_angle", K::Float, false},
    {u"weapon1", K::Cell, false},  {u"weapon1_ammo", K::Cell, false},
    {u"weapon2", K::Cell, false},  {u"weapon2_ammo", K::Cell, false},
    {u"weapon3", K::Cell, false},  {u"weapon3_ammo", K::Cell, false},
};
constexpr SpawnParameter kSampAddStaticVehicle[] = {
    {u"modelid", K::Cell, false},  {u"spawn_x", K::Float, false}, {u"spawn_y", K::Float, false},
    {u"spawn_z", K::Float, false}, {u"z_angle", K::Float, false}, {u"color1", K::Cell, false},
    {u"color2", K::Cell, false},
};
constexpr SpawnParameter kSampAddStaticVehicleEx[] = {
    {u"modelid", K::Cell, false},  {u"spawn_x", K::Float, false},
    {u"spawn_y", K::Float, false}, {u"spawn_z", K::Float, false},
    {u"z_angle", K::Float, false}, {u"color1", K::Cell, false},
    {u"color2", K::Cell, false},   {u"respawn_delay", K::Cell, false},
    {u"addsiren", K::Cell, true},
};
constexpr SpawnParameter kSampAddStaticPickup[] = {
    {u"model", K::Cell, false}, {u"type", K::Cell, false}, {u"X", K::Float, false},
    {u"Y", K::Float, false},    {u"Z", K::Float, false},   {u"virtualworld", K::Cell, true},
};

// omp_class.inc, omp_vehicle.inc, omp_pickup.inc (omp-stdlib): the weapons are WEAPON: and
// may be left out with their ammo, the siren is bool:.
constexpr SpawnParameter kOmpAddPlayerClass[] = {
    {u"skin", K::Cell, false},     {u"spawnX", K::Float, false},  {u"spawnY", K::Float, false},
    {u"spawnZ", K::Float, false},  {u"angle", K::Float, false},   {u"weapon1", K::Weapon, true},
    {u"ammo1", K::Cell, true},     {u"weapon2", K::Weapon, true}, {u"ammo2", K::Cell, true},
    {u"weapon3", K::Weapon, true}, {u"ammo3", K::Cell, true},
};
constexpr SpawnParameter kOmpAddPlayerClassEx[] = {
    {u"team", K::Cell, false},     {u"skin", K::Cell, false},     {u"spawnX", K::Float, false},
    {u"spawnY", K::Float, false},  {u"spawnZ", K::Float, false},  {u"angle", K::Float, false},
    {u"weapon1", K::Weapon, true}, {u"ammo1", K::Cell, true},     {u"weapon2", K::Weapon, true},
    {u"ammo2", K::Cell, true},     {u"weapon3", K::Weapon, true}, {u"ammo3", K::Cell, true},
};
constexpr SpawnParameter kOmpAddStaticVehicle[] = {
    {u"modelid", K::Cell, false}, {u"spawnX", K::Float, false}, {u"spawnY", K::Float, false},
    {u"spawnZ", K::Float, false}, {u"angle", K::Float, false},  {u"colour1", K::Cell, false},
    {u"colour2", K::Cell, false},
};
constexpr SpawnParameter kOmpAddStaticVehicleEx[] = {
    {u"modelid", K::Cell, false}, {u"spawnX", K::Float, false},      {u"spawnY", K::Float, false},
    {u"spawnZ", K::Float, false}, {u"angle", K::Float, false},       {u"colour1", K::Cell, false},
    {u"colour2", K::Cell, false}, {u"respawnDelay", K::Cell, false}, {u"addSiren", K::Bool, true},
};
constexpr SpawnParameter kOmpAddStaticPickup[] = {
    {u"model", K::Cell, false}, {u"type", K::Cell, false}, {u"x", K::Float, false},
    {u"y", K::Float, false},    {u"z", K::Float, false},   {u"virtualWorld", K::Cell, true},
};

constexpr SpawnDeclaration kSampDeclarations[] = {
    {u"AddPlayerClass", kSampAddPlayerClass},     {u"AddPlayerClassEx", kSampAddPlayerClassEx},
    {u"AddStaticVehicle", kSampAddStaticVehicle}, {u"AddStaticVehicleEx", kSampAddStaticVehicleEx},
    {u"AddStaticPickup", kSampAddStaticPickup},
};
constexpr SpawnDeclaration kOmpDeclarations[] = {
    {u"AddPlayerClass", kOmpAddPlayerClass},     {u"AddPlayerClassEx", kOmpAddPlayerClassEx},
    {u"AddStaticVehicle", kOmpAddStaticVehicle}, {u"AddStaticVehicleEx", kOmpAddStaticVehicleEx},
    {u"AddStaticPickup", kOmpAddStaticPickup},
};

// --- Reading a line as the compiler's scanner does -----------------------------------------

enum class TokenKind
{
    Identifier,
    Number,
    BadNumber, // begins with a digit but is no number the compiler reads ("1.", "1e5", "1.0.0")
    String,
    Character,
    Punct
};

struct Token
{
    TokenKind kind;
    qsizetype begin;
    qsizetype end;
};

struct Scan
{
    QList<Token> tokens;
    std::optional<QString> refusal;
};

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
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u'_' || c == u'@' || c.unicode() >= 0x80;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v';
}

// The operators and punctuation of PAWN, longest first.
constexpr QStringView kPuncts[] = {
    u">>>=", u"...", u"<<=", u">>=", u">>>", u"==", u"!=", u"<=", u">=", u"&&", u"||", u"++",
    u"--",   u"+=",  u"-=",  u"*=",  u"/=",  u"%=", u"&=", u"|=", u"^=", u"<<", u">>", u"+",
    u"-",    u"*",   u"/",   u"%",   u"<",   u">",  u"=",  u"!",  u"~",  u"&",  u"|",  u"^",
    u"?",    u":",   u",",   u";",   u".",   u"(",  u")",  u"[",  u"]",  u"{",  u"}",
};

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

QString shown(QStringView text)
{
    return quoted(text.toString());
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
            ++i;
        } else if (c == u'/' && next == u'/') {
            if (line.at(continuation) == u'\\') {
                out.refusal = u"its // comment ends in a backslash, so the compiler takes the "
                              "next line for part of the comment and stops (error 049)"_s;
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
        } else if (isAsciiDigit(c)) {
            qsizetype end = i + 1;
            while (end < n) {
                const QChar d = line.at(end);
                const bool exponentSign =
                    d == u'-' && line.at(end - 1) == u'e' && line.sliced(i, end - i).contains(u'.');
                if (!isIdentifierChar(d) && d != u'.' && !exponentSign)
                    break;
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
            for (QStringView punct : kPuncts) {
                if (punct.front() == c && line.sliced(i).startsWith(punct)) {
                    length = punct.size();
                    break;
                }
            }
            if (length == 0) {
                out.refusal = u"it holds %1, a character the compiler does not read outside "
                              "quotes and comments"_s.arg(shown(line.sliced(i, 1)));
                return out;
            }
            out.tokens.append({TokenKind::Punct, i, i + length});
            i += length;
        }
    }
    return out;
}

// --- Judging the statements -----------------------------------------------------------------

struct Reader
{
    QStringView line;
    const QList<Token>& tokens;

    QStringView text(qsizetype t) const
    {
        const Token& token = tokens.at(t);
        return line.sliced(token.begin, token.end - token.begin);
    }
    bool is(qsizetype t, QStringView punct) const
    {
        return tokens.at(t).kind == TokenKind::Punct && text(t) == punct;
    }
    bool isOpening(qsizetype t) const { return is(t, u"(") || is(t, u"[") || is(t, u"{"); }
    bool isClosing(qsizetype t) const { return is(t, u")") || is(t, u"]") || is(t, u"}"); }
};

// The brackets pair up: nullopt, or why not.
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

// The index of the bracket that closes the one at `open` (the brackets pair up).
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

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A name right before a number or another name ("WEAPON_MP5 652", a comma lost after the
// name), unless the name is one of the operators the compiler reads before a name. Names with
// letters beyond ASCII are left to the compiler.
bool namesBeforeValue(const Reader& r, qsizetype t)
{
    static constexpr QStringView kPrefixOperators[] = {
        u"sizeof", u"tagof", u"defined", u"state", u"__addressof", u"__emit",
    };
    const TokenKind right = r.tokens.at(t + 1).kind;
    if (r.tokens.at(t).kind != TokenKind::Identifier ||
        (right != TokenKind::Identifier && right != TokenKind::Number))
        return false;
    const QStringView name = r.text(t);
    return std::find(std::begin(kPrefixOperators), std::end(kPrefixOperators), name) ==
               std::end(kPrefixOperators) &&
           isAscii(name) && isAscii(r.text(t + 1));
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

// Two values side by side with no operator between them ("1.0 2.0", "1.0x", ") 5") in the
// tokens [first, last]. Texts side by side may be joined by the compiler and are left alone.
// Outside an argument a parenthesis may end the condition of an if or a while, so a closing
// one is followed by a statement there (`inArgument` false): only a literal after it counts.
std::optional<qsizetype> valuesSideBySide(const Reader& r, qsizetype first, qsizetype last,
                                          bool inArgument)
{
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
        if (inArgument && namesBeforeValue(r, t) && !holdsEmit(r, first, last))
            return t;
    }
    return std::nullopt;
}

// "++" or "--" next to a number, a text or a parenthesis: nothing there can be counted up or
// down ("--1958.33" is no double minus); a point that belongs to no number and names no
// argument (".weapon1 = 24" does).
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

// Operators that need a value on their left, so that an argument cannot begin with them.
bool isBinaryOnly(QStringView punct)
{
    static constexpr QStringView kBinary[] = {
        u"+",  u"*",  u"/",  u"%",  u"==",  u"!=",  u"<",    u"<=", u">",  u">=", u"&&",
        u"||", u"|",  u"^",  u"<<", u">>",  u">>>", u"=",    u"+=", u"-=", u"*=", u"/=",
        u"%=", u"&=", u"|=", u"^=", u"<<=", u">>=", u">>>=", u"?",  u":",  u";",
    };
    return std::find(std::begin(kBinary), std::end(kBinary), punct) != std::end(kBinary);
}

// What may follow a call's closing parenthesis in a statement that compiles without a
// warning: the end of the statement, or the operators that join it to another call.
bool mayFollowCall(const Reader& r, qsizetype t)
{
    return r.is(t, u",") || r.is(t, u"&&") || r.is(t, u"||");
}

QString ordinal(qsizetype index)
{
    return QString::number(index + 1);
}

QString argumentCountText(const SpawnDeclaration& declaration)
{
    const qsizetype all = declaration.parameters.size();
    const qsizetype required = declaration.required();
    return required == all ? QString::number(all) : u"%1 to %2"_s.arg(required).arg(all);
}

bool isDecimal(QStringView number)
{
    return !number.startsWith(u"0x") && number.contains(u'.');
}

// The decimal number in the tokens [first, last) when they are numbers joined by + - * / and
// parentheses alone; nullopt when they hold no decimal or anything else (a name, a call, a
// comparison), which this check does not work out.
std::optional<qsizetype> decimalInArithmetic(const Reader& r, qsizetype first, qsizetype last)
{
    std::optional<qsizetype> decimal;
    for (qsizetype t = first; t < last; ++t) {
        if (r.tokens.at(t).kind == TokenKind::Number) {
            if (!decimal && isDecimal(r.text(t)))
                decimal = t;
        } else if (!r.is(t, u"+") && !r.is(t, u"-") && !r.is(t, u"*") && !r.is(t, u"/") &&
                   !r.is(t, u"(") && !r.is(t, u")")) {
            return std::nullopt;
        }
    }
    return decimal;
}

struct Judgement
{
    std::optional<QString> refusal;
    QList<SpawnCall> calls;
};

// Judges one argument, tokens [first, last) of the call; records it in `argument`.
std::optional<QString> judgeArgument(const Reader& r, qsizetype first, qsizetype last,
                                     qsizetype index, const SpawnParameter* parameter,
                                     ScriptTarget target, SpawnArgument& argument)
{
    const QString number = ordinal(index);
    for (qsizetype t = first; t < last; ++t) {
        if (r.tokens.at(t).kind == TokenKind::BadNumber)
            return u"argument %1 holds %2, which is no number the compiler reads (write "
                   "1958.33, 20 or -1)"_s.arg(number, shown(r.text(t)));
    }
    const qsizetype count = last - first;
    if (count == 1 && r.tokens.at(first).kind == TokenKind::String)
        return u"argument %1 is a text in quotes where a number belongs"_s.arg(number);
    if (r.tokens.at(first).kind == TokenKind::Punct && isBinaryOnly(r.text(first)))
        return u"argument %1 begins with %2"_s.arg(number, shown(r.text(first)));
    const qsizetype lastToken = last - 1;
    if (r.tokens.at(lastToken).kind == TokenKind::Punct && !r.isClosing(lastToken) &&
        !r.is(lastToken, u"++") && !r.is(lastToken, u"--"))
        return u"argument %1 ends with %2"_s.arg(number, shown(r.text(lastToken)));
    for (qsizetype t = first; t < last; ++t) {
        if (r.is(t, u";") || r.is(t, u"{") || r.is(t, u"}"))
            return u"argument %1 holds %2, which ends a statement inside the parentheses"_s.arg(
                number, shown(r.text(t)));
        // An operator that needs a value on its left right after another operator ("-*").
        if (t > first && r.tokens.at(t).kind == TokenKind::Punct && isBinaryOnly(r.text(t)) &&
            r.tokens.at(t - 1).kind == TokenKind::Punct && !r.isClosing(t - 1) &&
            !r.is(t - 1, u"++") && !r.is(t - 1, u"--"))
            return u"argument %1 holds two operators side by side: %2"_s.arg(
                number, shown(r.line.sliced(r.tokens.at(t - 1).begin,
                                            r.tokens.at(t).end - r.tokens.at(t - 1).begin)));
    }
    if (const auto t = valuesSideBySide(r, first, lastToken, true)) {
        return u"argument %1 holds two values with nothing between them: %2"_s.arg(
            number, shown(r.line.sliced(r.tokens.at(*t).begin,
                                        r.tokens.at(*t + 1).end - r.tokens.at(*t).begin)));
    }
    if (!parameter)
        return std::nullopt;
    // open.mp declares its weapon names in the tagged enum WEAPON:, which a Float: or bool:
    // parameter takes with a tag mismatch (an untagged one takes any tag).
    if (target == ScriptTarget::OpenMp && count == 1 &&
        r.tokens.at(first).kind == TokenKind::Identifier && r.text(first).startsWith(u"WEAPON_") &&
        (parameter->kind == SpawnParameterKind::Float ||
         parameter->kind == SpawnParameterKind::Bool))
        return u"argument %1 (%2) is the weapon name %3, which open.mp tags as a weapon"_s.arg(
            number, parameter->name.toString(), shown(r.text(first)));
    if (count == 1 && r.text(first) == u"_" && !parameter->optional)
        return u"argument %1 is \"_\" (the default value), but %2 has no default"_s.arg(
            number, parameter->name.toString());
    // A plain number: an optional minus and a number token.
    const bool signedNumber = count == 2 && r.is(first, u"-");
    if ((count == 1 || signedNumber) && r.tokens.at(lastToken).kind == TokenKind::Number) {
        argument.numberBegin = r.tokens.at(first).begin;
        argument.numberEnd = r.tokens.at(lastToken).end;
        const QStringView digits = r.text(lastToken);
        argument.isFloat = isDecimal(digits);
        if (argument.isFloat && parameter->kind != SpawnParameterKind::Float)
            return u"argument %1 (%2) must be a whole number, but it is %3"_s.arg(
                number, parameter->name.toString(),
                shown(r.line.sliced(argument.numberBegin,
                                    argument.numberEnd - argument.numberBegin)));
    }
    // Arithmetic of numbers alone ("580 -763.3339", a comma lost before a negative decimal):
    // a decimal number anywhere in it makes the result a decimal, which only a Float:
    // parameter takes.
    if (parameter->kind != SpawnParameterKind::Float) {
        if (const auto decimal = decimalInArithmetic(r, first, last)) {
            return u"argument %1 (%2) must be a whole number, but %3 holds the decimal number "
                   "%4, so it works out to a decimal"_s.arg(
                       number, parameter->name.toString(),
                       shown(r.line.sliced(r.tokens.at(first).begin,
                                           r.tokens.at(lastToken).end - r.tokens.at(first).begin)),
                       shown(r.text(*decimal)));
        }
    }
    return std::nullopt;
}

// Judges the statement of tokens [first, last) that begins with a spawn statement's name.
std::optional<QString> judgeCall(const Reader& r, qsizetype first, qsizetype last,
                                 ScriptTarget target, QList<SpawnCall>& calls)
{
    const QStringView name = r.text(first);
    const SpawnDeclaration* declaration = spawnDeclaration(target, name);
    if (!declaration)
        return u"the includes declare no function named %1"_s.arg(shown(name));
    if (first + 1 >= last || !r.is(first + 1, u"("))
        return u"%1 is not followed by its arguments in parentheses"_s.arg(shown(name));
    const qsizetype open = first + 1;
    const qsizetype close = closingOf(r, open);

    SpawnCall call;
    call.declaration = declaration;
    const auto& parameters = declaration->parameters;
    bool named = false; // an argument was given by name: the rest must be too
    if (close > open + 1) {
        qsizetype argumentFirst = open + 1;
        qsizetype depth = 0;
        for (qsizetype t = open + 1; t <= close; ++t) {
            if (t < close && r.isOpening(t)) {
                ++depth;
                continue;
            }
            if (t < close && r.isClosing(t)) {
                --depth;
                continue;
            }
            if (t < close && !(depth == 0 && r.is(t, u",")))
                continue;
            const qsizetype index = call.arguments.size();
            SpawnArgument argument;
            argument.begin = r.tokens.at(argumentFirst - 1).end;
            argument.end = r.tokens.at(t).begin;
            if (argumentFirst == t)
                return u"argument %1 is empty"_s.arg(ordinal(index));
            // ".name = value" gives the parameter of that name.
            qsizetype valueFirst = argumentFirst;
            qsizetype parameterIndex = index;
            if (r.is(argumentFirst, u".") && argumentFirst + 2 < t &&
                r.tokens.at(argumentFirst + 1).kind == TokenKind::Identifier &&
                r.is(argumentFirst + 2, u"=")) {
                const QStringView parameterName = r.text(argumentFirst + 1);
                parameterIndex = -1;
                for (qsizetype p = 0; p < std::ssize(parameters); ++p) {
                    if (parameters[p].name == parameterName)
                        parameterIndex = p;
                }
                if (parameterIndex < 0)
                    return u"%1 has no parameter named %2 with the includes of %3"_s.arg(
                        name.toString(), shown(parameterName), scriptTargetName(target));
                named = true;
                valueFirst = argumentFirst + 3;
                if (valueFirst == t)
                    return u"argument %1 is empty"_s.arg(ordinal(index));
            } else if (named) {
                return u"argument %1 follows an argument given by name, but has no name of its "
                       "own"_s.arg(ordinal(index));
            }
            for (const SpawnArgument& earlier : std::as_const(call.arguments)) {
                if (earlier.parameter == parameterIndex)
                    return u"%1 gets %2 twice"_s.arg(name.toString(),
                                                     shown(parameters[parameterIndex].name));
            }
            argument.parameter = parameterIndex;
            const SpawnParameter* parameter =
                parameterIndex < std::ssize(parameters) ? &parameters[parameterIndex] : nullptr;
            if (auto refusal = judgeArgument(r, valueFirst, t, index, parameter, target, argument))
                return refusal;
            call.arguments.append(argument);
            argumentFirst = t + 1;
        }
    }
    const qsizetype given = call.arguments.size();
    if (given > std::ssize(parameters) || (!named && given < declaration->required())) {
        return u"%1 takes %2 arguments with the includes of %3, and the line gives %4"_s.arg(
            name.toString(), argumentCountText(*declaration), scriptTargetName(target),
            QString::number(given));
    }
    for (qsizetype p = 0; named && p < std::ssize(parameters); ++p) {
        const bool given = std::any_of(call.arguments.cbegin(), call.arguments.cend(),
                                       [p](const SpawnArgument& a) { return a.parameter == p; });
        if (!given && !parameters[p].optional)
            return u"%1 needs %2, which the line does not give"_s.arg(name.toString(),
                                                                      shown(parameters[p].name));
    }
    if (close + 1 < last && !mayFollowCall(r, close + 1))
        return u"%1 stands between the closing parenthesis and the \";\""_s.arg(
            shown(r.text(close + 1)));
    calls.append(call);
    return std::nullopt;
}

bool startsWithSpawnStatement(QStringView text)
{
    for (QStringView statement :
         {SpawnStatement::Class, SpawnStatement::Vehicle, SpawnStatement::Pickup}) {
        if (text.startsWith(statement))
            return true;
    }
    return false;
}

Judgement judge(QStringView line, ScriptTarget target)
{
    Judgement out;
    const Scan scanned = scan(line);
    if (scanned.refusal) {
        out.refusal = scanned.refusal;
        return out;
    }
    const Reader r{line, scanned.tokens};
    if (r.tokens.isEmpty())
        return out;
    if (auto refusal = unpairedBracket(r)) {
        out.refusal = refusal;
        return out;
    }
    if (const auto t = valuesSideBySide(r, 0, r.tokens.size() - 1, false)) {
        out.refusal = u"two values stand side by side with nothing between them: %1"_s.arg(shown(
            line.sliced(r.tokens.at(*t).begin, r.tokens.at(*t + 1).end - r.tokens.at(*t).begin)));
        return out;
    }
    if (auto refusal = strayOperator(r)) {
        out.refusal = refusal;
        return out;
    }

    // The statements: the tokens between the semicolons outside brackets.
    qsizetype first = 0;
    qsizetype depth = 0;
    for (qsizetype t = 0; t <= r.tokens.size(); ++t) {
        const bool end = t == r.tokens.size();
        if (!end && r.isOpening(t))
            ++depth;
        else if (!end && r.isClosing(t))
            --depth;
        if (!end && !(depth == 0 && r.is(t, u";")))
            continue;
        if (first == t) {
            if (!end)
                out.refusal = u"it holds an empty statement: a \";\" with nothing before it"_s;
            return out;
        }
        if (r.tokens.at(first).kind == TokenKind::Identifier &&
            startsWithSpawnStatement(r.text(first))) {
            out.refusal = judgeCall(r, first, t, target, out.calls);
            if (out.refusal)
                return out;
        }
        if (end) {
            // Something after the last semicolon: the statement has none. A block is left to
            // the compiler.
            if (!r.is(t - 1, u"}"))
                out.refusal = u"it has no \";\" at its end"_s;
            return out;
        }
        first = t + 1;
    }
    return out;
}

// At most this many characters of a refused line are quoted in the warning.
constexpr qsizetype kShownLine = 120;

QString shortened(const QString& line)
{
    if (line.size() <= kShownLine)
        return line;
    return line.first(kShownLine - 1) + u"\u2026"_s;
}

} // namespace

qsizetype SpawnDeclaration::required() const
{
    qsizetype count = 0;
    for (const SpawnParameter& parameter : parameters) {
        if (!parameter.optional)
            ++count;
    }
    return count;
}

std::span<const SpawnDeclaration> spawnDeclarations(ScriptTarget target)
{
    if (target == ScriptTarget::OpenMp)
        return kOmpDeclarations;
    return kSampDeclarations;
}

const SpawnDeclaration* spawnDeclaration(ScriptTarget target, QStringView name)
{
    for (const SpawnDeclaration& declaration : spawnDeclarations(target)) {
        if (declaration.name == name)
            return &declaration;
    }
    return nullptr;
}

QList<SpawnCall> spawnCalls(QStringView line, ScriptTarget target)
{
    Judgement judgement = judge(line, target);
    if (judgement.refusal)
        return {};
    return judgement.calls;
}

std::optional<QString> spawnLineRefusal(QStringView line, ScriptTarget target)
{
    return judge(line, target).refusal;
}

std::optional<FailedCheck> firstRefusedSpawnLine(const ScriptInput& input, const SpawnData& spawn)
{
    struct List
    {
        const QStringList* lines;
        qsizetype count;
        QString what;
        QString field;
    };
    QList<List> lists;
    const auto listed = [](const QString& what, const QString& field) {
        return u"%1 (%2)"_s.arg(what, quoted(fieldLabel(field)));
    };
    if (input.mode == GameMode::Deathmatch) {
        lists.append({&spawn.Classi_List, writtenLineCount(spawn.Classi_List, spawn.Classi_Count),
                      listed(u"the class lines"_s, u"Classi_Button"_s), u"Classi_Button"_s});
    } else if (spawn.teamsComplete()) {
        for (qint32 team = 0; team < spawn.Team_Count; ++team) {
            lists.append({&spawn.Team_Spawns.at(team), spawn.Team_Spawns.at(team).size(),
                          u"the class lines of team %1 (%2)"_s.arg(team + 1).arg(
                              quoted(fieldLabel(u"Classi_Button"_s))),
                          u"Classi_Button"_s});
        }
    }
    lists.append({&spawn.Veicoli_List, writtenLineCount(spawn.Veicoli_List, spawn.Veicoli_Count),
                  listed(u"the vehicle lines"_s, u"Veicoli_Button"_s), u"Veicoli_Button"_s});
    lists.append({&spawn.Armi_List, writtenLineCount(spawn.Armi_List, spawn.Armi_Count),
                  listed(u"the pickup lines"_s, u"Armi_Button"_s), u"Armi_Button"_s});

    for (const List& list : std::as_const(lists)) {
        for (qsizetype i = 0; i < list.count; ++i) {
            const QString& line = list.lines->at(i);
            if (const auto reason = spawnLineRefusal(line, input.target)) {
                return FailedCheck{
                    u"Line %1 of %2 would not compile for %3: %4.\n\n%5\n\nCorrect the line "
                    "or remove it."_s.arg(QString::number(i + 1), list.what,
                                          scriptTargetName(input.target), *reason, shortened(line)),
                    list.field};
            }
        }
    }
    return std::nullopt;
}

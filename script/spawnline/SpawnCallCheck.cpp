#include "spawnline/SpawnCallCheck.h"

#include "spawnline/SpawnLineSyntax.h"

#include <QVarLengthArray>

using namespace Qt::StringLiterals;

namespace spawnline {

namespace {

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

// "tagof Float:": the tag's colon ends the argument, and the value is the tag's number.
bool endsTagOf(const Reader& r, qsizetype first, qsizetype colon)
{
    return r.is(colon, u":") && colon - first >= 2 &&
           r.tokens.at(colon - 1).kind == TokenKind::Identifier &&
           r.tokens.at(colon - 2).kind == TokenKind::Identifier && r.text(colon - 2) == u"tagof";
}

// Judges one argument, tokens [first, last) of the call; records it in `argument`.
std::optional<QString> judgeArgument(const Reader& r, qsizetype first, qsizetype last,
                                     qsizetype index, const SpawnParameter* parameter,
                                     ScriptTarget target, SpawnArgument& argument)
{
    // Made only for a refusal: most arguments pass.
    const auto number = [index] {
        return ordinal(index);
    };
    for (qsizetype t = first; t < last; ++t) {
        if (r.tokens.at(t).kind == TokenKind::BadNumber)
            return u"argument %1 holds %2, which is no number the compiler reads (write "
                   "1958.33, 20 or -1)"_s.arg(number(), shown(r.text(t)));
    }
    const qsizetype count = last - first;
    if (count == 1 && r.tokens.at(first).kind == TokenKind::String)
        return u"argument %1 is a text in quotes where a number belongs"_s.arg(number());
    if (r.tokens.at(first).kind == TokenKind::Punct && isBinaryOnly(r.text(first)))
        return u"argument %1 begins with %2"_s.arg(number(), shown(r.text(first)));
    const qsizetype lastToken = last - 1;
    if (r.tokens.at(lastToken).kind == TokenKind::Punct && !r.isClosing(lastToken) &&
        !r.is(lastToken, u"++") && !r.is(lastToken, u"--") && !endsTagOf(r, first, lastToken))
        return u"argument %1 ends with %2"_s.arg(number(), shown(r.text(lastToken)));
    for (qsizetype t = first; t < last; ++t) {
        if (r.is(t, u";") || r.is(t, u"{") || r.is(t, u"}"))
            return u"argument %1 holds %2, which ends a statement inside the parentheses"_s.arg(
                number(), shown(r.text(t)));
        // An operator that needs a value on its left right after another operator ("-*").
        if (t > first && r.tokens.at(t).kind == TokenKind::Punct && isBinaryOnly(r.text(t)) &&
            r.tokens.at(t - 1).kind == TokenKind::Punct && !r.isClosing(t - 1) &&
            !r.is(t - 1, u"++") && !r.is(t - 1, u"--"))
            return u"argument %1 holds two operators side by side: %2"_s.arg(
                number(), shown(r.text(t - 1, t)));
    }
    if (const auto t = valuesSideBySide(r, first, lastToken, true)) {
        return u"argument %1 holds two values with nothing between them: %2"_s.arg(
            number(), shown(r.text(*t, *t + 1)));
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
            number(), parameter->name.toString(), shown(r.text(first)));
    if (count == 1 && r.text(first) == u"_" && !parameter->optional)
        return u"argument %1 is \"_\" (the default value), but %2 has no default"_s.arg(
            number(), parameter->name.toString());
    // A plain number: an optional minus and a number token.
    const bool signedNumber = count == 2 && r.is(first, u"-");
    if ((count == 1 || signedNumber) && r.tokens.at(lastToken).kind == TokenKind::Number) {
        argument.numberBegin = r.tokens.at(first).begin;
        argument.numberEnd = r.tokens.at(lastToken).end;
        const QStringView digits = r.text(lastToken);
        argument.isFloat = isDecimal(digits);
        if (argument.isFloat && parameter->kind != SpawnParameterKind::Float)
            return u"argument %1 (%2) must be a whole number, but it is %3"_s.arg(
                number(), parameter->name.toString(),
                shown(r.line.sliced(argument.numberBegin,
                                    argument.numberEnd - argument.numberBegin)));
    }
    // Arithmetic of numbers alone ("580 -763.3339", a comma lost before a negative decimal):
    // a decimal number anywhere in it makes the result a decimal, which only a Float:
    // parameter takes.
    if (parameter->kind != SpawnParameterKind::Float) {
        if (const auto decimal = decimalInArithmetic(r, first, last)) {
            return u"argument %1 (%2) must be a whole number, but %3 holds the decimal number "
                   "%4, so it works out to a decimal"_s.arg(number(), parameter->name.toString(),
                                                            shown(r.text(first, lastToken)),
                                                            shown(r.text(*decimal)));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> judgeSpawnCall(const Reader& r, qsizetype first, qsizetype last,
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
    call.arguments.reserve(std::ssize(declaration->parameters));
    // Arguments beyond the parameters are judged and counted, not kept: the call is refused.
    qsizetype count = 0;
    const auto& parameters = declaration->parameters;
    bool named = false; // an argument was given by name: the rest must be too
    // Which parameters the arguments so far give: a lookup, so that a line of many arguments
    // is judged in one pass.
    QVarLengthArray<bool, 16> given(std::ssize(parameters), false);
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
            const qsizetype index = count++;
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
            if (parameterIndex < given.size()) {
                if (given[parameterIndex])
                    return u"%1 gets %2 twice"_s.arg(name.toString(),
                                                     shown(parameters[parameterIndex].name));
                given[parameterIndex] = true;
            }
            argument.parameter = parameterIndex;
            const SpawnParameter* parameter =
                parameterIndex < std::ssize(parameters) ? &parameters[parameterIndex] : nullptr;
            if (auto refusal = judgeArgument(r, valueFirst, t, index, parameter, target, argument))
                return refusal;
            if (index < std::ssize(parameters))
                call.arguments.append(argument);
            argumentFirst = t + 1;
        }
    }
    if (count > std::ssize(parameters) || (!named && count < declaration->required())) {
        return u"%1 takes %2 arguments with the includes of %3, and the line gives %4"_s.arg(
            name.toString(), argumentCountText(*declaration), scriptTargetName(target),
            QString::number(count));
    }
    for (qsizetype p = 0; named && p < std::ssize(parameters); ++p) {
        if (!given[p] && !parameters[p].optional)
            return u"%1 needs %2, which the line does not give"_s.arg(name.toString(),
                                                                      shown(parameters[p].name));
    }
    if (close + 1 < last && !mayFollowCall(r, close + 1))
        return u"%1 stands between the closing parenthesis and the \";\""_s.arg(
            shown(r.text(close + 1)));
    calls.append(call);
    return std::nullopt;
}

} // namespace spawnline

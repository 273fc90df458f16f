#include "spawnline/SpawnLineStatements.h"

#include "Ascii.h"
#include "FieldLabels.h"
#include "PawnLexicon.h"
#include "spawnline/SpawnLineSyntax.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PawnLexicon;

namespace spawnline {

namespace {

// At most this many characters of a statement are quoted in a reason.
constexpr qsizetype kShownStatement = 60;

QString shownStatement(QStringView text)
{
    if (text.size() <= kShownStatement)
        return shown(text);
    return shown(QString(text.first(kShownStatement - 1).toString() + u"\u2026"_s));
}

bool isAssignment(QStringView punct)
{
    static constexpr QStringView kAssignments[] = {
        u"=", u"+=", u"-=", u"*=", u"/=", u"%=", u"&=", u"|=", u"^=", u"<<=", u">>=", u">>>=",
    };
    return std::find(std::begin(kAssignments), std::end(kAssignments), punct) !=
           std::end(kAssignments);
}

bool isIdentifier(const Reader& r, qsizetype t, QStringView name)
{
    return r.tokens.at(t).kind == TokenKind::Identifier && r.text(t) == name;
}

// The tokens [first, last) are an expression whose value the compiler works out as it reads
// it: numbers, characters, true and false joined by operators that change nothing.
bool isConstant(const Reader& r, qsizetype first, qsizetype last)
{
    if (first >= last)
        return false;
    for (qsizetype t = first; t < last; ++t) {
        const Token& token = r.tokens.at(t);
        const QStringView text = r.text(t);
        if (token.kind == TokenKind::Number || token.kind == TokenKind::Character)
            continue;
        if (token.kind == TokenKind::Identifier && wordKind(text) == WordKind::Constant)
            continue;
        if (token.kind == TokenKind::Punct && text != u"," && text != u"?" && text != u":" &&
            text != u"++" && text != u"--" && text != u"[" && text != u"]" && text != u"{" &&
            text != u"}" && text != u";" && text != u"." && text != u"..." && !isAssignment(text))
            continue;
        return false;
    }
    return true;
}

// The test of the statement [first, last) that begins with "if", "while", "for" or "do", as
// tokens [begin, end); nullopt when it has none this check finds.
std::optional<std::pair<qsizetype, qsizetype>> testOf(const Reader& r, qsizetype first,
                                                      qsizetype last)
{
    qsizetype keyword = first;
    if (isIdentifier(r, first, u"do")) {
        // The "while" after the body.
        qsizetype depth = 0;
        keyword = -1;
        for (qsizetype t = first + 1; t < last && keyword < 0; ++t) {
            if (r.isOpening(t))
                ++depth;
            else if (r.isClosing(t))
                --depth;
            else if (depth == 0 && isIdentifier(r, t, u"while"))
                keyword = t;
        }
        if (keyword < 0)
            return std::nullopt;
    }
    if (keyword + 1 >= last || !r.is(keyword + 1, u"("))
        return std::nullopt;
    const qsizetype open = keyword + 1;
    const qsizetype close = closingOf(r, open);
    if (!isIdentifier(r, keyword, u"for"))
        return std::pair{open + 1, close};
    // for (start; test; step)
    qsizetype semicolons[2] = {-1, -1};
    qsizetype found = 0;
    qsizetype depth = 0;
    for (qsizetype t = open + 1; t < close && found < 2; ++t) {
        if (r.isOpening(t))
            ++depth;
        else if (r.isClosing(t))
            --depth;
        else if (depth == 0 && r.is(t, u";"))
            semicolons[found++] = t;
    }
    if (found < 2)
        return std::nullopt;
    return std::pair{semicolons[0] + 1, semicolons[1]};
}

// The first operator in [first, last) that stands right before a ")", "]", "}", "," or ";":
// it has no value on its right ("i + +)"), which no statement allows; -1 when none does. The
// colon (a tag, "tagof Float:)") and the operators that need nothing on their right are left
// out.
qsizetype operatorWithoutValue(const Reader& r, qsizetype first, qsizetype last)
{
    static constexpr QStringView kNoRightValue[] = {
        u"(", u")", u"[", u"]", u"{", u"}", u",", u";", u":", u"++", u"--", u"...", u".",
    };
    for (qsizetype t = first; t + 1 < last; ++t) {
        if (r.tokens.at(t).kind != TokenKind::Punct ||
            std::find(std::begin(kNoRightValue), std::end(kNoRightValue), r.text(t)) !=
                std::end(kNoRightValue))
            continue;
        if (r.isClosing(t + 1) || r.is(t + 1, u",") || r.is(t + 1, u";"))
            return t;
    }
    return -1;
}

// The statement [first, last) is an expression that calls nothing and gives nothing a value.
bool doesNothing(const Reader& r, qsizetype first, qsizetype last)
{
    for (qsizetype t = first; t < last; ++t) {
        const Token& token = r.tokens.at(t);
        const QStringView text = r.text(t);
        if (token.kind == TokenKind::Identifier) {
            // A call (a macro with arguments too), a keyword that makes a statement, a name
            // beyond ASCII: left to the compiler.
            if ((t + 1 < last && r.is(t + 1, u"(")) ||
                (isKeyword(text) && !wordRoles(text).testFlag(WordRole::ReadsValue)) ||
                !isAscii(text))
                return false;
        } else if (token.kind == TokenKind::Punct &&
                   (text == u"{" || text == u"}" || text == u"++" || text == u"--" ||
                    isAssignment(text))) {
            return false;
        }
    }
    return true;
}

} // namespace

SpawnLineStatements::SpawnLineStatements(const Reader& r) : m_r(r) {}

std::optional<QString> SpawnLineStatements::refusal(qsizetype first, qsizetype last)
{
    const Reader& r = m_r;
    if (const qsizetype t = operatorWithoutValue(r, first, last); t >= 0)
        return u"it holds %1 right before %2, with no value after it"_s.arg(shown(r.text(t)),
                                                                            shown(r.text(t + 1)));
    const QStringView head =
        r.tokens.at(first).kind == TokenKind::Identifier ? r.text(first) : QStringView();
    if (head == u"return")
        return u"it ends the callback early with \"return\": the lines after it would never run "
               "(the compiler warns)"_s;
    if (head == u"new" || head == u"static" || head == u"const")
        return unreadDeclaration(first, last);
    if (head == u"if" || head == u"while" || head == u"for" || head == u"do") {
        if (const auto test = testOf(r, first, last);
            test && isConstant(r, test->first, test->second)) {
            return u"its %1 tests a constant, %2, so the test is redundant (the compiler "
                   "warns)"_s.arg(quoted(head.toString()),
                                  shownStatement(r.text(test->first, test->second - 1)));
        }
        return std::nullopt;
    }
    if (doesNothing(r, first, last))
        return u"its statement %1 does nothing: it calls no function and gives nothing a value "
               "(the compiler warns)"_s.arg(shownStatement(r.text(first, last - 1)));
    return std::nullopt;
}

// "new a, Float:b[3] = ...": each name declared; the first that nothing after it reads.
std::optional<QString> SpawnLineStatements::unreadDeclaration(qsizetype first, qsizetype last)
{
    const Reader& r = m_r;
    const QString keyword = quoted(r.text(first).toString());
    qsizetype t = first;
    while (t < last && (isIdentifier(r, t, u"new") || isIdentifier(r, t, u"static") ||
                        isIdentifier(r, t, u"const")))
        ++t;
    while (t < last) {
        // One declarator: an optional tag, the name, and whatever follows up to a comma.
        if (t + 1 < last && r.tokens.at(t).kind == TokenKind::Identifier && r.is(t + 1, u":"))
            t += 2;
        if (t >= last)
            return std::nullopt; // a form this check does not read
        if (r.tokens.at(t).kind != TokenKind::Identifier)
            return u"it declares with %1, but %2 stands where the name belongs"_s.arg(
                keyword, shown(r.text(t)));
        if (!isAscii(r.text(t)))
            return std::nullopt;
        if (!isReadAfter(t))
            return u"it declares %1 with %2, and nothing after it in the line reads it (the "
                   "compiler warns)"_s.arg(shown(r.text(t)), keyword);
        qsizetype depth = 0;
        for (++t; t < last && !(depth == 0 && r.is(t, u",")); ++t) {
            if (r.isOpening(t))
                ++depth;
            else if (r.isClosing(t))
                --depth;
        }
        ++t;
    }
    return std::nullopt;
}

bool SpawnLineStatements::isReadAfter(qsizetype t)
{
    const Reader& r = m_r;
    if (!m_lastRead) {
        QHash<QStringView, qsizetype> lastRead;
        const qsizetype n = r.tokens.size();
        for (qsizetype u = 0; u < n; ++u) {
            if (r.tokens.at(u).kind == TokenKind::Identifier && !(u + 1 < n && r.is(u + 1, u"=")))
                lastRead.insert(r.text(u), u);
        }
        m_lastRead = std::move(lastRead);
    }
    return m_lastRead->value(r.text(t), -1) > t;
}

} // namespace spawnline

/*
 * Judges one stored spawn line. It first scans the line into tokens and refuses on the first
 * whole-line fault: an unreadable scan, an unpaired bracket, two values side by side, or a stray
 * operator. It then splits the tokens at semicolons outside brackets and judges each statement. A
 * statement starting with a spawn statement's name goes to judgeSpawnCall, which appends its call.
 * Other statements are checked for a bare name, then by SpawnLineStatements. One judge pass serves
 * both spawnCalls and spawnLineRefusal. firstRefusedSpawnLine runs it over every stored list in
 * script order.
 */
#include "spawnline/SpawnLineCheck.h"

#include "FieldLabels.h"
#include "spawnline/PawnTokens.h"
#include "spawnline/SpawnCallCheck.h"
#include "spawnline/SpawnLines.h"
#include "spawnline/SpawnLineStatements.h"
#include "spawnline/SpawnLineSyntax.h"

using namespace Qt::StringLiterals;

namespace spawnline {

namespace {

// When a refusal is set, calls may still hold calls appended by earlier statements; spawnCalls
// discards them.
struct Judgement
{
    std::optional<QString> refusal;
    QList<SpawnCall> calls;
};

bool startsWithSpawnStatement(QStringView text)
{
    // This is a prefix test, so an identifier that merely begins with a statement's text also goes
    // to judgeSpawnCall, which decides.
    for (QStringView statement : {kClassStatement, kVehicleStatement, kPickupStatement}) {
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
    // A line with no tokens passes and yields no calls.
    if (r.tokens.isEmpty())
        return out;
    if (auto refusal = unpairedBracket(r)) {
        out.refusal = refusal;
        return out;
    }
    if (const auto t = valuesSideBySide(r, 0, r.tokens.size() - 1, false)) {
        out.refusal = u"two values stand side by side with nothing between them: %1"_s.arg(
            shown(r.text(*t, *t + 1)));
        return out;
    }
    if (auto refusal = strayOperator(r)) {
        out.refusal = refusal;
        return out;
    }

    // The statements: the tokens between the semicolons outside brackets.
    SpawnLineStatements statements(r);
    qsizetype first = 0;
    qsizetype depth = 0;
    // The loop runs one step past the last token as an end marker, so a final statement without a
    // ";" is still judged. The depth count keeps semicolons inside brackets, as in "for (;;)",
    // from splitting statements.
    for (qsizetype t = 0; t <= r.tokens.size(); ++t) {
        const bool end = t == r.tokens.size();
        if (!end && r.isOpening(t))
            ++depth;
        else if (!end && r.isClosing(t))
            --depth;
        if (!end && !(depth == 0 && r.is(t, u";")))
            continue;
        // Example: in "a();;" the second ";" finds first == t and is refused. In "a();" the end
        // step finds first == t too, and the line passes.
        if (first == t) {
            if (!end)
                out.refusal = u"it holds an empty statement: a \";\" with nothing before it"_s;
            return out;
        }
        if (r.tokens.at(first).kind == TokenKind::Identifier &&
            startsWithSpawnStatement(r.text(first))) {
            out.refusal = judgeSpawnCall(r, first, t, target, out.calls);
            if (out.refusal)
                return out;
        } else if (isNameAlone(r, first, t)) {
            out.refusal = u"it holds %1 alone as a statement: a function is called with its "
                          "arguments in parentheses, and a name alone does nothing"_s.arg(
                              shown(r.text(first)));
            return out;
        } else if (auto refusal = statements.refusal(first, t)) {
            out.refusal = refusal;
            return out;
        }
        // At the end with a non-empty statement left, the line lacks a closing ";" unless its last
        // token is "}".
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

// A line longer than 120 characters keeps 119 of them plus an ellipsis, 120 in all.
QString shortened(const QString& line)
{
    if (line.size() <= kShownLine)
        return line;
    return line.first(kShownLine - 1) + u"\u2026"_s;
}

} // namespace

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
    const QString classes = spawnListButton(SpawnList::Classes);
    // Deathmatch checks the class list up to its written count. Otherwise each team's lines are
    // checked in full, but only when teamsComplete() holds; when it does not, no class lines are
    // checked.
    if (input.mode == GameMode::Deathmatch) {
        lists.append({&spawn.Classi_List, writtenLineCount(spawn.Classi_List, spawn.Classi_Count),
                      citedSpawnList(SpawnList::Classes), classes});
    } else if (spawn.teamsComplete()) {
        for (qint32 team = 0; team < spawn.Team_Count; ++team) {
            lists.append({&spawn.Team_Spawns.at(team), spawn.Team_Spawns.at(team).size(),
                          u"the class lines of team %1 (%2)"_s.arg(team + 1).arg(
                              quoted(fieldLabel(classes))),
                          classes});
        }
    }
    lists.append({&spawn.Veicoli_List, writtenLineCount(spawn.Veicoli_List, spawn.Veicoli_Count),
                  citedSpawnList(SpawnList::Vehicles), spawnListButton(SpawnList::Vehicles)});
    lists.append({&spawn.Armi_List, writtenLineCount(spawn.Armi_List, spawn.Armi_Count),
                  citedSpawnList(SpawnList::Pickups), spawnListButton(SpawnList::Pickups)});

    // The lists are visited in script order and the first refused line wins. i + 1 gives its
    // 1-based number in its list.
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

} // namespace spawnline

#include "LineLengthCheck.h"

#include "FieldLabels.h"
#include "PawnString.h"
#include "ScriptTarget.h"
#include "ScriptWriter.h"
#include "spawnline/OpenMpSpawnLines.h"
#include "TypedFields.h"

using namespace Qt::StringLiterals;

namespace {

// Who is to blame for a long line: what the warning says to shorten, and where to go.
struct Blame
{
    QString what;
    QString field;
};

// Keeps the length of one line of the script as it passes.
class LineLength final : public ScriptSink
{
public:
    explicit LineLength(qsizetype lineNumber) : m_wanted(lineNumber) {}

    void line(const QString& text) override
    {
        if (++m_number == m_wanted)
            length = text.size();
    }

    qsizetype length = 0;

private:
    qsizetype m_wanted;
    qsizetype m_number = 0;
};

qsizetype lengthOfLine(const ScriptInput& in, const SpawnData& spawn, qsizetype lineNumber)
{
    LineLength measured(lineNumber);
    writeScript(in, spawn, measured);
    return measured.length;
}

// The stored spawn list whose line, as written, is the script's line `text`.
std::optional<Blame> blamedSpawnList(const QString& text, const ScriptInput& in,
                                     const SpawnData& spawn)
{
    const auto holds = [&](const QStringList& lines) {
        for (const QString& line : lines) {
            if (text.size() == line.size() + 4 && text.endsWith(line))
                return true;
            if (text.sliced(4) == spawnline::spawnLineFor(in.target, line))
                return true;
        }
        return false;
    };
    const auto listed = [](SpawnList list) {
        return Blame{citedSpawnList(list), spawnListButton(list)};
    };
    if (in.mode == GameMode::Deathmatch && holds(spawn.Classi_List))
        return listed(SpawnList::Classes);
    if (in.mode == GameMode::TeamMatch) {
        for (qsizetype i = 0; i < spawn.Team_Spawns.size(); ++i) {
            if (holds(spawn.Team_Spawns.at(i)))
                return Blame{u"the class lines of team %1"_s.arg(i + 1),
                             spawnListButton(SpawnList::Classes)};
        }
    }
    if (holds(spawn.Veicoli_List))
        return listed(SpawnList::Vehicles);
    if (holds(spawn.Armi_List))
        return listed(SpawnList::Pickups);
    return std::nullopt;
}

// The typed text that makes line `lineNumber` (`text`) too long: the one without which it
// would be short enough, the longest such when there are several; nullopt when no single
// text does (the line is long by what the script adds, or by several texts together).
std::optional<Blame> blamedText(const QString& text, qsizetype lineNumber, const ScriptInput& in,
                                const SpawnData& spawn)
{
    if (text.startsWith(u"    Add"_s)) {
        if (auto list = blamedSpawnList(text, in, spawn))
            return list;
    }
    std::optional<Blame> blamed;
    qsizetype blamedLength = 0;
    // `inCapitals`: the header also holds the text in capitals, where `text` cannot be
    // searched for it, so it is always tried.
    const auto consider = [&](const QString& written, const Blame& who, bool inCapitals,
                              auto emptied) {
        if (written.isEmpty() || written.size() <= blamedLength ||
            (!inCapitals && !text.contains(written)))
            return;
        if (emptied() <= kLongestScriptLine) {
            blamed = who;
            blamedLength = written.size();
        }
    };
    for (const TypedField& field : typedFields()) {
        const QString& typed = in.*(field.text);
        consider(field.kind == FieldKind::TextLiteral ? pawnStringLiteralBody(typed) : typed,
                 Blame{quoted(typedFieldLabel(field)), field.name}, field.headerCapitals, [&] {
                     ScriptInput without = in;
                     (without.*(field.text)).clear();
                     return lengthOfLine(without, spawn, lineNumber);
                 });
    }
    if (in.mode == GameMode::TeamMatch) {
        for (qsizetype i = 0; i < spawn.Team_Names.size(); ++i) {
            consider(
                pawnStringLiteralBody(spawn.Team_Names.at(i)),
                Blame{u"the name of team %1"_s.arg(i + 1), spawnListButton(SpawnList::Classes)},
                false, [&] {
                    SpawnData without = spawn;
                    without.Team_Names[i].clear();
                    return lengthOfLine(in, without, lineNumber);
                });
        }
    }
    return blamed;
}

QString warning(qsizetype lineNumber, qsizetype length, const QString& what)
{
    return u"Line %1 of the script would be %2 characters long, but the compiler reads "
           "lines of at most %3 characters. Shorten %4."_s.arg(lineNumber)
               .arg(length)
               .arg(kLongestScriptLine)
               .arg(what);
}

} // namespace

LineLengthCheck::LineLengthCheck(const ScriptInput& input, const SpawnData& spawn)
    : m_input(input), m_spawn(spawn)
{}

void LineLengthCheck::line(const QString& text)
{
    ++m_lineNumber;
    if (m_first || text.size() <= kLongestScriptLine)
        return;
    // Only for a script that is refused anyway: the script is written again for each text
    // that may be to blame.
    if (const auto blamed = blamedText(text, m_lineNumber, m_input, m_spawn))
        m_first = FailedCheck{warning(m_lineNumber, text.size(), blamed->what), blamed->field};
    else
        m_first = FailedCheck{warning(m_lineNumber, text.size(), u"the longest texts"_s), {}};
}

std::optional<FailedCheck> LineLengthCheck::result() const
{
    return m_first;
}

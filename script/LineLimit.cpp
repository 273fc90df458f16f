#include "LineLimit.h"

#include "FieldLabels.h"
#include "PawnString.h"

using namespace Qt::StringLiterals;

namespace {

// A typed text as the script holds it, and who typed it.
struct Source
{
    QString text;
    QString what;  // for the warning
    QString field; // the control to go to
};

Source typedField(const QString& field, const QString& text)
{
    return {text, quoted(fieldLabel(field)), field};
}

Source literalField(const QString& field, const QString& text)
{
    return typedField(field, pawnStringLiteralBody(text));
}

QList<Source> sources(const ScriptInput& in, const SpawnData& spawn)
{
    QList<Source> all = {
        literalField(u"NomeGM"_s, in.NomeGM),
        literalField(u"FC_Chat"_s, in.FC_Chat),
        literalField(u"FC_Screen"_s, in.FC_Screen),
        typedField(u"FC_Screen_Time"_s, in.FC_Screen_Time),
        typedField(u"FC_Money"_s, in.FC_Money),
        typedField(u"Camera_X"_s, in.Camera_X),
        typedField(u"Camera_Y"_s, in.Camera_Y),
        typedField(u"Camera_Z"_s, in.Camera_Z),
        typedField(u"Player_X"_s, in.Player_X),
        typedField(u"Player_Y"_s, in.Player_Y),
        typedField(u"Player_Z"_s, in.Player_Z),
        typedField(u"Player_R"_s, in.Player_R),
        typedField(u"Interior_ID"_s, in.Interior_ID),
        typedField(u"Kill_Money"_s, in.Kill_Money),
        typedField(u"Kill_Score"_s, in.Kill_Score),
        typedField(u"TKill_Money"_s, in.TKill_Money),
        typedField(u"TKill_Score"_s, in.TKill_Score),
    };
    const auto addLines = [&all](const QStringList& lines, const QString& what,
                                 const QString& field) {
        for (const QString& line : lines)
            all.append({line, what, field});
    };
    addLines(spawn.Classi_List,
             u"the class lines (%1)"_s.arg(quoted(fieldLabel(u"Classi_Button"_s))),
             u"Classi_Button"_s);
    addLines(spawn.Veicoli_List,
             u"the vehicle lines (%1)"_s.arg(quoted(fieldLabel(u"Veicoli_Button"_s))),
             u"Veicoli_Button"_s);
    addLines(spawn.Armi_List, u"the pickup lines (%1)"_s.arg(quoted(fieldLabel(u"Armi_Button"_s))),
             u"Armi_Button"_s);
    for (qsizetype i = 0; i < spawn.Team_Names.size(); ++i) {
        all.append({pawnStringLiteralBody(spawn.Team_Names.at(i)),
                    u"the name of team %1"_s.arg(i + 1), u"Classi_Button"_s});
    }
    for (qsizetype i = 0; i < spawn.Team_Spawns.size(); ++i)
        addLines(spawn.Team_Spawns.at(i), u"the class lines of team %1"_s.arg(i + 1),
                 u"Classi_Button"_s);
    return all;
}

// The longest typed text that `line` holds: the one that made it long.
const Source* longestSourceIn(const QString& line, const QList<Source>& all)
{
    const Source* longest = nullptr;
    for (const Source& source : all) {
        if (!source.text.isEmpty() && (!longest || source.text.size() > longest->text.size()) &&
            line.contains(source.text))
            longest = &source;
    }
    return longest;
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

// The header holds the name in capitals, so the first long line that holds a typed text as
// it was typed names the culprit: the name's own lines come right after the header.
void LineLengthCheck::line(const QString& text)
{
    ++m_lineNumber;
    if (m_blamed || text.size() <= kLongestScriptLine)
        return;
    if (!m_first)
        m_first = FailedCheck{warning(m_lineNumber, text.size(), u"the longest texts"_s), {}};
    // Gathered afresh for each long line until one is blamed: this runs only for a script
    // that is refused anyway.
    const QList<Source> all = sources(m_input, m_spawn);
    if (const Source* source = longestSourceIn(text, all))
        m_blamed = FailedCheck{warning(m_lineNumber, text.size(), source->what), source->field};
}

std::optional<FailedCheck> LineLengthCheck::result() const
{
    return m_blamed ? m_blamed : m_first;
}

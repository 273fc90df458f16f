#include "ScriptAdvice.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The stored lines of `list` that the script holds.
QStringList writtenLines(const QStringList& list, qint32 count)
{
    return list.first(writtenLineCount(list, count));
}

// The class lines the script holds: the deathmatch list, or every team's lines.
QStringList writtenClassLines(const ScriptInput& input, const SpawnData& spawn)
{
    if (input.mode == GameMode::Deathmatch)
        return writtenLines(spawn.Classi_List, spawn.Classi_Count);
    QStringList lines;
    if (spawn.teamsComplete()) {
        for (qint32 team = 0; team < spawn.Team_Count; ++team)
            lines += spawn.Team_Spawns.at(team);
    }
    return lines;
}

// The compiler joins a line that ends in a backslash (blanks after it aside) with the next.
bool endsInContinuation(const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return end > 0 && line.at(end - 1) == u'\\';
}

std::optional<QString> firstContinuedLine(const QList<QStringList>& lists)
{
    for (const QStringList& list : lists) {
        for (const QString& line : list) {
            if (endsInContinuation(line))
                return line;
        }
    }
    return std::nullopt;
}

// Seconds typed as digits become "<digits>000" milliseconds: nothing but zeros is no time.
bool isZeroTime(const QString& seconds)
{
    for (QChar c : seconds) {
        if (c != u'0')
            return false;
    }
    return true;
}

// Advice when the script adds more of something than the server takes; `text` gets the
// count as %1 and the limit as %2.
void adviseOnLimit(QStringList& advice, qsizetype count, qsizetype limit, const QString& text)
{
    if (count > limit)
        advice << text.arg(count).arg(limit);
}

} // namespace

QStringList scriptAdvice(const ScriptInput& input, const SpawnData& spawn)
{
    QStringList advice;

    if (input.FC_Chat_Check && input.FC_Chat.size() > ScriptLimits::ClientMessageCharacters) {
        advice << u"The chat message has %1 characters: the game does not send a client message "
                  u"longer than %2 characters at all."_s.arg(input.FC_Chat.size())
                      .arg(ScriptLimits::ClientMessageCharacters);
    }
    if (input.FC_Screen_Check) {
        if (input.FC_Screen.count(u'~') % 2 != 0) {
            advice << u"The screen message holds an odd number of '~': unmatched game-text codes "
                      u"can crash the players' games."_s;
        }
        if (!input.FC_Screen.isEmpty() && input.FC_Screen.back().isSpace()) {
            advice << u"The screen message ends in a blank: game text that ends in a blank is "
                      u"not shown."_s;
        }
        if (isZeroTime(input.FC_Screen_Time))
            advice << u"The screen message's time is 0 seconds: it is shown for no time."_s;
    }

    const QStringList classes = writtenClassLines(input, spawn);
    adviseOnLimit(advice, classes.size(), ScriptLimits::PlayerClasses,
                  u"The script adds %1 player classes: the server ignores the classes beyond "
                  u"%2."_s);
    const QStringList vehicles = writtenLines(spawn.Veicoli_List, spawn.Veicoli_Count);
    adviseOnLimit(advice, vehicles.size(), ScriptLimits::Vehicles,
                  u"The script adds %1 vehicles: the server holds no more than %2."_s);
    const QStringList pickups = writtenLines(spawn.Armi_List, spawn.Armi_Count);
    adviseOnLimit(advice, pickups.size(), ScriptLimits::Pickups,
                  u"The script adds %1 pickups: the server holds no more than %2."_s);

    if (const auto line = firstContinuedLine({classes, vehicles, pickups})) {
        // A // comment that ends so never gets here: the spawn-line check refuses it.
        advice << u"A pasted line ends in a backslash: the compiler joins it with the line "
                  u"after it and reads the two as one. The first such line: %1"_s.arg(*line);
    }
    return advice;
}

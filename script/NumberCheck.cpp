#include "NumberCheck.h"

#include "FieldLabels.h"

#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The compiler's cell is a signed 32-bit number.
constexpr qint64 kLargestCell = 2147483647;
// The screen time is written in milliseconds: its digits followed by "000".
constexpr qint64 kLargestScreenSeconds = kLargestCell / 1000;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number of digits at the start of `text`.
qsizetype leadingDigits(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && isDigit(text.at(n)))
        ++n;
    return n;
}

FailedCheck badCoordinate(const QString& field, const QString& text)
{
    return {u"The coordinate %1 must be a number such as -1958.33 or 20: an optional minus, "
            "digits (at most %2 before the point), and optionally a point followed by digits. "
            "It holds %3."_s.arg(quoted(fieldLabel(field)), QString::number(kLargestCell),
                                 quoted(text)),
            field};
}

FailedCheck badWholeNumber(const QString& field, const QString& text)
{
    return {u"%1 must be a whole number from 0 to %2, digits only. It holds %3."_s.arg(
                quoted(fieldLabel(field)), QString::number(kLargestCell), quoted(text)),
            field};
}

FailedCheck badScreenTime(const QString& text)
{
    const QString field = u"FC_Screen_Time"_s;
    return {u"The time of %1 must be a whole number of seconds from 0 to %2, digits only. It "
            "holds %3."_s.arg(quoted(fieldLabel(field)), QString::number(kLargestScreenSeconds),
                              quoted(text)),
            field};
}

} // namespace

bool isPawnCoordinate(QStringView text)
{
    if (text.startsWith(u'-'))
        text = text.sliced(1);
    const qsizetype whole = leadingDigits(text);
    // A whole part beyond the cell wraps silently where the compiler reads it as a whole number.
    if (whole == 0 || !isWholeNumberUpTo(text.first(whole), kLargestCell))
        return false;
    text = text.sliced(whole);
    if (text.isEmpty())
        return true;
    if (text.front() != u'.')
        return false;
    text = text.sliced(1);
    const qsizetype fraction = leadingDigits(text);
    return fraction > 0 && fraction == text.size();
}

bool isWholeNumberUpTo(QStringView text, qint64 maximum)
{
    if (text.isEmpty() || leadingDigits(text) != text.size())
        return false;
    qint64 value = 0;
    for (const QChar c : text) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > maximum)
            return false;
    }
    return true;
}

std::optional<FailedCheck> firstBadNumber(const ScriptInput& input)
{
    const std::pair<const QString&, QString> coordinates[] = {
        {input.Camera_X, u"Camera_X"_s}, {input.Camera_Y, u"Camera_Y"_s},
        {input.Camera_Z, u"Camera_Z"_s}, {input.Player_X, u"Player_X"_s},
        {input.Player_Y, u"Player_Y"_s}, {input.Player_Z, u"Player_Z"_s},
        {input.Player_R, u"Player_R"_s}};
    for (const auto& [text, field] : coordinates) {
        if (!isPawnCoordinate(text))
            return badCoordinate(field, text);
    }

    if (input.FC_Screen_Check && !isWholeNumberUpTo(input.FC_Screen_Time, kLargestScreenSeconds))
        return badScreenTime(input.FC_Screen_Time);

    // The team-kill lines are written in a team match only.
    const bool teams = input.mode == GameMode::TeamMatch;
    const std::tuple<bool, const QString&, QString> wholeNumbers[] = {
        {input.FC_Money_Check, input.FC_Money, u"FC_Money"_s},
        {input.Interior_ID_Check, input.Interior_ID, u"Interior_ID"_s},
        {input.Kill_Money_Check, input.Kill_Money, u"Kill_Money"_s},
        {input.Kill_Score_Check, input.Kill_Score, u"Kill_Score"_s},
        {teams && input.TKill_Money_Check, input.TKill_Money, u"TKill_Money"_s},
        {teams && input.TKill_Score_Check, input.TKill_Score, u"TKill_Score"_s},
    };
    for (const auto& [written, text, field] : wholeNumbers) {
        if (written && !isWholeNumberUpTo(text, kLargestCell))
            return badWholeNumber(field, text);
    }
    return std::nullopt;
}

#include "NumberCheck.h"

#include "FieldLabels.h"
#include "TypedFields.h"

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

// The field named in a warning: its caption, quoted, as the window shows it.
QString cited(const TypedField& field)
{
    return quoted(typedFieldLabel(field));
}

FailedCheck badCoordinate(const TypedField& field, const QString& text)
{
    return {u"The coordinate %1 must be a number such as -1958.33 or 20: an optional minus, "
            "digits (at most %2 before the point), and optionally a point followed by digits. "
            "It holds %3."_s.arg(cited(field), QString::number(kLargestCell), quoted(text)),
            field.name};
}

FailedCheck badWholeNumber(const TypedField& field, const QString& text)
{
    return {u"%1 must be a whole number from 0 to %2, digits only. It holds %3."_s.arg(
                cited(field), QString::number(kLargestCell), quoted(text)),
            field.name};
}

FailedCheck badScreenTime(const TypedField& field, const QString& text)
{
    return {u"The time of %1 must be a whole number of seconds from 0 to %2, digits only. It "
            "holds %3."_s.arg(cited(field), QString::number(kLargestScreenSeconds), quoted(text)),
            field.name};
}

// Written when its box is checked, and in a team match only when it belongs to one.
bool isWritten(const ScriptInput& input, const TypedField& field)
{
    if (field.teamMatchOnly && input.mode != GameMode::TeamMatch)
        return false;
    return !field.box || input.*field.box;
}

// The first field of `kind` that the script holds with a text `sound` refuses; null when
// there is none.
template <typename Sound>
const TypedField* firstUnsound(const ScriptInput& input, FieldKind kind, Sound sound)
{
    for (const TypedField& field : typedFields()) {
        if (field.kind == kind && isWritten(input, field) && !sound(input.*field.text))
            return &field;
    }
    return nullptr;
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
    if (const auto* field = firstUnsound(input, FieldKind::Coordinate, isPawnCoordinate))
        return badCoordinate(*field, input.*field->text);
    const auto seconds = [](QStringView text) {
        return isWholeNumberUpTo(text, kLargestScreenSeconds);
    };
    if (const auto* field = firstUnsound(input, FieldKind::Seconds, seconds))
        return badScreenTime(*field, input.*field->text);
    const auto cell = [](QStringView text) {
        return isWholeNumberUpTo(text, kLargestCell);
    };
    if (const auto* field = firstUnsound(input, FieldKind::WholeNumber, cell))
        return badWholeNumber(*field, input.*field->text);
    return std::nullopt;
}

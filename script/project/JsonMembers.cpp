/*
 * Reads typed values out of one JSON object by dotted path. Each getter falls back when the member
 * is missing and throws ProjectRefusal through refuse when it is present but of the wrong kind or
 * range. Every getter goes through member for the path walk, so a missing object on the way counts
 * as missing, and a non-object on the way is refused.
 */
#include "project/JsonMembers.h"

#include "spawnline/SpawnLines.h"

#include <algorithm>
#include <cmath>
#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// The most a QLineEdit holds.
constexpr qsizetype kFieldCharacters = 32767;

} // namespace

JsonMembers::JsonMembers(QJsonObject object, QString where)
    : m_object(std::move(object)), m_where(std::move(where))
{}

QString JsonMembers::text(QLatin1StringView key, const QString& fallback) const
{
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        refuse(key, u"text"_s);
    QString text = value.toString();
    if (text.size() > kFieldCharacters)
        refuse(key, u"at most %1 characters long"_s.arg(kFieldCharacters));
    return text;
}

bool JsonMembers::flag(QLatin1StringView key, bool fallback) const
{
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        refuse(key, u"true or false"_s);
    return value.toBool();
}

qint32 JsonMembers::number(QLatin1StringView key, int lowest, int highest, qint32 fallback) const
{
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return fallback;
    const double number = value.toDouble(-1.0);
    // QJsonValue holds every JSON number as a double, so integers pass isDouble. 3.5 fails the
    // floor test; with range 1 to 999, 1000 is refused and 999 comes back as 999.
    if (!value.isDouble() || number != std::floor(number) || number < lowest || number > highest)
        refuse(key, u"a whole number from %1 to %2"_s.arg(lowest).arg(highest));
    return qint32(number);
}

quint32 JsonMembers::color(QLatin1StringView key, quint32 fallback) const
{
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return fallback;
    const QString name = value.toString();
    const auto hexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // toString gave an empty name for a non-string, so the isString test is what names the wrong
    // kind.
    if (!value.isString() || name.size() != 7 || !name.startsWith(u'#') ||
        !std::all_of(name.cbegin() + 1, name.cend(), hexDigit))
        refuse(key, u"a colour written as \"#rrggbb\""_s);
    const quint32 rgb = QStringView(name).sliced(1).toUInt(nullptr, 16);
    // Swaps the outer bytes so red ends low: "#102030" reads as 0x102030 and comes back as
    // 0x302010.
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

QStringList JsonMembers::lines(QLatin1StringView key, QStringView statement) const
{
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        refuse(key, u"a list of lines"_s);
    const QJsonArray array = value.toArray();
    QStringList lines;
    lines.reserve(array.size());
    for (const QJsonValue& line : array) {
        if (!line.isString())
            refuse(key, u"a list of lines"_s);
        lines << line.toString();
        const QString& kept = lines.constLast();
        if (!spawnline::passesSpawnLineFilter(kept, statement) || kept.contains(u'\n') ||
            kept.contains(u'\r'))
            throw ProjectRefusal{u"%1line %2 of \"%3\" is not one %4 line."_s.arg(
                m_where, QString::number(lines.size()), key, statement)};
    }
    return lines;
}

QJsonArray JsonMembers::objects(QLatin1StringView key) const
{
    const QJsonValue value = member(key);
    if (value.isUndefined())
        return {};
    const QJsonArray array = value.toArray();
    // toArray gives an empty array for a non-array, so isArray is what refuses a wrong kind; an
    // empty list passes.
    if (!value.isArray() ||
        !std::all_of(array.begin(), array.end(), [](const auto& v) { return v.isObject(); }))
        refuse(key, u"a list of objects"_s);
    return array;
}

QJsonValue JsonMembers::member(QLatin1StringView path) const
{
    QJsonObject object = m_object;
    qsizetype from = 0;
    // Walks every dotted part but the last. For "onConnect.chat.text" it looks up onConnect, then
    // chat inside it, and returns text from chat. If onConnect is a string, the refusal names
    // "onConnect", the path up to that dot.
    for (qsizetype dot = path.indexOf(u'.'); dot >= 0; dot = path.indexOf(u'.', from)) {
        const QJsonValue next = object.value(path.sliced(from, dot - from));
        if (next.isUndefined())
            return next;
        if (!next.isObject())
            refuse(path.first(dot), u"an object"_s);
        object = next.toObject();
        from = dot + 1;
    }
    return object.value(path.sliced(from));
}

void JsonMembers::refuse(QLatin1StringView key, const QString& expected) const
{
    // With where "team 2: " and key "colour" this reads: team 2: "colour" should be a colour
    // written as "#rrggbb".
    throw ProjectRefusal{u"%1\"%2\" should be %3."_s.arg(m_where, key, expected)};
}

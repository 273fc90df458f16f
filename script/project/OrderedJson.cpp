/*
 * Writes an OrderedJson tree as indented JSON. member finds or appends members along a dotted
 * path, so a member's position is fixed by the first set that reaches it; write emits members in
 * that order, four spaces per depth. Scalars, keys and arrays of scalars are escaped by
 * QJsonDocument through compact.
 */
#include "project/OrderedJson.h"

#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QByteArray indent(int depth)
{
    return QByteArray(4 * depth, ' ');
}

// One value as compact JSON, escaped the way QJsonDocument escapes it.
QByteArray compact(const QJsonValue& value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The slice drops the outer "[" and "]" of the one-element array, leaving the value as
    // QJsonDocument wrote it.
    return wrapped.sliced(1, wrapped.size() - 2);
}

// A scalar on its line; an array with one element a line.
void writeValue(QByteArray& out, const QJsonValue& value, int depth)
{
    // An empty array stays inline as "[]"; any other array puts each element on its own line, with
    // nested arrays one level deeper.
    if (!value.isArray() || value.toArray().isEmpty()) {
        out += compact(value);
        return;
    }
    out += "[\n";
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        out += indent(depth + 1);
        writeValue(out, array.at(i), depth + 1);
        out += i + 1 < array.size() ? ",\n" : "\n";
    }
    out += indent(depth) + ']';
}

} // namespace

OrderedJson::Member& OrderedJson::member(QLatin1StringView path)
{
    const qsizetype dot = path.indexOf(u'.');
    const QLatin1StringView key = dot < 0 ? path : path.first(dot);
    auto found = std::find_if(m_members.begin(), m_members.end(),
                              [key](const Member& m) { return m.key == key; });
    if (found == m_members.end()) {
        // A new member starts with no value; a later set on the same path finds it again and keeps
        // its place. set("a.b", 1), set("c", 2), set("a.d", 3) writes a holding b then d, then c.
        m_members.push_back(Member{QString(key), {}, {}, {}, false});
        found = m_members.end() - 1;
    }
    if (dot < 0)
        return *found;
    // A member first reached as the start of a longer path becomes an object; write checks object
    // first, so it prefers the nested object over any value.
    if (!found->object)
        found->object = std::make_shared<OrderedJson>();
    return found->object->member(path.sliced(dot + 1));
}

void OrderedJson::set(QLatin1StringView path, const QJsonValue& value)
{
    member(path).value = value;
}

void OrderedJson::setObjects(QLatin1StringView path, std::vector<OrderedJson> objects)
{
    Member& list = member(path);
    list.objects = std::move(objects);
    list.isObjects = true;
}

QByteArray OrderedJson::toJson() const
{
    QByteArray out;
    write(out, 0);
    return out + '\n';
}

void OrderedJson::write(QByteArray& out, int depth) const
{
    if (m_members.empty()) {
        out += "{}";
        return;
    }
    out += "{\n";
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        const Member& m = m_members[i];
        // The key goes through compact too, so it is quoted and escaped like any string.
        out += indent(depth + 1) + compact(m.key) + ": ";
        if (m.object) {
            m.object->write(out, depth + 1);
        } else if (m.isObjects && m.objects.empty()) {
            out += "[]";
        } else if (m.isObjects) {
            out += "[\n";
            for (std::size_t j = 0; j < m.objects.size(); ++j) {
                out += indent(depth + 2);
                m.objects[j].write(out, depth + 2);
                out += j + 1 < m.objects.size() ? ",\n" : "\n";
            }
            out += indent(depth + 1) + ']';
        } else {
            writeValue(out, m.value, depth + 1);
        }
        out += i + 1 < m_members.size() ? ",\n" : "\n";
    }
    out += indent(depth) + '}';
}

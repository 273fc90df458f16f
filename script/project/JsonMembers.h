#pragma once

#include <cstddef>
#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <span>

// Why a project document is refused; thrown while it is read and turned into the warning at
// once, so that nothing of a refused document is ever used.
struct ProjectRefusal
{
    QString reason;
};

// A value of a closed set and the name a document gives it.
template <typename Value> struct NamedValue
{
    Value value;
    QLatin1StringView name;
};

// Reads the members of one JSON object of a project document: a missing member gives the
// fallback, a member of the wrong kind throws ProjectRefusal naming it. A key is a path of
// member names joined by dots ("onConnect.chat.text"), and a refusal names the whole path.
// `where` names the object in a refusal ("team 2: "), empty for the document's top.
class JsonMembers
{
public:
    JsonMembers(QJsonObject object, QString where);

    // Text no longer than a QLineEdit holds (a longer one would come back cut short).
    QString text(QLatin1StringView key, const QString& fallback) const;
    bool flag(QLatin1StringView key, bool fallback) const;
    // A whole number from `lowest` to `highest`.
    qint32 number(QLatin1StringView key, int lowest, int highest, qint32 fallback) const;
    // "#rrggbb", as a colour value with red in the low byte.
    quint32 color(QLatin1StringView key, quint32 fallback) const;
    // A list of stored lines, each as the editor for `statement` keeps it: beginning with the
    // statement, without a line break.
    QStringList lines(QLatin1StringView key, QStringView statement) const;
    // A list of objects.
    QJsonArray objects(QLatin1StringView key) const;

    // One of `names`.
    template <typename Value>
    Value choice(QLatin1StringView key, std::span<const NamedValue<Value>> names,
                 Value fallback) const
    {
        const QJsonValue value = member(key);
        if (value.isUndefined())
            return fallback;
        QStringList allowed;
        for (const NamedValue<Value>& named : names) {
            if (value.isString() && value.toString() == named.name)
                return named.value;
            allowed << QStringLiteral("\"%1\"").arg(named.name);
        }
        refuse(key, allowed.join(QStringLiteral(" or ")));
    }

private:
    // The value at the path; undefined when a member on the way is missing. A member on the
    // way that is not an object is refused.
    QJsonValue member(QLatin1StringView path) const;
    [[noreturn]] void refuse(QLatin1StringView key, const QString& expected) const;

    QJsonObject m_object;
    QString m_where;
};

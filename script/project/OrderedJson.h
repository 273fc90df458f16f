#pragma once

#include <memory>
#include <QByteArray>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <vector>

// A JSON object that keeps its members in the order they were first set, so that a document
// read by people lists its members as they think of them (QJsonObject sorts them by name).
class OrderedJson
{
public:
    // Sets the member at `path` (names joined by dots, "onConnect.chat.text"), creating the
    // objects on the way.
    void set(QLatin1StringView path, const QJsonValue& value);
    // Sets the member at `path` to a list of objects.
    void setObjects(QLatin1StringView path, std::vector<OrderedJson> objects);

    // The document, indented by four spaces, in UTF-8, ending in a line break.
    QByteArray toJson() const;

private:
    struct Member
    {
        QString key;
        QJsonValue value;                    // when neither of the two below
        std::shared_ptr<OrderedJson> object; // a nested object
        std::vector<OrderedJson> objects;    // a list of objects
        bool isObjects = false;
    };

    Member& member(QLatin1StringView path);
    void write(QByteArray& out, int depth) const;

    std::vector<Member> m_members;
};

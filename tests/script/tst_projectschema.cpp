// The project file's published schema: every committed project and every file the program
// writes passes it, and documents the program would not write do not.

#include "Fixtures.h"
#include "project/ProjectFile.h"
#include "SampleProjects.h"

#include <cmath>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one and fails to parse as JSON.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The part of JSON Schema the project schema uses. A keyword outside it is reported as a
// violation, so that the schema cannot come to rely on a rule that goes unchecked here.
class SchemaCheck
{
public:
    // `m_root` is both where checking starts and where every "$ref" is looked up.
    explicit SchemaCheck(QJsonObject root) : m_root(std::move(root)) {}

    // The first rule `value` breaks, as "<path>: <rule>"; empty when it keeps them all.
    QString violation(const QJsonValue& value) const { return check(value, m_root, u"$"_s); }

private:
    // Rules are tried in a fixed order and the first one broken is returned: unknown keywords,
    // then "$ref", then type, const, enum, minimum, maximum, maxLength and pattern, and last the
    // members of an object or the items of an array.
    QString check(const QJsonValue& value, const QJsonObject& schema, const QString& at) const
    {
        static const QStringList known = {u"$schema"_s,
                                          u"title"_s,
                                          u"description"_s,
                                          u"$defs"_s,
                                          u"$ref"_s,
                                          u"type"_s,
                                          u"const"_s,
                                          u"enum"_s,
                                          u"properties"_s,
                                          u"required"_s,
                                          u"additionalProperties"_s,
                                          u"items"_s,
                                          u"minimum"_s,
                                          u"maximum"_s,
                                          u"maxLength"_s,
                                          u"pattern"_s};
        // Unknown keywords are checked before anything else, so a schema node using one (say
        // "oneOf") fails every value that reaches it, whatever the value.
        for (const QString& keyword : schema.keys()) {
            if (!known.contains(keyword))
                return u"%1: the schema uses \"%2\", which this check does not know"_s.arg(at,
                                                                                           keyword);
        }
        if (schema.contains(u"$ref"_s)) {
            const QString ref = schema.value(u"$ref"_s).toString();
            // Only local references of the form "#/$defs/<name>" resolve, and only to a definition
            // that is an object; anything else is reported as an unknown reference.
            const QString name = ref.sliced(QStringLiteral("#/$defs/").size());
            const QJsonValue target = m_root.value(u"$defs"_s).toObject().value(name);
            if (!ref.startsWith(u"#/$defs/"_s) || !target.isObject())
                return u"%1: unknown reference %2"_s.arg(at, ref);
            // The definition is checked at the same path, so a break inside it is reported at the
            // node that refers to it. Keywords beside "$ref" still apply afterwards.
            if (QString broken = check(value, target.toObject(), at); !broken.isEmpty())
                return broken;
        }
        if (schema.contains(u"type"_s) && !hasType(value, schema.value(u"type"_s).toString()))
            return u"%1: not of type %2"_s.arg(at, schema.value(u"type"_s).toString());
        // Compares whole JSON values, so a document with version 1 fails here against the schema's
        // constant and reads "$.version: not the constant".
        if (schema.contains(u"const"_s) && value != schema.value(u"const"_s))
            return u"%1: not the constant"_s.arg(at);
        if (schema.contains(u"enum"_s) && !schema.value(u"enum"_s).toArray().contains(value))
            return u"%1: not one of the allowed values"_s.arg(at);
        if (schema.contains(u"minimum"_s) &&
            value.toDouble() < schema.value(u"minimum"_s).toDouble())
            return u"%1: below the minimum"_s.arg(at);
        if (schema.contains(u"maximum"_s) &&
            value.toDouble() > schema.value(u"maximum"_s).toDouble())
            return u"%1: above the maximum"_s.arg(at);
        // Length is counted in code points through UCS-4, so a character outside the Basic
        // Multilingual Plane counts once rather than as two UTF-16 units.
        if (schema.contains(u"maxLength"_s) &&
            value.toString().toUcs4().size() > schema.value(u"maxLength"_s).toInt())
            return u"%1: too long"_s.arg(at);
        // `match` searches anywhere in the string, so a pattern accepts a partial match unless it
        // anchors itself with ^ and $.
        if (schema.contains(u"pattern"_s) &&
            !QRegularExpression(schema.value(u"pattern"_s).toString())
                 .match(value.toString())
                 .hasMatch())
            return u"%1: does not match its pattern"_s.arg(at);
        // Object members are checked only after the scalar rules above have passed for the object
        // as a whole.
        if (value.isObject())
            return checkObject(value.toObject(), schema, at);
        // An array whose schema has no "items" is not looked into.
        if (value.isArray() && schema.contains(u"items"_s)) {
            const QJsonArray items = value.toArray();
            for (qsizetype i = 0; i < items.size(); ++i) {
                // Each element is checked at "<path>[i]", giving paths such as
                // "$.teams[1].colour".
                if (QString broken = check(items.at(i), schema.value(u"items"_s).toObject(),
                                           u"%1[%2]"_s.arg(at).arg(i));
                    !broken.isEmpty())
                    return broken;
            }
        }
        return {};
    }

    // Required names are checked first, in the schema's order, and then members in QJsonObject's
    // sorted key order, so with several bad members the alphabetically first is the one reported.
    QString checkObject(const QJsonObject& object, const QJsonObject& schema,
                        const QString& at) const
    {
        for (const QJsonValue& required : schema.value(u"required"_s).toArray()) {
            if (!object.contains(required.toString()))
                return u"%1: \"%2\" is missing"_s.arg(at, required.toString());
        }
        const QJsonObject properties = schema.value(u"properties"_s).toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            // Builds paths such as "$.gamemode.name" from the parent path and the key.
            const QString path = at + u'.' + member.key();
            if (properties.contains(member.key())) {
                if (QString broken =
                        check(member.value(), properties.value(member.key()).toObject(), path);
                    !broken.isEmpty())
                    return broken;
            } else if (schema.value(u"additionalProperties"_s) == QJsonValue(false)) {
                // A member the schema does not list passes unless "additionalProperties" is
                // exactly false. A schema given as "additionalProperties" is not applied to such
                // members.
                return u"%1: not a member the schema knows"_s.arg(path);
            }
        }
        return {};
    }

    // A type name outside the six listed returns false, so any value fails a type rule this check
    // does not know.
    static bool hasType(const QJsonValue& value, const QString& type)
    {
        if (type == u"object")
            return value.isObject();
        if (type == u"array")
            return value.isArray();
        if (type == u"string")
            return value.isString();
        if (type == u"boolean")
            return value.isBool();
        if (type == u"number")
            return value.isDouble();
        // An integer is a number with no fractional part: 3 passes while 1.5 fails, as the "half a
        // team" row expects.
        if (type == u"integer")
            return value.isDouble() && value.toDouble() == std::floor(value.toDouble());
        return false;
    }

    QJsonObject m_root;
};

// Re-reads the schema on each call from a path relative to the test executable. A missing file
// gives an empty object, and an empty schema passes every document, which is why schemaIsReadable
// checks the file on its own.
SchemaCheck projectSchema()
{
    const QJsonDocument schema = QJsonDocument::fromJson(readAll(QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/" VANTRELO_SCHEMA))));
    return SchemaCheck(schema.object());
}

// A parse failure returns Qt's error text instead of a schema violation. A document that parses
// but is not an object is checked as an empty object.
QString violationOf(const QByteArray& document)
{
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError)
        return error.errorString();
    return projectSchema().violation(parsed.object());
}

} // namespace

class TestProjectSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // At the root, keyword checks come before "required", so the expected message holds only if
    // every keyword is known and "format" is the first required name.
    void schemaIsReadable()
    {
        const QByteArray schema = readAll(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                          QStringLiteral("/" VANTRELO_SCHEMA)));
        QVERIFY(!schema.isEmpty());
        QVERIFY(QJsonDocument::fromJson(schema).isObject());
        // The schema uses only what the check knows: an empty object breaks its rules only
        // by what it lacks.
        QCOMPARE(projectSchema().violation(QJsonObject()), u"$: \"format\" is missing"_s);
    }

    // Each row is a document as the program writes it, for a new project and for each sample
    // project.
    void writtenFilesPass_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("a new project") << projectDocument(Project());
        for (const SampleProject& sample : sampleProjects())
            QTest::newRow(qPrintable(sample.name)) << projectDocument(sample.project);
    }
    void writtenFilesPass()
    {
        QFETCH(QByteArray, document);
        const QString broken = violationOf(document);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    // A folder with no committed projects fails here rather than letting the test pass with no
    // rows.
    void committedProjectsPass_data()
    {
        QTest::addColumn<QString>("path");
        const QDir e2e(fixturePath(u"e2e"_s));
        const QStringList names = e2e.entryList({u"*.vantrelo"_s}, QDir::Files);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << e2e.filePath(name);
    }
    // Beyond passing the schema, each committed file must parse and be written back byte for byte,
    // so a committed file cannot drift from the program's own output.
    void committedProjectsPass()
    {
        QFETCH(QString, path);
        const QByteArray document = readAll(path);
        const QString broken = violationOf(document);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // And each is as the program itself writes it.
        const OpenedProject opened = parseProject(document, path);
        QVERIFY2(opened.project, qPrintable(opened.refusal));
        QCOMPARE(projectDocument(*opened.project), document);
    }

    void otherDocumentsFail_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("violation");
        // A valid format and version. Each row appends one member and the closing brace, so that
        // member is the only thing that can fail.
        const QByteArray head = "{\"format\": \"vantrelo-project\", \"version\": 2, ";
        QTest::newRow("version 1")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 1, \"window\": {}}")
            << u"$.version: not the constant"_s;
        QTest::newRow("no version")
            << QByteArray("{\"format\": \"vantrelo-project\"}") << u"$: \"version\" is missing"_s;
        QTest::newRow("a misspelt key") << head + "\"gamemode\": {\"nmae\": \"Arena\"}}"
                                        << u"$.gamemode.nmae: not a member the schema knows"_s;
        QTest::newRow("a number typed as a number")
            << head + "\"onKill\": {\"money\": {\"amount\": 100}}}"
            << u"$.onKill.money.amount: not of type string"_s;
        QTest::newRow("an unknown server") << head + "\"gamemode\": {\"server\": \"sa-mp\"}}"
                                           << u"$.gamemode.server: not one of the allowed values"_s;
        QTest::newRow("no teams typed") << head + "\"gamemode\": {\"teamCount\": 0}}"
                                        << u"$.gamemode.teamCount: below the minimum"_s;
        QTest::newRow("half a team") << head + "\"gamemode\": {\"teamCount\": 1.5}}"
                                     << u"$.gamemode.teamCount: not of type integer"_s;
        QTest::newRow("a colour by name")
            << head + "\"teams\": [{\"name\": \"A\"}, {\"colour\": \"red\"}]}"
            << u"$.teams[1].colour: does not match its pattern"_s;
        QTest::newRow("a line with a line break")
            << head + "\"classes\": [\"AddPlayerClass(1);\\nmain() {}\"]}"
            << u"$.classes[0]: does not match its pattern"_s;
        // A name longer than the schema allows for the field, counted in code points.
        QTest::newRow("text longer than a field")
            << head + "\"gamemode\": {\"name\": \"" + QByteArray(32768, 'a') + "\"}}"
            << u"$.gamemode.name: too long"_s;
    }
    void otherDocumentsFail()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, violation);
        QCOMPARE(violationOf(document), violation);
    }
};

QTEST_GUILESS_MAIN(TestProjectSchema)
#include "tst_projectschema.moc"

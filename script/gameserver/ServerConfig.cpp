#include "gameserver/ServerConfig.h"

#include "AppError.h"
#include "CodePage.h"
#include "gameserver/ServerKind.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kLongestLineShown = 160;

// A span of the file's bytes: [begin, end).
struct Span
{
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Reads the spans of a JSON text that QJsonDocument has accepted, so that one value can be
// replaced in place. Only what the mode edit needs: an object's members and an array's
// elements, each as the span of its value.
class JsonSpans
{
public:
    explicit JsonSpans(const QByteArray& text) : m_text(text) {}

    qsizetype skipBlanks(qsizetype at) const
    {
        while (at < m_text.size() && (m_text[at] == ' ' || m_text[at] == '\t' ||
                                      m_text[at] == '\n' || m_text[at] == '\r'))
            ++at;
        return at;
    }

    char at(qsizetype index) const { return index < m_text.size() ? m_text[index] : '\0'; }

    // The end of the value that starts at `begin` (blanks skipped before).
    qsizetype valueEnd(qsizetype begin) const
    {
        const char first = at(begin);
        if (first == '"')
            return stringEnd(begin);
        if (first == '{' || first == '[') {
            const char close = first == '{' ? '}' : ']';
            qsizetype next = skipBlanks(begin + 1);
            while (at(next) != close && next < m_text.size()) {
                const qsizetype from = next;
                next = valueEnd(next); // a key or an element
                next = skipBlanks(next);
                if (first == '{' && at(next) == ':')
                    next = valueEnd(skipBlanks(next + 1)); // the member's value
                next = skipBlanks(next);
                if (at(next) == ',')
                    next = skipBlanks(next + 1);
                if (next == from)
                    break; // not JSON after all: never loop on it
            }
            return next + 1;
        }
        qsizetype end = begin;
        while (end < m_text.size() && !QByteArrayView(",]} \t\r\n").contains(m_text[end]))
            ++end;
        return end;
    }

    // The span of the last member named `key` of the object at `object`.
    std::optional<Span> member(qsizetype object, const QByteArray& key) const
    {
        std::optional<Span> found;
        qsizetype next = skipBlanks(object + 1);
        while (at(next) == '"') {
            const qsizetype keyEnd = stringEnd(next);
            const QByteArray name = m_text.mid(next, keyEnd - next);
            const qsizetype value = skipBlanks(skipBlanks(keyEnd) + 1);
            const qsizetype end = valueEnd(value);
            if (QJsonDocument::fromJson("[" + name + "]").array().at(0).toString() ==
                QString::fromUtf8(key))
                found = Span{value, end};
            next = skipBlanks(end);
            if (at(next) == ',')
                next = skipBlanks(next + 1);
        }
        return found;
    }

    const QByteArray& text() const { return m_text; }

private:
    qsizetype stringEnd(qsizetype begin) const
    {
        qsizetype end = begin + 1;
        while (end < m_text.size() && m_text[end] != '"')
            end += m_text[end] == '\\' ? 2 : 1;
        return end + 1;
    }

    const QByteArray& m_text;
};

// The line of `text` that holds `offset`, without its line end.
QByteArray lineAround(const QByteArray& text, qsizetype offset, qsizetype* column = nullptr)
{
    // lastIndexOf() reads a negative start as counted from the end.
    const qsizetype begin = offset > 0 ? text.lastIndexOf('\n', offset - 1) + 1 : 0;
    qsizetype end = text.indexOf('\n', offset);
    if (end < 0)
        end = text.size();
    if (end > begin && text[end - 1] == '\r')
        --end;
    if (column)
        *column = offset - begin;
    return text.mid(begin, end - begin);
}

// A line as shown in the question: whole when short, else the part around `column`.
QString shownLine(const QString& line, qsizetype column)
{
    if (line.size() <= kLongestLineShown)
        return line;
    const qsizetype begin = std::max<qsizetype>(0, column - kLongestLineShown / 3);
    QString excerpt = line.mid(begin, kLongestLineShown);
    if (begin > 0)
        excerpt.prepend(u"..."_s);
    if (begin + kLongestLineShown < line.size())
        excerpt.append(u"..."_s);
    return excerpt;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("ServerConfig", text);
}

QString firstWord(const QString& text)
{
    return text.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

void checkModeName(const QString& modeName)
{
    if (modeName.isEmpty())
        throw AppError(tr("The mode has no name"));
    if (std::any_of(modeName.begin(), modeName.end(), [](QChar c) { return c.isSpace(); }))
        throw AppError(tr("The mode name \"%1\" holds a blank; the server reads a mode's name "
                          "only up to its first blank. Rename the script")
                           .arg(modeName));
}

void checkPassword(const QString& password)
{
    if (password.isEmpty())
        throw AppError(tr("The rcon password is empty"));
    if (std::any_of(password.begin(), password.end(),
                    [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }))
        throw AppError(tr("The rcon password holds a blank or a control character; the server "
                          "reads it only up to its first blank"));
}

// The blanks that stand between the object's "{" and its first member, as the file has them.
QByteArray blanksAfterBrace(const JsonSpans& json, qsizetype brace)
{
    return json.text().mid(brace + 1, json.skipBlanks(brace + 1) - brace - 1);
}

// `member` ("\"key\": value") added as the first member of the object whose "{" is at `brace`.
ConfigEdit addFirstMember(const JsonSpans& json, qsizetype brace, const QByteArray& member,
                          qsizetype valueOffset)
{
    const QByteArray& text = json.text();
    const QByteArray blanks = blanksAfterBrace(json, brace);
    const bool empty = json.at(json.skipBlanks(brace + 1)) == '}';
    const QByteArray inserted = empty ? member : blanks + member + ',';
    ConfigEdit edit;
    edit.content = text.left(brace + 1) + inserted + text.mid(brace + 1);
    const qsizetype newValue = brace + 1 + (empty ? 0 : blanks.size()) + valueOffset;
    qsizetype column = 0;
    const QString after = QString::fromUtf8(lineAround(edit.content, newValue, &column));
    edit.lineAfter = shownLine(after, column);
    if (!inserted.contains('\n')) {
        edit.lineBefore = shownLine(QString::fromUtf8(lineAround(text, brace)), column);
    }
    return edit;
}

// The span [begin, end) of `config` replaced by `value`.
ConfigEdit replaceSpan(const QByteArray& config, Span span, const QByteArray& value)
{
    ConfigEdit edit;
    qsizetype column = 0;
    const QString before = QString::fromUtf8(lineAround(config, span.begin, &column));
    edit.content = config.left(span.begin) + value + config.mid(span.end);
    edit.lineBefore = shownLine(before, column);
    edit.lineAfter = shownLine(QString::fromUtf8(lineAround(edit.content, span.begin)), column);
    return edit;
}

// No edit: the line at `offset` already says what is wanted.
ConfigEdit unchangedAt(const QByteArray& config, qsizetype offset)
{
    ConfigEdit edit;
    qsizetype column = 0;
    const QString line = QString::fromUtf8(lineAround(config, offset, &column));
    edit.content = config;
    edit.lineBefore = edit.lineAfter = shownLine(line, column);
    edit.unchanged = true;
    return edit;
}

// A JSON string literal holding `value`, escaped as JSON wants (quotes, backslashes,
// control characters).
QByteArray jsonString(const QString& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The text of the JSON string literal at `span`.
QString jsonStringValue(const QByteArray& config, Span span)
{
    return QJsonDocument::fromJson("[" + config.mid(span.begin, span.end - span.begin) + "]")
        .array()
        .at(0)
        .toString();
}

// The line and column (both from 1, the column in characters) of the byte at `offset`.
std::pair<qsizetype, qsizetype> lineAndColumn(const QByteArray& text, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const qsizetype lineStart = offset > 0 ? text.lastIndexOf('\n', offset - 1) + 1 : 0;
    const qsizetype line = text.left(offset).count('\n') + 1;
    return {line, QString::fromUtf8(text.mid(lineStart, offset - lineStart)).size() + 1};
}

// Refuses what the server cannot read as its JSON configuration, naming the fault's place.
void checkJson(const ServerKind& kind, const QByteArray& config)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(config, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser stops one byte past the fault, except at garbage after the end.
        const qsizetype fault =
            error.error == QJsonParseError::GarbageAtEnd ? error.offset : error.offset - 1;
        const auto [line, column] = lineAndColumn(config, fault);
        throw AppError(tr("%1 is not valid JSON: %2 at line %3, column %4")
                           .arg(kind.configFile, error.errorString())
                           .arg(line)
                           .arg(column));
    }
    if (!document.isObject())
        throw AppError(tr("%1 does not hold an object").arg(kind.configFile));
}

// "\"pawn\".\"main_scripts\"": a key's path as messages name it.
QString quotedPath(const QStringList& keys)
{
    return u'"' + keys.join(u"\".\""_s) + u'"';
}

// The root object of a JSON configuration that checkJson() accepted.
qsizetype jsonRoot(const JsonSpans& json)
{
    // Notepad may save with a byte order mark, which QJsonDocument skips too.
    return json.skipBlanks(json.text().startsWith("\xEF\xBB\xBF") ? 3 : 0);
}

// What to do with the value found at a key's path.
using FoundValue = std::function<ConfigEdit(const JsonSpans&, Span)>;

// Edits the value at `key` (a dotted path of members) by `editFound`; where a member on the
// way is missing, the smallest member that holds `value` at the path is added instead.
ConfigEdit editJsonValue(const ServerKind& kind, const QByteArray& config, QLatin1StringView key,
                         const QByteArray& value, const FoundValue& editFound)
{
    checkJson(kind, config);
    const JsonSpans json(config);
    const qsizetype root = jsonRoot(json);
    const QByteArray colon = blanksAfterBrace(json, root).isEmpty() ? ":" : ": ";
    const QStringList keys = QString(key).split(u'.');
    qsizetype object = root;
    for (qsizetype depth = 0; depth < keys.size(); ++depth) {
        const std::optional<Span> member = json.member(object, keys[depth].toUtf8());
        if (!member) {
            QByteArray prefix;
            QByteArray suffix;
            for (qsizetype rest = depth; rest < keys.size(); ++rest) {
                prefix += jsonString(keys[rest]) + colon;
                if (rest + 1 < keys.size()) {
                    prefix += '{';
                    suffix += '}';
                }
            }
            return addFirstMember(json, object, prefix + value + suffix, prefix.size());
        }
        if (depth + 1 == keys.size())
            return editFound(json, *member);
        if (json.at(member->begin) != '{')
            throw AppError(tr("In %1, %2 is not an object")
                               .arg(kind.configFile, quotedPath(keys.first(depth + 1))));
        object = member->begin;
    }
    return {};
}

// The span of the value at `key` (a dotted path of members); none when a member on the way
// is missing or not an object.
std::optional<Span> jsonValueAt(const QByteArray& config, QLatin1StringView key)
{
    const JsonSpans json(config);
    std::optional<Span> value = Span{jsonRoot(json), jsonRoot(json)};
    for (const QString& name : QString(key).split(u'.')) {
        if (json.at(value->begin) != '{')
            return std::nullopt;
        value = json.member(value->begin, name.toUtf8());
        if (!value)
            return std::nullopt;
    }
    return value;
}

ConfigEdit setFirstJsonMode(const ServerKind& kind, const QByteArray& config,
                            const QString& modeName)
{
    const QByteArray entry = jsonString(modeName + u" 1"_s);
    return editJsonValue(
        kind, config, kind.modeKey, '[' + entry + ']', [&](const JsonSpans& json, Span scripts) {
            const QStringList keys = QString(kind.modeKey).split(u'.');
            if (json.at(scripts.begin) != '[')
                throw AppError(
                    tr("In %1, %2 is not a list").arg(kind.configFile, quotedPath(keys)));
            const qsizetype first = json.skipBlanks(scripts.begin + 1);
            if (json.at(first) == ']')
                return replaceSpan(config, {scripts.begin + 1, scripts.begin + 1}, entry);
            if (json.at(first) != '"')
                throw AppError(tr("In %1, the first entry of %2 is not a text")
                                   .arg(kind.configFile, quotedPath(keys)));
            const Span current{first, json.valueEnd(first)};
            if (firstWord(jsonStringValue(config, current)) == modeName)
                return unchangedAt(config, first);
            return replaceSpan(config, current, entry);
        });
}

ConfigEdit setJsonPassword(const ServerKind& kind, const QByteArray& config,
                           const QString& password)
{
    const QByteArray value = jsonString(password);
    return editJsonValue(
        kind, config, kind.passwordKey, value, [&](const JsonSpans& json, Span current) {
            if (json.at(current.begin) == '"' && jsonStringValue(config, current) == password)
                return unchangedAt(config, current.begin);
            return replaceSpan(config, current, value);
        });
}

// The offsets where each line of `text` begins.
QList<qsizetype> lineStarts(const QByteArray& text)
{
    QList<qsizetype> starts{0};
    for (qsizetype at = text.indexOf('\n'); at >= 0 && at + 1 < text.size();
         at = text.indexOf('\n', at + 1))
        starts << at + 1;
    return starts;
}

// The first line whose first word is a key, as spans of the file.
struct CfgLine
{
    Span line;  // without its line end
    Span words; // from the key to the line's end
};

std::optional<CfgLine> cfgLine(const QByteArray& text, QByteArrayView key)
{
    for (const qsizetype start : lineStarts(text)) {
        const QByteArray line = lineAround(text, start);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QByteArray word = trimmed.split(' ').constFirst().split('\t').constFirst();
        if (word.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype wordsBegin = start + line.indexOf(word);
        return CfgLine{{start, start + line.size()}, {wordsBegin, start + line.size()}};
    }
    return std::nullopt;
}

QStringList cfgWords(const QByteArray& text, Span span)
{
    return QString::fromLocal8Bit(text.mid(span.begin, span.end - span.begin))
        .split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

// The first line of `key` becomes "<key> <value>", unless `holds` says its words (the key
// first) hold the value already; with no such line, it is added after the last line.
ConfigEdit setCfgValue(const QByteArray& config, QLatin1StringView key, const QString& value,
                       const std::function<bool(const QStringList&)>& holds)
{
    const QByteArray wanted = QByteArray(key.data(), key.size()) + ' ' + value.toLocal8Bit();
    ConfigEdit edit;
    edit.lineAfter = QString::fromLocal8Bit(wanted);
    const std::optional<CfgLine> found = cfgLine(config, key);
    if (!found) {
        const QByteArray lineEnd = config.contains("\r\n") ? "\r\n" : "\n";
        const bool ended = config.isEmpty() || config.endsWith('\n');
        edit.content = config + (ended ? QByteArray() : lineEnd) + wanted + lineEnd;
        return edit;
    }
    const QString before =
        QString::fromLocal8Bit(config.mid(found->line.begin, found->line.end - found->line.begin));
    edit.lineBefore = before;
    if (holds(cfgWords(config, found->words))) {
        edit.content = config;
        edit.lineAfter = before;
        edit.unchanged = true;
        return edit;
    }
    edit.content = config.left(found->words.begin) + wanted + config.mid(found->words.end);
    edit.lineAfter = QString::fromLocal8Bit(
        config.mid(found->line.begin, found->words.begin - found->line.begin) + wanted);
    return edit;
}

// The value at the password key, as the server reads it; none when there is none.
std::optional<QString> currentPassword(const ServerKind& kind, const QByteArray& config)
{
    switch (kind.configFormat) {
    case ConfigFormat::Json: {
        checkJson(kind, config);
        const std::optional<Span> value = jsonValueAt(config, kind.passwordKey);
        if (!value)
            return std::nullopt;
        if (config.at(value->begin) != '"')
            return QString::fromUtf8(config.mid(value->begin, value->end - value->begin));
        return jsonStringValue(config, *value);
    }
    case ConfigFormat::KeyValueLines: {
        const std::optional<CfgLine> found = cfgLine(config, kind.passwordKey);
        if (!found || cfgWords(config, found->words).size() < 2)
            return std::nullopt;
        return cfgWords(config, found->words).at(1);
    }
    }
    return std::nullopt;
}

// The server's name as its configuration may hold it: on one line, without the characters
// that end a line or a value.
QString cleanServerName(const QString& name, const QString& fallback)
{
    QString clean;
    for (const QChar c : name)
        clean += c.category() == QChar::Other_Control ? u' ' : c;
    clean = clean.simplified();
    return clean.isEmpty() ? fallback : clean;
}

QByteArray minimalJsonConfig(const QString& modeName, const QString& password, int port,
                             const QString& serverName)
{
    return "{\n"
           "    \"name\": " +
           jsonString(serverName) +
           ",\n"
           "    \"network\": {\n"
           "        \"port\": " +
           QByteArray::number(port) +
           "\n"
           "    },\n"
           "    \"pawn\": {\n"
           "        \"main_scripts\": [\n"
           "            " +
           jsonString(modeName + u" 1"_s) +
           "\n"
           "        ]\n"
           "    },\n"
           "    \"rcon\": {\n"
           "        \"password\": " +
           jsonString(password) +
           "\n"
           "    }\n"
           "}\n";
}

QByteArray minimalCfgConfig(const QString& modeName, const QString& password, int port,
                            const QString& serverName)
{
    // SA-MP shows the name in its players' code page, the scripts' one.
    QString name;
    for (const QChar c : serverName) {
        if (scriptCodePageHolds(QStringView(&c, 1)))
            name += c;
    }
    name = cleanServerName(name, modeName);
    QStringEncoder encoder = scriptEncoder();
    const QByteArray encodedName = encoder.encode(name);
    return "echo Executing Server Config...\n"
           "lanmode 0\n"
           "rcon_password " +
           password.toLatin1() +
           "\n"
           "maxplayers 50\n"
           "port " +
           QByteArray::number(port) +
           "\n"
           "hostname " +
           encodedName +
           "\n"
           "gamemode0 " +
           modeName.toLocal8Bit() +
           " 1\n"
           "filterscripts\n"
           "announce 0\n"
           "query 1\n"
           "weburl www.sa-mp.com\n"
           "maxnpc 0\n"
           "onfoot_rate 40\n"
           "incar_rate 40\n"
           "weapon_rate 40\n"
           "stream_distance 300.0\n"
           "stream_rate 1000\n";
}

} // namespace

ConfigEdit setFirstMode(ScriptTarget target, const QByteArray& config, const QString& modeName)
{
    checkModeName(modeName);
    const ServerKind& kind = serverKind(target);
    switch (kind.configFormat) {
    case ConfigFormat::Json:
        return setFirstJsonMode(kind, config, modeName);
    case ConfigFormat::KeyValueLines:
        return setCfgValue(config, kind.modeKey, modeName + u" 1"_s,
                           [&](const QStringList& words) { return words.value(1) == modeName; });
    }
    return {};
}

RconPasswordState rconPasswordState(ScriptTarget target, const QByteArray& config)
{
    const std::optional<QString> password = currentPassword(serverKind(target), config);
    if (!password || password->isEmpty())
        return RconPasswordState::Missing;
    return *password == u"changeme"_s ? RconPasswordState::Default : RconPasswordState::Set;
}

ConfigEdit setRconPassword(ScriptTarget target, const QByteArray& config, const QString& password)
{
    checkPassword(password);
    const ServerKind& kind = serverKind(target);
    switch (kind.configFormat) {
    case ConfigFormat::Json:
        return setJsonPassword(kind, config, password);
    case ConfigFormat::KeyValueLines:
        return setCfgValue(config, kind.passwordKey, password, [&](const QStringList& words) {
            return words.size() == 2 && words.at(1) == password;
        });
    }
    return {};
}

QString generateRconPassword()
{
    // Letters and digits without those that look alike (0 O o, 1 I l), since the password is
    // read off the screen and typed in the game's console.
    static constexpr char kAlphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    constexpr int kLength = 16;
    QString password;
    for (int i = 0; i < kLength; ++i)
        password +=
            QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof(kAlphabet) - 1))]);
    return password;
}

QByteArray minimalConfig(ScriptTarget target, const QString& modeName, const QString& password,
                         int port, const QString& serverName)
{
    checkModeName(modeName);
    checkPassword(password);
    const QString name = cleanServerName(serverName, modeName);
    switch (serverKind(target).configFormat) {
    case ConfigFormat::Json:
        return minimalJsonConfig(modeName, password, port, name);
    case ConfigFormat::KeyValueLines:
        return minimalCfgConfig(modeName, password, port, name);
    }
    return {};
}

void writeNewConfig(const QString& path, const QByteArray& content)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto refuse = [&shown] {
        throw AppError(tr("\"%1\" exists already; Vantrelo does not replace it").arg(shown));
    };
    if (QFileInfo::exists(path))
        refuse();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw AppError(tr("Cannot write \"%1\": %2").arg(shown, file.errorString()));
    // A file that appeared while this one was written is the user's: it stays.
    if (QFileInfo::exists(path)) {
        file.cancelWriting();
        refuse();
    }
    if (!file.commit())
        throw AppError(tr("Cannot write \"%1\": %2").arg(shown, file.errorString()));
}

std::optional<ConfigInUse> configInUse(ScriptTarget target, const QString& root)
{
    const ServerKind& kind = serverKind(target);
    const QDir folder(root);
    if (QFileInfo::exists(folder.filePath(kind.configFile)))
        return ConfigInUse{folder.filePath(kind.configFile), target};
    if (kind.fallbackConfigFile.isEmpty() ||
        !QFileInfo::exists(folder.filePath(kind.fallbackConfigFile)))
        return std::nullopt;
    for (const ServerKind& other : serverKinds()) {
        if (other.configFile == kind.fallbackConfigFile)
            return ConfigInUse{folder.filePath(kind.fallbackConfigFile), other.target};
    }
    return std::nullopt;
}

QByteArray readServerConfig(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.exists())
        throw AppError(u"The server's configuration \"%1\" is missing; start the server once "
                       u"so that it writes one, or check the server folder"_s.arg(shown));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(u"Cannot read \"%1\": %2"_s.arg(shown, file.errorString()));
    return file.readAll();
}

void saveConfigWithBackup(const QString& path, const QByteArray& content)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile current(path);
    const bool exists = current.exists();
    if (exists && !(current.permissions() & QFileDevice::WriteOwner))
        throw AppError(u"\"%1\" is read-only; it was not changed"_s.arg(shown));
    const auto write = [](const QString& target, const QByteArray& bytes) {
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw AppError(u"Cannot write \"%1\": %2"_s.arg(QDir::toNativeSeparators(target),
                                                            file.errorString()));
    };
    if (exists) {
        if (!current.open(QIODevice::ReadOnly))
            throw AppError(u"Cannot read \"%1\": %2"_s.arg(shown, current.errorString()));
        const QByteArray previous = current.readAll();
        // Windows replaces no file that is still open, even for reading.
        current.close();
        write(path + u".bak"_s, previous);
    }
    write(path, content);
}

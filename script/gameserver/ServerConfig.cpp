#include "gameserver/ServerConfig.h"

#include "AppError.h"
#include "gameserver/ServerKind.h"

#include <algorithm>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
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

QString firstWord(const QString& text)
{
    return text.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

void checkModeName(const QString& modeName)
{
    if (modeName.isEmpty())
        throw AppError(u"The mode has no name"_s);
    if (std::any_of(modeName.begin(), modeName.end(), [](QChar c) { return c.isSpace(); }))
        throw AppError(u"The mode name \"%1\" holds a blank; the server reads a mode's name "
                       u"only up to its first blank. Rename the script"_s.arg(modeName));
}

// The blanks that stand between the object's "{" and its first member, as the file has them.
QByteArray blanksAfterBrace(const JsonSpans& json, qsizetype brace)
{
    return json.text().mid(brace + 1, json.skipBlanks(brace + 1) - brace - 1);
}

// `member` ("\"key\": value") added as the first member of the object whose "{" is at `brace`.
ModeEdit addFirstMember(const JsonSpans& json, qsizetype brace, const QByteArray& member,
                        qsizetype valueOffset)
{
    const QByteArray& text = json.text();
    const QByteArray blanks = blanksAfterBrace(json, brace);
    const bool empty = json.at(json.skipBlanks(brace + 1)) == '}';
    const QByteArray inserted = empty ? member : blanks + member + ',';
    ModeEdit edit;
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

QByteArray jsonString(const QString& value)
{
    QByteArray quoted = value.toUtf8();
    quoted.replace("\\", "\\\\").replace("\"", "\\\"");
    return '"' + quoted + '"';
}

ModeEdit setFirstJsonMode(const QByteArray& config, const QString& modeName)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(config, &error);
    if (error.error != QJsonParseError::NoError)
        throw AppError(u"config.json is not valid JSON: %1 at byte %2"_s.arg(error.errorString())
                           .arg(error.offset));
    if (!document.isObject())
        throw AppError(u"config.json does not hold an object"_s);

    const JsonSpans json(config);
    // Notepad may save with a byte order mark, which QJsonDocument skips too.
    const qsizetype root = json.skipBlanks(config.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    const QByteArray entry = jsonString(modeName + u" 1"_s);
    const bool minified = blanksAfterBrace(json, root).isEmpty();
    const QByteArray colon = minified ? ":" : ": ";

    const std::optional<Span> pawn = json.member(root, "pawn");
    if (!pawn) {
        const QByteArray prefix = "\"pawn\"" + colon + "{\"main_scripts\"" + colon + "[";
        return addFirstMember(json, root, prefix + entry + "]}", prefix.size());
    }
    if (json.at(pawn->begin) != '{')
        throw AppError(u"In config.json, \"pawn\" is not an object"_s);

    const std::optional<Span> scripts = json.member(pawn->begin, "main_scripts");
    if (!scripts) {
        const QByteArray prefix = "\"main_scripts\"" + colon + "[";
        return addFirstMember(json, pawn->begin, prefix + entry + "]", prefix.size());
    }
    if (json.at(scripts->begin) != '[')
        throw AppError(u"In config.json, \"pawn\".\"main_scripts\" is not a list"_s);

    const qsizetype first = json.skipBlanks(scripts->begin + 1);
    ModeEdit edit;
    qsizetype column = 0;
    if (json.at(first) == ']') {
        edit.content = config.left(scripts->begin + 1) + entry + config.mid(scripts->begin + 1);
        edit.lineBefore = QString::fromUtf8(lineAround(config, scripts->begin + 1, &column));
        edit.lineBefore = shownLine(edit.lineBefore, column);
        edit.lineAfter = shownLine(
            QString::fromUtf8(lineAround(edit.content, scripts->begin + 1, &column)), column);
        return edit;
    }
    if (json.at(first) != '"')
        throw AppError(
            u"In config.json, the first entry of \"pawn\".\"main_scripts\" is not a text"_s);
    const qsizetype firstEnd = json.valueEnd(first);
    const QString current = QJsonDocument::fromJson("[" + config.mid(first, firstEnd - first) + "]")
                                .array()
                                .at(0)
                                .toString();
    const QString before = QString::fromUtf8(lineAround(config, first, &column));
    if (firstWord(current) == modeName) {
        edit.content = config;
        edit.lineBefore = edit.lineAfter = shownLine(before, column);
        edit.alreadyFirst = true;
        return edit;
    }
    edit.content = config.left(first) + entry + config.mid(firstEnd);
    edit.lineBefore = shownLine(before, column);
    edit.lineAfter = shownLine(QString::fromUtf8(lineAround(edit.content, first)), column);
    return edit;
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

// The value of the first line whose first word is `key`, as a span of the line; none when
// no line has the key.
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

ModeEdit setFirstCfgMode(const QByteArray& config, const QString& modeName)
{
    const QByteArray wanted = "gamemode0 " + modeName.toLocal8Bit() + " 1";
    ModeEdit edit;
    edit.lineAfter = QString::fromLocal8Bit(wanted);
    const std::optional<CfgLine> found = cfgLine(config, "gamemode0");
    if (!found) {
        const QByteArray lineEnd = config.contains("\r\n") ? "\r\n" : "\n";
        const bool ended = config.isEmpty() || config.endsWith('\n');
        edit.content = config + (ended ? QByteArray() : lineEnd) + wanted + lineEnd;
        return edit;
    }
    const QString before =
        QString::fromLocal8Bit(config.mid(found->line.begin, found->line.end - found->line.begin));
    edit.lineBefore = before;
    if (cfgWords(config, found->words).value(1) == modeName) {
        edit.content = config;
        edit.lineAfter = before;
        edit.alreadyFirst = true;
        return edit;
    }
    edit.content = config.left(found->words.begin) + wanted + config.mid(found->words.end);
    edit.lineAfter = QString::fromLocal8Bit(
        config.mid(found->line.begin, found->words.begin - found->line.begin) + wanted);
    return edit;
}

} // namespace

ModeEdit setFirstMode(ScriptTarget target, const QByteArray& config, const QString& modeName)
{
    checkModeName(modeName);
    switch (serverKind(target).configFormat) {
    case ConfigFormat::Json:
        return setFirstJsonMode(config, modeName);
    case ConfigFormat::KeyValueLines:
        return setFirstCfgMode(config, modeName);
    }
    return {};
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

bool rconPasswordIsDefault(const QByteArray& serverCfg)
{
    const std::optional<CfgLine> found = cfgLine(serverCfg, "rcon_password");
    return found && cfgWords(serverCfg, found->words).value(1) == u"changeme"_s;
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

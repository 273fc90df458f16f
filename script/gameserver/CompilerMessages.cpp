#include "gameserver/CompilerMessages.h"

#include <algorithm>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

struct KindName
{
    CompilerMessage::Kind kind;
    QString name;
};

const KindName kKindNames[] = {
    {CompilerMessage::Kind::FatalError, u"fatal error"_s},
    {CompilerMessage::Kind::Error, u"error"_s},
    {CompilerMessage::Kind::Warning, u"warning"_s},
};

CompilerMessage::Kind kindNamed(QStringView name)
{
    for (const KindName& entry : kKindNames) {
        if (entry.name == name)
            return entry.kind;
    }
    return CompilerMessage::Kind::Error;
}

// "file(12) : error 017: text" and "file(12 -- 14) : warning 213: text". The file is the
// shortest that fits, so that a message's text may hold anything.
const QRegularExpression& messagePattern()
{
    static const QRegularExpression pattern(
        uR"(^(.+?)\((\d+)(?: -- (\d+))?\) : (fatal error|error|warning) (\d+): (.*)$)"_s);
    return pattern;
}

QString decodedText(const QByteArray& output)
{
    // UTF-8 first on every system: a server prints its own lines so, while a script's print()
    // and the compiler's file names give the scripts' code page, which is seldom valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(output);
    if (!utf8.hasError())
        return text;
#ifdef Q_OS_WIN
    QStringDecoder system(QStringDecoder::System);
    return system(output);
#else
    QStringDecoder cyrillic("windows-1251");
    if (cyrillic.isValid())
        return cyrillic(output);
    return QString::fromLatin1(output);
#endif
}

} // namespace

int CompilerReport::errors() const
{
    return int(std::count_if(messages.begin(), messages.end(), [](const CompilerMessage& m) {
        return m.kind != CompilerMessage::Kind::Warning;
    }));
}

int CompilerReport::warnings() const
{
    return int(messages.size()) - errors();
}

CompilerReport parseCompilerOutput(const QString& output)
{
    CompilerReport report;
    for (QStringView line : QStringView(output).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (line == u"Compilation aborted.") {
            report.aborted = true;
            continue;
        }
        const QString text = line.toString();
        const QRegularExpressionMatch match = messagePattern().match(text);
        if (!match.hasMatch()) {
            report.otherLines << text;
            continue;
        }
        CompilerMessage message;
        message.file = match.captured(1);
        message.firstLine = match.capturedView(2).toInt();
        message.lastLine = match.hasCaptured(3) ? match.capturedView(3).toInt() : message.firstLine;
        message.kind = kindNamed(match.capturedView(4));
        message.number = match.capturedView(5).toInt();
        message.text = match.captured(6);
        report.messages << message;
    }
    return report;
}

QString compilerMessageKindName(CompilerMessage::Kind kind)
{
    for (const KindName& entry : kKindNames) {
        if (entry.kind == kind)
            return entry.name;
    }
    return {};
}

QString compilerMessageLine(const CompilerMessage& message)
{
    const QString lines = message.lastLine == message.firstLine
                              ? QString::number(message.firstLine)
                              : u"%1 -- %2"_s.arg(message.firstLine).arg(message.lastLine);
    return u"%1(%2) : %3 %4: %5"_s.arg(message.file, lines, compilerMessageKindName(message.kind),
                                       u"%1"_s.arg(message.number, 3, 10, QChar(u'0')),
                                       message.text);
}

QString decodeProcessOutput(const QByteArray& output)
{
    // A program on Windows ends its lines with CR LF; shown and copied, they end with LF.
    return decodedText(output).replace(u"\r\n"_s, u"\n"_s);
}

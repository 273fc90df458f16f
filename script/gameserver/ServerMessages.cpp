/*
 * Recognises server output lines: serverLineBody strips the bracketed prefixes, matchServerLine
 * tests the body against a kind's knownLines, and serverLineHint translates the hint of the row
 * found.
 */
#include "gameserver/ServerMessages.h"

#include "gameserver/ServerKind.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {

// Compiled once per pattern: a flood may test many lines against it.
const QRegularExpression& compiled(const char* pattern)
{
    // Keyed by the pattern's address, not its text: the patterns are string literals in the
    // known-line tables, so each stays valid and maps to one compiled expression.
    static QHash<const char*, QRegularExpression> cache;
    auto found = cache.find(pattern);
    if (found == cache.end())
        found =
            cache.insert(pattern, QRegularExpression(QString::fromLatin1(pattern),
                                                     QRegularExpression::CaseInsensitiveOption));
    return *found;
}

QStringView skipBlanks(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return text.mid(at);
}

} // namespace

// Strips at most two bracketed groups: "[12:00:00] [Info] Started" gives "Started". A third "[x]"
// stays, and a "[" without "]" ends the stripping.
QStringView serverLineBody(QStringView line)
{
    QStringView body = skipBlanks(line);
    // At most the time and the level: a line that says "[x]" itself keeps the rest.
    for (int prefix = 0; prefix < 2 && body.startsWith(u'['); ++prefix) {
        const qsizetype end = body.indexOf(u']');
        if (end < 0)
            break;
        body = skipBlanks(body.mid(end + 1));
    }
    return body.trimmed();
}

ServerLineMatch matchServerLine(const ServerKind& kind, QStringView line)
{
    const QStringView body = serverLineBody(line);
    for (const KnownServerLine& known : kind.knownLines) {
        // The cheap substring test runs first, so a regular expression is compiled and run only
        // for lines holding the row's text.
        if (!body.contains(known.seen, Qt::CaseInsensitive))
            continue;
        if (!known.pattern)
            return {&known, 0};
        const QRegularExpressionMatch match = compiled(known.pattern).match(body);
        // A pattern without a "port" group, or a match without the number, gives an empty capture,
        // which toInt turns into 0.
        if (match.hasMatch())
            return {&known, match.capturedView(u"port").toInt()};
    }
    return {};
}

QString serverLineHint(const KnownServerLine& known)
{
    return known.hint ? QCoreApplication::translate("ServerMessages", known.hint) : QString();
}

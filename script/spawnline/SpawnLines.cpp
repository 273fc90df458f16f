/*
 * Splits a script's text into lines, keeps those that begin with a spawn statement, and joins a
 * line list back into text with CR LF after each line.
 */
#include "spawnline/SpawnLines.h"

namespace spawnline {

bool passesSpawnLineFilter(QStringView line, QStringView statement)
{
    // An empty statement keeps no line, because startsWith with an empty prefix would accept every
    // line.
    return !statement.isEmpty() && line.startsWith(statement, Qt::CaseSensitive);
}

QStringList filterSpawnLines(QStringView text, QStringView statement)
{
    QStringList kept;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.sliced(start, end - start);
        if (passesSpawnLineFilter(line, statement))
            kept.append(line.toString());
        // CR LF is one break; a lone CR or LF is one too.
        if (end < size && text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n')
            ++end;
        // For "a\r\nb" the CR at 1 and its LF join, so end is 2 and "b" starts at 3. After a final
        // break, start reaches size and no empty line is added.
        start = end + 1;
    }
    return kept;
}

QString textForm(const QStringList& lines)
{
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

} // namespace spawnline

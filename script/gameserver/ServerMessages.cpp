#include "gameserver/ServerMessages.h"

#include "gameserver/ServerKind.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString serverHint(const ServerKind& kind, const QString& output)
{
    qsizetype first = -1;
    const KnownServerLine* hint = nullptr;
    for (const KnownServerLine& known : kind.knownLines) {
        const qsizetype at = output.indexOf(known.seen, 0, Qt::CaseInsensitive);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            hint = &known;
        }
    }
    return hint ? QCoreApplication::translate("ServerMessages", hint->hint) : QString();
}

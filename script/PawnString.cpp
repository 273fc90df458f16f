#include "PawnString.h"

using namespace Qt::StringLiterals;

QString pawnStringLiteralBody(QStringView text)
{
    QString body;
    body.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i == text.size() - 1) {
            body += u"\\x5C;"_s;
        } else if (c == u'\\' || c == u'"') {
            body += u'\\';
            body += c;
        } else if (c.unicode() < 0x20) {
            // The semicolon ends the escape, so a hex digit typed next to it stays a character.
            body += u"\\x%1;"_s.arg(QString::number(c.unicode(), 16).toUpper(), 2, QChar(u'0'));
        } else {
            body += c;
        }
    }
    return body;
}

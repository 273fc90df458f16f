#include "preview/PawnHighlighter.h"

#include "PawnLexicon.h"

#include <QColor>
#include <QSet>
#include <QStringView>

using namespace Qt::StringLiterals;
using namespace PawnLexicon;

namespace {

enum BlockState
{
    Normal = 0,
    InBlockComment = 1
};

// The natives the written script calls, and the statements users paste into the editors.
const QSet<QStringView>& natives()
{
    // Built once. The views point at string literals, which live as long as the program, and a
    // line's word slice is looked up without a copy.
    static const QSet<QStringView> names = {
        u"AddPlayerClass",
        u"AddPlayerClassEx",
        u"AddStaticPickup",
        u"AddStaticVehicle",
        u"AddStaticVehicleEx",
        u"CreatePickup",
        u"GameTextForPlayer",
        u"GetPlayerScore",
        u"GivePlayerMoney",
        u"SendClientMessage",
        u"SendDeathMessage",
        u"SetGameModeText",
        u"SetPlayerCameraLookAt",
        u"SetPlayerCameraPos",
        u"SetPlayerColor",
        u"SetPlayerFacingAngle",
        u"SetPlayerInterior",
        u"SetPlayerPos",
        u"SetPlayerScore",
        u"SetPlayerTeam",
        u"ShowNameTags",
        u"ShowPlayerMarkers",
        u"print",
        u"printf",
    };
    return names;
}

QTextCharFormat coloured(const QColor& colour, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(colour);
    // Only bold sets a weight, so the other formats leave the weight unset; italic is always set.
    if (bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(italic);
    return format;
}

} // namespace

PawnHighlighter::PawnHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

QTextCharFormat PawnHighlighter::format(Token token)
{
    switch (token) {
    case Token::Comment:
        return coloured(QColor(0x6a, 0x7a, 0x6a), false, true);
    case Token::String:
        return coloured(QColor(0xa3, 0x15, 0x15));
    case Token::Number:
        return coloured(QColor(0x09, 0x86, 0x58));
    case Token::Preprocessor:
        return coloured(QColor(0x80, 0x40, 0x00));
    case Token::Keyword:
        return coloured(QColor(0x00, 0x00, 0xc0), true);
    case Token::Native:
        return coloured(QColor(0x79, 0x26, 0x9e));
    }
    // Reached only for a value outside the enumeration, and gives an empty format.
    return {};
}

qsizetype PawnHighlighter::highlightBlockComment(const QString& text, qsizetype start)
{
    const qsizetype close = text.indexOf(u"*/"_s, start);
    const qsizetype end = close < 0 ? text.size() : close + 2;
    setFormat(int(start), int(end - start), format(Token::Comment));
    if (close < 0) {
        setCurrentBlockState(InBlockComment);
        return -1;
    }
    return end;
}

void PawnHighlighter::highlightBlock(const QString& text)
{
    // Reset first, so that a line that closes its comment, or has none, does not pass the state
    // on; Qt rehighlights the following lines when a line's final state changes.
    setCurrentBlockState(Normal);
    qsizetype i = 0;
    if (previousBlockState() == InBlockComment) {
        i = highlightBlockComment(text, 0);
        if (i < 0)
            return;
    }

    // A directive colours its whole line; only comments stand out inside it.
    const QStringView rest = QStringView(text).sliced(i).trimmed();
    const bool directive = rest.startsWith(u'#');
    if (directive)
        setFormat(int(i), int(text.size() - i), format(Token::Preprocessor));

    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        if (c == u'/' && next == u'/') {
            setFormat(int(i), int(n - i), format(Token::Comment));
            return;
        }
        if (c == u'/' && next == u'*') {
            i = highlightBlockComment(text, i);
            if (i < 0)
                return;
            continue;
        }
        // Inside a directive the scan only looks for comments, which override the directive colour
        // set above.
        if (directive) {
            ++i;
            continue;
        }
        if (literalAt(text, i)) {
            const qsizetype closed = literalEnd(text, i);
            const qsizetype end = closed < 0 ? n : closed; // an unclosed one ends with the line
            setFormat(int(i), int(end - i), format(Token::String));
            i = end;
        } else if (isDigit(c)) {
            // Only what the compiler reads as the number: "1e5" is the number 1 and a name.
            const qsizetype end = numberEnd(text, i);
            setFormat(int(i), int(end - i), format(Token::Number));
            i = end;
        } else if (isNameChar(c)) {
            qsizetype end = i + 1;
            while (end < n && isNameChar(text.at(end)))
                ++end;
            const QStringView word = QStringView(text).sliced(i, end - i);
            // true and false are constants, not keywords, but read as words of the language.
            if (wordKind(word) != WordKind::Name)
                setFormat(int(i), int(end - i), format(Token::Keyword));
            else if (natives().contains(word))
                setFormat(int(i), int(end - i), format(Token::Native));
            i = end;
        } else {
            ++i;
        }
    }
}

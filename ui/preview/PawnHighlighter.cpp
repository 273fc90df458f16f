#include "preview/PawnHighlighter.h"

#include <QColor>
#include <QSet>
#include <QStringView>

using namespace Qt::StringLiterals;

namespace {

enum BlockState
{
    Normal = 0,
    InBlockComment = 1
};

const QSet<QStringView>& keywords()
{
    static const QSet<QStringView> words = {
        u"assert", u"break",  u"case",  u"char",     u"const",  u"continue", u"default", u"defined",
        u"do",     u"else",   u"enum",  u"exit",     u"false",  u"for",      u"forward", u"goto",
        u"if",     u"native", u"new",   u"operator", u"public", u"return",   u"sizeof",  u"sleep",
        u"state",  u"static", u"stock", u"switch",   u"tagof",  u"true",     u"while",
    };
    return words;
}

// The natives the written script calls, and the statements users paste into the editors.
const QSet<QStringView>& natives()
{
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

bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'@';
}

bool isIdentifierPart(QChar c)
{
    return isIdentifierStart(c) || c.isDigit();
}

// The end of a number starting at `i`: decimal, hexadecimal (0x), binary (0b), with digit
// separators (_), a fraction and an exponent.
qsizetype numberEnd(const QString& text, qsizetype i)
{
    const qsizetype n = text.size();
    if (text.at(i) == u'0' && i + 1 < n && (text.at(i + 1) == u'x' || text.at(i + 1) == u'b')) {
        i += 2;
        while (i < n && (text.at(i).isLetterOrNumber() || text.at(i) == u'_'))
            ++i;
        return i;
    }
    while (i < n && (text.at(i).isDigit() || text.at(i) == u'_'))
        ++i;
    if (i + 1 < n && text.at(i) == u'.' && text.at(i + 1).isDigit()) {
        ++i;
        while (i < n && text.at(i).isDigit())
            ++i;
        if (i < n && text.at(i) == u'e') {
            qsizetype e = i + 1;
            if (e < n && (text.at(e) == u'-' || text.at(e) == u'+'))
                ++e;
            if (e < n && text.at(e).isDigit()) {
                i = e;
                while (i < n && text.at(i).isDigit())
                    ++i;
            }
        }
    }
    return i;
}

// The end of a string or character literal opened by the quote at `i`; a backslash escapes
// the next character. An unclosed literal ends with the line.
qsizetype literalEnd(const QString& text, qsizetype i)
{
    const QChar quote = text.at(i);
    for (++i; i < text.size(); ++i) {
        if (text.at(i) == u'\\')
            ++i;
        else if (text.at(i) == quote)
            return i + 1;
    }
    return text.size();
}

QTextCharFormat coloured(const QColor& colour, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(colour);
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
        if (directive) {
            ++i;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            const qsizetype end = literalEnd(text, i);
            setFormat(int(i), int(end - i), format(Token::String));
            i = end;
        } else if (c.isDigit()) {
            const qsizetype end = numberEnd(text, i);
            setFormat(int(i), int(end - i), format(Token::Number));
            i = end;
        } else if (isIdentifierStart(c)) {
            qsizetype end = i + 1;
            while (end < n && isIdentifierPart(text.at(end)))
                ++end;
            const QStringView word = QStringView(text).sliced(i, end - i);
            if (keywords().contains(word))
                setFormat(int(i), int(end - i), format(Token::Keyword));
            else if (natives().contains(word))
                setFormat(int(i), int(end - i), format(Token::Native));
            i = end;
        } else {
            ++i;
        }
    }
}

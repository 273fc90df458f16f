#pragma once

#include <optional>
#include <QList>
#include <QString>
#include <QStringView>

// A line read as the compiler's scanner reads it: names, numbers, texts, characters and
// operators, with the comments and blanks left out. Words, literals and numbers follow
// PawnLexicon, which the preview's colouring reads them by too.
namespace spawnline {

enum class TokenKind
{
    Identifier,
    Number,
    BadNumber, // begins with a digit but is no number the compiler reads ("1.", "1e5", "1.0.0")
    String,    // in double quotes: packed (!"a") and raw (\"a") too
    Character,
    Punct
};

struct Token
{
    TokenKind kind;
    qsizetype begin;
    qsizetype end;
};

struct Scan
{
    QList<Token> tokens;
    std::optional<QString> refusal;
};

// The tokens of `line`, or why the scanner surely stops at it (an unclosed comment or text, a
// character it does not read).
Scan scan(QStringView line);

// The tokens of a line with the line, to read each token's text.
struct Reader
{
    QStringView line;
    const QList<Token>& tokens;

    QStringView text(qsizetype t) const
    {
        const Token& token = tokens.at(t);
        return line.sliced(token.begin, token.end - token.begin);
    }
    // The line from the start of token `first` to the end of token `last`.
    QStringView text(qsizetype first, qsizetype last) const
    {
        return line.sliced(tokens.at(first).begin, tokens.at(last).end - tokens.at(first).begin);
    }
    // Compared here, character by character: every pass over a line asks it of each token.
    bool is(qsizetype t, QStringView punct) const
    {
        const Token& token = tokens.at(t);
        if (token.kind != TokenKind::Punct || token.end - token.begin != punct.size())
            return false;
        for (qsizetype i = 0; i < punct.size(); ++i) {
            if (line[token.begin + i] != punct[i])
                return false;
        }
        return true;
    }
    bool isOpening(qsizetype t) const { return is(t, u"(") || is(t, u"[") || is(t, u"{"); }
    bool isClosing(qsizetype t) const { return is(t, u")") || is(t, u"]") || is(t, u"}"); }
};

// `text` in quotes, as the reasons show a piece of the line.
QString shown(QStringView text);

} // namespace spawnline

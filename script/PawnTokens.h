#pragma once

#include <optional>
#include <QList>
#include <QString>
#include <QStringView>

// A line read as the compiler's scanner reads it: names, numbers, texts, characters and
// operators, with the comments and blanks left out.
namespace PawnTokens {

enum class TokenKind
{
    Identifier,
    Number,
    BadNumber, // begins with a digit but is no number the compiler reads ("1.", "1e5", "1.0.0")
    String,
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
    bool is(qsizetype t, QStringView punct) const
    {
        return tokens.at(t).kind == TokenKind::Punct && text(t) == punct;
    }
    bool isOpening(qsizetype t) const { return is(t, u"(") || is(t, u"[") || is(t, u"{"); }
    bool isClosing(qsizetype t) const { return is(t, u")") || is(t, u"]") || is(t, u"}"); }
};

// `text` in quotes, as the reasons show a piece of the line.
QString shown(QStringView text);

} // namespace PawnTokens

#include "PawnLexicon.h"

#include <algorithm>
#include <array>
#include <QList>

namespace PawnLexicon {

namespace {

struct Word
{
    QStringView text;
    WordKind kind;
    WordRoles roles;
};

constexpr auto K = WordKind::Keyword;
constexpr WordRoles kNone;
constexpr WordRoles kReads(WordRole::ReadsValue);
constexpr WordRoles kBefore(WordRole::BeforeOperand);
constexpr WordRoles kReadsBefore = kReads | kBefore;

// The compiler's reserved words, and the two constants a script reads as words of the
// language.
constexpr Word kWords[] = {
    {u"__addressof", K, kReadsBefore},
    {u"__emit", K, kBefore}, // reads instructions of the abstract machine
    {u"assert", K, kNone},
    {u"break", K, kNone},
    {u"case", K, kNone},
    {u"char", K, kReads}, // after a value: the cells of that many packed characters
    {u"const", K, kNone},
    {u"continue", K, kNone},
    {u"default", K, kNone},
    {u"defined", K, kReadsBefore},
    {u"do", K, kNone},
    {u"else", K, kNone},
    {u"enum", K, kNone},
    {u"exit", K, kNone},
    {u"false", WordKind::Constant, kNone},
    {u"for", K, kNone},
    {u"forward", K, kNone},
    {u"goto", K, kNone},
    {u"if", K, kNone},
    {u"native", K, kNone},
    {u"new", K, kNone},
    {u"operator", K, kNone},
    {u"public", K, kNone},
    {u"return", K, kNone},
    {u"sizeof", K, kReadsBefore},
    {u"sleep", K, kNone},
    {u"state", K, kBefore},
    {u"static", K, kNone},
    {u"stock", K, kNone},
    {u"switch", K, kNone},
    {u"tagof", K, kReadsBefore},
    {u"true", WordKind::Constant, kNone},
    {u"while", K, kNone},
};

// Looked up among the words of the same length: the check asks it of names side by side, as
// many as a line holds, and most names are no word of the table.
const Word* find(QStringView text)
{
    static constexpr qsizetype kLongest = [] {
        qsizetype longest = 0;
        for (const Word& word : kWords)
            longest = std::max(longest, word.text.size());
        return longest;
    }();
    static const auto byLength = [] {
        std::array<QList<const Word*>, kLongest + 1> table;
        for (const Word& word : kWords)
            table[word.text.size()].append(&word);
        return table;
    }();
    if (text.isEmpty() || text.size() > kLongest)
        return nullptr;
    for (const Word* word : byLength[text.size()]) {
        if (word->text.front() == text.front() && word->text == text)
            return word;
    }
    return nullptr;
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isBinaryDigit(QChar c)
{
    return c == u'0' || c == u'1';
}

QChar at(QStringView text, qsizetype i)
{
    return i < text.size() ? text[i] : QChar();
}

} // namespace

WordKind wordKind(QStringView word)
{
    const Word* found = find(word);
    return found ? found->kind : WordKind::Name;
}

WordRoles wordRoles(QStringView word)
{
    const Word* found = find(word);
    return found ? found->roles : kNone;
}

bool isKeyword(QStringView word)
{
    return wordKind(word) == WordKind::Keyword;
}

qsizetype literalEnd(QStringView text, qsizetype i)
{
    const std::optional<Literal> literal = literalAt(text, i);
    if (!literal)
        return -1;
    const QChar quote = text[literal->quote];
    for (qsizetype k = literal->quote + 1; k < text.size(); ++k) {
        if (text[k] == u'\\' && !literal->raw)
            ++k;
        else if (text[k] == quote)
            return k + 1;
    }
    return -1;
}

qsizetype numberRunEnd(QStringView text, qsizetype i)
{
    qsizetype end = i + 1;
    bool point = false;
    while (end < text.size()) {
        const QChar d = text[end];
        const bool exponentSign = d == u'-' && text[end - 1] == u'e' && point;
        if (!isNameChar(d) && d != u'.' && !exponentSign)
            break;
        point = point || d == u'.';
        ++end;
    }
    return end;
}

qsizetype numberEnd(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    const auto digitsFrom = [&](qsizetype k, auto isDigitOf) {
        while (k < n && (isDigitOf(text[k]) || text[k] == u'_'))
            ++k;
        return k;
    };
    if (text[i] == u'0' && (at(text, i + 1) == u'x' || at(text, i + 1) == u'b')) {
        const auto isDigitOf = at(text, i + 1) == u'x' ? isHexDigit : isBinaryDigit;
        const QChar first = at(text, i + 2);
        if (isDigitOf(first) || first == u'_')
            return digitsFrom(i + 2, isDigitOf);
    }
    const qsizetype whole = digitsFrom(i, isDigit);
    if (at(text, whole) != u'.' || !isDigit(at(text, whole + 1)))
        return whole;
    const qsizetype fraction = digitsFrom(whole + 1, isDigit);
    if (at(text, fraction) != u'e')
        return fraction;
    qsizetype exponent = fraction + 1;
    if (at(text, exponent) == u'-')
        ++exponent;
    if (!isDigit(at(text, exponent)))
        return fraction;
    while (exponent < n && isDigit(text[exponent]))
        ++exponent;
    return exponent;
}

} // namespace PawnLexicon

// The one reading of PAWN's words, literals and numbers that the spawn-line check and the
// preview's colouring share, as the PAWN compiler reads them.
#include "PawnLexicon.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace PawnLexicon;

// Tests the three readers of PawnLexicon: numberEnd and numberRunEnd, literalAt and literalEnd,
// and wordKind, isKeyword and wordRoles. Each is tested from position 0 of a short text.
class TestPawnLexicon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers_data();
    void numbers();
    void literals_data();
    void literals();
    void words_data();
    void words();
};

// Each text starts with a number. Two prefixes are expected: the one the compiler reads as the
// number, and the longer one the check treats as a single token. The two part where letters or
// digits follow straight on.
void TestPawnLexicon::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number"); // what the compiler reads as the number
    QTest::addColumn<QString>("run");    // what the check takes for one token

    QTest::newRow("decimal") << u"42)"_s << u"42"_s << u"42"_s;
    QTest::newRow("separators") << u"1_000;"_s << u"1_000"_s << u"1_000"_s;
    QTest::newRow("hexadecimal") << u"0x00FF00AA,"_s << u"0x00FF00AA"_s << u"0x00FF00AA"_s;
    QTest::newRow("hexadecimal with a separator") << u"0x1_F"_s << u"0x1_F"_s << u"0x1_F"_s;
    QTest::newRow("binary") << u"0b101 "_s << u"0b101"_s << u"0b101"_s;
    QTest::newRow("fraction") << u"1958.33,"_s << u"1958.33"_s << u"1958.33"_s;
    QTest::newRow("separator in a fraction") << u"1.5_5"_s << u"1.5_5"_s << u"1.5_5"_s;
    QTest::newRow("exponent") << u"2.5e3)"_s << u"2.5e3"_s << u"2.5e3"_s;
    QTest::newRow("negative exponent") << u"1.5e-3)"_s << u"1.5e-3"_s << u"1.5e-3"_s;
    // Without a point, an e does not start an exponent for the compiler, so "1e-3" is read as the
    // number 1. The run stops at the minus, giving "1e".
    QTest::newRow("a minus after a whole number's e") << u"1e-3"_s << u"1"_s << u"1e"_s;
    // A plus sign after the e is not read as part of an exponent, so the number ends at "1.5" and
    // the run ends at the e.
    QTest::newRow("a plus before the exponent") << u"1.5e+3"_s << u"1.5"_s << u"1.5e"_s;
    QTest::newRow("an e with no digits") << u"1.5e)"_s << u"1.5"_s << u"1.5e"_s;
    // The number is only "1", but the run goes on through "e5".
    QTest::newRow("exponent without a point") << u"1e5"_s << u"1"_s << u"1e5"_s;
    QTest::newRow("point with no digit after it") << u"1."_s << u"1"_s << u"1."_s;
    // The second point ends the number after "1.0", while the run takes in all of "1.0.0".
    QTest::newRow("two points") << u"1.0.0"_s << u"1.0"_s << u"1.0.0"_s;
    QTest::newRow("not a hexadecimal digit") << u"0x1G"_s << u"0x1"_s << u"0x1G"_s;
    QTest::newRow("not a binary digit") << u"0b12"_s << u"0b1"_s << u"0b12"_s;
    // With no hex digit after it, the 0x prefix is not taken, so the number is just "0" and the
    // run is "0x".
    QTest::newRow("no digits after 0x") << u"0x;"_s << u"0"_s << u"0x"_s;
    // A capital X is not a prefix, so the number ends after the 0.
    QTest::newRow("capital X") << u"0X1"_s << u"0"_s << u"0X1"_s;
    QTest::newRow("letters after digits") << u"12abc"_s << u"12"_s << u"12abc"_s;
}

void TestPawnLexicon::numbers()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    QFETCH(QString, run);

    // first(end) works because each end is an index into text counted from position 0.
    QCOMPARE(text.first(numberEnd(text, 0)), number);
    QCOMPARE(text.first(numberRunEnd(text, 0)), run);
}

// Each row gives whether a literal opens at position 0, whether it is raw, and the literal up to
// its closing quote. The literal is empty when it is never closed.
void TestPawnLexicon::literals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens"); // a literal begins at the start of the text
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("literal"); // empty: never closed

    QTest::newRow("text") << u"\"a\" b"_s << true << false << u"\"a\""_s;
    QTest::newRow("escaped quote") << u"\"a\\\"b\" c"_s << true << false << u"\"a\\\"b\""_s;
    // The doubled backslash is a single escaped backslash, so the quote after it closes the
    // literal.
    QTest::newRow("escaped backslash") << u"\"a\\\\\" c\""_s << true << false << u"\"a\\\\\""_s;
    QTest::newRow("character") << u"'x', 1"_s << true << false << u"'x'"_s;
    QTest::newRow("escaped quote character") << u"'\\'', 1"_s << true << false << u"'\\''"_s;
    QTest::newRow("packed") << u"!\"a\" b"_s << true << false << u"!\"a\""_s;
    // A backslash before the opening quote makes the literal raw, so the backslash in "C:\"
    // escapes nothing and the next quote closes it.
    QTest::newRow("raw") << u"\\\"C:\\\" b\""_s << true << true << u"\\\"C:\\\""_s;
    QTest::newRow("packed raw") << u"!\\\"C:\\\")"_s << true << true << u"!\\\"C:\\\""_s;
    QTest::newRow("raw packed") << u"\\!\"C:\\\")"_s << true << true << u"\\!\"C:\\\""_s;
    QTest::newRow("never closed") << u"\"a, 1);"_s << true << false << QString();
    // The only closing quote is escaped, so the literal never closes.
    QTest::newRow("closing quote escaped") << u"\"a\\\""_s << true << false << QString();
    QTest::newRow("not: an operator") << u"!x"_s << false << false << QString();
    // "!=" is an operator even with a string after it, so it is not a packed literal.
    QTest::newRow("not: not equal") << u"!=\"a\""_s << false << false << QString();
    // A lone backslash with no quote after it opens no literal.
    QTest::newRow("not: a line continuation") << u"\\"_s << false << false << QString();
}

void TestPawnLexicon::literals()
{
    QFETCH(QString, text);
    QFETCH(bool, opens);
    QFETCH(bool, raw);
    QFETCH(QString, literal);

    const std::optional<Literal> found = literalAt(text, 0);
    QCOMPARE(found.has_value(), opens);
    // Rows that open no literal have nothing more to check.
    if (!opens)
        return;
    QCOMPARE(found->raw, raw);
    const qsizetype end = literalEnd(text, 0);
    // A negative end means the literal never closed, and it is mapped to an empty string to match
    // the table.
    QCOMPARE(end < 0 ? QString() : text.first(end), literal);
}

// Each row gives a word, its kind as text, and whether it carries the ReadsValue and BeforeOperand
// roles.
void TestPawnLexicon::words_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readsValue");
    QTest::addColumn<bool>("beforeOperand");

    QTest::newRow("return") << u"return"_s << u"keyword"_s << false << false;
    QTest::newRow("new") << u"new"_s << u"keyword"_s << false << false;
    QTest::newRow("__emit") << u"__emit"_s << u"keyword"_s << false << true;
    QTest::newRow("__addressof") << u"__addressof"_s << u"keyword"_s << true << true;
    QTest::newRow("sizeof") << u"sizeof"_s << u"keyword"_s << true << true;
    QTest::newRow("char") << u"char"_s << u"keyword"_s << true << false;
    QTest::newRow("state") << u"state"_s << u"keyword"_s << false << true;
    QTest::newRow("true") << u"true"_s << u"constant"_s << false << false;
    QTest::newRow("false") << u"false"_s << u"constant"_s << false << false;
    QTest::newRow("a native") << u"SetPlayerPos"_s << u"name"_s << false << false;
    // Only an exact, case-sensitive match of a whole word counts as a keyword: "Return", "whi" and
    // "whiles" are all plain names.
    QTest::newRow("case counts") << u"Return"_s << u"name"_s << false << false;
    QTest::newRow("a keyword's beginning") << u"whi"_s << u"name"_s << false << false;
    QTest::newRow("longer than a keyword") << u"whiles"_s << u"name"_s << false << false;
    QTest::newRow("not reserved by the compiler") << u"__nameof"_s << u"name"_s << false << false;
}

void TestPawnLexicon::words()
{
    QFETCH(QString, word);
    QFETCH(QString, kind);
    QFETCH(bool, readsValue);
    QFETCH(bool, beforeOperand);

    const WordKind found = wordKind(word);
    // The enum is turned into text so the data table can stay as strings.
    const QString name = found == WordKind::Keyword    ? u"keyword"_s
                         : found == WordKind::Constant ? u"constant"_s
                                                       : u"name"_s;
    QCOMPARE(name, kind);
    // isKeyword must agree with wordKind for every row.
    QCOMPARE(isKeyword(word), kind == u"keyword"_s);
    QCOMPARE(wordRoles(word).testFlag(WordRole::ReadsValue), readsValue);
    QCOMPARE(wordRoles(word).testFlag(WordRole::BeforeOperand), beforeOperand);
}

QTEST_GUILESS_MAIN(TestPawnLexicon)
#include "tst_pawnlexicon.moc"

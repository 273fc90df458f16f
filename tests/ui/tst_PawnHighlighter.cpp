// The preview's PAWN colouring: a few lines holding each kind of token, and the format found
// at given places.

#include "preview/PawnHighlighter.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Token = PawnHighlighter::Token;

// Each entry becomes one block of the test document, and the rows of tokens_data name them by
// index, so a line cannot be moved or removed without renumbering those rows; several lines hold
// the traps the rows test, such as a // and escaped quotes inside a string.
const QStringList kLines = {
    /* 0 */ u"#include <a_samp>"_s,
    /* 1 */ u"#define TEAM_1 1 // first team"_s,
    /* 2 */ u"public OnGameModeInit()"_s,
    /* 3 */ u"{"_s,
    /* 4 */ u"    SetGameModeText(\"Arena \\\"1\\\" // not a comment\");"_s,
    /* 5 */ u"    AddPlayerClass(0,1958.33,-1343.12,15.36,269.15,0,0,0,0,0,0); // CJ"_s,
    /* 6 */ u"    if(gTeam[playerid] == TEAM_1) SetPlayerColor(playerid, 0x00FF00AA);"_s,
    /* 7 */ u"    else return 1; /* a comment"_s,
    /* 8 */ u"       that goes on */ new c = 'x';"_s,
    /* 9 */ u"    print(\"Loaded 5\\n\"); myOwnFunction(2.5e3);"_s,
    /* 10 */ u"    new bool:b = true, x = 0x1G, f = 1.5_5, g = 1.5e+3;"_s,
    /* 11 */ u"    print(\\\"C:\\\"); print(!\"packed\"); __emit nop;"_s,
};

// The kind of token whose format covers `column` of `line`, or "plain".
QString tokenAt(const QTextDocument& document, int line, int column)
{
    // The lines are joined with '\n', so block number n is entry n of kLines and the column is the
    // same as the index in that entry.
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // A range covers start up to start + length, not including the end: a range at 4 with
        // length 3 covers columns 4, 5 and 6.
        if (column < range.start || column >= range.start + range.length)
            continue;
        // Kinds are told apart only by comparing whole formats, which is why formatsAreDistinct
        // must hold; if two were equal, the earlier entry here would always win.
        const std::pair<Token, const char*> kinds[] = {
            {Token::Comment, "comment"}, {Token::String, "string"},
            {Token::Number, "number"},   {Token::Preprocessor, "preprocessor"},
            {Token::Keyword, "keyword"}, {Token::Native, "native"},
        };
        for (const auto& [kind, name] : kinds) {
            if (range.format == PawnHighlighter::format(kind))
                return QString::fromLatin1(name);
        }
        // A covering range with none of the known formats gives its own name, so the failure shows
        // what was found instead of passing as plain.
        return u"unknown"_s;
    }
    // No range covers the column, so it keeps the document's default look.
    return u"plain"_s;
}

// A document as the preview's view holds it: only a laid-out document reports its changes
// to the highlighter.
void layOut(QTextDocument& document)
{
    // The new layout gets the document as its parent, so the document owns it and deletes it.
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
}

} // namespace

class TestPawnHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks every ordered pair of different kinds, so six kinds give thirty comparisons, and
    // tokenAt can name each format without doubt.
    void formatsAreDistinct()
    {
        const Token kinds[] = {Token::Comment,      Token::String,  Token::Number,
                               Token::Preprocessor, Token::Keyword, Token::Native};
        for (Token a : kinds) {
            for (Token b : kinds) {
                if (a != b)
                    QVERIFY(PawnHighlighter::format(a) != PawnHighlighter::format(b));
            }
        }
    }

    // A word is found by its first occurrence, so some rows pick a piece to reach the right place:
    // "58.33" is the middle of 1958.33 and "_1)" is the end of TEAM_1, where the digit must stay
    // plain.
    void tokens_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("word"); // the first occurrence of it on the line
        QTest::addColumn<QString>("token");

        QTest::newRow("include directive") << 0 << u"#include"_s << u"preprocessor"_s;
        QTest::newRow("include's file") << 0 << u"a_samp"_s << u"preprocessor"_s;
        QTest::newRow("define's value") << 1 << u"TEAM_1 1"_s << u"preprocessor"_s;
        QTest::newRow("comment after a directive") << 1 << u"first"_s << u"comment"_s;
        QTest::newRow("public") << 2 << u"public"_s << u"keyword"_s;
        QTest::newRow("callback name") << 2 << u"OnGameModeInit"_s << u"plain"_s;
        QTest::newRow("brace") << 3 << u"{"_s << u"plain"_s;
        QTest::newRow("native") << 4 << u"SetGameModeText"_s << u"native"_s;
        QTest::newRow("string") << 4 << u"Arena"_s << u"string"_s;
        QTest::newRow("escaped quote stays inside") << 4 << u"1\\\""_s << u"string"_s;
        QTest::newRow("// inside a string") << 4 << u"not a comment"_s << u"string"_s;
        QTest::newRow("after the string") << 4 << u");"_s << u"plain"_s;
        QTest::newRow("pasted statement") << 5 << u"AddPlayerClass"_s << u"native"_s;
        QTest::newRow("whole number") << 5 << u"0"_s << u"number"_s;
        QTest::newRow("fraction") << 5 << u"58.33"_s << u"number"_s;
        QTest::newRow("minus is not the number") << 5 << u"-"_s << u"plain"_s;
        QTest::newRow("number after minus") << 5 << u"1343.12"_s << u"number"_s;
        QTest::newRow("line comment") << 5 << u"CJ"_s << u"comment"_s;
        QTest::newRow("if") << 6 << u"if"_s << u"keyword"_s;
        QTest::newRow("variable") << 6 << u"gTeam"_s << u"plain"_s;
        QTest::newRow("digit inside a name") << 6 << u"_1)"_s << u"plain"_s;
        QTest::newRow("hexadecimal") << 6 << u"0x00FF00AA"_s << u"number"_s;
        QTest::newRow("end of hexadecimal") << 6 << u"00AA"_s << u"number"_s;
        QTest::newRow("colour native") << 6 << u"SetPlayerColor"_s << u"native"_s;
        QTest::newRow("else") << 7 << u"else"_s << u"keyword"_s;
        QTest::newRow("return") << 7 << u"return"_s << u"keyword"_s;
        QTest::newRow("block comment opens") << 7 << u"/*"_s << u"comment"_s;
        QTest::newRow("block comment goes on") << 8 << u"that goes"_s << u"comment"_s;
        QTest::newRow("block comment closes") << 8 << u"*/"_s << u"comment"_s;
        QTest::newRow("after the block comment") << 8 << u"new"_s << u"keyword"_s;
        QTest::newRow("character literal") << 8 << u"'x'"_s << u"string"_s;
        QTest::newRow("print") << 9 << u"print"_s << u"native"_s;
        QTest::newRow("escape in a string") << 9 << u"\\n"_s << u"string"_s;
        QTest::newRow("own function") << 9 << u"myOwnFunction"_s << u"plain"_s;
        QTest::newRow("exponent") << 9 << u"e3"_s << u"number"_s;
        QTest::newRow("true") << 10 << u"true"_s << u"keyword"_s;
        QTest::newRow("hexadecimal ends at a letter past f") << 10 << u"0x1"_s << u"number"_s;
        QTest::newRow("letter past f") << 10 << u"G"_s << u"plain"_s;
        QTest::newRow("separator in a fraction") << 10 << u"1.5_5"_s << u"number"_s;
        QTest::newRow("exponent with a plus") << 10 << u"e+"_s << u"plain"_s;
        QTest::newRow("packed string") << 11 << u"!\"packed\""_s << u"string"_s;
        QTest::newRow("raw string") << 11 << u"\\\"C:\\\""_s << u"string"_s;
        QTest::newRow("after a raw string") << 11 << u");"_s << u"plain"_s;
        QTest::newRow("__emit") << 11 << u"__emit"_s << u"keyword"_s;
    }
    void tokens()
    {
        QFETCH(int, line);
        QFETCH(QString, word);
        QFETCH(QString, token);

        // A fresh document and highlighter for each row keep the rows from depending on each
        // other.
        QTextDocument document;
        layOut(document);
        PawnHighlighter highlighter(&document);
        // The text is set after the highlighter is attached, so the change that fills the document
        // reaches it.
        document.setPlainText(kLines.join(u'\n'));

        // A word missing from its line would give -1; the check stops the row there and prints the
        // word.
        const qsizetype at = kLines.at(line).indexOf(word);
        QVERIFY2(at >= 0, qPrintable(word));
        // Every character of the word has the format.
        for (qsizetype column = at; column < at + word.size(); ++column)
            QCOMPARE(tokenAt(document, line, int(column)), token);
    }

    // Only block 0 is edited, yet block 1 must change from comment to keyword, so the open or
    // closed comment has to pass from a block to the next one and bring the next line to be
    // coloured again.
    void closingACommentRecolours()
    {
        // Only an unclosed /* carries the comment into the lines that follow.
        QTextDocument document;
        layOut(document);
        PawnHighlighter highlighter(&document);
        document.setPlainText(u"/* open\nreturn 1;"_s);
        QCOMPARE(tokenAt(document, 1, 0), u"comment"_s);
        QTextCursor cursor(document.findBlockByNumber(0));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(u" */"_s);
        QCOMPARE(tokenAt(document, 1, 0), u"keyword"_s);
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the moc output for this file is included
// after it.
QTEST_MAIN(TestPawnHighlighter)
#include "tst_PawnHighlighter.moc"

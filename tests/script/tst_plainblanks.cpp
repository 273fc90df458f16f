// Text entering the program: the blanks the PAWN compiler does not read become blanks it
// does, zero-width characters go, and everything else stays as it was.
#include "PlainBlanks.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A single data-driven test of the free function withPlainBlanks.
class TestPlainBlanks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withPlainBlanks_data();
    void withPlainBlanks();
};

void TestPlainBlanks::withPlainBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");

    const QString line = u"AddPlayerClass(0,1.0,2.0,3.0,4.0,0,0,0,0,0,0);"_s;
    QTest::newRow("plain text") << line << line;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no-break space between arguments")
        << u"AddPlayerClass(0,\u00a01.0);"_s << u"AddPlayerClass(0, 1.0);"_s;
    // U+2000, U+2003, U+2009 and U+200A each become one ordinary space.
    QTest::newRow("en quad to hair space") << u"a\u2000b\u2003c\u2009d\u200ae"_s << u"a b c d e"_s;
    QTest::newRow("narrow, mathematical and ideographic spaces")
        << u"\u202fx\u205fy\u3000"_s << u" x y "_s;
    QTest::newRow("zero-width space and byte order mark removed")
        << u"\ufeffAdd\u200bPlayerClass"_s << u"AddPlayerClass"_s;
    QTest::newRow("only removed characters") << u"\u200b\ufeff\u200b"_s << QString();
    // The control characters U+0001, U+0008, U+000B, U+000C and U+001F each become a space.
    QTest::newRow("control characters")
        << u"a\u0001b\u0008c\u000bd\u000ce\u001ff"_s << u"a b c d e f"_s;
    // CR, LF and tab are blanks the compiler reads, so they stay as they are.
    QTest::newRow("line breaks and tab kept") << u"a\r\nb\nc\rd\te"_s << u"a\r\nb\nc\rd\te"_s;
    // These characters border the ranges that are changed, yet are left alone: U+2028, U+200C,
    // U+2060, U+00A1 and U+1680.
    QTest::newRow("Cyrillic and other spaces' neighbours kept")
        << u"машина\u2028\u200c\u2060\u00a1\u1680"_s << u"машина\u2028\u200c\u2060\u00a1\u1680"_s;
    QTest::newRow("mixed, changes after the first")
        << u"x\u00a0y\u200b\u0007z\u3000"_s << u"x y z "_s;
    QTest::newRow("raw position from a web page")
        << u"2495.35,\u00a0-1688.23"_s << u"2495.35, -1688.23"_s;
}

void TestPlainBlanks::withPlainBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);

    // The :: is needed because the test slot has the same name as the function under test.
    QCOMPARE(::withPlainBlanks(text), plain);
}

QTEST_GUILESS_MAIN(TestPlainBlanks)
#include "tst_plainblanks.moc"

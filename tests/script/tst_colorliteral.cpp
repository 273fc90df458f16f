/*
 * Checks TColorToHex against fixed colours. Each row gives a 32-bit value and the literal it must
 * become: the low three bytes are swapped into red-first order, each byte written as two capital
 * hex digits, and AA is always appended whatever the top byte held.
 */
#include "ColorLiteral.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestColorLiteral : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void literal_data();
    void literal();
};

void TestColorLiteral::literal_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("literal");

    // Colour values hold red in the low byte; the literal writes red first.
    QTest::newRow("black") << 0x00000000u << u"0x000000AA"_s;
    QTest::newRow("pure red") << 0x000000FFu << u"0xFF0000AA"_s;
    QTest::newRow("pure green") << 0x0000FF00u << u"0x00FF00AA"_s;
    QTest::newRow("pure blue") << 0x00FF0000u << u"0x0000FFAA"_s;
    QTest::newRow("digits above 9 in capitals") << 0x00EFCDABu << u"0xABCDEFAA"_s;
    QTest::newRow("components below 16 keep their zero") << 0x000A0B0Cu << u"0x0C0B0AAA"_s;
    // 0xFF123456 has red 0x56, green 0x34 and blue 0x12, and its top byte 0xFF is dropped, giving
    // 0x563412AA.
    QTest::newRow("high bits ignored") << 0xFF123456u << u"0x563412AA"_s;
    QTest::newRow("all bits set") << 0xFFFFFFFFu << u"0xFFFFFFAA"_s;
}

void TestColorLiteral::literal()
{
    QFETCH(quint32, color);
    QFETCH(QString, literal);

    QCOMPARE(TColorToHex(color), literal);
}

QTEST_GUILESS_MAIN(TestColorLiteral)
#include "tst_colorliteral.moc"

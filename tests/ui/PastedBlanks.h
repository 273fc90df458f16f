#pragma once

// Pasted texts that hold Unicode blanks, zero-width and control characters, as text copied
// from web pages and forum posts does: one table for every way text enters the program.

#include <QStringList>
#include <QTest>

// Adds the columns and rows: "pasted" is the text as it comes, "plain" what a memo holds
// after it, and "numbers" what a raw paste into "Игрок X" fills the player's fields with,
// in order (empty: not a raw position, the text goes into the field as it is made plain).
inline void addPastedBlanksRows()
{
    using namespace Qt::StringLiterals;
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QStringList>("numbers");

    QTest::newRow("no-break space after the comma")
        << u"2495.35,\u00a0-1688.23"_s << u"2495.35, -1688.23"_s
        << QStringList{u"2495.35"_s, u"-1688.23"_s};
    QTest::newRow("thin and narrow no-break spaces between four numbers")
        << u"1958.33\u2009 1343.12\u202f15.36,\u2009269.15"_s << u"1958.33  1343.12 15.36, 269.15"_s
        << QStringList{u"1958.33"_s, u"1343.12"_s, u"15.36"_s, u"269.15"_s};
    QTest::newRow("ideographic spaces around, a zero-width space inside")
        << u"\u30001.5,\u200b2.5\u3000"_s << u" 1.5,2.5 "_s << QStringList{u"1.5"_s, u"2.5"_s};
    QTest::newRow("byte order mark and control characters")
        << u"\ufeff10\u000b20\u001f30"_s << u"10 20 30"_s << QStringList{u"10"_s, u"20"_s, u"30"_s};
    QTest::newRow("a spawn line with no-break spaces")
        << u"AddPlayerClass(0,\u00a01958.33,\u205f1343.12,15.36,269.15,0,0,0,0,0,0);"_s
        << u"AddPlayerClass(0, 1958.33, 1343.12,15.36,269.15,0,0,0,0,0,0);"_s << QStringList();
    QTest::newRow("one number and an em space")
        << u"1958.33\u2003"_s << u"1958.33 "_s << QStringList();
}

#include "spawnline/SpawnLines.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSpawnLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filter_data();
    void filter();
    void textFormEndsEveryLine_data();
    void textFormEndsEveryLine();
    void textFormReadsBackAsTheSameLines();
};

void TestSpawnLines::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("kept");

    const QString vehicle = u"AddStaticVehicle(411,2040.5247,1319.2799,10.3779,183.2439,16,16);"_s;
    const QString cls = u"AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0);"_s;

    QTest::newRow("statement with its arguments")
        << vehicle << spawnline::kVehicleStatement.toString() << QStringList{vehicle};
    QTest::newRow("leading blank")
        << u" "_s + cls << spawnline::kClassStatement.toString() << QStringList{};
    QTest::newRow("leading tab") << u"\t"_s + cls << spawnline::kClassStatement.toString()
                                 << QStringList{};
    QTest::newRow("comment mark") << u"//"_s + cls << spawnline::kClassStatement.toString()
                                  << QStringList{};
    QTest::newRow("name further on, after another statement")
        << u"SetSpawnInfo(0); "_s + cls << spawnline::kClassStatement.toString() << QStringList{};
    QTest::newRow("lower case") << cls.toLower() << spawnline::kClassStatement.toString()
                                << QStringList{};
    QTest::newRow("another editor's statement")
        << vehicle << spawnline::kPickupStatement.toString() << QStringList{};
    QTest::newRow("longer statement name")
        << u"AddPlayerClassEx(0,1,1958.3,1343.1,15.3,269.1,0,0,0,0,0,0);"_s
        << spawnline::kClassStatement.toString()
        << QStringList{u"AddPlayerClassEx(0,1,1958.3,1343.1,15.3,269.1,0,0,0,0,0,0);"_s};
    QTest::newRow("name only") << u"AddStaticPickup"_s << spawnline::kPickupStatement.toString()
                               << QStringList{u"AddStaticPickup"_s};
    QTest::newRow("name cut short")
        << u"AddStaticPicku"_s << spawnline::kPickupStatement.toString() << QStringList{};
    QTest::newRow("empty text") << QString() << spawnline::kClassStatement.toString()
                                << QStringList{};
    QTest::newRow("empty lines only")
        << u"\r\n\r\n\n"_s << spawnline::kClassStatement.toString() << QStringList{};

    // A kept line is stored whole: the comment and the trailing blanks stay.
    QTest::newRow("kept whole, duplicates kept, others dropped")
        << u"%1 // spawn  \r\n  %1\r\n\r\n%1\r\naddplayerclass(1);\r\n%1"_s.arg(cls)
        << spawnline::kClassStatement.toString() << QStringList{cls + u" // spawn  "_s, cls, cls};

    // Each break ends a line and is not part of it, whatever the line end; an empty piece
    // after a final break is not a line.
    QTest::newRow("CR LF, LF and CR mixed")
        << u"AddStaticPickup(1)\r\nAddStaticPickup(2)\nAddStaticPickup(3)\rAddStaticPickup(4)"_s
        << spawnline::kPickupStatement.toString()
        << QStringList{u"AddStaticPickup(1)"_s, u"AddStaticPickup(2)"_s, u"AddStaticPickup(3)"_s,
                       u"AddStaticPickup(4)"_s};
    QTest::newRow("trailing CR LF")
        << u"AddStaticPickup(1)\r\n"_s << spawnline::kPickupStatement.toString()
        << QStringList{u"AddStaticPickup(1)"_s};
    QTest::newRow("trailing CR") << u"AddStaticPickup(1)\r"_s
                                 << spawnline::kPickupStatement.toString()
                                 << QStringList{u"AddStaticPickup(1)"_s};
    QTest::newRow("LF CR is two breaks")
        << u"AddStaticPickup(1)\n\rAddStaticPickup(2)\n"_s << spawnline::kPickupStatement.toString()
        << QStringList{u"AddStaticPickup(1)"_s, u"AddStaticPickup(2)"_s};
}

void TestSpawnLines::filter()
{
    QFETCH(QString, text);
    QFETCH(QString, statement);
    QFETCH(QStringList, kept);

    QCOMPARE(spawnline::filterSpawnLines(text, statement), kept);
}

void TestSpawnLines::textFormEndsEveryLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");

    QTest::newRow("no line") << QStringList{} << QString();
    QTest::newRow("one empty line") << QStringList{QString()} << u"\r\n"_s;
    QTest::newRow("the last line too")
        << QStringList{u"AddPlayerClass(1);"_s, u"AddPlayerClass(2);"_s}
        << u"AddPlayerClass(1);\r\nAddPlayerClass(2);\r\n"_s;
}

void TestSpawnLines::textFormEndsEveryLine()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);

    QCOMPARE(spawnline::textForm(lines), text);
}

// An editor prefills its memo with the stored lines' text form and filters it again when it
// closes; closing unchanged must keep the same lines.
void TestSpawnLines::textFormReadsBackAsTheSameLines()
{
    const QStringList stored{u"AddStaticVehicle(411,1,2,3,4,16,16);"_s,
                             u"AddStaticVehicle(522,1,2,3,4,3,8); // NRG"_s,
                             u"AddStaticVehicle(411,1,2,3,4,16,16);"_s};

    QCOMPARE(spawnline::filterSpawnLines(spawnline::textForm(stored), spawnline::kVehicleStatement),
             stored);
}

QTEST_GUILESS_MAIN(TestSpawnLines)
#include "tst_spawnlines.moc"

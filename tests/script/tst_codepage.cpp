#include "AppError.h"
#include "CodePage.h"
#include "Inputs.h"
#include "ScriptFile.h"
#include "ScriptTesting.h"
#include "ScriptWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// What the script's code page holds, judged the same way on every platform: Windows' own
// converter writes '?' or a look-alike without reporting an error, so a character counts as
// written only when it decodes back to itself. Each row belongs to one code page and runs
// where that is the script's code page (windows-1251 on Linux; the system ANSI code page on
// Windows, which follows the locale).
class TestCodePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unwritable_data();
    void unwritable();
    void headerKeepsALetterWhoseCapitalIsMissing_data();
    void headerKeepsALetterWhoseCapitalIsMissing();
    void nameTheCodePageLacksIsRefusedAndNothingWritten();
};

void TestCodePage::unwritable_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unwritable");

    const QString ru = u"windows-1251"_s;
    QTest::newRow("1251: Cyrillic and its own signs") << ru << u"Привет ёЁ №1 €5 µ"_s << QString();
    QTest::newRow("1251: Chinese") << ru << u"Арена 中文"_s << u"中文"_s;
    QTest::newRow("1251: an emoji") << ru << u"go 😀!"_s << u"😀"_s;
    QTest::newRow("1251: a lone surrogate") << ru << u"a"_s + QChar(0xD83D) + u"b"_s << u"U+D83D"_s;
    QTest::newRow("1251: a Latin letter with a look-alike") << ru << u"Café"_s << u"é"_s;
    QTest::newRow("1251: invisible characters by code and name")
        << ru << u"a\u2009b\u200Bc中"_s << u"U+2009 THIN SPACE U+200B ZERO WIDTH SPACE 中"_s;

    const QString en = u"windows-1252"_s;
    QTest::newRow("1252: Western letters") << en << u"Café ÿ µ €"_s << QString();
    QTest::newRow("1252: Cyrillic") << en << u"Arena Арена"_s << u"Арена"_s;
    QTest::newRow("1252: an emoji") << en << u"😀"_s << u"😀"_s;
}

void TestCodePage::unwritable()
{
    QFETCH(QString, codePage);
    QFETCH(QString, text);
    QFETCH(QString, unwritable);
    if (scriptCodePageName() != codePage)
        QSKIP("A row of another code page");

    QCOMPARE(scriptCodePageHolds(text), unwritable.isEmpty());
    ScriptEncoder encoder;
    encoder << text;
    QCOMPARE(encoder.unencodable(), unwritable);
}

// The header upper-cases the name only where the capital exists in the code page: "µ"
// (0xB5 in both) has its capital only in Greek code pages and stays as typed.
void TestCodePage::headerKeepsALetterWhoseCapitalIsMissing_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("header");

    QTest::newRow("1251") << u"windows-1251"_s << u"µ ж"_s << QByteArray("// \xB5 \xC6");
    QTest::newRow("1252") << u"windows-1252"_s << u"µ é"_s << QByteArray("// \xB5 \xC9");
}

void TestCodePage::headerKeepsALetterWhoseCapitalIsMissing()
{
    QFETCH(QString, codePage);
    QFETCH(QString, name);
    QFETCH(QByteArray, header);
    if (scriptCodePageName() != codePage)
        QSKIP("A row of another code page");

    const QStringList script = buildScript(positioned(name), withClasses({kClassLine}));
    QCOMPARE(encodeScript({script.at(1)}), header + "\r\n");
}

// Where the code page has no Cyrillic, a Russian name is refused before anything is written,
// and the save itself refuses too. The header keeps the name as typed: its capitals are
// missing as well.
void TestCodePage::nameTheCodePageLacksIsRefusedAndNothingWritten()
{
    if (scriptCodePageName() != u"windows-1252"_s)
        QSKIP("For windows-1252");
    const ScriptInput in = positioned(u"Арена"_s);
    const SpawnData spawn = withClasses({kClassLine});
    const QString refusal =
        u"The script is written in the code page windows-1252, which cannot hold these "
        "characters: Арена"_s;

    QCOMPARE(firstFailedCheck(in, spawn), std::optional<QString>(refusal));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"arena.pwn"_s);
    QString message;
    try {
        saveScript(path, buildScript(in, spawn));
    } catch (const AppError& error) {
        message = error.message();
    }
    QCOMPARE(message, refusal);
    QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"

// The answers to modal windows check themselves: a test that stops reaching the windows it
// answers, or meets one it did not expect, fails instead of passing quietly.

#include "ModalTesting.h"
#include "TestFiles.h"

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestModalTesting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersInOrderAndNested();
    void unexpectedWindowFailsWithItsTitle();
    void windowOfAnotherKindFails();
    void unusedAnswerFails();
    void failedCheckInAnAnswerEndsTheTest();
};

void TestModalTesting::answersInOrderAndNested()
{
    QStringList seen;
    QDialog outer;
    outer.setObjectName(u"Outer"_s);
    QMessageBox inner(QMessageBox::Information, u"Inner"_s, u"inside"_s, QMessageBox::Ok);
    MessageBoxSeen box;

    ModalAnswers answers;
    answers.then<QDialog>(
        [&](QDialog* dialog) {
            seen << dialog->objectName();
            ModalAnswers nested;
            nested.thenMessageBox(&box);
            inner.exec();
            seen << box.title;
            dialog->accept();
        },
        u"Outer"_s);
    answers.thenMessageBox(&box);
    QCOMPARE(outer.exec(), int(QDialog::Accepted));
    QMessageBox last(QMessageBox::Warning, u"Last"_s, u"after"_s, QMessageBox::Ok);
    last.exec();

    VERIFY_ANSWERED(answers);
    QCOMPARE(seen, (QStringList{u"Outer"_s, u"Inner"_s}));
    QCOMPARE(box.title, u"Last"_s);
}

void TestModalTesting::unexpectedWindowFailsWithItsTitle()
{
    QMessageBox box(QMessageBox::Warning, u"Odd title"_s, u"odd text"_s, QMessageBox::Ok);
    ModalAnswers answers;
    QEXPECT_FAIL("", "a window no answer waits for", Continue);
    box.exec(); // closed by the answers, or the test would hang here

    QCOMPARE(answers.unexpected().size(), 1);
    QVERIFY2(answers.unexpected().constFirst().contains(u"\"Odd title\""_s),
             qPrintable(answers.unexpected().constFirst()));
}

void TestModalTesting::windowOfAnotherKindFails()
{
    QMessageBox box(QMessageBox::Warning, u"Odd title"_s, u"odd text"_s, QMessageBox::Ok);
    bool answered = false;
    {
        ModalAnswers answers;
        answers.then<QDialog>([&](QDialog*) { answered = true; }, u"Editor"_s);
        QEXPECT_FAIL("", "a message box while the editor is awaited", Continue);
        box.exec();
        QCOMPARE(answers.unexpected().size(), 1);
        QVERIFY(answers.unexpected().constFirst().contains(u"while waiting for QDialog Editor"_s));
        QEXPECT_FAIL("", "the editor never came", Continue);
    }
    QVERIFY(!answered);
}

void TestModalTesting::unusedAnswerFails()
{
    {
        ModalAnswers answers;
        answers.then<QDialog>([](QDialog*) {});
        QEXPECT_FAIL("", "no window opens", Continue);
    }
    // Passes as a plain check only when the expected failure above was used up.
    QVERIFY(!QTest::currentTestFailed());
}

void TestModalTesting::failedCheckInAnAnswerEndsTheTest()
{
    // A failing test cannot run inside this one: the program that holds it is run and its
    // report read. The report goes to a file, which reaches it on every system (under Wine,
    // a test program's standard output does not reach a pipe).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString reportFile = dir.filePath(u"report.txt"_s);
    QProcess test;
    test.start(QStringLiteral(VANTRELO_FAILING_ANSWER),
               {u"-platform"_s, QGuiApplication::platformName(), u"-o"_s,
                QDir::toNativeSeparators(reportFile) + u",txt"_s});
    QVERIFY2(test.waitForFinished(60000), "the answers left a window open");
    const QString report = QString::fromUtf8(readAll(reportFile));

    QCOMPARE(test.exitCode(), 1);
    QCOMPARE(report.count(u"FAIL!"_s), 1);
    QVERIFY2(report.contains(u"the check that fails"_s), qPrintable(report));
    QVERIFY2(report.contains(u"Totals: 2 passed, 1 failed"_s), qPrintable(report));
}

QTEST_MAIN(TestModalTesting)
#include "tst_ModalTesting.moc"

// A test that fails inside a modal window's answer, for tst_ModalTesting to run and read: it
// must report that one failure and nothing that follows from it, and end.
#include "ModalTesting.h"

#include <QDialog>
#include <QtTest>

using namespace Qt::StringLiterals;

class FailingAnswer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkFailsInsideAnAnswer();
};

void FailingAnswer::checkFailsInsideAnAnswer()
{
    QSize firstSize;
    QSize secondSize;
    ModalAnswers answers;
    answers.then<QDialog>(
        [&](QDialog* dialog) {
            QVERIFY2(dialog->objectName() == u"Other"_s, "the check that fails");
            firstSize = dialog->size();
            dialog->accept();
        },
        u"First"_s);
    answers.then<QDialog>(
        [&](QDialog* dialog) {
            secondSize = dialog->size();
            dialog->accept();
        },
        u"Second"_s);
    for (const QString& name : {u"First"_s, u"Second"_s, u"Third"_s}) {
        QDialog dialog;
        dialog.setObjectName(name);
        dialog.resize(200, 100);
        dialog.exec(); // closed by the answers, or the test would hang here
    }
    VERIFY_ANSWERED(answers);
    QCOMPARE(secondSize, firstSize);
    QFAIL("went on after the failed answer");
}

QTEST_MAIN(FailingAnswer)
#include "failing_answer.moc"

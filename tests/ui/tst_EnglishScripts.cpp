// The script does not depend on the window's language: the English window, shown each golden
// input as a project, generates every golden script byte for byte.

#include "CodePage.h"
#include "common/Language.h"
#include "Fixtures.h"
#include "Golden.h"
#include "GoldenCases.h"
#include "MainWindowTesting.h"
#include "project/ProjectFile.h"
#include "ScriptAdvice.h"
#include "TestFiles.h"

#include <algorithm>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestEnglishScripts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void goldenScripts_data();
    void goldenScripts();
};

void TestEnglishScripts::initTestCase()
{
    if (scriptCodePageName() != u"windows-1251"_s)
        QSKIP("The expected scripts are windows-1251 bytes");
    applyLanguage(Language::English);
}

void TestEnglishScripts::cleanupTestCase()
{
    applyLanguage(Language::Russian);
}

void TestEnglishScripts::goldenScripts_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<ScriptInput>("input");
    QTest::addColumn<SpawnData>("spawn");

    for (const GoldenCase& golden : goldenCases())
        QTest::newRow(golden.name) << golden.fixture << golden.input << golden.spawn;
}

void TestEnglishScripts::goldenScripts()
{
    QFETCH(QString, fixture);
    QFETCH(ScriptInput, input);
    QFETCH(SpawnData, spawn);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString projectPath = dir.filePath(u"golden.vantrelo"_s);
    // A deathmatch's team count stays at the window's least.
    saveProject(projectPath, {input, spawn, std::max(spawn.Team_Count, 1), {}});

    const MainWindowDriver form;
    QCOMPARE(form.text(u"Crea"_s), u"Generate"_s);
    {
        // A refused project would show a warning: a window no answer waits for fails the test.
        const ModalAnswers none;
        form->openProject(projectPath);
        QVERIFY(none.unexpected().isEmpty());
    }

    const QString written = dir.filePath(u"golden"_s);
    {
        ModalAnswers answers;
        // What compiles but misbehaves is asked about first; saving anyway goes on.
        if (!scriptAdvice(input, spawn).isEmpty())
            answers.then<QMessageBox>(
                [](QMessageBox* box) { click(box->button(QMessageBox::Yes)); });
        answers.then<QFileDialog>([&](QFileDialog* dialog) { confirmName(dialog, written); },
                                  u"SaveDialog"_s);
        form.click(u"Crea"_s);
        QVERIFY(answers.allAnswered());
    }
    COMPARE_GOLDEN(readAll(written + u".pwn"_s), fixturePath(u"script/"_s + fixture));
}

QTEST_MAIN(TestEnglishScripts)
#include "tst_EnglishScripts.moc"

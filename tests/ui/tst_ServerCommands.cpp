// The server menu from a filled form to a running server: choosing the server folder,
// compiling into its gamemodes/ with the fake compiler, the mode question, and running the
// fake server in its window until it is stopped.
#include "Inputs.h"
#include "MainWindowTesting.h"
#include "project/ProjectFile.h"
#include "serverwindows/CompileWindow.h"
#include "serverwindows/ServerWindow.h"
#include "ServerLayout.h"
#include "TestFiles.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kFakePawncc = QStringLiteral(VANTRELO_FAKE_PAWNCC);
const QString kFakeServer = QStringLiteral(VANTRELO_FAKE_SERVER);

// Picks `path` in the folder dialog.
void answerFolder(ModalAnswers& answers, const QString& path)
{
    answers.then<QFileDialog>(
        [path](QFileDialog* dialog) {
            dialog->setDirectory(path);
            dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        },
        u"ServerFolderDialog"_s);
}

void answerQuestion(ModalAnswers& answers, QMessageBox::StandardButton button,
                    QString* text = nullptr)
{
    answers.then<QMessageBox>([button, text](QMessageBox* box) {
        if (text)
            *text = box->text();
        click(box->button(button));
    });
}

// What compile() gives when the compile never ended as expected: no outcome to pass for one.
CompileResult noCompileSeen()
{
    CompileResult none;
    none.outcome = CompileResult::Outcome::Cancelled;
    none.explanation = u"The test saw no compile end."_s;
    return none;
}

QString statusOf(const MainWindowDriver& form)
{
    return form->statusBar()->currentMessage();
}

} // namespace

class TestServerCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aFolderOfTheOtherKindSwitchesTheTarget();
    void aFolderThatIsNoServerChangesNothing();
    void compileAsksForTheFolderFirst();
    void anOpenedProjectBringsItsFolder();
    void fromTheFormToARunningServer();
    void aScriptEditedByHandIsReplacedOnlyAfterAsking();
    void aMessageOpensThePreviewAtItsLine();
    void sampWarnsOfTheDefaultRconPassword();
    void aConfigurationThatCannotBeEditedIsNamed_data();
    void aConfigurationThatCannotBeEditedIsNamed();
    void compilesWithTheRealCompiler_data();
    void compilesWithTheRealCompiler();
    void runCompilesFirstWhenTheFormChanged();
    void quittingWhileTheServerRunsAsksAndStopsIt();

private:
    // Chooses the server's folder through the menu.
    void chooseFolder();
    // Makes the server's layout of `target` with `compiler` and `includeDir`, the fake server
    // as its program.
    void makeServer(ScriptTarget target, const QString& compiler, const QString& includeDir);
    // Answers the save dialog with the script's name in gamemodes/.
    void answerScriptName(ModalAnswers& answers) const
    {
        answers.then<QFileDialog>([this](QFileDialog* dialog) { confirmName(dialog, m_script); },
                                  u"SaveDialog"_s);
    }
    // Compiles through Ctrl+B and waits until the compiler has ended; `answers` answers the
    // windows on the way, before and after the compiler runs.
    CompileResult compile(ModalAnswers& answers);
    ServerWindow* serverWindow() const { return m_form->get()->findChild<ServerWindow*>(); }

    std::unique_ptr<ServerLayout> m_server;
    std::unique_ptr<MainWindowDriver> m_form;
    QString m_script;
};

void TestServerCommands::init()
{
    // Each test starts as on a first run: no folder or server remembered.
    QSettings().clear();
    makeServer(ScriptTarget::OpenMp, kFakePawncc, QString());
    m_form = std::make_unique<MainWindowDriver>();
    makeReadyToGenerate(*m_form);
}

void TestServerCommands::makeServer(ScriptTarget target, const QString& compiler,
                                    const QString& includeDir)
{
    m_server = std::make_unique<ServerLayout>(target, compiler, includeDir);
    QVERIFY(m_server->isValid());
    // The fake server stands in for the server's program, under the system's own name.
    const QDir root(m_server->root());
    QVERIFY(QFile::remove(
        root.filePath(target == ScriptTarget::OpenMp ? u"omp-server"_s : u"samp03svr"_s)));
#ifdef Q_OS_WIN
    const QString program =
        target == ScriptTarget::OpenMp ? u"omp-server.exe"_s : u"samp-server.exe"_s;
#else
    const QString program = target == ScriptTarget::OpenMp ? u"omp-server"_s : u"samp03svr"_s;
#endif
    QVERIFY(QFile::copy(kFakeServer, root.filePath(program)));
    m_script = QDir(m_server->gamemodes()).filePath(u"arena.pwn"_s);
}

void TestServerCommands::cleanup()
{
    m_form.reset();
    m_server.reset();
}

void TestServerCommands::chooseFolder()
{
    ModalAnswers answers;
    answerFolder(answers, m_server->root());
    m_form->clickMenuItem(u"Server1"_s, u"ServerFolder1"_s);
}

CompileResult TestServerCommands::compile(ModalAnswers& answers)
{
    m_form->pressShortcut(Qt::Key_B, Qt::ControlModifier);
    auto* window = m_form->get()->findChild<CompileWindow*>();
    if (!window)
        return noCompileSeen();
    QSignalSpy compiled(window, &CompileWindow::compiled);
    if (!compiled.wait(20000))
        return noCompileSeen();
    // Whatever the end of the compile asks comes once the signal is handled; an answer never
    // used fails the test where the set ends.
    if (!QTest::qWaitFor([&answers] { return answers.allAnswered(); }, 5000))
        return noCompileSeen();
    return compiled.constFirst().constFirst().value<CompileResult>();
}

void TestServerCommands::aFolderOfTheOtherKindSwitchesTheTarget()
{
    QVERIFY(m_form->control<QAction>(u"ServerSamp037"_s)->isChecked());

    chooseFolder();

    QVERIFY(m_form->control<QAction>(u"ServerOpenMp"_s)->isChecked());
    QVERIFY2(statusOf(*m_form).contains(u"open.mp"_s), qPrintable(statusOf(*m_form)));
    // Kept with the project, and remembered for the next start.
    QVERIFY(m_form->title().contains(u'*'));
    m_form->restart();
    QCOMPARE(m_form->control<QAction>(u"ServerOpenMp"_s)->isChecked(), true);
}

void TestServerCommands::aFolderThatIsNoServerChangesNothing()
{
    QTemporaryDir empty;
    MessageBoxSeen seen;
    {
        ModalAnswers answers;
        answerFolder(answers, empty.path());
        answers.thenMessageBox(&seen);
        m_form->clickMenuItem(u"Server1"_s, u"ServerFolder1"_s);
    }

    QCOMPARE(seen.icon, QMessageBox::Warning);
    QVERIFY2(seen.text.contains(u"omp-server"_s) && seen.text.contains(u"samp03svr"_s),
             qPrintable(seen.text));
    QVERIFY(m_form->control<QAction>(u"ServerSamp037"_s)->isChecked());
    QVERIFY(statusOf(*m_form).isEmpty());
}

void TestServerCommands::compileAsksForTheFolderFirst()
{
    ModalAnswers answers;
    answers.then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); },
                              u"ServerFolderDialog"_s);

    m_form->pressShortcut(Qt::Key_B, Qt::ControlModifier);

    QVERIFY(answers.allAnswered());
    QVERIFY(!m_form->get()->findChild<CompileWindow*>());
}

void TestServerCommands::anOpenedProjectBringsItsFolder()
{
    Project project;
    project.input = positioned(u"arena"_s);
    project.input.target = ScriptTarget::OpenMp;
    project.spawn = withClasses({kClassLine});
    project.serverFolder = m_server->root();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"arena.vantrelo"_s);
    saveProject(file, project);

    m_form->get()->openProject(file);

    // Compiling goes to that server at once, as though its folder had been chosen.
    QString folder;
    {
        ModalAnswers answers;
        answers.then<QFileDialog>(
            [&folder](QFileDialog* dialog) {
                folder = dialog->directory().canonicalPath();
                dialog->reject();
            },
            u"SaveDialog"_s);
        m_form->pressShortcut(Qt::Key_B, Qt::ControlModifier);
    }
    QCOMPARE(folder, QDir(m_server->gamemodes()).canonicalPath());
}

void TestServerCommands::fromTheFormToARunningServer()
{
    chooseFolder();
    const QByteArray config = readAll(m_server->configFile());
    QString modeQuestion;
    {
        ModalAnswers answers;
        answers.then<QFileDialog>(
            [this](QFileDialog* dialog) {
                // The save dialog starts in the server's gamemodes/.
                QCOMPARE(QDir(dialog->directory()).canonicalPath(),
                         QDir(m_server->gamemodes()).canonicalPath());
                confirmName(dialog, m_script);
            },
            u"SaveDialog"_s);
        answerQuestion(answers, QMessageBox::Yes, &modeQuestion);
        const CompileResult result = compile(answers);
        QCOMPARE(result.outcome, CompileResult::Outcome::Compiled);
    }
    // The script and its .amx are in gamemodes/, and the window says so.
    QVERIFY(QFileInfo::exists(m_script));
    const QString amx = QDir(m_server->gamemodes()).filePath(u"arena.amx"_s);
    QVERIFY(QFileInfo::exists(amx));
    auto* window = m_form->get()->findChild<CompileWindow*>();
    const QString summary = control<QLabel>(window, u"CompileSummary"_s)->text();
    QVERIFY2(summary.contains(u"0 ошибок, 0 предупреждений"_s), qPrintable(summary));
    QVERIFY2(summary.contains(QDir::toNativeSeparators(amx)), qPrintable(summary));
    // The question showed the line before and after; the edit changed that line alone.
    QVERIFY2(modeQuestion.contains(u"\"test 1\""_s) && modeQuestion.contains(u"\"arena 1\""_s),
             qPrintable(modeQuestion));
    QByteArray expected = config;
    expected.replace("\"test 1\"", "\"arena 1\"");
    QCOMPARE(readAll(m_server->configFile()), expected);
    QCOMPARE(readAll(m_server->configFile() + u".bak"_s), config);

    // Again: the same name without asking, and no question now that the mode is first.
    {
        ModalAnswers answers;
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }

    // Up to date: Run starts the server at once, in its folder.
    writeFile(QDir(m_server->root()).filePath(u"fake-server.txt"_s), "run\nobey-exit\n");
    m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);
    ServerWindow* server = serverWindow();
    QVERIFY(server);
    auto* output = control<QPlainTextEdit>(server, u"ServerOutput"_s);
    QTRY_VERIFY(output->toPlainText().contains(u"fake server started in %1"_s.arg(
        QDir::toNativeSeparators(QDir(m_server->root()).canonicalPath()))));
    QVERIFY(server->isRunning());

    click(control<QPushButton>(server, u"StopButton"_s));

    QTRY_VERIFY(!server->isRunning());
    QCOMPARE(control<QLabel>(server, u"ServerStatus"_s)->text(), u"Сервер остановлен"_s);
}

void TestServerCommands::aScriptEditedByHandIsReplacedOnlyAfterAsking()
{
    chooseFolder();
    {
        ModalAnswers answers;
        answers.then<QFileDialog>([this](QFileDialog* dialog) { confirmName(dialog, m_script); },
                                  u"SaveDialog"_s);
        answerQuestion(answers, QMessageBox::No); // the mode question
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    const QByteArray written = readAll(m_script);
    writeFile(m_script, written + "// mine\r\n");

    QString question;
    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::No, &question);
        // No: the save dialog offers another name; cancelling it writes nothing.
        answers.then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); }, u"SaveDialog"_s);
        m_form->pressShortcut(Qt::Key_B, Qt::ControlModifier);
        QVERIFY(answers.allAnswered());
    }
    QVERIFY2(question.contains(QDir::toNativeSeparators(m_script)), qPrintable(question));
    QCOMPARE(readAll(m_script), written + "// mine\r\n");

    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::Yes);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QCOMPARE(readAll(m_script), written);
}

void TestServerCommands::aMessageOpensThePreviewAtItsLine()
{
    // The fake compiler reads its part from the script: here from the chat message.
    m_form->check(u"FC_Chat_Check"_s);
    m_form->type(u"FC_Chat"_s, u"// fake-pawncc: errors here"_s);
    chooseFolder();
    {
        ModalAnswers answers;
        answerScriptName(answers);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Errors);
    }
    auto* window = m_form->get()->findChild<CompileWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* table = control<QTableWidget>(window, u"CompileMessages"_s);
    QCOMPARE(table->rowCount(), 2);
    const QPoint cell = table->visualRect(table->model()->index(0, 4)).center();

    int shownLine = 0;
    bool saveOffered = true;
    QString title;
    {
        ModalAnswers answers;
        answers.then<QDialog>(
            [&](QDialog* preview) {
                title = preview->windowTitle();
                auto* memo = control<QPlainTextEdit>(preview, u"Script_Memo"_s);
                shownLine = memo->textCursor().blockNumber() + 1;
                saveOffered = control(preview, u"Save_Button"_s)->isVisible();
                preview->reject();
            },
            u"Preview_Box"_s);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    }
    QCOMPARE(shownLine, 4); // where the fake compiler's error points
    QVERIFY(!saveOffered);
    QCOMPARE(title, QDir::toNativeSeparators(QFileInfo(m_script).absoluteFilePath()));
}

void TestServerCommands::sampWarnsOfTheDefaultRconPassword()
{
    makeServer(ScriptTarget::Samp037, kFakePawncc, QString());
    writeFile(m_server->configFile(), "rcon_password changeme\r\ngamemode0 grandlarc 1\r\n");
    chooseFolder();
    MessageBoxSeen warning;
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answerQuestion(answers, QMessageBox::Yes);
        answers.thenMessageBox(&warning);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QCOMPARE(readAll(m_server->configFile()),
             QByteArray("rcon_password changeme\r\ngamemode0 arena 1\r\n"));
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QVERIFY2(warning.text.contains(u"rcon_password changeme"_s) &&
                 warning.text.contains(QDir::toNativeSeparators(m_server->configFile())),
             qPrintable(warning.text));
}

void TestServerCommands::aConfigurationThatCannotBeEditedIsNamed_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("config");

    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("malformed") << true << QByteArray("{\n    \"pawn\": {\n");
}

void TestServerCommands::aConfigurationThatCannotBeEditedIsNamed()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, config);
    if (present)
        writeFile(m_server->configFile(), config);
    else
        QVERIFY(QFile::remove(m_server->configFile()));
    chooseFolder();
    MessageBoxSeen error;
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answers.thenMessageBox(&error);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QVERIFY2(error.text.contains(QDir::toNativeSeparators(m_server->configFile())),
             qPrintable(error.text));
    // Nothing written: the file as it was, and no backup.
    QCOMPARE(QFileInfo::exists(m_server->configFile()), present);
    if (present)
        QCOMPARE(readAll(m_server->configFile()), config);
    QVERIFY(!QFileInfo::exists(m_server->configFile() + u".bak"_s));
}

void TestServerCommands::compilesWithTheRealCompiler_data()
{
    QTest::addColumn<ScriptTarget>("target");

    QTest::newRow("SA-MP") << ScriptTarget::Samp037;
    QTest::newRow("open.mp") << ScriptTarget::OpenMp;
}

void TestServerCommands::compilesWithTheRealCompiler()
{
    QFETCH(ScriptTarget, target);
    if (realCompiler().isEmpty() || realIncludeDir(target).isEmpty())
        QSKIP("PAWNCC and the include folder (PAWN_INCLUDE_SAMP, PAWN_INCLUDE_OMP) are not set");
    makeServer(target, realCompiler(), realIncludeDir(target));
    chooseFolder();
    QCOMPARE(m_form->control<QAction>(u"ServerOpenMp"_s)->isChecked(),
             target == ScriptTarget::OpenMp);
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answerQuestion(answers, QMessageBox::Yes);
        const CompileResult result = compile(answers);
        QVERIFY2(result.outcome == CompileResult::Outcome::Compiled,
                 qPrintable(result.explanation + u'\n' + result.rawOutput));
        QCOMPARE(result.report.errors(), 0);
        QCOMPARE(result.report.warnings(), 0);
    }
    QVERIFY(QFileInfo(QDir(m_server->gamemodes()).filePath(u"arena.amx"_s)).size() > 0);
}

void TestServerCommands::runCompilesFirstWhenTheFormChanged()
{
    chooseFolder();
    {
        ModalAnswers answers;
        answers.then<QFileDialog>([this](QFileDialog* dialog) { confirmName(dialog, m_script); },
                                  u"SaveDialog"_s);
        answerQuestion(answers, QMessageBox::Yes);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    const QByteArray before = readAll(m_script);
    const QString amx = QDir(m_server->gamemodes()).filePath(u"arena.amx"_s);
    QVERIFY(QFile::remove(amx));
    m_form->type(u"NomeGM"_s, u"x"_s);

    m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);

    // The form's script is written and compiled again, then the server runs.
    QTRY_VERIFY(serverWindow());
    QVERIFY(readAll(m_script) != before);
    QVERIFY(QFileInfo::exists(amx));
    QTRY_VERIFY(control<QPlainTextEdit>(serverWindow(), u"ServerOutput"_s)
                    ->toPlainText()
                    .contains(u"fake server started"_s));
}

void TestServerCommands::quittingWhileTheServerRunsAsksAndStopsIt()
{
    chooseFolder();
    writeFile(QDir(m_server->root()).filePath(u"fake-server.txt"_s), "run\nobey-exit\n");
    {
        ModalAnswers answers;
        answers.then<QFileDialog>([this](QFileDialog* dialog) { confirmName(dialog, m_script); },
                                  u"SaveDialog"_s);
        answerQuestion(answers, QMessageBox::Yes);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(serverWindow() && serverWindow()->isRunning());

    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::No);
        QVERIFY(!m_form->get()->close());
    }
    QVERIFY(serverWindow()->isRunning());

    QSignalSpy ended(serverWindow()->findChild<ServerRun*>(), &ServerRun::ended);
    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::Yes);
        QVERIFY(m_form->get()->close());
    }
    QTRY_COMPARE(ended.size(), 1);
    // Nothing is left open to keep the program going.
    QVERIFY(!serverWindow()->isVisible());
    QVERIFY(!m_form->get()->findChild<CompileWindow*>()->isVisible());
}

QTEST_MAIN(TestServerCommands)
#include "tst_ServerCommands.moc"

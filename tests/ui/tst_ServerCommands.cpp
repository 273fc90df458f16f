// The server menu from a filled form to a running server: choosing the server folder,
// compiling into its gamemodes/ with the fake compiler, the mode question (Yes on Enter, asked
// again, stopped for a folder), the rcon password and a missing configuration offered before
// the start, and running the fake server in its window until it is stopped; a compiler where
// the folder has none, the target that follows the folder, and the menu's items that say
// where things stand.
#include "EnvironmentValue.h"
#include "gameserver/ServerConfig.h"
#include "Inputs.h"
#include "MainWindowTesting.h"
#include "project/ProjectFile.h"
#include "ServerLayout.h"
#include "serverwindows/CompileWindow.h"
#include "serverwindows/PasswordDialog.h"
#include "serverwindows/ServerCommands.h"
#include "serverwindows/ServerSetting.h"
#include "serverwindows/ServerWindow.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The paths of the fake compiler and the fake server come from the build as preprocessor macros.
const QString kFakePawncc = QStringLiteral(VANTRELO_FAKE_PAWNCC);
const QString kFakeServer = QStringLiteral(VANTRELO_FAKE_SERVER);

// Picks `path` in the folder dialog.
void answerFolder(ModalAnswers& answers, const QString& path)
{
    // Queues an answer for the dialog named ServerFolderDialog. Both the directory and the name
    // field are set to the same path, so accepting picks that folder itself.
    answers.then<QFileDialog>(
        [path](QFileDialog* dialog) {
            dialog->setDirectory(path);
            dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        },
        u"ServerFolderDialog"_s);
}

// Picks the file `path` in the compiler's dialog.
void answerCompiler(ModalAnswers& answers, const QString& path)
{
    // Sets the directory to the file's folder and the name field to the bare file name, so
    // accepting picks that file.
    answers.then<QFileDialog>(
        [path](QFileDialog* dialog) {
            dialog->setDirectory(QFileInfo(path).absolutePath());
            dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(QFileInfo(path).fileName());
            static_cast<QDialog*>(dialog)->accept();
        },
        u"CompilerDialog"_s);
}

#ifdef Q_OS_WIN
// This is the compiler's file name on this system. Tests use it to copy a compiler where it will
// be found, on PATH or under a chosen name.
const QString kPawncc = u"pawncc.exe"_s;
#else
const QString kPawncc = u"pawncc"_s;
#endif

// Queues an answer for the next message box: it clicks `button` and, when `text` is given, copies
// the question so the test can check its wording afterwards.
void answerQuestion(ModalAnswers& answers, QMessageBox::StandardButton button,
                    QString* text = nullptr)
{
    answers.then<QMessageBox>([button, text](QMessageBox* box) {
        if (text)
            *text = box->text();
        click(box->button(button));
    });
}

// Answers the password dialog with Enter (its default, OK) or Escape, noting the password
// it showed.
void answerPasswordDialog(ModalAnswers& answers, bool accept, QString* password = nullptr)
{
    // Return triggers the dialog's default button, OK, and Escape rejects it. The password is read
    // before either key is sent.
    answers.then<PasswordDialog>([accept, password](PasswordDialog* dialog) {
        if (password)
            *password = control<QLineEdit>(dialog, u"PasswordField"_s)->text();
        QTest::keyClick(dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
}

// What compile() gives when the compile never ended as expected: no outcome to pass for one.
CompileResult noCompileSeen()
{
    // Cancelled never matches the Compiled or Errors a test expects, so the QCOMPARE that follows
    // fails. compileCleanly's message then shows the explanation.
    CompileResult none;
    none.outcome = CompileResult::Outcome::Cancelled;
    none.explanation = u"The test saw no compile end."_s;
    return none;
}

// Gives the status bar's current message, which is empty when none is shown.
QString statusOf(const MainWindowDriver& form)
{
    return form->statusBar()->currentMessage();
}

} // namespace

// init gives each test a fresh server layout and main window. Several tests replace the layout
// through makeServer, and cleanup drops the window before the layout.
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
    void theModeQuestionMakesTheModeOnEnter();
    void theModeIsAskedAgainWhileAnotherIsNamed();
    void theCheckBoxStopsTheModeQuestionForTheFolder();
    void useScriptAsModeMakesItTheModeAtOnce();
    // Slots ending in _data supply rows to the test of the same name, which reads them with
    // QFETCH.
    void runOffersThePasswordFirst_data();
    void runOffersThePasswordFirst();
    void aMissingConfigurationIsOfferedAndCreated_data();
    void aMissingConfigurationIsOfferedAndCreated();
    void aConfigurationThatAppearedIsNeverReplaced();
    void runRefusesABrokenConfiguration();
    void aConfigurationThatCannotBeEditedIsNamed_data();
    void aConfigurationThatCannotBeEditedIsNamed();
    void compilesWithTheRealCompiler_data();
    void compilesWithTheRealCompiler();
    void runCompilesFirstWhenTheFormChanged();
    void startInTheCompileWindowRunsTheServer();
    void quittingWhileTheServerRunsAsksAndStopsIt();
    void noCompilerAnywhereOffersToChooseOne();
    void aFileThatIsNoCompilerIsRefused_data();
    void aFileThatIsNoCompilerIsRefused();
    void theTargetFollowsTheFolder();
    void theMenuSaysWhereThingsStand_data();
    void theMenuSaysWhereThingsStand();
    void changingTheFolderWhileTheServerRunsAsks();
    void compilesWithTheRealCompilerFromPath_data();
    void compilesWithTheRealCompilerFromPath();
    void aCompilerOnPathStillAsksForTheFolderFirst();

private:
    // Chooses the server's folder through the menu.
    void chooseFolder();
    // Makes the server's layout of `target` with `compiler` and `includeDir`, the fake server
    // as its program.
    void makeServer(ScriptTarget target, const QString& compiler, const QString& includeDir);
    // Answers the save dialog with the script's name in gamemodes/.
    void answerScriptName(ModalAnswers& answers) const
    {
        // m_script is gamemodes/arena.pwn in the current layout, set by makeServer. Replacing the
        // layout therefore moves the name it answers with.
        answers.then<QFileDialog>([this](QFileDialog* dialog) { confirmName(dialog, m_script); },
                                  u"SaveDialog"_s);
    }
    // Compiles through Ctrl+B and waits until the compiler has ended; `answers` answers the
    // windows on the way, before and after the compiler runs.
    CompileResult compile(ModalAnswers& answers);
    // Null until a run has made the server window.
    ServerWindow* serverWindow() const { return m_form->get()->findChild<ServerWindow*>(); }
    // Compiles with the compiler in use, answering the script's name and the mode question,
    // and checks that it compiled without a message into an .amx.
    void compileCleanly();
    // Compiles, answering the script's name and the mode question, then runs the fake
    // server until it is stopped.
    void compileAndRun();
    // Reads the caption of the action with object name `item`, for the menu's items that show
    // where things stand.
    QString menuText(const QString& item) const { return m_form->control<QAction>(item)->text(); }
    // Compiles into gamemodes/ for the first time, answering the mode question with `mode`.
    void compileOnce(QMessageBox::StandardButton mode);
    // Whether the fake server has started in the server window.
    bool serverStarted() const
    {
        // Looks for the fake server's start line in the window's output, so a window that exists
        // but never started does not count.
        return serverWindow() && control<QPlainTextEdit>(serverWindow(), u"ServerOutput"_s)
                                     ->toPlainText()
                                     .contains(u"fake server started"_s);
    }

    // Replaced whenever makeServer runs. A test that calls it after init works on the new folder
    // from then on.
    std::unique_ptr<ServerLayout> m_server;
    // Owned through a pointer so that cleanup can destroy it at a chosen point, before the layout.
    std::unique_ptr<MainWindowDriver> m_form;
    // The script's full path in the layout's gamemodes/. Tests read it back to check what
    // compiling wrote.
    QString m_script;
};

// Settings are cleared first, before anything reads them. Otherwise a folder, compiler or answer
// remembered by an earlier test would carry over.
void TestServerCommands::init()
{
    // Each test starts as on a first run: no folder or server remembered.
    QSettings().clear();
    // The default layout is open.mp with the fake compiler inside the folder and no include folder
    // of its own.
    makeServer(ScriptTarget::OpenMp, kFakePawncc, QString());
    m_form = std::make_unique<MainWindowDriver>();
    // Fills the form so that Ctrl+B has a gamemode to write out.
    makeReadyToGenerate(*m_form);
}

void TestServerCommands::makeServer(ScriptTarget target, const QString& compiler,
                                    const QString& includeDir)
{
    // Each call builds a new layout and drops the one held before.
    m_server = std::make_unique<ServerLayout>(target, compiler, includeDir);
    QVERIFY(m_server->isValid());
    // The fake server stands in for the server's program, under the system's own name.
    const QDir root(m_server->root());
    // The layout's program under its Linux name is removed first. QFile::copy does not overwrite
    // an existing file, so on other systems the fake server could not take that same name without
    // this.
    QVERIFY(QFile::remove(
        root.filePath(target == ScriptTarget::OpenMp ? u"omp-server"_s : u"samp03svr"_s)));
#ifdef Q_OS_WIN
    // On Windows the fake server takes the Windows program names, omp-server.exe or
    // samp-server.exe.
    const QString program =
        target == ScriptTarget::OpenMp ? u"omp-server.exe"_s : u"samp-server.exe"_s;
#else
    const QString program = target == ScriptTarget::OpenMp ? u"omp-server"_s : u"samp03svr"_s;
#endif
    // The fake server is copied into the folder's root under the program name chosen above.
    QVERIFY(QFile::copy(kFakeServer, root.filePath(program)));
    m_script = QDir(m_server->gamemodes()).filePath(u"arena.pwn"_s);
}

void TestServerCommands::cleanup()
{
    // The window is destroyed before the layout, the reverse of the order in which init made them.
    m_form.reset();
    m_server.reset();
}

// Answers the folder dialog with the current layout's root, then opens it from the Server menu's
// item.
void TestServerCommands::chooseFolder()
{
    ModalAnswers answers;
    answerFolder(answers, m_server->root());
    m_form->clickMenuItem(u"Server1"_s, u"ServerFolder1"_s);
}

// Every answer must be queued before the shortcut. Windows asked before the compile starts are
// answered while the press is handled.
CompileResult TestServerCommands::compile(ModalAnswers& answers)
{
    m_form->pressShortcut(Qt::Key_B, Qt::ControlModifier);
    // There is no compile window when the compile stopped before running. One example is a
    // rejected folder dialog, and then the call returns noCompileSeen.
    auto* window = m_form->get()->findChild<CompileWindow*>();
    if (!window)
        return noCompileSeen();
    // The spy is made after the press returns and only catches the signal if the compile ends
    // later. It waits up to 20 s.
    QSignalSpy compiled(window, &CompileWindow::compiled);
    if (!compiled.wait(20000))
        return noCompileSeen();
    // Whatever the end of the compile asks comes once the signal is handled; an answer never
    // used fails the test where the set ends.
    if (!QTest::qWaitFor([&answers] { return answers.allAnswered(); }, 5000))
        return noCompileSeen();
    // The first argument of the first emission is the CompileResult carried in a QVariant.
    return compiled.constFirst().constFirst().value<CompileResult>();
}

// A first start checks SA-MP 0.3.7, and init's layout is open.mp, so choosing it must switch the
// target.
void TestServerCommands::aFolderOfTheOtherKindSwitchesTheTarget()
{
    QVERIFY(m_form->control<QAction>(u"ServerSamp037"_s)->isChecked());

    chooseFolder();

    QVERIFY(m_form->control<QAction>(u"ServerOpenMp"_s)->isChecked());
    QVERIFY2(statusOf(*m_form).contains(u"open.mp"_s), qPrintable(statusOf(*m_form)));
    // Kept with the project, and remembered for the next start.
    QVERIFY(m_form->title().contains(u'*'));
    // After the restart, the check mark comes from the remembered setting alone.
    m_form->restart();
    QCOMPARE(m_form->control<QAction>(u"ServerOpenMp"_s)->isChecked(), true);
}

// An empty temporary folder holds neither server program. The warning names both, and the target
// and status bar stay as they were.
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

// With no folder chosen, Ctrl+B asks for one first. Rejecting that dialog ends the command before
// any compile window is made.
void TestServerCommands::compileAsksForTheFolderFirst()
{
    ModalAnswers answers;
    answers.then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); },
                              u"ServerFolderDialog"_s);

    m_form->pressShortcut(Qt::Key_B, Qt::ControlModifier);

    QVERIFY(answers.allAnswered());
    QVERIFY(!m_form->get()->findChild<CompileWindow*>());
}

// The project is saved with serverFolder set. Opening it must make the save dialog start in that
// server's gamemodes/ with no folder dialog first.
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
        // Queued in order: the save dialog, then the mode question. compile() waits until both are
        // answered.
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
    // The start line names the folder the fake server runs in, in canonical native form, so this
    // also checks the working directory.
    QTRY_VERIFY(output->toPlainText().contains(u"fake server started in %1"_s.arg(
        QDir::toNativeSeparators(QDir(m_server->root()).canonicalPath()))));
    QVERIFY(server->isRunning());

    // Stopping through the window's own button must end the run and show the stopped text in the
    // status label.
    click(control<QPushButton>(server, u"StopButton"_s));

    QTRY_VERIFY(!server->isRunning());
    QCOMPARE(control<QLabel>(server, u"ServerStatus"_s)->text(), u"Сервер остановлен"_s);
}

// After a first compile, a line is added to the script by hand. The next compile must ask before
// replacing it.
void TestServerCommands::aScriptEditedByHandIsReplacedOnlyAfterAsking()
{
    chooseFolder();
    // Yes makes the script the mode, so no mode question follows in later compiles.
    compileOnce(QMessageBox::Yes); // the mode question, asked no more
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
        // Yes overwrites the script with the generated text, which drops the added line again.
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QCOMPARE(readAll(m_script), written);
}

// The fake compiler reads the chat line in the script, which makes the compile end with Errors and
// two messages.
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
    // This is the centre of the first message's column 4 cell, where the clicks land.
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
        // The first click selects the row, and the double click opens the preview named
        // Preview_Box.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    }
    QCOMPARE(shownLine, 4); // where the fake compiler's error points
    // The preview shows the compiled file read-only, and its title is the script's absolute native
    // path.
    QVERIFY(!saveOffered);
    QCOMPARE(title, QDir::toNativeSeparators(QFileInfo(m_script).absoluteFilePath()));
}

// Compiles for the first time in this folder. It answers the save dialog with m_script and the
// mode question with `mode`, and expects Compiled.
void TestServerCommands::compileOnce(QMessageBox::StandardButton mode)
{
    ModalAnswers answers;
    answerScriptName(answers);
    answerQuestion(answers, mode);
    QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
}

// A SA-MP layout replaces init's open.mp one, so the edited file is server.cfg in SA-MP's line
// format.
void TestServerCommands::theModeQuestionMakesTheModeOnEnter()
{
    makeServer(ScriptTarget::Samp037, kFakePawncc, QString());
    chooseFolder();
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool checkBoxShown = false;
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answers.then<QMessageBox>([&](QMessageBox* box) {
            // Records the default button and whether the check box is shown unchecked before
            // Return picks that default.
            defaultButton = box->standardButton(box->defaultButton());
            checkBoxShown =
                box->checkBox() && box->checkBox()->isVisible() && !box->checkBox()->isChecked();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QCOMPARE(defaultButton, QMessageBox::Yes);
    QVERIFY(checkBoxShown);
    // Return chose Yes. The file is rewritten exactly with arena as gamemode0, and the status bar
    // names the backup.
    QCOMPARE(readAll(m_server->configFile()),
             QByteArray("rcon_password s3cret\r\ngamemode0 arena 1\r\n"));
    QVERIFY2(statusOf(*m_form).contains(u"server.cfg.bak"_s), qPrintable(statusOf(*m_form)));
}

// After a first No, each later compile asks again while the configuration still names another mode
// first. The file stays unchanged until a Yes.
void TestServerCommands::theModeIsAskedAgainWhileAnotherIsNamed()
{
    chooseFolder();
    const QByteArray config = readAll(m_server->configFile());
    compileOnce(QMessageBox::No);

    // Every compile asks while the configuration names another mode first.
    QString again;
    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::No, &again);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QVERIFY2(again.contains(u"\"arena 1\""_s), qPrintable(again));
    QCOMPARE(readAll(m_server->configFile()), config);

    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::Yes);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QVERIFY(readAll(m_server->configFile()).contains("\"arena 1\""));
    // Now that it is the mode, compiling asks nothing.
    {
        ModalAnswers answers;
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
}

// Checking the box before No stops the question for this folder only. The choice is kept through a
// restart, and another folder still asks.
void TestServerCommands::theCheckBoxStopsTheModeQuestionForTheFolder()
{
    chooseFolder();
    const QByteArray config = readAll(m_server->configFile());
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answers.then<QMessageBox>([](QMessageBox* box) {
            click(control<QCheckBox>(box, u"QuestionCheckBox"_s));
            click(box->button(QMessageBox::No));
        });
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    {
        ModalAnswers answers; // no question
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    // Remembered for that folder: after a restart too.
    m_form->restart();
    makeReadyToGenerate(*m_form);
    {
        ModalAnswers answers;
        // After the restart the script's name is asked again, so the answer is a new file,
        // second.pwn, in the same gamemodes/.
        const QString second = QDir(m_server->gamemodes()).filePath(u"second.pwn"_s);
        answers.then<QFileDialog>([&second](QFileDialog* dialog) { confirmName(dialog, second); },
                                  u"SaveDialog"_s);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QCOMPARE(readAll(m_server->configFile()), config);

    // Another folder still asks.
    makeServer(ScriptTarget::OpenMp, kFakePawncc, QString());
    chooseFolder();
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answerQuestion(answers, QMessageBox::No);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
}

// The command is called directly, without the menu. It must make the edit at once that Yes would
// make, backed up as before.
void TestServerCommands::useScriptAsModeMakesItTheModeAtOnce()
{
    chooseFolder();
    const QByteArray config = readAll(m_server->configFile());
    compileOnce(QMessageBox::No);

    m_form->get()->findChild<ServerCommands*>()->useScriptAsMode();

    QByteArray expected = config;
    expected.replace("\"test 1\"", "\"arena 1\"");
    QCOMPARE(readAll(m_server->configFile()), expected);
    QCOMPARE(readAll(m_server->configFile() + u".bak"_s), config);
    QVERIFY2(statusOf(*m_form).contains(u"arena"_s), qPrintable(statusOf(*m_form)));
}

// Each passwordLine is a pattern with %1 for the generated password. In the "none" row the line
// ends with a comma, so the rcon entry is added ahead of another member.
void TestServerCommands::runOffersThePasswordFirst_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("passwordLine");

    QTest::newRow("SA-MP, changeme")
        << ScriptTarget::Samp037 << QByteArray("rcon_password changeme\r\ngamemode0 arena 1\r\n")
        << QByteArray("rcon_password %1\r\n");
    QTest::newRow("open.mp, changeme")
        << ScriptTarget::OpenMp
        << QByteArray("{\n  \"pawn\": {\"main_scripts\": [\"arena 1\"]},\n"
                      "  \"rcon\": {\"password\": \"changeme\"}\n}\n")
        << QByteArray("  \"rcon\": {\"password\": \"%1\"}\n");
    QTest::newRow("open.mp, none")
        << ScriptTarget::OpenMp
        << QByteArray("{\n  \"pawn\": {\"main_scripts\": [\"arena 1\"]}\n}\n")
        << QByteArray("  \"rcon\": {\"password\": \"%1\"},\n");
}

// The configuration already names arena as the mode, so compiling asks nothing after the script's
// name.
void TestServerCommands::runOffersThePasswordFirst()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, passwordLine);
    makeServer(target, kFakePawncc, QString());
    writeFile(m_server->configFile(), config);
    chooseFolder();
    {
        ModalAnswers answers;
        answerScriptName(answers);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }

    // Cancelled: the server that would refuse to start is not started.
    {
        ModalAnswers answers;
        // Escape refuses the offer. No server window may appear, and the file must keep its bytes.
        answerPasswordDialog(answers, false);
        m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);
        VERIFY_ANSWERED(answers);
    }
    QVERIFY(!serverWindow());
    QCOMPARE(readAll(m_server->configFile()), config);

    QString password;
    {
        ModalAnswers answers;
        answerPasswordDialog(answers, true, &password);
        m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);
        VERIFY_ANSWERED(answers);
    }
    // The password shown must be exactly 16 ASCII letters or digits.
    QVERIFY2(QRegularExpression(u"^[A-Za-z0-9]{16}$"_s).match(password).hasMatch(),
             qPrintable(password));
    const QByteArray written = readAll(m_server->configFile());
    // The pattern's %1 is filled with the shown password and compared as Latin-1 bytes within the
    // written file.
    QVERIFY2(written.contains(QString::fromLatin1(passwordLine).arg(password).toLatin1()),
             written.constData());
    QCOMPARE(readAll(m_server->configFile() + u".bak"_s), config);
    // The status bar says it was set, never what it is.
    QVERIFY(!statusOf(*m_form).isEmpty());
    QVERIFY(!statusOf(*m_form).contains(password));
    QTRY_VERIFY(serverStarted());
}

void TestServerCommands::aMissingConfigurationIsOfferedAndCreated_data()
{
    QTest::addColumn<ScriptTarget>("target");

    QTest::newRow("open.mp") << ScriptTarget::OpenMp;
    QTest::newRow("SA-MP") << ScriptTarget::Samp037;
}

// With the configuration removed, the compile offers to create it through the password dialog. Its
// reason label names the missing file.
void TestServerCommands::aMissingConfigurationIsOfferedAndCreated()
{
    QFETCH(ScriptTarget, target);
    makeServer(target, kFakePawncc, QString());
    QVERIFY(QFile::remove(m_server->configFile()));
    chooseFolder();

    QString password;
    QString reason;
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answers.then<PasswordDialog>([&](PasswordDialog* dialog) {
            password = control<QLineEdit>(dialog, u"PasswordField"_s)->text();
            reason = control<QLabel>(dialog, u"PasswordReason"_s)->text();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QVERIFY2(reason.contains(QFileInfo(m_server->configFile()).fileName()), qPrintable(reason));
    QCOMPARE(password.size(), 16);
    // The compiled script as the mode, the gamemode's name ("gm") as the server's name.
    QCOMPARE(readAll(m_server->configFile()),
             minimalConfig(target, u"arena"_s, password, 7777, u"gm"_s));
    QVERIFY(!QFileInfo::exists(m_server->configFile() + u".bak"_s));

    // Ready to run: no more questions.
    {
        ModalAnswers answers;
        // No answers are queued, so Run must start the server with no further window.
        m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);
        VERIFY_ANSWERED(answers);
    }
    QTRY_VERIFY(serverStarted());
}

// The file is written while the offer is open. Creating the configuration must then refuse and
// report its path rather than replace it, though the compile itself still ends as Compiled.
void TestServerCommands::aConfigurationThatAppearedIsNeverReplaced()
{
    QVERIFY(QFile::remove(m_server->configFile()));
    chooseFolder();
    const QByteArray theirs = "{\"name\": \"theirs\"}\n";
    MessageBoxSeen error;
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answers.then<PasswordDialog>([&](PasswordDialog* dialog) {
            // Someone else writes one while the offer is open.
            writeFile(m_server->configFile(), theirs);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        answers.thenMessageBox(&error);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QVERIFY2(error.text.contains(QDir::toNativeSeparators(m_server->configFile())),
             qPrintable(error.text));
    QCOMPARE(readAll(m_server->configFile()), theirs);
    QVERIFY(!QFileInfo::exists(m_server->configFile() + u".bak"_s));
}

void TestServerCommands::runRefusesABrokenConfiguration()
{
    chooseFolder();
    compileOnce(QMessageBox::Yes);
    const QByteArray broken =
        "{\n    \"pawn\": {\"main_scripts\": [\"arena 1\"]}\n    \"x\": 1\n}\n";
    writeFile(m_server->configFile(), broken);

    MessageBoxSeen warning;
    {
        ModalAnswers answers;
        answers.thenMessageBox(&warning);
        // The broken file is met on Run, not on compile. The warning ends the command before any
        // server window is made.
        m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);
        VERIFY_ANSWERED(answers);
    }
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QVERIFY2(warning.text.contains(QDir::toNativeSeparators(m_server->configFile())) &&
                 warning.text.contains(u"line 3, column 5"_s),
             qPrintable(warning.text));
    QVERIFY(!serverWindow());
    QCOMPARE(readAll(m_server->configFile()), broken);
}

void TestServerCommands::aConfigurationThatCannotBeEditedIsNamed_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("fault");

    QTest::newRow("malformed") << QByteArray("{\n    \"pawn\": {\n") << u"line 2, column 14"_s;
    QTest::newRow("pawn not an object")
        << QByteArray("{\"pawn\": [\"x 1\"]}\n") << u"\"pawn\" is not an object"_s;
}

void TestServerCommands::aConfigurationThatCannotBeEditedIsNamed()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, fault);
    writeFile(m_server->configFile(), config);
    chooseFolder();
    MessageBoxSeen error;
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answers.thenMessageBox(&error);
        // Compiling still succeeds. Only the configuration edit is refused, with the file's path
        // and the fault in the message.
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QVERIFY2(error.text.contains(QDir::toNativeSeparators(m_server->configFile())) &&
                 error.text.contains(fault),
             qPrintable(error.text));
    // Nothing written: the file as it was, and no backup.
    QCOMPARE(readAll(m_server->configFile()), config);
    QVERIFY(!QFileInfo::exists(m_server->configFile() + u".bak"_s));
}

void TestServerCommands::compilesWithTheRealCompiler_data()
{
    QTest::addColumn<ScriptTarget>("target");

    QTest::newRow("SA-MP") << ScriptTarget::Samp037;
    QTest::newRow("open.mp") << ScriptTarget::OpenMp;
}

// Runs only when the real compiler and the target's include folder are given in the environment,
// and is skipped otherwise.
void TestServerCommands::compilesWithTheRealCompiler()
{
    QFETCH(ScriptTarget, target);
    if (realCompiler().isEmpty() || realIncludeDir(target).isEmpty())
        QSKIP("PAWNCC and the include folder (PAWN_INCLUDE_SAMP, PAWN_INCLUDE_OMP) are not set");
    makeServer(target, realCompiler(), realIncludeDir(target));
    chooseFolder();
    QCOMPARE(m_form->control<QAction>(u"ServerOpenMp"_s)->isChecked(),
             target == ScriptTarget::OpenMp);
    compileCleanly();
}

// A failure shows the result's explanation and the compiler's raw output, so a broken real
// toolchain can be read from the log.
void TestServerCommands::compileCleanly()
{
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
    // A non-empty .amx in gamemodes/ shows the compiler really wrote its output.
    QVERIFY(QFileInfo(QDir(m_server->gamemodes()).filePath(u"arena.amx"_s)).size() > 0);
}

// The .amx is removed and the form changed, so the script on disk no longer matches the form. Run
// must therefore write and compile before starting.
void TestServerCommands::runCompilesFirstWhenTheFormChanged()
{
    chooseFolder();
    compileOnce(QMessageBox::Yes);
    const QByteArray before = readAll(m_script);
    const QString amx = QDir(m_server->gamemodes()).filePath(u"arena.amx"_s);
    QVERIFY(QFile::remove(amx));
    m_form->type(u"NomeGM"_s, u"x"_s);

    // No answers are queued: the script's name is remembered and the mode was set by the first
    // compile.
    m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);

    // The form's script is written and compiled again, then the server runs.
    QTRY_VERIFY(serverWindow());
    QVERIFY(readAll(m_script) != before);
    QVERIFY(QFileInfo::exists(amx));
    QTRY_VERIFY(control<QPlainTextEdit>(serverWindow(), u"ServerOutput"_s)
                    ->toPlainText()
                    .contains(u"fake server started"_s));
}

// The compile window's start button starts the server, and nothing runs until it is clicked.
void TestServerCommands::startInTheCompileWindowRunsTheServer()
{
    chooseFolder();
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answerQuestion(answers, QMessageBox::Yes);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    QVERIFY(!serverWindow());

    click(control<QPushButton>(m_form->get()->findChild<CompileWindow*>(), u"StartServerButton"_s));

    QTRY_VERIFY(serverWindow());
    QTRY_VERIFY(control<QPlainTextEdit>(serverWindow(), u"ServerOutput"_s)
                    ->toPlainText()
                    .contains(u"fake server started"_s));
}

// The fake server is told to obey the exit command, so Yes can end it through the run's ended
// signal.
void TestServerCommands::quittingWhileTheServerRunsAsksAndStopsIt()
{
    chooseFolder();
    writeFile(QDir(m_server->root()).filePath(u"fake-server.txt"_s), "run\nobey-exit\n");
    compileOnce(QMessageBox::Yes);
    m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(serverWindow() && serverWindow()->isRunning());

    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::No);
        // No keeps the window open and the server running.
        QVERIFY(!m_form->get()->close());
    }
    QVERIFY(serverWindow()->isRunning());

    // The spy watches the run inside the server window for its single end once Yes is chosen.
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

// Writes the fake server's instructions before compiling, then runs and waits until the server
// window reports it running.
void TestServerCommands::compileAndRun()
{
    // It ends on open.mp's exit command, as the real one does.
    writeFile(QDir(m_server->root()).filePath(u"fake-server.txt"_s), "run\nobey-exit\n");
    {
        ModalAnswers answers;
        answerScriptName(answers);
        answerQuestion(answers, QMessageBox::Yes);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    }
    m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(serverWindow() && serverWindow()->isRunning());
}

void TestServerCommands::noCompilerAnywhereOffersToChooseOne()
{
    // This layout has no compiler, and PATH searches only an empty folder, so no compiler is found
    // anywhere.
    makeServer(ScriptTarget::OpenMp, QString(), QString());
    QTemporaryDir empty;
    // PATH is set to that folder's search path while this object lives, through the end of the
    // test.
    const EnvironmentValue path("PATH", searchPathOf(empty.path()));
    chooseFolder();
    QCOMPARE(menuText(u"ServerCompilerShown"_s), u"Compiler: none found"_s);
    // The compiler's own includes lack the server's: the include folder is asked for.
    QTemporaryDir includes;
    // The chosen include folder holds only an empty open.mp.inc, the file the include dialog's
    // title names.
    writeFile(QDir(includes.path()).filePath(u"open.mp.inc"_s), {});

    MessageBoxSeen offer;
    QString includeTitle;
    {
        ModalAnswers answers;
        answers.then<QMessageBox>([&offer](QMessageBox* box) {
            offer = messageBoxSeen(box);
            // The box's default is the StepButton, so Return opens the compiler chooser rather
            // than closing the offer.
            QCOMPARE(box->defaultButton(), box->findChild<QPushButton*>(u"StepButton"_s));
            QTest::keyClick(box, Qt::Key_Return); // Enter opens the chooser
        });
        // Queued in the order they appear: the offer, the compiler dialog, the include dialog,
        // then the save dialog and the mode question.
        answerCompiler(answers, kFakePawncc);
        answers.then<QFileDialog>(
            [&](QFileDialog* dialog) {
                includeTitle = dialog->windowTitle();
                dialog->setDirectory(includes.path());
                dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(includes.path());
                static_cast<QDialog*>(dialog)->accept();
            },
            u"IncludeDialog"_s);
        answerScriptName(answers);
        answerQuestion(answers, QMessageBox::Yes);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
        VERIFY_ANSWERED(answers);
    }
    // Two sentences: what the compiler is, and where to get it for this system.
    QVERIFY2(offer.text.contains(u"pawncc"_s) && offer.text.contains(u"3.10.10"_s) &&
                 offer.text.contains(u"github.com/pawn-lang/compiler/releases"_s),
             qPrintable(offer.text));
#ifndef Q_OS_WIN
    QVERIFY2(offer.text.contains(u"sudo dpkg --add-architecture i386 && sudo apt install "
                                 u"libc6:i386"_s),
             qPrintable(offer.text));
#endif
    QVERIFY2(includeTitle.contains(u"open.mp.inc"_s), qPrintable(includeTitle));
    // Checked, remembered, and named in the menu as the one chosen.
    const QString compiler = QDir::cleanPath(QFileInfo(kFakePawncc).absoluteFilePath());
    QCOMPARE(rememberedCompiler().compiler, compiler);
    QCOMPARE(QDir(rememberedCompiler().includeDir).canonicalPath(),
             QDir(includes.path()).canonicalPath());
    QCOMPARE(menuText(u"ServerCompilerShown"_s),
             u"Compiler: %1 (chosen before)"_s.arg(QDir::toNativeSeparators(compiler)));
}

// One row copies the fake server under the compiler's name. The other uses the fake compiler with
// behaviour "nolib", and each expects its own refusal text.
void TestServerCommands::aFileThatIsNoCompilerIsRefused_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("behaviour");
    QTest::addColumn<QString>("told");

    QTest::newRow("not a compiler")
        << kFakeServer << QByteArray() << u"is not a usable PAWN compiler"_s;
    QTest::newRow("libpawnc.so missing")
        << kFakePawncc << QByteArray("nolib") << u"needs libpawnc.so"_s;
}

void TestServerCommands::aFileThatIsNoCompilerIsRefused()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, behaviour);
    QFETCH(QString, told);
    // The FAKE_PAWNCC value carries the row's behaviour, which is empty for the first row.
    const EnvironmentValue fake("FAKE_PAWNCC", behaviour);
    QTemporaryDir dir;
    // The copy carries the compiler's own file name, so the refusal comes from the checks run on
    // it, not from its name.
    const QString copy = QDir(dir.path()).filePath(kPawncc);
    QVERIFY(QFile::copy(program, copy));
    MessageBoxSeen refusal;
    {
        ModalAnswers answers;
        answerCompiler(answers, copy);
        answers.thenMessageBox(&refusal);
        m_form->clickMenuItem(u"Server1"_s, u"ServerCompiler1"_s);
        VERIFY_ANSWERED(answers);
    }
    QCOMPARE(refusal.icon, QMessageBox::Warning);
    QVERIFY2(refusal.text.contains(told), qPrintable(refusal.text));
    // A refused file is not remembered.
    QVERIFY(rememberedCompiler().compiler.isEmpty());
}

// The open.mp folder switches the menu. Setting SA-MP back by hand makes the next compile ask, and
// Return switches back to open.mp.
void TestServerCommands::theTargetFollowsTheFolder()
{
    chooseFolder(); // open.mp: the menu switches with it
    // The menu set back by hand: compiling asks, naming both servers.
    m_form->clickMenuItem(u"Server1"_s, u"ServerSamp037"_s);
    QVERIFY(m_form->control<QAction>(u"ServerSamp037"_s)->isChecked());
    MessageBoxSeen question;
    {
        ModalAnswers answers;
        answers.then<QMessageBox>([&question](QMessageBox* box) {
            question = messageBoxSeen(box);
            QTest::keyClick(box, Qt::Key_Return); // Enter switches
        });
        answerScriptName(answers);
        answerQuestion(answers, QMessageBox::Yes);
        QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
        VERIFY_ANSWERED(answers);
    }
    QVERIFY2(question.text.contains(u"open.mp"_s) && question.text.contains(u"SA-MP 0.3.7"_s),
             qPrintable(question.text));
    QVERIFY(m_form->control<QAction>(u"ServerOpenMp"_s)->isChecked());
    // The written script itself must be generated for open.mp.
    QCOMPARE(scriptTargetOf(readAll(m_script)), std::optional(ScriptTarget::OpenMp));
}

// The compiler can come from the server folder, from PATH, or from nowhere. An empty source means
// the menu says none found.
void TestServerCommands::theMenuSaysWhereThingsStand_data()
{
    QTest::addColumn<bool>("folderCompiler");
    QTest::addColumn<bool>("onPath");
    QTest::addColumn<QString>("source"); // empty: none found

    QTest::newRow("the folder's") << true << true << u"from the server folder"_s;
    QTest::newRow("from PATH") << false << true << u"from PATH"_s;
    QTest::newRow("none") << false << false << QString();
}

void TestServerCommands::theMenuSaysWhereThingsStand()
{
    QFETCH(bool, folderCompiler);
    QFETCH(bool, onPath);
    QFETCH(QString, source);
    // Before any folder is chosen, both informational items show their empty text and cannot be
    // clicked.
    QCOMPARE(menuText(u"ServerFolderShown"_s), u"Folder: none chosen"_s);
    QVERIFY(!m_form->control<QAction>(u"ServerFolderShown"_s)->isEnabled());
    QVERIFY(!m_form->control<QAction>(u"ServerCompilerShown"_s)->isEnabled());
    makeServer(ScriptTarget::OpenMp, folderCompiler ? kFakePawncc : QString(), QString());
    QTemporaryDir bin;
    // The fake compiler is copied into the PATH folder only in rows that expect it there. The
    // folder's own compiler is preferred when both exist.
    if (onPath)
        QVERIFY(QFile::copy(kFakePawncc, QDir(bin.path()).filePath(kPawncc)));
    const EnvironmentValue path("PATH", searchPathOf(bin.path()));

    chooseFolder();

    QCOMPARE(menuText(u"ServerFolderShown"_s),
             u"Folder: %1"_s.arg(QDir::toNativeSeparators(m_server->root())));
    // The expected path is the folder's compiler when the row has one, otherwise the copy on PATH.
    const QString compiler =
        folderCompiler ? m_server->compiler() : QDir(bin.path()).filePath(kPawncc);
    // A long path is shortened in the middle; the status tip holds it whole.
    const QString shownCompiler = menuText(u"ServerCompilerShown"_s);
    // With neither source, the whole caption is fixed. Otherwise only its start and the source in
    // parentheses are checked, since a long path may be shortened.
    if (source.isEmpty()) {
        QCOMPARE(shownCompiler, u"Compiler: none found"_s);
    } else {
        QVERIFY2(shownCompiler.startsWith(u"Compiler: "_s) &&
                     shownCompiler.endsWith(u" (%1)"_s.arg(source)),
                 qPrintable(shownCompiler));
        QCOMPARE(m_form->control<QAction>(u"ServerCompilerShown"_s)->statusTip(),
                 QDir::toNativeSeparators(compiler));
    }
}

// The stop item is enabled exactly while a server runs. Changing the folder during a run asks,
// naming both folders.
void TestServerCommands::changingTheFolderWhileTheServerRunsAsks()
{
    chooseFolder();
    const QString first = menuText(u"ServerFolderShown"_s);
    auto* stop = m_form->control<QAction>(u"ServerStop1"_s);
    QVERIFY(!stop->isEnabled());
    compileAndRun();
    QVERIFY(stop->isEnabled());
    // "Остановить сервер" stops it.
    m_form->clickMenuItem(u"Server1"_s, u"ServerStop1"_s);
    QTRY_VERIFY(!serverWindow()->isRunning());
    QVERIFY(!stop->isEnabled());
    m_form->pressShortcut(Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(serverWindow()->isRunning());
    QVERIFY(stop->isEnabled());
    // A second open.mp layout gives another folder to choose. It is const and lives to the end of
    // the test.
    const ServerLayout other(ScriptTarget::OpenMp, kFakePawncc, QString());

    // No: the server runs on, and the folder stays.
    QString question;
    {
        ModalAnswers answers;
        answerFolder(answers, other.root());
        // No keeps the running server and the first folder, so the menu text stays as it was.
        answerQuestion(answers, QMessageBox::No, &question);
        m_form->clickMenuItem(u"Server1"_s, u"ServerFolder1"_s);
        VERIFY_ANSWERED(answers);
    }
    QVERIFY2(question.contains(QDir::toNativeSeparators(m_server->root())) &&
                 question.contains(QDir::toNativeSeparators(other.root())),
             qPrintable(question));
    QVERIFY(serverWindow()->isRunning());
    QCOMPARE(menuText(u"ServerFolderShown"_s), first);

    // Yes: the server is stopped, and the other folder used.
    {
        ModalAnswers answers;
        answerFolder(answers, other.root());
        // Yes stops the server, disables the stop item and shows the other folder in the menu.
        answerQuestion(answers, QMessageBox::Yes);
        m_form->clickMenuItem(u"Server1"_s, u"ServerFolder1"_s);
        VERIFY_ANSWERED(answers);
    }
    QTRY_VERIFY(!serverWindow()->isRunning());
    QTRY_VERIFY(!stop->isEnabled());
    QCOMPARE(menuText(u"ServerFolderShown"_s),
             u"Folder: %1"_s.arg(QDir::toNativeSeparators(other.root())));
}

// Uses the same target rows as compilesWithTheRealCompiler.
void TestServerCommands::compilesWithTheRealCompilerFromPath_data()
{
    compilesWithTheRealCompiler_data();
}

// The layout keeps the real include folder but has no compiler. The real compiler's folder goes on
// PATH, and the menu must show it as coming from PATH.
void TestServerCommands::compilesWithTheRealCompilerFromPath()
{
    QFETCH(ScriptTarget, target);
    if (realCompiler().isEmpty() || realIncludeDir(target).isEmpty())
        QSKIP("PAWNCC and the include folder (PAWN_INCLUDE_SAMP, PAWN_INCLUDE_OMP) are not set");
    // A server with its includes but no compiler, and the compiler's folder on PATH.
    makeServer(target, QString(), realIncludeDir(target));
    const EnvironmentValue path("PATH", searchPathOf(QFileInfo(realCompiler()).absolutePath()));
    chooseFolder();
    QVERIFY2(menuText(u"ServerCompilerShown"_s).endsWith(u"(from PATH)"_s),
             qPrintable(menuText(u"ServerCompilerShown"_s)));
    compileCleanly();
}

// The include folder sits next to bin/ on PATH, so the compiler on PATH would be complete by
// itself. Compiling must still ask for the server folder first.
void TestServerCommands::aCompilerOnPathStillAsksForTheFolderFirst()
{
    // A server folder without a compiler, none chosen yet, and a compiler with its includes
    // on PATH: the script still goes into the server's gamemodes/, so the folder comes first.
    makeServer(ScriptTarget::OpenMp, QString(), QString());
    QTemporaryDir elsewhere;
    const QDir tools(elsewhere.path());
    QVERIFY(tools.mkpath(u"bin"_s) && tools.mkpath(u"include"_s));
    QVERIFY(QFile::copy(kFakePawncc, tools.filePath(u"bin/"_s + kPawncc)));
    writeFile(tools.filePath(u"include/open.mp.inc"_s), "");
    const EnvironmentValue path("PATH", searchPathOf(tools.filePath(u"bin"_s)));

    ModalAnswers answers;
    answerFolder(answers, m_server->root());
    answerScriptName(answers);
    answerQuestion(answers, QMessageBox::Yes);
    // The answers are queued in order: the folder dialog, then the save dialog, then the mode
    // question.
    QCOMPARE(compile(answers).outcome, CompileResult::Outcome::Compiled);
    VERIFY_ANSWERED(answers);
    QVERIFY(QFileInfo::exists(m_script));
    QVERIFY2(menuText(u"ServerCompilerShown"_s).endsWith(u"(from PATH)"_s),
             qPrintable(menuText(u"ServerCompilerShown"_s)));
}

QTEST_MAIN(TestServerCommands)
#include "tst_ServerCommands.moc"

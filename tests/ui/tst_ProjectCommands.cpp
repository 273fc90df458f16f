// The project commands of the main window: the form saved, opened and listed among the recent
// projects, and the question before a changed form is put aside.

#include "MainWindowTesting.h"
#include "project/ProjectFile.h"
#include "SampleProjects.h"
#include "ScriptTesting.h"
#include "ScriptWriter.h"
#include "TestFiles.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The project of the sample at `index`, in sampleProjects() order.
Project sample(int index)
{
    return sampleProjects().at(index).project;
}

// Answers the project dialog with `path`.
void confirmProject(ModalAnswers& answers, const QString& path)
{
    // Answers the dialog whose object name is "ProjectDialog" by confirming `path`.
    answers.then<QFileDialog>([path](QFileDialog* dialog) { confirmName(dialog, path); },
                              u"ProjectDialog"_s);
}

// Opens `path` through the menu's shortcut and its file dialog.
void openThroughDialog(const MainWindowDriver& form, const QString& path)
{
    // The answers object lives only while this function runs, so the dialog must come up during
    // the shortcut's handling.
    ModalAnswers answers;
    confirmProject(answers, path);
    form.pressShortcut(Qt::Key_O, Qt::ControlModifier);
}

QStringList recentEntries(const QWidget* form)
{
    QStringList entries;
    // The texts of the recent projects menu's actions, each with its "&n " accelerator prefix, in
    // menu order.
    for (const QAction* entry : control<QMenu>(form, u"RecentProjects1"_s)->actions())
        entries << entry->text();
    return entries;
}

} // namespace

class TestProjectCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init before each test function, so no test starts with a recent projects list
    // left by an earlier one.
    void init() { QSettings().clear(); }

    // One row per sample project, named after the sample.
    void roundTripThroughTheWindow_data()
    {
        QTest::addColumn<int>("index");
        const QList<SampleProject> samples = sampleProjects();
        for (int i = 0; i < samples.size(); ++i)
            QTest::newRow(qPrintable(samples[i].name)) << i;
    }
    void roundTripThroughTheWindow()
    {
        QFETCH(int, index);
        const Project project = sample(index);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString original = dir.filePath(u"original.vantrelo"_s);
        // The sample is written with saveProject and then opened through the window's dialog, so
        // the round trip passes through the form.
        saveProject(original, project);

        MainWindowDriver form;
        openThroughDialog(form, original);
        QCOMPARE(form->projectPath(), original);
        QVERIFY(!form->isWindowModified());

        // Saved under another name, the form gives back the same file, ".vantrelo" added.
        {
            ModalAnswers answers;
            confirmProject(answers, dir.filePath(u"copy"_s));
            form.control<QAction>(u"FileSaveProjectAsItem"_s)->trigger();
        }
        // Saving under a new name must reproduce the opened file byte for byte.
        QCOMPARE(readAll(dir.filePath(u"copy.vantrelo"_s)), readAll(original));
        QCOMPARE(form->projectPath(), dir.filePath(u"copy.vantrelo"_s));

        // And generates the script the project writes.
        form.generateInto(dir.filePath(u"gamemode"_s));
        // The generated script must equal the one built and encoded directly from the project's
        // input and spawn data.
        QCOMPARE(readAll(dir.filePath(u"gamemode.pwn"_s)),
                 encodeScript(buildScript(project.input, project.spawn)));

        // Whatever the window showed before, the project shows the same: the field rules
        // leave no field of the previous mode enabled.
        const auto shown = form.state();
        // A second window opens each sample in turn and then the original. Whatever mode or values
        // the sample left behind, the state must match what the first window showed.
        MainWindowDriver other;
        for (int before = 0; before < sampleProjects().size(); ++before) {
            const QString path = dir.filePath(u"before%1.vantrelo"_s.arg(before));
            saveProject(path, sample(before));
            other->openProject(path);
            other->openProject(original);
            QCOMPARE(other.state(), shown);
        }
    }

    // Fills the form by hand, including a class typed through the DM_Box editor, then generates,
    // saves the project and starts a new form. Reopening the saved project and generating again
    // must give the same bytes.
    void generatingAgainAfterReopeningWritesTheSameScript()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowDriver form;
        form.type(u"NomeGM"_s, u"Арена"_s);
        form.click(u"FC_Money_Check"_s);
        form.type(u"FC_Money"_s, u"750"_s);
        form.typeCoordinates(u"-12.5"_s);
        {
            ModalAnswers answers;
            answers.then<QDialog>(
                [](QDialog* editor) {
                    pasteInto(control<QPlainTextEdit>(editor, u"Spawn"_s),
                              u"AddPlayerClass(0, 1.0, 2.0, 3.0, 4.0, 0, 0, 0, 0, 0, 0);\n"_s);
                    click(control<QPushButton>(editor, u"Button1"_s));
                },
                u"DM_Box"_s);
            form.click(u"Classi_Button"_s);
        }
        form.generateInto(dir.filePath(u"before"_s));
        {
            ModalAnswers answers;
            confirmProject(answers, dir.filePath(u"arena.vantrelo"_s));
            // Ctrl+Shift+S saves the project. The file dialog appears because the form has no
            // project path yet.
            form.pressShortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        form.pressShortcut(Qt::Key_N, Qt::ControlModifier);
        // Ctrl+N empties the form, so reopening below has to restore everything that was filled
        // in.
        QCOMPARE(form.text(u"NomeGM"_s), QString());

        openThroughDialog(form, dir.filePath(u"arena.vantrelo"_s));
        form.generateInto(dir.filePath(u"after"_s));
        const QByteArray before = readAll(dir.filePath(u"before.pwn"_s));
        QVERIFY(before.contains("GivePlayerMoney(playerid, 750);"));
        QCOMPARE(readAll(dir.filePath(u"after.pwn"_s)), before);
    }

    // Each of four commands combined with each of three answers gives twelve rows.
    void questionBeforeTheFormIsPutAside_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        for (const QString& command : {u"New"_s, u"Open"_s, u"Exit"_s, u"close"_s}) {
            QTest::addRow("%s, Save", qPrintable(command)) << command << QMessageBox::Save;
            QTest::addRow("%s, Discard", qPrintable(command)) << command << QMessageBox::Discard;
            QTest::addRow("%s, Cancel", qPrintable(command)) << command << QMessageBox::Cancel;
        }
    }
    void questionBeforeTheFormIsPutAside()
    {
        QFETCH(QString, command);
        QFETCH(QMessageBox::StandardButton, answer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString current = dir.filePath(u"current.vantrelo"_s);
        const QString other = dir.filePath(u"other.vantrelo"_s);
        saveProject(current, sample(0));
        saveProject(other, sample(2));
        const QByteArray saved = readAll(current);

        MainWindowDriver form;
        form->openProject(current);
        // form.type appends to the field, so the expected name is the opened name plus "!".
        const QString typed = form.text(u"NomeGM"_s) + u"!"_s;
        form.type(u"NomeGM"_s, u"!"_s);
        QVERIFY(form->isWindowModified());

        ModalAnswers answers;
        MessageBoxSeen question;
        // Records the question's title, text and buttons before clicking the row's answer.
        answers.then<QMessageBox>([&](QMessageBox* box) {
            question.title = box->windowTitle();
            question.text = box->text();
            question.buttons = box->standardButtons();
            click(box->button(answer));
        });
        // The file dialog comes only for Open when the question is not cancelled. The current file
        // already has a path, so Save writes to it without a dialog.
        if (command == u"Open"_s && answer != QMessageBox::Cancel)
            confirmProject(answers, other);
        bool closed = false;
        // close() returns whether the window closed. The Exit action gives no such value, so for
        // Exit the result is read from visibility afterwards.
        if (command == u"New"_s)
            form.pressShortcut(Qt::Key_N, Qt::ControlModifier);
        else if (command == u"Open"_s)
            form.pressShortcut(Qt::Key_O, Qt::ControlModifier);
        else if (command == u"Exit"_s)
            form.control<QAction>(u"FileExitItem"_s)->trigger();
        else
            closed = form->close();
        VERIFY_ANSWERED(answers);
        if (command == u"Exit"_s)
            closed = !form->isVisible();

        QCOMPARE(question.title, u"Vantrelo 0.1"_s);
        QVERIFY2(question.text.contains(u"\"current.vantrelo\""_s), qPrintable(question.text));
        QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);

        // Only Save writes the project, with the form as it stood.
        const OpenedProject onDisk = readProject(current);
        QVERIFY(onDisk.project);
        if (answer == QMessageBox::Save)
            QCOMPARE(onDisk.project->input.NomeGM, typed);
        else
            QCOMPARE(readAll(current), saved);

        // Cancel leaves the form, its modified mark, its path and the window exactly as they were.
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(form.text(u"NomeGM"_s), typed);
            QVERIFY(form->isWindowModified());
            QCOMPARE(form->projectPath(), current);
            QVERIFY(!closed);
            QVERIFY(form->isVisible());
            return;
        }
        if (command == u"close"_s || command == u"Exit"_s) {
            QVERIFY(closed);
            QVERIFY(!form->isVisible());
            return;
        }
        if (command == u"New"_s) {
            QCOMPARE(form.text(u"NomeGM"_s), QString());
            QCOMPARE(form->projectPath(), QString());
        } else {
            QCOMPARE(form.text(u"NomeGM"_s), sample(2).input.NomeGM);
            QCOMPARE(form->projectPath(), other);
        }
        QVERIFY(!form->isWindowModified());
    }

    // The four ways the form can reach an unmodified state: fresh start, just opened, saved, or
    // just generated.
    void noQuestionWhileTheWorkIsKept_data()
    {
        QTest::addColumn<QString>("after");
        QTest::newRow("start-up") << u"start-up"_s;
        QTest::newRow("opened") << u"opened"_s;
        QTest::newRow("saved") << u"saved"_s;
        QTest::newRow("generated") << u"generated"_s;
    }
    void noQuestionWhileTheWorkIsKept()
    {
        QFETCH(QString, after);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"arena.vantrelo"_s);
        saveProject(path, sample(1));
        MainWindowDriver form;
        if (after != u"start-up"_s)
            form->openProject(path);
        // A change is typed and then undone by saving or generating. The check that follows
        // requires either of these to clear the modified mark.
        if (after == u"saved"_s || after == u"generated"_s) {
            form.type(u"NomeGM"_s, u"2"_s);
            QVERIFY(form->isWindowModified());
        }
        if (after == u"saved"_s)
            form.pressShortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        if (after == u"generated"_s)
            form.generateInto(dir.filePath(u"arena"_s));
        QVERIFY(!form->isWindowModified());

        // No answer is given: a question would fail the test.
        ModalAnswers answers;
        form.pressShortcut(Qt::Key_N, Qt::ControlModifier);
        // Typing and then clearing brings the name back to the empty value New left. Closing must
        // still raise no question, or the answerless queue fails the test.
        form.type(u"NomeGM"_s, u"x"_s);
        form.control<QLineEdit>(u"NomeGM"_s)->clear();
        QVERIFY(form->close());
    }

    // Save is chosen in the question, but the name dialog is rejected. Close must then refuse, and
    // the window, its text and its modified mark must stay as they were.
    void cancelledNameKeepsTheWindowOpen()
    {
        MainWindowDriver form;
        form.type(u"NomeGM"_s, u"Arena"_s);
        ModalAnswers answers;
        answerSaveChanges(answers, QMessageBox::Save);
        answers.then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); },
                                  u"ProjectDialog"_s);
        QVERIFY(!form->close());
        VERIFY_ANSWERED(answers);
        QVERIFY(form->isVisible());
        QCOMPARE(form.text(u"NomeGM"_s), u"Arena"_s);
        QVERIFY(form->isWindowModified());
    }

    // The title gains "*" while changes are unsaved. After the first save it shows the file name
    // before the program name.
    void saveAsksForANameOnlyTheFirstTime()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowDriver form;
        form.type(u"NomeGM"_s, u"Arena"_s);
        QCOMPARE(form.title(), u"Vantrelo 0.1*"_s);
        {
            ModalAnswers answers;
            answers.then<QFileDialog>(
                [&](QFileDialog* dialog) {
                    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
                    QCOMPARE(dialog->nameFilters(),
                             QStringList{u"Vantrelo Projects (*.vantrelo)"_s});
                    confirmName(dialog, dir.filePath(u"arena"_s));
                },
                u"ProjectDialog"_s);
            form.pressShortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        const QString path = dir.filePath(u"arena.vantrelo"_s);
        QCOMPARE(readProject(path).project->input.NomeGM, u"Arena"_s);
        QCOMPARE(form.title(), u"arena.vantrelo \u2014 Vantrelo 0.1"_s);

        // The appended " 2" makes the name "Arena 2", and the title's "*" comes back after the
        // file name.
        form.type(u"NomeGM"_s, u" 2"_s);
        QCOMPARE(form.title(), u"arena.vantrelo* \u2014 Vantrelo 0.1"_s);
        ModalAnswers none; // the second save goes to the same file without a dialog
        form.pressShortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(readProject(path).project->input.NomeGM, u"Arena 2"_s);
        QVERIFY(!form->isWindowModified());
    }

    // Four ways a project file is refused, each with a phrase the warning must contain. The "too
    // large" row leaves the content empty, and the test grows that file on disk instead.
    void refusedFileLeavesTheFormAsItWas_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("malformed JSON") << QByteArray("{\"format\": ") << u"not valid JSON"_s;
        QTest::newRow("newer version")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 7}")
            << u"project version 7"_s;
        QTest::newRow("wrong type")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 2, "
                          "\"gamemode\": {\"name\": \"new\"}, \"classes\": [1]}")
            << u"\"classes\" should be a list of lines."_s;
        QTest::newRow("too large") << QByteArray() << u"It is larger than 256 MiB."_s;
    }
    void refusedFileLeavesTheFormAsItWas()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString good = dir.filePath(u"good.vantrelo"_s);
        saveProject(good, sample(3));
        const QString bad = dir.filePath(u"bad.vantrelo"_s);
        writeFile(bad, content);
        if (content.isEmpty()) {
            QFile large(bad);
            // Resizing to one byte past kProjectFileLimit makes the file too large without filling
            // it with data.
            QVERIFY(large.resize(kProjectFileLimit + 1));
        }

        MainWindowDriver form;
        form->openProject(good);
        form.type(u"NomeGM"_s, u"?"_s);
        const auto before = form.state();
        const QString title = form.title();
        const SpawnData spawn = form->spawnData();

        ModalAnswers answers;
        // The answers are queued in order: discard the changed form, pick the bad file, then take
        // the warning.
        answerSaveChanges(answers, QMessageBox::Discard);
        confirmProject(answers, bad);
        MessageBoxSeen warning;
        answers.thenMessageBox(&warning);
        form.pressShortcut(Qt::Key_O, Qt::ControlModifier);
        VERIFY_ANSWERED(answers);

        QCOMPARE(warning.title, u"Warning"_s);
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QVERIFY2(warning.text.startsWith(
                     u"Cannot open project \"%1\"."_s.arg(QDir::toNativeSeparators(bad))),
                 qPrintable(warning.text));
        QVERIFY2(warning.text.contains(reason), qPrintable(warning.text));
        QCOMPARE(form.state(), before);
        QCOMPARE(form.title(), title);
        QCOMPARE(form->projectPath(), good);
        QCOMPARE(form->spawnData().Team_Names, spawn.Team_Names);
        QCOMPARE(form->spawnData().Team_Spawns, spawn.Team_Spawns);
        QCOMPARE(form->spawnData().Veicoli_List, spawn.Veicoli_List);
        // The refused file is not added to the recent list. Only the good project is listed.
        QCOMPARE(recentEntries(form.get()), QStringList{u"&1 good.vantrelo"_s});
    }

    // Ten projects are opened in turn, which leaves p10 down to p3 in the list. Reopening p5 moves
    // it to the top without a second entry: p5, p10, p9, p8, p7, p6, p4, p3.
    void recentProjectsKeepTheEightNewest()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowDriver form;
        // With no recent projects, the menu is disabled.
        QVERIFY(!form.control<QMenu>(u"RecentProjects1"_s)->isEnabled());
        for (int i = 1; i <= 10; ++i) {
            const QString path = dir.filePath(u"p%1.vantrelo"_s.arg(i));
            saveProject(path, sample(1));
            form->openProject(path);
        }
        form->openProject(dir.filePath(u"p5.vantrelo"_s)); // again: to the top, once
        const QStringList expected = {
            u"&1 p5.vantrelo"_s, u"&2 p10.vantrelo"_s, u"&3 p9.vantrelo"_s, u"&4 p8.vantrelo"_s,
            u"&5 p7.vantrelo"_s, u"&6 p6.vantrelo"_s,  u"&7 p4.vantrelo"_s, u"&8 p3.vantrelo"_s};
        QCOMPARE(recentEntries(form.get()), expected);
        QVERIFY(form.control<QMenu>(u"RecentProjects1"_s)->isEnabled());
        // Kept between runs.
        form.restart();
        QCOMPARE(recentEntries(form.get()), expected);

        // The third entry is p9. Opening it makes it the project and moves it to the top of the
        // list.
        form.control<QAction>(u"RecentProject3"_s)->trigger();
        QCOMPARE(form->projectPath(), dir.filePath(u"p9.vantrelo"_s));
        QCOMPARE(recentEntries(form.get()).constFirst(), u"&1 p9.vantrelo"_s);
    }

    // The only recent entry is team.vantrelo. After New and an unsaved change, opening it asks
    // first: Cancel keeps the typed name, and Discard opens the project.
    void recentProjectAsksBeforeItOpens()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"team.vantrelo"_s);
        saveProject(path, sample(2));
        MainWindowDriver form;
        form->openProject(path);
        form.pressShortcut(Qt::Key_N, Qt::ControlModifier);
        form.type(u"NomeGM"_s, u"unsaved"_s);

        ModalAnswers answers;
        answerSaveChanges(answers, QMessageBox::Cancel);
        form.control<QAction>(u"RecentProject1"_s)->trigger();
        QCOMPARE(form.text(u"NomeGM"_s), u"unsaved"_s);

        // The same answers object takes the second question for the second trigger.
        answerSaveChanges(answers, QMessageBox::Discard);
        form.control<QAction>(u"RecentProject1"_s)->trigger();
        QCOMPARE(form.text(u"NomeGM"_s), sample(2).input.NomeGM);
    }

    void goneRecentProjectIsRemovedWithANote()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString kept = dir.filePath(u"kept.vantrelo"_s);
        const QString gone = dir.filePath(u"gone.vantrelo"_s);
        saveProject(kept, sample(0));
        saveProject(gone, sample(1));
        MainWindowDriver form;
        // Opening gone and then kept puts kept first and gone second, so RecentProject2 refers to
        // the file removed below.
        form->openProject(gone);
        form->openProject(kept);
        QVERIFY(QFile::remove(gone));
        const auto before = form.state();

        ModalAnswers answers;
        MessageBoxSeen note;
        answers.thenMessageBox(&note);
        // Choosing the missing file shows a note naming it, removes its entry, and leaves the form
        // and its path as they were.
        form.control<QAction>(u"RecentProject2"_s)->trigger();
        VERIFY_ANSWERED(answers);

        QVERIFY2(note.text.contains(QDir::toNativeSeparators(gone)), qPrintable(note.text));
        QCOMPARE(recentEntries(form.get()), QStringList{u"&1 kept.vantrelo"_s});
        QCOMPARE(form.state(), before);
        QCOMPARE(form->projectPath(), kept);
    }
};

QTEST_MAIN(TestProjectCommands)
#include "tst_ProjectCommands.moc"

// The main window's two dialogs: made when first needed and kept after that; the save
// dialog's size and columns, the name it proposes in a server's gamemodes/, and its note on
// a name that servers or file systems handle badly.

#include "MainWindowTesting.h"
#include "ServerLayout.h"
#include "TestFiles.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Opens the save dialog with the generate command, runs `look` on it, then cancels it.
void withSaveDialog(const MainWindowDriver& form, const std::function<void(QFileDialog*)>& look)
{
    ModalAnswers answers;
    answers.then<QFileDialog>(
        [&](QFileDialog* dialog) {
            look(dialog);
            dialog->reject();
        },
        u"SaveDialog"_s);
    form.click(u"Crea"_s);
    VERIFY_ANSWERED(answers);
}

QLineEdit* nameField(const QFileDialog* dialog)
{
    return control<QLineEdit>(dialog, u"fileNameEdit"_s);
}

// The note the dialog shows under the name; empty while it shows none.
QString nameNote(const QFileDialog* dialog)
{
    const auto* note = control<QLabel>(dialog, u"ScriptNameNote"_s);
    return note && note->isVisible() ? note->text() : QString();
}

} // namespace

class TestSaveDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogsAreMadeWhenFirstNeeded()
    {
        MainWindowDriver form;
        QVERIFY(!form->findChild<QFileDialog*>());
        QVERIFY(!form->findChild<QColorDialog*>());
        // Showing the chat colour panel reads the colour without making the dialog.
        form.click(u"FC_Chat_Check"_s);
        QCOMPARE(form.control<ColorPanel>(u"FC_Chat_Color"_s)->color(), QColor(Qt::black));
        QCOMPARE(form->chatColor(), 0u);
        QVERIFY(!form->findChild<QColorDialog*>());

        ModalAnswers answers;
        QColorDialog* colours = nullptr;
        for (int i = 0; i < 2; ++i) {
            answers.then<QColorDialog>(
                [&](QColorDialog* dialog) {
                    QVERIFY(!colours || dialog == colours);
                    colours = dialog;
                    answerColourDialog(dialog, QColor(Qt::green));
                },
                u"FC_Chat_Color_Dialog"_s);
            form.click(u"FC_Chat_Color"_s);
        }
        VERIFY_ANSWERED(answers);
        QCOMPARE(form->findChildren<QColorDialog*>().size(), 1);
        QCOMPARE(form->chatColor(), 0x00FF00u);

        makeReadyToGenerate(form);
        QFileDialog* saving = nullptr;
        for (int i = 0; i < 2; ++i) {
            withSaveDialog(form, [&](QFileDialog* dialog) {
                QVERIFY(!saving || dialog == saving);
                saving = dialog;
            });
        }
        QCOMPARE(form->findChildren<QFileDialog*>().size(), 1);
    }

    void columnsReadWhole()
    {
        if (isOffscreenOnWindows())
            QSKIP("Measured with the user's fonts only: on Windows the offscreen platform has "
                  "neither the system's faces nor its font substitution");
        QTemporaryDir dir;
        for (const QString& name : {u"arena.pwn"_s, u"notes.txt"_s})
            writeFile(dir.filePath(name), QByteArray(1500, 'x'));
        MainWindowDriver form;
        makeReadyToGenerate(form);
        withSaveDialog(form, [&](QFileDialog* dialog) {
            dialog->setDirectory(dir.path());
            // The width each column's contents need (public on the base class only).
            QAbstractItemView* view = dialog->findChild<QTreeView*>(u"treeView"_s);
            QVERIFY(view);
            dialog->setViewMode(QFileDialog::Detail);
            QTRY_VERIFY(view->isVisible());
            // Wait for the folder's file to be listed with its size, type and date.
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
            QTRY_VERIFY(view->sizeHintForColumn(3) > 0);
            const QHeaderView* header = static_cast<QTreeView*>(view)->header();
            int total = 0;
            for (int column = 0; column < 4; ++column) {
                QTRY_VERIFY2(header->sectionSize(column) >= view->sizeHintForColumn(column),
                             qPrintable(u"column %1: %2 < %3"_s.arg(column)
                                            .arg(header->sectionSize(column))
                                            .arg(view->sizeHintForColumn(column))));
                // A column's title reads whole too.
                QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
                total += header->sectionSize(column);
            }
            // Every column lies inside the view: nothing to scroll to.
            QVERIFY2(total <= view->viewport()->width(),
                     qPrintable(u"%1 > %2"_s.arg(total).arg(view->viewport()->width())));
        });
    }

    void proposesANameFromTheGamemodeInGamemodes_data()
    {
        QTest::addColumn<QString>("gamemode");
        QTest::addColumn<QString>("proposed");

        QTest::newRow("Russian words") << u"Арена Смерти"_s << u"arena_smerti"_s;
        QTest::newRow("Latin with signs") << u"Team DM #2"_s << u"team_dm_2"_s;
    }
    void proposesANameFromTheGamemodeInGamemodes()
    {
        QFETCH(QString, gamemode);
        QFETCH(QString, proposed);
        // Any file stands in for the compiler: the dialog is cancelled before it would run.
        ServerLayout server(ScriptTarget::Samp037, QCoreApplication::applicationFilePath(),
                            QString());
        QVERIFY(server.isValid());
        MainWindowDriver form;
        makeReadyToGenerate(form);
        form.control<QLineEdit>(u"NomeGM"_s)->clear();
        form.type(u"NomeGM"_s, gamemode);

        QString folder;
        QString name;
        QString note;
        ModalAnswers answers;
        answers.then<QFileDialog>(
            [&server](QFileDialog* dialog) {
                dialog->setDirectory(server.root());
                nameField(dialog)->setText(server.root());
                static_cast<QDialog*>(dialog)->accept();
            },
            u"ServerFolderDialog"_s);
        answers.then<QFileDialog>(
            [&](QFileDialog* dialog) {
                folder = dialog->directory().canonicalPath();
                name = nameField(dialog)->text();
                note = nameNote(dialog);
                // The proposal is only a proposal: another name replaces it.
                nameField(dialog)->clear();
                typeText(nameField(dialog), u"Моя арена"_s);
                QCOMPARE(nameField(dialog)->text(), u"Моя арена"_s);
                dialog->reject();
            },
            u"SaveDialog"_s);
        form.pressShortcut(Qt::Key_B, Qt::ControlModifier);
        VERIFY_ANSWERED(answers);

        QCOMPARE(folder, QDir(server.gamemodes()).canonicalPath());
        QCOMPARE(name, proposed);
        QCOMPARE(note, QString());
    }

    void notesANameServersHandleBadly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("noted"); // what the note names; empty: no note

        QTest::newRow("safe") << u"arena_2"_s << QString();
        QTest::newRow("safe, with the suffix") << u"arena.pwn"_s << QString();
        QTest::newRow("safe, in a typed folder") << u"my folder/arena"_s << QString();
        QTest::newRow("blank") << u"my arena"_s << u"blanks"_s;
        QTest::newRow("Cyrillic") << u"арена"_s << u"\"а\""_s;
        QTest::newRow("leading dash") << u"-arena"_s << u"\"-\" at the start"_s;
#ifndef Q_OS_WIN // Windows' file dialog reads "a:" as a drive and keeps "b.pwn" as the name
        QTest::newRow("colon") << u"a:b.pwn"_s << u"\":\""_s;
#endif
    }
    void notesANameServersHandleBadly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, noted);
        MainWindowDriver form;
        makeReadyToGenerate(form);

        QString note;
        QString afterwards;
        withSaveDialog(form, [&](QFileDialog* dialog) {
            typeText(nameField(dialog), typed);
            note = nameNote(dialog);
            nameField(dialog)->clear();
            afterwards = nameNote(dialog);
        });

        if (noted.isEmpty())
            QCOMPARE(note, QString());
        else
            QVERIFY2(note.contains(noted), qPrintable(note));
        // A note, not a refusal: it goes as the name is corrected.
        QCOMPARE(afterwards, QString());
    }

    void keepsTheSizeTheUserGivesIt()
    {
        MainWindowDriver form;
        makeReadyToGenerate(form);
        QSize first;
        withSaveDialog(form, [&](QFileDialog* dialog) {
            first = dialog->size();
            dialog->resize(first + QSize(37, 23));
        });
        QSize second;
        withSaveDialog(form, [&](QFileDialog* dialog) { second = dialog->size(); });
        QCOMPARE(second, first + QSize(37, 23));
    }
};

QTEST_MAIN(TestSaveDialog)
#include "tst_SaveDialog.moc"

// Lines from a file in the spawn memos: "Вставить из файла..." in the context menu and a
// file dropped onto the memo, with the file read as UTF-8 or windows-1251.

#include "CodePage.h"
#include "editors/DM.h"
#include "editors/SpawnMemo.h"
#include "editors/TM.h"
#include "ModalTesting.h"
#include "PastedBlanks.h"
#include "spawnline/SpawnFile.h"
#include "TestFiles.h"
#include "WidgetTesting.h"

#include <QMenu>
#include <QMimeData>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Tests how SpawnMemo inserts the lines of a file. It covers where the file chooser starts, the
// context menu action, decoding and line-end normalisation, and the refusal of binary or oversized
// files. It also covers single-step undo, plain blanks, drag and drop, and the line filtering the
// DM editor does on OK. SpawnMemo::setFileChooser replaces the file dialog with a function.
// ChooserSpy installs one that returns a fixed path and records the start folder, and clears it
// when destroyed. Test files are written into QTemporaryDir folders with fileIn, and kClass is the
// single class line most tests insert.
const QString kClass = u"AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0);"_s;

// Writes `bytes` as the file `name` in `dir` and returns its path.
QString fileIn(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    writeFile(path, bytes);
    return path;
}

// The script's encoder: windows-1251 on Linux, the system code page on Windows, which the
// Windows tests run as windows-1251 (Qt there has no encoder by name).
QByteArray windows1251(const QString& text)
{
    QStringEncoder encode = scriptEncoder();
    return encode(text);
}

// Chooses `path` whenever the memo asks, noting the folder it started in.
struct ChooserSpy
{
    explicit ChooserSpy(QString path)
    {
        // The chooser captures this, so the spy must outlive every insert that may ask.
        SpawnMemo::setFileChooser([this, path](QWidget*, const QString& start) {
            startedIn = start;
            ++asked;
            return path;
        });
    }
    // Installs an empty chooser, so no later call reaches this destroyed spy.
    ~ChooserSpy() { SpawnMemo::setFileChooser({}); }
    QString startedIn;
    int asked = 0;
};

// Found by object name; null when absent, so QVERIFY(insert) fails cleanly.
QAction* insertAction(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"InsertFromFile"_s)
            return action;
    }
    return nullptr;
}

} // namespace

class TestInsertFromFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsInTheHomeFolderWithoutTheGame();
    void startsInTheGameFolderThenInTheLastOne();
    void contextMenuOffersInsertFromFile();
    void everyMemoHasIt();
    void readsTheFile_data();
    void readsTheFile();
    void fileLinesStayLines();
    void refusesWhatIsNotText_data();
    void refusesWhatIsNotText();
    void undoneInOneStep();
    void fileBlanksArePlain_data();
    void fileBlanksArePlain();
    void droppedFileIsInserted();
    void editorFiltersTheFileLinesOnOk();
};

void TestInsertFromFile::startsInTheHomeFolderWithoutTheGame()
{
    QTemporaryDir prefix;
    // A fresh, empty prefix has no game folder, so the start folder falls back to home.
    qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
    QCOMPARE(spawnline::gameUserFilesFolder(), QString());
    QCOMPARE(SpawnMemo::startFolder(), QDir::homePath());
}

void TestInsertFromFile::startsInTheGameFolderThenInTheLastOne()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows the game's folder is in the user's own Documents, not in a Wine prefix");
#endif
    QTemporaryDir prefix;
    qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
    // USER picks the users/player folder inside the prefix.
    qputenv("USER", "player");
    const QString game =
        prefix.filePath(u"drive_c/users/player/Documents/GTA San Andreas User Files/SAMP"_s);
    QVERIFY(QDir().mkpath(game));
    QCOMPARE(spawnline::gameUserFilesFolder(), game);

    QTemporaryDir elsewhere;
    const QString path = fileIn(elsewhere, u"lines.txt"_s, kClass.toUtf8());
    ChooserSpy chooser(path);
    SpawnMemo memo;
    memo.insertFromFile();
    QCOMPARE(chooser.startedIn, game);
    QCOMPARE(memo.toPlainText(), kClass);
    // The second insert starts in the folder of the file chosen last, not in the game folder.
    memo.insertFromFile();
    QCOMPARE(chooser.startedIn, QFileInfo(path).absolutePath());
    QCOMPARE(chooser.asked, 2);
}

void TestInsertFromFile::contextMenuOffersInsertFromFile()
{
    SpawnMemo memo;
    std::unique_ptr<QMenu> menu(memo.createSpawnContextMenu());
    QAction* insert = insertAction(menu.get());
    QVERIFY(insert);
    QCOMPARE(insert->text(), u"Вставить из файла..."_s);
    QVERIFY(insert->isEnabled());
    // Right after Paste.
    const QList<QAction*> actions = menu->actions();
    // The action must come directly after Paste.
    const qsizetype at = actions.indexOf(insert);
    QVERIFY(at > 0);
    QCOMPARE(actions.at(at - 1)->objectName(), u"edit-paste"_s);

    QTemporaryDir dir;
    ChooserSpy chooser(fileIn(dir, u"savedpositions.txt"_s, (kClass + u"\r\n"_s).toUtf8()));
    insert->trigger();
    QCOMPARE(chooser.asked, 1);
    QCOMPARE(memo.toPlainText(), kClass + u"\n"_s);

    // A cancelled dialog inserts nothing.
    SpawnMemo::setFileChooser([](QWidget*, const QString&) { return QString(); });
    insert->trigger();
    QCOMPARE(memo.toPlainText(), kClass + u"\n"_s);
}

// The three line-list editors' memos and every team's memo.
void TestInsertFromFile::everyMemoHasIt()
{
    TDM_Box editor;
    auto* memo = control<SpawnMemo>(&editor, u"Spawn"_s);
    QVERIFY(memo);
    std::unique_ptr<QMenu> menu(memo->createSpawnContextMenu());
    QVERIFY(insertAction(menu.get()));
    QVERIFY(memo->acceptDrops());

    SpawnData spawn;
    spawn.Team_Count = 2;
    TTM_Box teams(spawn);
    for (const QString& name : {u"Spawn_Team_1"_s, u"Spawn_Team_2"_s}) {
        auto* teamMemo = control<SpawnMemo>(&teams, name);
        QVERIFY(teamMemo);
        std::unique_ptr<QMenu> teamMenu(teamMemo->createSpawnContextMenu());
        QVERIFY(insertAction(teamMenu.get()));
    }
}

void TestInsertFromFile::readsTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString russian = kClass + u" // Грув-стрит, «дом»"_s;
    // windows-1251 bytes are decoded, and CR LF becomes LF.
    QTest::newRow("windows-1251, CR LF") << windows1251(russian + u"\r\n"_s + kClass + u"\r\n"_s)
                                         << russian + u"\n"_s + kClass + u"\n"_s;
    QTest::newRow("UTF-8, LF") << (russian + u"\n"_s + kClass).toUtf8()
                               << russian + u"\n"_s + kClass;
    // The byte-order mark is dropped, and lone CRs become LF.
    QTest::newRow("UTF-8 with a byte-order mark, CR")
        << QByteArray("\xEF\xBB\xBF") + (russian + u"\r"_s + kClass + u"\r"_s).toUtf8()
        << russian + u"\n"_s + kClass + u"\n"_s;
    // All three kinds of line end become LF, and the last one is kept.
    QTest::newRow("ASCII, mixed line ends")
        << QByteArray("1958.33,1343.12,15.36,269.15\r\n1.0,2.0,3.0,4.0\n5,6,7,8\r")
        << u"1958.33,1343.12,15.36,269.15\n1.0,2.0,3.0,4.0\n5,6,7,8\n"_s;
    // An empty file inserts nothing, yet insertFile still reports success.
    QTest::newRow("empty file") << QByteArray() << QString();
}

void TestInsertFromFile::readsTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QTemporaryDir dir;
    SpawnMemo memo;
    QVERIFY(memo.insertFile(fileIn(dir, u"lines.txt"_s, bytes)));
    QCOMPARE(memo.toPlainText(), text);
}

// Inserted at the cursor, the file's lines never join the line the cursor stands in.
void TestInsertFromFile::fileLinesStayLines()
{
    QTemporaryDir dir;
    const QString path = fileIn(dir, u"lines.txt"_s, "B1\nB2");
    SpawnMemo memo;
    memo.setPlainText(u"A1\nA2"_s);
    QTextCursor cursor = memo.textCursor();
    // Position 1 lies between "A" and "1", so the line is split and the file's lines stand alone.
    // A line end is also added after "B2", though the file has none.
    cursor.setPosition(1); // inside "A1"
    memo.setTextCursor(cursor);
    QVERIFY(memo.insertFile(path));
    QCOMPARE(memo.toPlainText(), u"A\nB1\nB2\n1\nA2"_s);
}

void TestInsertFromFile::refusesWhatIsNotText_data()
{
    QTest::addColumn<QString>("name");
    // Otherwise the file is grown to this size after writing.
    QTest::addColumn<qint64>("size"); // -1: the bytes below
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // The explicit length of 18 keeps the trailing NUL after the 17 visible characters.
    QTest::newRow("a NUL byte") << u"skins.img"_s << qint64(-1)
                                << QByteArray("AddPlayerClass(0,\0", 18)
                                << u"is not a text file (it holds a NUL byte)"_s;
    // One byte over the largest accepted size.
    QTest::newRow("larger than 64 MiB") << u"huge.txt"_s << spawnline::kLargestSpawnFile + 1
                                        << QByteArray() << u"is larger than 64 MiB"_s;
}

void TestInsertFromFile::refusesWhatIsNotText()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);

    QTemporaryDir dir;
    const QString path = fileIn(dir, name, bytes);
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.resize(size)); // sparse: no time, no disk
    }
    SpawnMemo memo;
    memo.setPlainText(kClass);
    ModalAnswers answers;
    MessageBoxSeen seen;
    answers.thenMessageBox(&seen);
    // A refused file returns false, shows the warning and leaves the memo unchanged.
    QVERIFY(!memo.insertFile(path));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.text, u"The file \"%1\" %2. Nothing was inserted."_s.arg(
                            QDir::toNativeSeparators(path), why));
    QCOMPARE(memo.toPlainText(), kClass);
}

void TestInsertFromFile::undoneInOneStep()
{
    QTemporaryDir dir;
    const QString path =
        fileIn(dir, u"savedpositions.txt"_s, windows1251(kClass + u"\r\n"_s + kClass + u"\r\n"_s));
    SpawnMemo memo;
    memo.setPlainText(u"AddStaticVehicle(411,1.0,2.0,3.0,4.0,0,0);\n"_s);
    memo.moveCursor(QTextCursor::End);
    const QString before = memo.toPlainText();
    QVERIFY(memo.insertFile(path));
    QCOMPARE(memo.toPlainText(), before + kClass + u"\n"_s + kClass + u"\n"_s);
    // Both inserted lines go in one undo step; redo brings both back.
    QVERIFY(memo.document()->isUndoAvailable());
    memo.undo();
    QCOMPARE(memo.toPlainText(), before);
    memo.redo();
    QCOMPARE(memo.toPlainText(), before + kClass + u"\n"_s + kClass + u"\n"_s);
}

void TestInsertFromFile::fileBlanksArePlain_data()
{
    // The rows are shared with the paste tests: the pasted text and its plain form.
    addPastedBlanksRows();
}

// The lines of a file enter with plain blanks, as pasted text does, in one undo step.
void TestInsertFromFile::fileBlanksArePlain()
{
    QFETCH(QString, pasted);
    QFETCH(QString, plain);

    QTemporaryDir dir;
    const QString path = fileIn(dir, u"positions.txt"_s, (pasted + u"\r\n"_s).toUtf8());
    SpawnMemo memo;
    memo.setPlainText(kClass + u"\n"_s);
    memo.moveCursor(QTextCursor::End);
    QVERIFY(memo.insertFile(path));
    QCOMPARE(memo.toPlainText(), kClass + u"\n"_s + plain + u"\n"_s);
    memo.undo();
    QCOMPARE(memo.toPlainText(), kClass + u"\n"_s);
}

// A file dropped from a file manager: its lines at the drop place, not its name.
void TestInsertFromFile::droppedFileIsInserted()
{
    QTemporaryDir dir;
    const QString path =
        fileIn(dir, u"savedpositions.txt"_s, windows1251(kClass + u" // Дом\r\n"_s));
    SpawnMemo memo;
    // Sized and shown so the viewport has a real point at (5,5) to drop on.
    memo.resize(433, 266);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget* target = memo.viewport();
    const QPoint at(5, 5);
    // Enter, move and drop are sent in the order a real drag sends them, and each must be
    // accepted.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    // The file's text is inserted, not its URL.
    QCOMPARE(memo.toPlainText(), kClass + u" // Дом\n"_s);
    memo.undo();
    QCOMPARE(memo.toPlainText(), QString());
}

// The editor keeps only the statement's lines, as for pasted text.
void TestInsertFromFile::editorFiltersTheFileLinesOnOk()
{
    QTemporaryDir dir;
    const QString vehicle =
        u"AddStaticVehicle(411,1958.3783,1343.1572,15.3746,269.1425,0,1); // car"_s;
    const QString path = fileIn(dir, u"savedpositions.txt"_s,
                                windows1251(kClass + u" // spawn\r\n"_s + vehicle +
                                            u"\r\n1958.33,1343.12,15.36,269.15\r\n"_s));
    QStringList list;
    ModalAnswers answers;
    // Answers the dialog with object name "DM_Box": inserts the file into its memo, then presses
    // Button1.
    answers.then<QDialog>(
        [&](QDialog* window) {
            auto* memo = control<SpawnMemo>(window, u"Spawn"_s);
            QVERIFY(memo->insertFile(path));
            click(control<QPushButton>(window, u"Button1"_s));
        },
        u"DM_Box"_s);
    QCOMPARE(editSpawnLines<TDM_Box>(nullptr, list), 1);
    // Of the three file lines only the class line, with its comment, reaches the list; the vehicle
    // line and the raw position are dropped.
    QCOMPARE(list, QStringList{kClass + u" // spawn"_s});
}

QTEST_MAIN(TestInsertFromFile)
#include "tst_InsertFromFile.moc"

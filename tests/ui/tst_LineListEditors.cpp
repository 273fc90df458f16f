// The class, vehicle and pickup editors: one editing cycle each, driven through the real
// modal window.

#include "editors/Armi.h"
#include "editors/DM.h"
#include "editors/Veicoli.h"
#include "ModalTesting.h"
#include "PastedBlanks.h"
#include "spawnline/SpawnLines.h"
#include "WidgetTesting.h"

#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The three editors. Each has its own dialog class and object name.
enum class Kind
{
    Classes,
    Vehicles,
    Pickups
};
// The ways a cycle ends. editingCycle_data shows that OK and the close box both store the memo's
// kept lines.
enum class CloseBy
{
    OkButton,
    CloseBox,
    EnterKey
};

// Returns the object name that the queued answer waits for. The empty result is reached only by a
// value outside the enum.
const QString objectNameOf(Kind kind)
{
    switch (kind) {
    case Kind::Classes:
        return u"DM_Box"_s;
    case Kind::Vehicles:
        return u"Vehicles_Box"_s;
    case Kind::Pickups:
        return u"Weapons_Box"_s;
    }
    return {};
}

// Opens the editor of `kind` on `list` and lets `answer` work the open window.
qint32 runCycle(Kind kind, QStringList& list, std::function<void(QDialog*)> answer)
{
    ModalAnswers answers;
    answers.then<QDialog>(std::move(answer), objectNameOf(kind));
    switch (kind) {
    case Kind::Classes:
        return editSpawnLines<TDM_Box>(nullptr, list);
    case Kind::Vehicles:
        return editSpawnLines<TVehicles_Box>(nullptr, list);
    case Kind::Pickups:
        return editSpawnLines<TWeapons_Box>(nullptr, list);
    }
    // Reached only by a value outside the enum.
    return -1;
}

void closeWindow(QDialog* window, CloseBy how)
{
    switch (how) {
    case CloseBy::OkButton:
        click(control<QPushButton>(window, u"Button1"_s));
        break;
    case CloseBy::CloseBox:
        window->close();
        break;
    case CloseBy::EnterKey:
        // Enter goes to the focused control. That is Button1 when nothing has moved the focus, as
        // window() shows, so Enter presses OK.
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(CloseBy)

class TestLineListEditors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void window_data();
    void window();
    void editingCycle_data();
    void editingCycle();
    void reopeningShowsOnlyKeptLines();
    void escapeDoesNotClose();
    void manyPastedLines();
    void pasteAtCursor_data();
    void pasteAtCursor();
    void pasteUndoneInOneStep();
    void pastedBlanksArePlain_data();
    void pastedBlanksArePlain();
};

// The expected window geometry differs slightly between editors: the classes button sits at x 175
// and the pickups memo is 265 pixels high.
void TestLineListEditors::window_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("buttonPos");
    QTest::addColumn<QSize>("memoSize");

    QTest::newRow("classes") << Kind::Classes << u"Change DeathMatch Spawnpoint"_s
                             << QPoint(175, 272) << QSize(433, 266);
    QTest::newRow("vehicles") << Kind::Vehicles << u"Change Vehicles Spawnpoint"_s
                              << QPoint(177, 272) << QSize(433, 266);
    QTest::newRow("pickups") << Kind::Pickups << u"Change Weapons Spawnpoint"_s << QPoint(177, 272)
                             << QSize(433, 265);
}

// Every value is gathered inside the callback, because the window is destroyed when the cycle
// ends. The defaults chosen (wraps true, scroll bars hidden) make the checks below fail if Button1
// or Spawn is missing.
void TestLineListEditors::window()
{
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QPoint, buttonPos);
    QFETCH(QSize, memoSize);

    WindowSeen shown;
    QString buttonText, memoText;
    QStringList tabbed;
    bool wraps = true, vertical = false, horizontal = false;
    QPointer<QDialog> seen;
    QStringList list;
    runCycle(kind, list, [&](QDialog* window) {
        seen = window;
        shown = windowSeen(window);
        auto* button = control<QPushButton>(window, u"Button1"_s);
        auto* memo = control<QPlainTextEdit>(window, u"Spawn"_s);
        if (button && memo) {
            buttonText = button->text();
            wraps = memo->lineWrapMode() != QPlainTextEdit::NoWrap;
            vertical = memo->verticalScrollBar()->isVisible();
            horizontal = memo->horizontalScrollBar()->isVisible();
        }
        // Tab walks between the two controls; it never types into the memo.
        tabbed = tabWalk(window, 2);
        if (memo)
            memoText = memo->toPlainText();
        window->close();
    });

    QCOMPARE(shown.title, caption);
    // The frame's top-left is at (0, 0) and the size is fixed at 430 by 300, with minimum and
    // maximum both set to that size.
    QCOMPARE(shown.frame.topLeft(), QPoint(0, 0)); // the screen's corner, not centred
    QCOMPARE(shown.size, QSize(430, 300));
    QCOMPARE(shown.minimum, QSize(430, 300));
    QCOMPARE(shown.maximum, QSize(430, 300));
    QVERIFY(shown.flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(shown.flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!shown.flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!shown.flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(shown.font.family(), u"Tahoma"_s);
    QCOMPARE(shown.font.pixelSize(), 11);
    QVERIFY(shown.modal);
    QCOMPARE(buttonText, u"OK"_s);
    QCOMPARE(shown.geometry.value(u"Button1"_s), QRect(buttonPos, QSize(75, 25)));
    QCOMPARE(shown.geometry.value(u"Spawn"_s), QRect(QPoint(0, 0), memoSize));
    QVERIFY(!wraps);
    QVERIFY(vertical);
    QVERIFY(horizontal);
    QCOMPARE(shown.focused, u"Button1"_s);
    QCOMPARE(tabbed, (QStringList{u"Spawn"_s, u"Button1"_s}));
    QCOMPARE(memoText, QString());
    QVERIFY(seen.isNull()); // destroyed when the cycle ends
}

// A null input leaves the memo as prefilled. The empty but non-null input in "emptied memo" still
// goes through pasteInto and leaves nothing to keep.
void TestLineListEditors::editingCycle_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("input"); // null: leave the prefilled memo alone
    QTest::addColumn<CloseBy>("closeBy");
    QTest::addColumn<QStringList>("expected");

    // The rows show the keeping rule. A line is kept only if it starts, at its first character,
    // with one of the editor's own statement names. Indented, tab-led, lowercase, commented-out
    // and blank lines are dropped, as are other editors' statements. Trailing comments and spaces
    // stay, duplicates stay, and a bare "AddStaticPickup" or "AddStaticPickupEx(3)" counts. A lone
    // CR ends a line, so "xAddStaticPickup(4)" stands alone and is dropped.
    const QString mixedClasses = u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, 0, 0, 0, 0, 0, 0);\r\n"
                                 "  AddPlayerClass(1, 1.0, 2.0, 3.0, 0.0, 0, 0, 0, 0, 0, 0);\r\n"_s;
    const QStringList keptClass = {u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, 0, 0, 0, 0, 0, 0);"_s};
    for (CloseBy how : {CloseBy::OkButton, CloseBy::CloseBox}) {
        const char* suffix = how == CloseBy::OkButton ? "OK" : "close box";
        QTest::addRow("indented line dropped, %s", suffix)
            << Kind::Classes << QStringList() << mixedClasses << how << keptClass;
        QTest::addRow("only rubbish empties the list, %s", suffix)
            << Kind::Vehicles << QStringList{u"AddStaticVehicle(411, 1, 2, 3, 0, 1, 1);"_s}
            << u"// AddStaticVehicle(411, 1, 2, 3, 0, 1, 1);\n\naddstaticvehicle(1);\n"
               "\tAddStaticVehicle(2);\n"_s
            << how << QStringList();
    }
    QTest::newRow("Enter at once keeps the prefilled lines")
        << Kind::Vehicles
        << QStringList{u"AddStaticVehicle(1);"_s, u"AddStaticVehicle(2); // two"_s,
                       u"AddStaticVehicle(3);  "_s}
        << QString() << CloseBy::EnterKey
        << QStringList{u"AddStaticVehicle(1);"_s, u"AddStaticVehicle(2); // two"_s,
                       u"AddStaticVehicle(3);  "_s};
    QTest::newRow("duplicates both stored")
        << Kind::Pickups << QStringList() << u"AddStaticPickup(1);\nAddStaticPickup(1);"_s
        << CloseBy::OkButton << QStringList{u"AddStaticPickup(1);"_s, u"AddStaticPickup(1);"_s};
    QTest::newRow("only the beginning is tested")
        << Kind::Pickups << QStringList()
        << u"AddStaticPickup\r\nAddStaticPickupEx(3)\rxAddStaticPickup(4)\n"_s << CloseBy::OkButton
        << QStringList{u"AddStaticPickup"_s, u"AddStaticPickupEx(3)"_s};
    QTest::newRow("another editor's statement dropped")
        << Kind::Classes << QStringList{u"AddPlayerClass(9);"_s}
        << u"AddStaticVehicle(1);\nAddStaticPickup(2);\nAddPlayerClassEx(3); // team\n"_s
        << CloseBy::CloseBox << QStringList{u"AddPlayerClassEx(3); // team"_s};
    QTest::newRow("emptied memo") << Kind::Classes << QStringList{u"AddPlayerClass(9);"_s}
                                  << QString(u""_s) << CloseBy::OkButton << QStringList();
}

void TestLineListEditors::editingCycle()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, stored);
    QFETCH(QString, input);
    QFETCH(CloseBy, closeBy);
    QFETCH(QStringList, expected);

    // `list` is a copy because the editor rewrites it in place, and `stored` is still needed to
    // check what was prefilled.
    QStringList list = stored;
    QString prefilled;
    const qint32 count = runCycle(kind, list, [&](QDialog* window) {
        auto* memo = control<QPlainTextEdit>(window, u"Spawn"_s);
        if (memo) {
            prefilled = memo->toPlainText();
            if (!input.isNull())
                pasteInto(memo, input);
        }
        closeWindow(window, closeBy);
    });

    // The memo opened on the stored lines, one per line.
    QCOMPARE(prefilled, stored.isEmpty() ? QString() : stored.join(u'\n') + u'\n');
    // The count must equal the number of lines kept.
    QCOMPARE(list, expected);
    QCOMPARE(count, qint32(expected.size()));
}

void TestLineListEditors::reopeningShowsOnlyKeptLines()
{
    QStringList list;
    runCycle(Kind::Vehicles, list, [](QDialog* window) {
        pasteInto(control<QPlainTextEdit>(window, u"Spawn"_s),
                  u"// parking\nAddStaticVehicle(1);\n\n AddStaticVehicle(2);\n"
                  "AddStaticVehicle(3); // van\n"_s);
        window->close();
    });

    QString reopened;
    runCycle(Kind::Vehicles, list, [&](QDialog* window) {
        reopened = control<QPlainTextEdit>(window, u"Spawn"_s)->toPlainText();
        window->close();
    });
    QCOMPARE(reopened, u"AddStaticVehicle(1);\nAddStaticVehicle(3); // van\n"_s);
    QCOMPARE(list, (QStringList{u"AddStaticVehicle(1);"_s, u"AddStaticVehicle(3); // van"_s}));
}

void TestLineListEditors::escapeDoesNotClose()
{
    QStringList list;
    bool openAfterEscape = false;
    runCycle(Kind::Pickups, list, [&](QDialog* window) {
        // Escape sent to the window must leave it visible. The close box then ends the cycle.
        QTest::keyClick(window, Qt::Key_Escape);
        openAfterEscape = window->isVisible();
        window->close();
    });
    QVERIFY(openAfterEscape);
}

void TestLineListEditors::manyPastedLines()
{
    QString text;
    for (int i = 0; i < 30000; ++i)
        text += (i % 3 == 0 ? u" AddPlayerClass(%1);\n"_s : u"AddPlayerClass(%1);\n"_s).arg(i);
    QStringList list;
    const qint32 count = runCycle(Kind::Classes, list, [&](QDialog* window) {
        pasteInto(control<QPlainTextEdit>(window, u"Spawn"_s), text);
        window->close();
    });
    QCOMPARE(count, 20000);
    QCOMPARE(list.first(), u"AddPlayerClass(1);"_s);
    QCOMPARE(list.last(), u"AddPlayerClass(29999);"_s);
}

// The rows use every kind of line break and include blank lines. Each must store the same three
// lines.
void TestLineListEditors::pasteAtCursor_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("expected"); // after the stored line

    const QStringList three = {u"AddPlayerClass(1);"_s, u"AddPlayerClass(2);"_s,
                               u"AddPlayerClass(3); // three"_s};
    QTest::newRow("CR LF") << u"AddPlayerClass(1);\r\nAddPlayerClass(2);\r\n"
                              "AddPlayerClass(3); // three\r\n"_s
                           << three;
    QTest::newRow("LF")
        << u"AddPlayerClass(1);\nAddPlayerClass(2);\nAddPlayerClass(3); // three\n"_s << three;
    QTest::newRow("CR")
        << u"AddPlayerClass(1);\rAddPlayerClass(2);\rAddPlayerClass(3); // three\r"_s << three;
    QTest::newRow("mixed, blank lines, no final break")
        << u"AddPlayerClass(1);\r\n\r\nAddPlayerClass(2);\n\r\rAddPlayerClass(3); // three"_s
        << three;
    QTest::newRow("CR LF split across a blank line")
        << u"AddPlayerClass(1);\r\r\n\nAddPlayerClass(2);\n\rAddPlayerClass(3); // three"_s
        << three;
}

// Ctrl+V at the end of the prefilled memo, through the clipboard, as a user pastes: the
// pasted lines follow the stored one and OK keeps each of them whole.
void TestLineListEditors::pasteAtCursor()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, expected);

    const QString stored = u"AddPlayerClass(9);"_s;
    QStringList list = {stored};
    int blocks = 0;
    runCycle(Kind::Classes, list, [&](QDialog* window) {
        auto* memo = control<QPlainTextEdit>(window, u"Spawn"_s);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        blocks = memo->blockCount();
        click(control<QPushButton>(window, u"Button1"_s));
    });

    // One memo line per break in the pasted text, whatever its kind: CR LF is one break.
    const qsizetype breaks = pasted.count(u'\n') + pasted.count(u'\r') - pasted.count(u"\r\n"_s);
    QCOMPARE(blocks, 2 + breaks);
    // Blank lines from the paste are dropped on OK. Only the stored line and the three statements
    // remain.
    QCOMPARE(list, QStringList{stored} + expected);
}

// A paste over the whole memo is one edit: Ctrl+Z brings back what it replaced, redo brings
// the paste back, and OK stores what the memo shows then.
void TestLineListEditors::pasteUndoneInOneStep()
{
    const QStringList stored = {u"AddStaticVehicle(1);"_s, u"AddStaticVehicle(2);"_s};
    const QString pasted =
        u"AddStaticVehicle(3);\r\nAddStaticVehicle(4);\rAddStaticVehicle(5);\n"_s;
    QString undone, redone;
    QStringList list = stored;
    runCycle(Kind::Vehicles, list, [&](QDialog* window) {
        auto* memo = control<QPlainTextEdit>(window, u"Spawn"_s);
        // The paste replaces the whole prefilled memo, as `redone` shows: it holds only the pasted
        // lines, with every break turned into "\n".
        pasteInto(memo, pasted);
        QTest::keySequence(memo, QKeySequence::Undo);
        undone = memo->toPlainText();
        QTest::keySequence(memo, QKeySequence::Redo);
        redone = memo->toPlainText();
        // The final undo brings the stored lines back, so OK must store `stored` unchanged.
        QTest::keySequence(memo, QKeySequence::Undo);
        click(control<QPushButton>(window, u"Button1"_s));
    });
    QCOMPARE(undone, u"AddStaticVehicle(1);\nAddStaticVehicle(2);\n"_s);
    QCOMPARE(redone, u"AddStaticVehicle(3);\nAddStaticVehicle(4);\nAddStaticVehicle(5);\n"_s);
    QCOMPARE(list, stored);
}

void TestLineListEditors::pastedBlanksArePlain_data()
{
    // The rows come from addPastedBlanksRows and supply the `pasted` and `plain` columns read
    // below.
    addPastedBlanksRows();
}

// Pasted with Ctrl+V and dropped, the text's blanks enter plain; one Ctrl+Z takes the
// paste back whole.
void TestLineListEditors::pastedBlanksArePlain()
{
    QFETCH(QString, pasted);
    QFETCH(QString, plain);

    const QString stored = u"AddPlayerClass(9);"_s;
    QStringList list = {stored};
    QString before, afterPaste, undone, afterDrop;
    runCycle(Kind::Classes, list, [&](QDialog* window) {
        auto* memo = control<QPlainTextEdit>(window, u"Spawn"_s);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        before = memo->toPlainText();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        afterPaste = memo->toPlainText();
        // Ctrl+Z after one paste must bring back exactly `before`, so the paste counts as a single
        // edit.
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        undone = memo->toPlainText();

        // The drag sequence of enter, move and drop is sent at the caret. The undo left the caret
        // at the memo's end, so the drop inserts where the paste did, and both results must equal
        // `before` plus `plain`.
        QMimeData data;
        data.setText(pasted);
        const QPoint at = memo->cursorRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &drop);
        afterDrop = memo->toPlainText();
        click(control<QPushButton>(window, u"Button1"_s));
    });
    QCOMPARE(afterPaste, before + plain);
    QCOMPARE(undone, before);
    QCOMPARE(afterDrop, before + plain);
}

QTEST_MAIN(TestLineListEditors)
#include "tst_LineListEditors.moc"

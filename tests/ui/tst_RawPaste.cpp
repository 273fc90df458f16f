// A raw position from the game (/rs, rawpositions.txt) pasted whole into a coordinate field
// fills the row of fields from there.

#include "mainwindow/RawPositionPaste.h"
#include "MainWindowTesting.h"
#include "PastedBlanks.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The first three names are the camera's row and the last four are the player's. The expected
// lists in pastes_data show that a paste stays inside the row of the field it lands in. For
// example, /rs pasted into Camera_X fills indexes 0 to 2, and Player_X keeps 21.
const QStringList kFields = {u"Camera_X"_s, u"Camera_Y"_s, u"Camera_Z"_s, u"Player_X"_s,
                             u"Player_Y"_s, u"Player_Z"_s, u"Player_R"_s};
// What the fields hold before the paste.
const QStringList kBefore = {u"11"_s, u"12"_s, u"13"_s, u"21"_s, u"22"_s, u"23"_s, u"24"_s};

// These are the three ways a user pastes into a field. pastes_data runs the same /rs paste through
// each of them, and all three must give the same spread over the fields.
enum class PasteBy
{
    CtrlV,
    ShiftInsert,
    ContextMenu
};

// Puts a distinct value in each field, 11 to 24, so the expected lists show exactly which fields a
// paste changed and which it left alone. It relies on kFields and kBefore having the same size,
// seven.
void fill(QWidget* form)
{
    for (qsizetype i = 0; i < kFields.size(); ++i)
        control<QLineEdit>(form, kFields.at(i))->setText(kBefore.at(i));
}

// Reads the fields in kFields order, so the result can be compared directly with the seven-entry
// "after" lists.
QStringList values(QWidget* form)
{
    QStringList all;
    for (const QString& name : kFields)
        all << control<QLineEdit>(form, name)->text();
    return all;
}

// Pastes the clipboard into `field` with its whole text selected, as the user does.
void paste(QLineEdit* field, PasteBy how)
{
    // The whole text is selected first, so a paste that is not spread replaces the field's text.
    // For example, "1958.33" into Player_Y gives 1958.33, not 221958.33.
    field->setFocus();
    field->selectAll();
    switch (how) {
    case PasteBy::CtrlV:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteBy::ShiftInsert:
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteBy::ContextMenu: {
        // The event is aimed at a point inside the field, and the field answers it by showing its
        // standard context menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                field->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(field, &event);
        QMenu* menu = nullptr;
        // QTRY_VERIFY polls until the popup appears or it times out. The assignment inside the
        // condition keeps the menu it found.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* pasteAction = nullptr;
        // Each action goes through isLineEditPasteAction, and the last match is kept. The QVERIFY
        // below fails the row when the menu has no paste action.
        for (QAction* action : menu->actions()) {
            if (isLineEditPasteAction(action))
                pasteAction = action;
        }
        QVERIFY(pasteAction);
        // The popup is closed before the paste action runs, as a click on the item would close it.
        menu->close();
        pasteAction->trigger();
        break;
    }
    }
}

} // namespace

// The metatype is needed so that QTest::addColumn<PasteBy> and QFETCH can carry the enum in data
// rows.
Q_DECLARE_METATYPE(PasteBy)

class TestRawPaste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers_data();
    void numbers();
    void pastes_data();
    void pastes();
    void eachFieldUndoesItsStep();
    void pastedBlanksArePlain_data();
    void pastedBlanksArePlain();
    void typedKeysStillFiltered();
};

// The rows define what rawPositionNumbers accepts. It takes two to four numbers, separated by
// commas, blanks or both. Leading and trailing blanks and a line end are dropped, a no-break space
// counts as a blank, and a zero-width space inside a number is removed. An empty list means the
// text is not a raw position.
void TestRawPaste::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("/rs") << u"1958.3783,1343.1572,15.3746,269.1425"_s
                         << QStringList{u"1958.3783"_s, u"1343.1572"_s, u"15.3746"_s,
                                        u"269.1425"_s};
    QTest::newRow("blanks and a line end")
        << u" -1.5  2\t3 \r\n"_s << QStringList{u"-1.5"_s, u"2"_s, u"3"_s};
    QTest::newRow("comma and blank") << u"1.0, 2.0"_s << QStringList{u"1.0"_s, u"2.0"_s};
    // A single number gives an empty list, so it goes through as ordinary pasted text. The pastes
    // row "one number pastes as today" checks this.
    QTest::newRow("one number") << u"1958.33"_s << QStringList();
    QTest::newRow("five numbers") << u"1,2,3,4,5"_s << QStringList();
    QTest::newRow("two commas") << u"1,,2"_s << QStringList();
    QTest::newRow("a trailing comma") << u"1,2,"_s << QStringList();
    QTest::newRow("a word") << u"x 1 2"_s << QStringList();
    QTest::newRow("two lines") << u"1,2\n3,4"_s << QStringList();
    // A whole /save line holds more than four numbers plus words and brackets, so it is not taken
    // as a raw position.
    QTest::newRow("a /save line")
        << u"AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0);"_s
        << QStringList();
    QTest::newRow("no-break space")
        << u"2495.35,\u00a0-1688.23"_s << QStringList{u"2495.35"_s, u"-1688.23"_s};
    QTest::newRow("zero-width space inside a number")
        << u"24\u200b95.35 1"_s << QStringList{u"2495.35"_s, u"1"_s};
}

void TestRawPaste::numbers()
{
    QFETCH(QString, text);
    QFETCH(QStringList, numbers);
    QCOMPARE(rawPositionNumbers(text), numbers);
}

// Each row gives the clipboard text, the field it is pasted into, the way it is pasted, and all
// seven field values afterwards in kFields order.
void TestRawPaste::pastes_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("field");
    QTest::addColumn<PasteBy>("how");
    QTest::addColumn<QStringList>("after"); // Camera X, Y, Z, Player X, Y, Z, R

    const QString rs = u"1958.3783,1343.1572,15.3746,269.1425"_s;
    QTest::newRow("/rs into Player X, Ctrl+V")
        << rs << u"Player_X"_s << PasteBy::CtrlV
        << QStringList{u"11"_s,        u"12"_s,      u"13"_s,      u"1958.3783"_s,
                       u"1343.1572"_s, u"15.3746"_s, u"269.1425"_s};
    QTest::newRow("/rs into Player X, Shift+Insert")
        << rs << u"Player_X"_s << PasteBy::ShiftInsert
        << QStringList{u"11"_s,        u"12"_s,      u"13"_s,      u"1958.3783"_s,
                       u"1343.1572"_s, u"15.3746"_s, u"269.1425"_s};
    QTest::newRow("/rs into Player X, context menu")
        << rs << u"Player_X"_s << PasteBy::ContextMenu
        << QStringList{u"11"_s,        u"12"_s,      u"13"_s,      u"1958.3783"_s,
                       u"1343.1572"_s, u"15.3746"_s, u"269.1425"_s};
    // Player_Y is index 4, so four numbers would need indexes 4 to 7. Only 4 to 6 exist, so the
    // fourth number, 269.1425, is dropped and Player_X keeps 21.
    QTest::newRow("/rs into Player Y: the fourth number has no field")
        << rs << u"Player_Y"_s << PasteBy::CtrlV
        << QStringList{u"11"_s,        u"12"_s,        u"13"_s,     u"21"_s,
                       u"1958.3783"_s, u"1343.1572"_s, u"15.3746"_s};
    QTest::newRow("two numbers into Player Z, blanks")
        << u"-10.5 20"_s << u"Player_Z"_s << PasteBy::CtrlV
        << QStringList{u"11"_s, u"12"_s, u"13"_s, u"21"_s, u"22"_s, u"-10.5"_s, u"20"_s};
    // Three numbers fill X, Y and Z, and Player_R keeps 24. The trailing "\r\n" does not stop the
    // text from being read as numbers.
    QTest::newRow("three numbers into Player X leave R")
        << u"1.0, 2.0, 3.0\r\n"_s << u"Player_X"_s << PasteBy::CtrlV
        << QStringList{u"11"_s, u"12"_s, u"13"_s, u"1.0"_s, u"2.0"_s, u"3.0"_s, u"24"_s};
    QTest::newRow("/rs into Camera X: the angle is ignored")
        << rs << u"Camera_X"_s << PasteBy::CtrlV
        << QStringList{u"1958.3783"_s, u"1343.1572"_s, u"15.3746"_s, u"21"_s,
                       u"22"_s,        u"23"_s,        u"24"_s};
    QTest::newRow("two numbers into Camera Y, context menu")
        << u"5,6"_s << u"Camera_Y"_s << PasteBy::ContextMenu
        << QStringList{u"11"_s, u"5"_s, u"6"_s, u"21"_s, u"22"_s, u"23"_s, u"24"_s};
    QTest::newRow("one number pastes as today")
        << u"1958.33"_s << u"Player_Y"_s << PasteBy::CtrlV
        << QStringList{u"11"_s, u"12"_s, u"13"_s, u"21"_s, u"1958.33"_s, u"23"_s, u"24"_s};
    // Five numbers are not a raw position, so the text replaces Player_X's selection as it is,
    // commas included. Typing the same characters would be filtered, as typedKeysStillFiltered
    // shows.
    QTest::newRow("five numbers paste as today")
        << u"1,2,3,4,5"_s << u"Player_X"_s << PasteBy::CtrlV
        << QStringList{u"11"_s, u"12"_s, u"13"_s, u"1,2,3,4,5"_s, u"22"_s, u"23"_s, u"24"_s};
    QTest::newRow("a caption pastes as today")
        << u"X: 1958.33"_s << u"Camera_Z"_s << PasteBy::ShiftInsert
        << QStringList{u"11"_s, u"12"_s, u"X: 1958.33"_s, u"21"_s, u"22"_s, u"23"_s, u"24"_s};
}

// Every row also expects no beep. A paste, whether spread or plain, must never count as rejected
// input.
void TestRawPaste::pastes()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    QFETCH(PasteBy, how);
    QFETCH(QStringList, after);

    MainWindowDriver form;
    fill(form.get());
    QGuiApplication::clipboard()->setText(clipboard);
    BeepCounter beeps;
    paste(form.control<QLineEdit>(field), how);
    QCOMPARE(values(form.get()), after);
    QCOMPARE(beeps.count(), 0);
}

// Each field the paste changed takes back its own step.
void TestRawPaste::eachFieldUndoesItsStep()
{
    MainWindowDriver form;
    fill(form.get());
    QGuiApplication::clipboard()->setText(u"1,2,3,4"_s);
    paste(form.control<QLineEdit>(u"Player_X"_s), PasteBy::CtrlV);
    // Indexes 3 to 6 are the player row, where the four numbers went.
    QCOMPARE(values(form.get()).mid(3), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    for (qsizetype i = 3; i < kFields.size(); ++i) {
        auto* edit = form.control<QLineEdit>(kFields.at(i));
        edit->undo();
        QCOMPARE(edit->text(), kBefore.at(i));
        QVERIFY(!edit->isUndoAvailable());
    }
}

void TestRawPaste::pastedBlanksArePlain_data()
{
    // The rows supply the pasted, plain and numbers columns fetched below.
    addPastedBlanksRows();
}

// Pasted after a typed digit, without a selection; the field's undo takes back the paste
// alone. A whole-number field takes the text made plain too.
void TestRawPaste::pastedBlanksArePlain()
{
    QFETCH(QString, pasted);
    QFETCH(QString, plain);
    QFETCH(QStringList, numbers);

    MainWindowDriver form;
    fill(form.get());
    QGuiApplication::clipboard()->setText(pasted);
    auto* player = form.control<QLineEdit>(u"Player_X"_s);
    player->setFocus();
    // The cursor goes to the end without selecting. The paste is then inserted after the existing
    // text instead of replacing it.
    player->end(false);
    // Typing 5 first makes "215". The undo below must take back only the paste and return to
    // "215", not to "21".
    QTest::keyClick(player, Qt::Key_5);
    QTest::keyClick(player, Qt::Key_V, Qt::ControlModifier);

    QStringList after = kBefore;
    // When the text is not a raw position, Player_X gets "215" followed by the plain form of the
    // text. When it is, the numbers overwrite from index 3 on, replacing "215" as well.
    if (numbers.isEmpty())
        after[3] = u"215"_s + plain;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        after[3 + i] = numbers.at(i);
    QCOMPARE(values(form.get()), after);
    player->undo();
    QCOMPARE(player->text(), u"215"_s);

    // The money field is used with its check box checked.
    form.check(u"FC_Money_Check"_s);
    auto* money = form.control<QLineEdit>(u"FC_Money"_s);
    money->setFocus();
    QTest::keyClick(money, Qt::Key_1);
    // With no selection, Shift+Insert inserts after the typed "1". The expectation is "1" plus the
    // plain text even for rows with numbers, so this field never spreads a paste.
    QTest::keyClick(money, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(money->text(), u"1"_s + plain);
    money->undo();
    QCOMPARE(money->text(), u"1"_s);
}

// Typing goes through the field's key filter. In "1,2 3" the comma and the blank are refused,
// which leaves "123" with one beep each, two in all.
void TestRawPaste::typedKeysStillFiltered()
{
    MainWindowDriver form;
    auto* edit = form.control<QLineEdit>(u"Player_X"_s);
    edit->setFocus();
    BeepCounter beeps;
    typeText(edit, u"1,2 3"_s);
    QCOMPARE(edit->text(), u"123"_s);
    QCOMPARE(beeps.count(), 2);
}

QTEST_MAIN(TestRawPaste)
#include "tst_RawPaste.moc"

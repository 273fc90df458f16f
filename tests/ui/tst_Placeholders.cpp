// Empty fields that say what goes in them, and number fields too narrow for their text that
// show its beginning once the focus has left them.

#include "editors/Armi.h"
#include "editors/DM.h"
#include "editors/TM.h"
#include "editors/Veicoli.h"
#include "Inputs.h"
#include "MainWindowTesting.h"

#include <functional>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using EditorRun = std::function<qint32(QStringList&)>;

// Wraps editSpawnLines for one editor type in a callable of a single signature, so each data row
// can name the editor it opens as a value of one column type.
template <typename Editor> EditorRun runs()
{
    return [](QStringList& list) {
        return editSpawnLines<Editor>(nullptr, list);
    };
}

// Where a field shows its cursor, in the field's coordinates.
QRect cursorRect(const QLineEdit* field)
{
    // The rectangle is in the field's own coordinates, so comparing its centre's x with the
    // field's width tells whether the view is scrolled towards the start or the end of the text.
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

} // namespace

// Registering EditorRun as a metatype lets QTest::addColumn and QFETCH store and return the
// std::function in the test data.
Q_DECLARE_METATYPE(EditorRun)

class TestPlaceholders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per spawn-line editor: the callable that opens it, the object name its dialog is
    // matched by, the hint its empty memo must show, and one line of the kind it takes.
    void lineListMemos_data()
    {
        QTest::addColumn<EditorRun>("run");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("line");
        QTest::newRow("classes") << runs<TDM_Box>() << u"DM_Box"_s
                                 << u"Вставьте строки AddPlayerClass"_s << kClassLine;
        QTest::newRow("vehicles") << runs<TVehicles_Box>() << u"Vehicles_Box"_s
                                  << u"Вставьте строки AddStaticVehicle"_s
                                  << u"AddStaticVehicle(411,1,2,3,4,1,1);"_s;
        QTest::newRow("pickups") << runs<TWeapons_Box>() << u"Weapons_Box"_s
                                 << u"Вставьте строки AddStaticPickup"_s
                                 << u"AddStaticPickup(1242,2,1,2,3);"_s;
    }
    // The same list goes through the editor twice. The first answer sees the memo while the list
    // is still empty and pastes the line; the second sees the memo filled from the line the first
    // run stored.
    void lineListMemos()
    {
        QFETCH(EditorRun, run);
        QFETCH(QString, window);
        QFETCH(QString, placeholder);
        QFETCH(QString, line);

        QString shownWhileEmpty;
        QString textWhileEmpty;
        QString shownWhenPrefilled;
        QString textWhenPrefilled;
        ModalAnswers answers;
        answers.then<QDialog>(
            [&](QDialog* editor) {
                auto* memo = control<QPlainTextEdit>(editor, u"Spawn"_s);
                shownWhileEmpty = memo->placeholderText();
                textWhileEmpty = memo->toPlainText();
                pasteInto(memo, line);
                editor->accept();
            },
            window);
        answers.then<QDialog>(
            [&](QDialog* editor) {
                auto* memo = control<QPlainTextEdit>(editor, u"Spawn"_s);
                shownWhenPrefilled = memo->placeholderText();
                textWhenPrefilled = memo->toPlainText();
                editor->accept();
            },
            window);

        QStringList list;
        // Both runs must return 1, whether the list was empty or already held the pasted line.
        QCOMPARE(run(list), 1);
        QCOMPARE(run(list), 1);
        VERIFY_ANSWERED(answers);
        QCOMPARE(shownWhileEmpty, placeholder);
        QCOMPARE(textWhileEmpty, QString());
        // The hint is never part of the value: the stored line and the prefilled text are
        // exactly what was pasted.
        QCOMPARE(list, QStringList{line});
        // The memo shows each stored line followed by a line break, so the one stored line comes
        // back with "\n" appended.
        QCOMPARE(textWhenPrefilled, line + u"\n"_s);
        QVERIFY(!textWhenPrefilled.contains(placeholder));
    }

    // Opens the team editor for three teams and reads each row's hints and starting text before
    // typing into it. Each row gets a name T1, T2 or T3 and one class line, then Button1 is
    // clicked and the rows must land in the matching positions of Team_Names and Team_Spawns.
    void teamRows()
    {
        SpawnData spawn;
        QStringList names;
        QStringList memos;
        QStringList nameTexts;
        ModalAnswers answers;
        answers.then<QDialog>(
            [&](QDialog* editor) {
                for (int n = 1; n <= 3; ++n) {
                    auto* name = control<QLineEdit>(editor, u"Team_%1"_s.arg(n));
                    auto* memo = control<QPlainTextEdit>(editor, u"Spawn_Team_%1"_s.arg(n));
                    names << name->placeholderText();
                    memos << memo->placeholderText();
                    // Name text and memo text are joined, so one empty string per row shows that
                    // both started empty.
                    nameTexts << name->text() + memo->toPlainText();
                    QTest::keyClicks(name, u"T%1"_s.arg(n));
                    pasteInto(memo, kClassLine);
                }
                click(control(editor, u"Button1"_s));
            },
            u"TM_Box"_s);
        openTeamEditor(nullptr, u"3"_s, spawn);
        VERIFY_ANSWERED(answers);

        QCOMPARE(names, (QStringList{u"Название команды 1"_s, u"Название команды 2"_s,
                                     u"Название команды 3"_s}));
        QCOMPARE(memos, (QStringList{u"Строки AddPlayerClass команды 1"_s,
                                     u"Строки AddPlayerClass команды 2"_s,
                                     u"Строки AddPlayerClass команды 3"_s}));
        QCOMPARE(nameTexts, QStringList(3, QString()));
        QCOMPARE(spawn.Team_Names, (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));
        QCOMPARE(spawn.Team_Spawns, QList<QStringList>(3, QStringList{kClassLine}));
    }

    // One row per coordinate field and one for the screen time, each named after the field it
    // types into.
    void narrowNumberFieldShowsItsStart_data()
    {
        QTest::addColumn<QString>("field");
        for (const QString& name : kCoordinateFields)
            QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("FC_Screen_Time") << u"FC_Screen_Time"_s;
    }
    void narrowNumberFieldShowsItsStart()
    {
        QFETCH(QString, field);
        MainWindowDriver form;
        // The time field's check box is clicked first so the time field takes the typed digits.
        if (field == u"FC_Screen_Time"_s)
            form.click(u"FC_Screen_Check"_s);
        auto* edit = form.control<QLineEdit>(field);
        edit->setFocus();
        // Focus arrives through events, so the check waits for it instead of reading it at once.
        QTRY_VERIFY(edit->hasFocus());
        // The screen time takes whole numbers only.
        const QString text = field == u"FC_Screen_Time"_s ? u"123456"_s : u"1958.3783"_s;
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
        // While typing, the field scrolls with the cursor and the first digit is out of sight.
        QVERIFY(cursorRect(edit).center().x() >= edit->width() / 2);

        // Tab moves the focus away. After that the cursor must sit at position 0 and be drawn in
        // the left quarter, so the first digits show while the text stays the same.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->cursorPosition(), 0);
        QVERIFY(cursorRect(edit).center().x() < edit->width() / 4);
        QCOMPARE(edit->text(), text);
    }
};

QTEST_MAIN(TestPlaceholders)
#include "tst_Placeholders.moc"

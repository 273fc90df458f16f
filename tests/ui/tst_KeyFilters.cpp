// The key filters of the number fields: which typed characters pass, which are cancelled
// with one beep, and that keys typing no character and pasted text are left alone.

#include "MainWindowTesting.h"

#include <QClipboard>
#include <QSpinBox>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The three filtered fields the tests run through: Coordinate keeps to the SoloFloat set, while
// WholeNumber and TeamCount both keep to SoloInteriPositivi. Because of that, typedCharacters
// reads the coordinate column only for Coordinate.
enum FieldKind
{
    Coordinate,  // Camera_X: SoloFloat
    WholeNumber, // FC_Money: SoloInteriPositivi
    TeamCount    // N_Team, a spin edit: SoloInteriPositivi
};

// Opens a window in which the field of `kind` can take keys, holding "12" with the caret at
// its end.
QWidget* prepareField(const MainWindowDriver& form, FieldKind kind)
{
    QWidget* field = nullptr;
    switch (kind) {
    case Coordinate:
        field = form.control(u"Camera_X"_s);
        break;
    case WholeNumber:
        // The check box is clicked before the field is fetched so that FC_Money can take keys, as
        // prepareField promises. N_Team gets the same treatment below through TM_Radio.
        form.click(u"FC_Money_Check"_s);
        field = form.control(u"FC_Money"_s);
        break;
    case TeamCount:
        form.click(u"TM_Radio"_s);
        field = form.control(u"N_Team"_s);
        break;
    }
    // Camera_X and FC_Money are line edits and take "12" as text. Any other field is taken to be
    // the N_Team spin box, so it gets the value 12 instead.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(u"12"_s);
    else
        qobject_cast<QSpinBox*>(field)->setValue(12);
    field->setFocus();
    // End puts the caret after "12", so a key that passes appends to it: digit 5 gives "125" and
    // Backspace gives "1".
    QTest::keyClick(field, Qt::Key_End);
    return field;
}

// The same kind of field without any filter, to see what a key does when it passes.
std::unique_ptr<QWidget> unfilteredTwin(FieldKind kind)
{
    // The twin spin box gets N_Team's range of 1 to 999, which teamCountStepsWithArrowKeys checks,
    // so a passing key acts on it just as it would on the real field.
    if (kind == TeamCount) {
        auto spin = std::make_unique<QSpinBox>();
        spin->setRange(1, 999);
        spin->setValue(12);
        QTest::keyClick(spin.get(), Qt::Key_End);
        return spin;
    }
    auto edit = std::make_unique<QLineEdit>(u"12"_s);
    // Position 2 is the end of "12", the same place End leaves the caret in prepareField. The twin
    // needs no focus because keys are sent to it directly.
    edit->setCursorPosition(2);
    return edit;
}

} // namespace

Q_DECLARE_METATYPE(FieldKind)

class TestKeyFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a key, its modifiers, the text that key event carries, and whether each
    // filter passes it. The text is sent exactly as given, so the Cyrillic and "code 169" rows
    // test a character through its text, with Key_unknown or Key_copyright as the key.
    void typedCharacters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("coordinate");  // passes SoloFloat
        QTest::addColumn<bool>("wholeNumber"); // passes SoloInteriPositivi

        // Keys and modifiers are stored as int columns. typedCharacters turns them back into
        // Qt::Key and Qt::KeyboardModifiers.
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("digit 0") << int(Qt::Key_0) << none << u"0"_s << true << true;
        QTest::newRow("digit 5") << int(Qt::Key_5) << none << u"5"_s << true << true;
        QTest::newRow("digit 9") << int(Qt::Key_9) << none << u"9"_s << true << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << u"\b"_s << true << true;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << u"-"_s << true << false;
        QTest::newRow("point") << int(Qt::Key_Period) << none << u"."_s << true << false;
        // Ctrl+C and Ctrl+V carry the control characters 3 and 22 as their text. SoloFloat passes
        // them and SoloInteriPositivi refuses them, which copyAndPasteRefusedInWholeNumberField
        // also shows from the user's side.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << u"\x03"_s << true << false;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << u"\x16"_s << true << false;
        QTest::newRow("slash") << int(Qt::Key_Slash) << none << u"/"_s << false << false;
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << u","_s << false << false;
        QTest::newRow("plus") << int(Qt::Key_Plus) << none << u"+"_s << false << false;
        QTest::newRow("space") << int(Qt::Key_Space) << none << u" "_s << false << false;
        QTest::newRow("colon") << int(Qt::Key_Colon) << none << u":"_s << false << false;
        QTest::newRow("letter a") << int(Qt::Key_A) << none << u"a"_s << false << false;
        QTest::newRow("letter E") << int(Qt::Key_E) << int(Qt::ShiftModifier) << u"E"_s << false
                                  << false;
        QTest::newRow("Cyrillic") << int(Qt::Key_unknown) << none << u"ж"_s << false << false;
        QTest::newRow("code 169") << int(Qt::Key_copyright) << none << u"©"_s << false << false;
        // Enter and Escape carry a character as text and are refused like any other character: one
        // beep, and the field stays "12".
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << u"\r"_s << false << false;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << u"\r"_s << false << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << u"\x1b"_s << false << false;
        // Ctrl+A, Ctrl+X and Ctrl+Z carry 1, 24 and 26 as their text, and both filters refuse
        // these characters.
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << u"\x01"_s << false << false;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << u"\x18"_s << false << false;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << u"\x1a"_s << false << false;
    }
    // For each field, the key first goes to an unfiltered twin to learn what it does when it
    // passes, then to the real field. A passed key must leave the field as it left the twin, with
    // no beep. A refused key must beep once and leave "12". For example, slash in WholeNumber
    // gives one beep and "12", while digit 5 gives no beep and "125".
    void typedCharacters()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, coordinate);
        QFETCH(bool, wholeNumber);

        const auto sendTo = [&](QWidget* w) {
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(key), text,
                                Qt::KeyboardModifiers(modifiers));
        };
        for (FieldKind kind : {Coordinate, WholeNumber, TeamCount}) {
            // TeamCount shares the wholeNumber column because N_Team uses the same
            // SoloInteriPositivi filter as FC_Money.
            const bool allowed = kind == Coordinate ? coordinate : wholeNumber;
            // With "34" on the clipboard, the twin's Ctrl+V yields "1234", which becomes the
            // expected text for a coordinate field that passes the key.
            QGuiApplication::clipboard()->setText(u"34"_s);
            MainWindowDriver form;
            QWidget* field = prepareField(form, kind);
            auto twin = unfilteredTwin(kind);
            sendTo(twin.get());
            const QString passedText = textOf(twin.get());
            // The clipboard is set again after the twin, so whatever the twin's key did to it
            // cannot affect the final check on the real field.
            QGuiApplication::clipboard()->setText(u"34"_s);

            // Keys go where the user's keys go: to the focused widget.
            QTRY_VERIFY(QApplication::focusWidget() &&
                        (QApplication::focusWidget() == field ||
                         field->isAncestorOf(QApplication::focusWidget())));
            BeepCounter beeps;
            // Sending to the focused widget rather than to the field makes the spin box's inner
            // editor receive the key first, just as a real keystroke would.
            sendTo(QApplication::focusWidget());
            // The failure message names the kind by its number: 0 is Coordinate, 1 is WholeNumber
            // and 2 is TeamCount.
            const QString where = u"field kind %1"_s.arg(int(kind));
            QVERIFY2(beeps.count() == (allowed ? 0 : 1), qPrintable(where));
            QVERIFY2(textOf(field) == (allowed ? passedText : u"12"_s),
                     qPrintable(where + u": "_s + textOf(field)));
            // No key may touch the clipboard. With nothing selected in the field, even a passed
            // Ctrl+C must leave it at "34".
            QCOMPARE(QGuiApplication::clipboard()->text(), u"34"_s);
        }
    }

    // The predicates are called directly over every code from 0 to 255, covering characters the
    // rows of typedCharacters never reach. For example, 45 ("-") passes only soloFloatAllows,
    // while 8 passes both.
    void exactAllowedSets()
    {
        // Every single-byte code: the coordinate set is 3, 8, 22, "-", "." and the digits;
        // the whole-number set Backspace and the digits.
        for (int code = 0; code < 256; ++code) {
            const bool digit = code >= '0' && code <= '9';
            const bool coordinate =
                digit || code == 3 || code == 8 || code == 22 || code == '-' || code == '.';
            const bool whole = digit || code == 8;
            QVERIFY2(soloFloatAllows(char16_t(code)) == coordinate,
                     qPrintable(QString::number(code)));
            QVERIFY2(soloInteriPositiviAllows(char16_t(code)) == whole,
                     qPrintable(QString::number(code)));
        }
    }

    // Navigation keys, Delete and F2 carry no text. The second Delete row carries 127 as text, a
    // code that exactAllowedSets shows both sets leave out, yet the field must still let it act
    // without a beep.
    void keysTypingNoCharacterPass_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Left") << int(Qt::Key_Left) << QString();
        QTest::newRow("Home") << int(Qt::Key_Home) << QString();
        QTest::newRow("End") << int(Qt::Key_End) << QString();
        // Some platforms report Delete with the DEL control character as its text.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << QString();
        QTest::newRow("Delete, DEL text") << int(Qt::Key_Delete) << u"\x7f"_s;
        QTest::newRow("F2") << int(Qt::Key_F2) << QString();
    }
    void keysTypingNoCharacterPass()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        // Only the two line-edit fields are tried, because the field is cast to QLineEdit and its
        // caret is compared.
        for (FieldKind kind : {Coordinate, WholeNumber}) {
            MainWindowDriver form;
            auto* field = qobject_cast<QLineEdit*>(prepareField(form, kind));
            // The caret sits between "1" and "2", so every key shows its effect: Delete leaves
            // "1", Home moves the caret to 0 and End moves it to 2.
            field->setCursorPosition(1);
            QLineEdit twin(u"12"_s);
            twin.setCursorPosition(1);
            QTest::sendKeyEvent(QTest::Click, &twin, Qt::Key(key), text, Qt::NoModifier);

            BeepCounter beeps;
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), text, Qt::NoModifier);
            QCOMPARE(beeps.count(), 0);
            QCOMPARE(field->text(), twin.text());
            QCOMPARE(field->cursorPosition(), twin.cursorPosition());
        }
    }

    // Up and Down step the spin box without a beep: 12 goes to 13, then two Downs give 11.
    void teamCountStepsWithArrowKeys()
    {
        MainWindowDriver form;
        auto* nTeam = qobject_cast<QSpinBox*>(prepareField(form, TeamCount));
        BeepCounter beeps;
        QTest::keyClick(nTeam, Qt::Key_Up);
        QCOMPARE(nTeam->value(), 13);
        QTest::keyClick(nTeam, Qt::Key_Down);
        QTest::keyClick(nTeam, Qt::Key_Down);
        QCOMPARE(nTeam->value(), 11);
        QCOMPARE(beeps.count(), 0);
        QCOMPARE(nTeam->minimum(), 1);
        QCOMPARE(nTeam->maximum(), 999);

        // A number below the range is brought back to the nearer limit on leaving the field.
        QTest::keyClick(nTeam, Qt::Key_Backspace);
        // Two Backspaces from the end empty "12", and 0 passes as a digit, leaving "0", which is
        // below the minimum of 1.
        QTest::keyClick(nTeam, Qt::Key_Backspace);
        QTest::keyClick(nTeam, Qt::Key_0);
        QCOMPARE(nTeam->text(), u"0"_s);
        form.control(u"NomeGM"_s)->setFocus();
        // Moving focus to NomeGM makes the spin box settle on its limit. QTRY is used because the
        // focus change takes effect through queued events.
        QTRY_COMPARE(nTeam->text(), u"1"_s);
        QCOMPARE(nTeam->value(), 1);
        QCOMPARE(beeps.count(), 0);
    }

    // Player_X takes the pasted "abc" whole and silently, so pasted text is not filtered even
    // though typing those letters would beep.
    void pasteInCoordinateField()
    {
        MainWindowDriver form;
        QWidget* playerX = form.control(u"Player_X"_s);
        playerX->setFocus();
        QGuiApplication::clipboard()->setText(u"abc"_s);
        BeepCounter beeps;
        QTest::keyClick(playerX, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(textOf(playerX), u"abc"_s);
        QCOMPARE(beeps.count(), 0);

        // Copy works there too.
        QTest::keyClick(playerX, Qt::Key_Home, Qt::ShiftModifier);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(playerX, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"abc"_s);
        QCOMPARE(beeps.count(), 0);
    }

    // In the whole-number Kill_Money field, Ctrl+C and Ctrl+V are refused like any other
    // character, each with one beep. Neither acts, so the clipboard keeps "77" and the text keeps
    // "55".
    void copyAndPasteRefusedInWholeNumberField()
    {
        MainWindowDriver form;
        form.click(u"Kill_Money_Check"_s);
        QWidget* killMoney = form.control(u"Kill_Money"_s);
        typeText(killMoney, u"55"_s);
        QTest::keyClick(killMoney, Qt::Key_Home, Qt::ShiftModifier); // "55" selected
        QGuiApplication::clipboard()->setText(u"77"_s);

        BeepCounter beeps;
        QTest::keyClick(killMoney, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(beeps.count(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"77"_s);
        QTest::keyClick(killMoney, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(beeps.count(), 2);
        QCOMPARE(textOf(killMoney), u"55"_s);
        // A minus sign can't make a negative amount either.
        QTest::keyClick(killMoney, Qt::Key_End);
        QTest::keyClick(killMoney, Qt::Key_Minus);
        QCOMPARE(beeps.count(), 3);
        QCOMPARE(textOf(killMoney), u"55"_s);
    }

    // NomeGM and FC_Chat have no filter. Cyrillic letters, the comma, plus, slash and "!" all
    // enter, although the filtered fields refuse every one of them.
    void unfilteredFieldsTakeAnyText()
    {
        MainWindowDriver form;
        form.click(u"FC_Chat_Check"_s);
        BeepCounter beeps;
        for (const char* name : {"NomeGM", "FC_Chat"}) {
            QWidget* field = form.control(QString::fromLatin1(name));
            typeText(field, u"Мир, 1+1/2!"_s);
            QCOMPARE(textOf(field), u"Мир, 1+1/2!"_s);
        }
        QCOMPARE(beeps.count(), 0);
    }

    void windowShortcutsStillWorkInAFilteredField()
    {
        MainWindowDriver form;
        QWidget* cameraX = form.control(u"Camera_X"_s);
        // The "7" leaves an unsaved change, so New asks whether to save it. Discard lets New go
        // ahead.
        typeText(cameraX, u"7"_s);
        cameraX->setFocus();
        BeepCounter beeps;
        ModalAnswers answers;
        answerSaveChanges(answers, QMessageBox::Discard);
        QTest::keyClick(cameraX, Qt::Key_N, Qt::ControlModifier); // New
        // An emptied Camera_X with no beep shows that Ctrl+N reached the window's New command
        // instead of being refused as a character.
        QCOMPARE(textOf(cameraX), QString());
        QCOMPARE(beeps.count(), 0);
    }
};

QTEST_MAIN(TestKeyFilters)
#include "tst_KeyFilters.moc"

// The main window as laid out: every control's place, caption and start-up state, the menu
// and its actions, the New and Exit commands and the three edit buttons.

#include "Inputs.h"
#include "MainWindowTesting.h"
#include "TypedFields.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Expected check state of a control; verifyStartRow treats NotCheckable as "must not be a
// checkable button" and the other two as "must be a checkable button with this isChecked value".
enum Checked
{
    NotCheckable,
    Unchecked,
    IsChecked
};

// One control's expected state, the same for start-up and after New; addStartRows turns each into
// a data row and verifyStartRow reads it back with QFETCH.
struct StartRow
{
    // The control's object name, used both to look it up and as the data row's tag, so a failure
    // names the control.
    const char* name;
    bool enabled;
    bool visible;
    const char* background; // "field", "inactive" or "" where the control has none of its own
    // Compared exactly with textOf of the control, so an empty string requires an empty field or
    // caption, not just any value.
    QString text;
    Checked checked;
};

// Every control of the client area as it stands after start-up and after New.
const StartRow kStartState[] = {
    {"General_Info", true, true, "", u"Главная инфа"_s, NotCheckable},
    {"NomeGM_Label", true, true, "", u"Название:"_s, NotCheckable},
    {"NomeGM", true, true, "field", u""_s, NotCheckable},
    {"Show_Name", true, true, "", u"Показать имена игроков"_s, Unchecked},
    {"Show_Radar", true, true, "", u"Показать игроков на радаре"_s, Unchecked},
    {"DM_Radio", true, true, "", u"Дет матч"_s, IsChecked},
    {"TM_Radio", true, true, "", u"Командный матч"_s, Unchecked},
    {"Spawnpoint", true, true, "", u"Обьекты"_s, NotCheckable},
    {"NumeroClassi_Label", true, true, "", u"Игроки:"_s, NotCheckable},
    {"NumeroClassi", true, true, "", u"0"_s, NotCheckable},
    {"NumeroVeicoli_Label", true, true, "", u"Тачки:"_s, NotCheckable},
    {"NumeroVeicoli", true, true, "", u"0"_s, NotCheckable},
    {"NumeroArmi_Label", true, true, "", u"Предметы:"_s, NotCheckable},
    {"NumeroArmi", true, true, "", u"0"_s, NotCheckable},
    {"Classi_Button", true, true, "", u"Редактир."_s, NotCheckable},
    {"Veicoli_Button", true, true, "", u"Редактир."_s, NotCheckable},
    {"Armi_Button", true, true, "", u"Редактир."_s, NotCheckable},
    {"N_Team", false, false, "field", u"1"_s, NotCheckable},
    {"Crea", true, true, "", u"Генерировать"_s, NotCheckable},
    {"First_Connection", true, true, "", u"При появлении"_s, NotCheckable},
    {"FC_Chat_Check", true, true, "", u"Сообщение в чате"_s, Unchecked},
    {"FC_Chat", false, true, "inactive", u""_s, NotCheckable},
    {"FC_Screen", false, true, "inactive", u""_s, NotCheckable},
    {"FC_Money", false, true, "inactive", u""_s, NotCheckable},
    {"FC_Screen_Check", true, true, "", u"Сообщение на экране"_s, Unchecked},
    {"FC_Money_Check", true, true, "", u"Дать денег игроку"_s, Unchecked},
    {"FC_Chat_Color", false, true, "inactive", u""_s, NotCheckable},
    {"FC_Screen_Time", false, true, "inactive", u""_s, NotCheckable},
    {"Kill", true, true, "", u"Убийства"_s, NotCheckable},
    {"Kill_Money_Check", true, true, "", u"Дать денег убийце"_s, Unchecked},
    {"Kill_Money", false, true, "inactive", u""_s, NotCheckable},
    {"Kill_Score_Check", true, true, "", u"Дать очки убийце"_s, Unchecked},
    {"Kill_Score", false, true, "inactive", u""_s, NotCheckable},
    {"Spawn", true, true, "", u"Выбор игрока"_s, NotCheckable},
    {"Label1", true, true, "", u"Камера"_s, NotCheckable},
    {"Label2", true, true, "", u"X:"_s, NotCheckable},
    {"Label3", true, true, "", u"Y:"_s, NotCheckable},
    {"Label4", true, true, "", u"Z:"_s, NotCheckable},
    {"Label5", true, true, "", u"Игрок"_s, NotCheckable},
    {"Label6", true, true, "", u"Z:"_s, NotCheckable},
    {"Label7", true, true, "", u"Y:"_s, NotCheckable},
    {"Label8", true, true, "", u"X:"_s, NotCheckable},
    {"Label9", true, true, "", u"R:"_s, NotCheckable},
    {"Interior_ID_Check", true, true, "", u"Игрок в интерьере"_s, Unchecked},
    {"Camera_X", true, true, "field", u""_s, NotCheckable},
    {"Camera_Y", true, true, "field", u""_s, NotCheckable},
    {"Camera_Z", true, true, "field", u""_s, NotCheckable},
    {"Player_Z", true, true, "field", u""_s, NotCheckable},
    {"Player_Y", true, true, "field", u""_s, NotCheckable},
    {"Player_X", true, true, "field", u""_s, NotCheckable},
    {"Player_R", true, true, "field", u""_s, NotCheckable},
    {"Interior_ID", false, true, "inactive", u""_s, NotCheckable},
    {"Team_Kill", true, true, "", u"Команды"_s, NotCheckable},
    {"TKill_Money_Check", false, true, "", u"Уменьшить деньги убийцы"_s, Unchecked},
    {"TKill_Score_Check", false, true, "", u"Уменьшить очки убийцы"_s, Unchecked},
    {"TKill_Score", false, true, "inactive", u""_s, NotCheckable},
    {"TKill_Money", false, true, "inactive", u""_s, NotCheckable},
};

// An expected rectangle in the coordinates of the control's parent, since placesAndSizes compares
// it with QWidget::geometry.
struct PlaceRow
{
    const char* name;
    QRect geometry; // a label's width is that of its text
};

// Rows share edges by design: Camera_X {127,21} and Player_X {127,51} sit in one column, 30 pixels
// apart, and captionOf relies on such rows lining up with their labels.
const PlaceRow kPlaces[] = {
    {"General_Info", {8, 1, 217, 149}},
    {"Spawnpoint", {231, 1, 217, 149}},
    {"Crea", {189, 554, 95, 30}},
    {"First_Connection", {8, 149, 440, 109}},
    {"Kill", {8, 381, 440, 81}},
    {"Spawn", {8, 257, 440, 124}},
    {"Team_Kill", {8, 462, 440, 86}},
    {"NomeGM_Label", {16, 20, 42, 16}},
    {"NomeGM", {72, 17, 129, 24}},
    {"Show_Name", {16, 56, 185, 17}},
    {"Show_Radar", {16, 79, 198, 17}},
    {"DM_Radio", {16, 102, 113, 17}},
    {"TM_Radio", {16, 125, 135, 17}},
    {"NumeroClassi_Label", {13, 27, 41, 16}},
    {"NumeroClassi", {74, 27, 8, 16}},
    {"NumeroVeicoli_Label", {13, 72, 59, 16}},
    {"NumeroVeicoli", {78, 72, 8, 16}},
    {"NumeroArmi_Label", {16, 120, 66, 16}},
    {"NumeroArmi", {88, 120, 8, 16}},
    {"Classi_Button", {126, 24, 75, 25}},
    {"Veicoli_Button", {126, 64, 75, 25}},
    {"Armi_Button", {128, 110, 75, 25}},
    {"N_Team", {72, 24, 48, 26}},
    {"FC_Chat_Check", {16, 24, 177, 17}},
    {"FC_Chat", {199, 16, 193, 24}},
    {"FC_Screen", {199, 46, 193, 24}},
    {"FC_Money", {199, 76, 223, 24}},
    {"FC_Screen_Check", {16, 53, 177, 17}},
    {"FC_Money_Check", {16, 85, 177, 17}},
    {"FC_Chat_Color", {398, 16, 24, 24}},
    {"FC_Screen_Time", {398, 46, 24, 24}},
    {"Label1", {16, 24, 50, 16}},
    {"Label2", {108, 24, 13, 16}},
    {"Label3", {188, 24, 14, 16}},
    {"Label4", {276, 24, 13, 16}},
    {"Label5", {16, 56, 42, 16}},
    {"Label6", {276, 54, 13, 16}},
    {"Label7", {188, 54, 14, 16}},
    {"Label8", {108, 54, 13, 16}},
    {"Label9", {360, 54, 14, 16}},
    {"Interior_ID_Check", {16, 91, 177, 17}},
    {"Camera_X", {127, 21, 50, 24}},
    {"Camera_Y", {208, 21, 50, 24}},
    {"Camera_Z", {295, 21, 50, 24}},
    {"Player_Z", {295, 51, 50, 24}},
    {"Player_Y", {208, 51, 50, 24}},
    {"Player_X", {127, 51, 50, 24}},
    {"Player_R", {379, 51, 50, 24}},
    {"Interior_ID", {199, 89, 230, 24}},
    {"Kill_Money_Check", {16, 24, 177, 17}},
    {"Kill_Money", {208, 21, 216, 24}},
    {"Kill_Score_Check", {16, 52, 177, 17}},
    {"Kill_Score", {208, 51, 216, 24}},
    {"TKill_Money_Check", {16, 58, 186, 17}},
    {"TKill_Score_Check", {16, 27, 186, 17}},
    {"TKill_Score", {208, 20, 214, 24}},
    {"TKill_Money", {208, 52, 214, 24}},
};

// Both start-up and after-New tests use this one table, so New must restore exactly what a fresh
// window shows. The Checked value travels through the table as an int and is compared with the
// enumerators again in verifyStartRow.
void addStartRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked");
    for (const StartRow& row : kStartState) {
        // The empty background string of most rows becomes an empty QString, which verifyStartRow
        // reads as "do not check the background".
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.enabled << row.visible
                                << QString::fromLatin1(row.background) << row.text
                                << int(row.checked);
    }
}

// Reads the current data row, so it must be called from a test whose _data function is
// addStartRows, and after the window is in the state to be checked.
void verifyStartRow(const QWidget* form)
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(QString, background);
    QFETCH(QString, text);
    QFETCH(int, checked);

    const QWidget* w = control(form, name);
    // Stops this row before the null pointer would be used below.
    QVERIFY(w);
    QCOMPARE(w->isEnabled(), enabled);
    // isVisible is true only when the widget and all its parents are shown; N_Team is the only row
    // that expects false.
    QCOMPARE(w->isVisible(), visible);
    QCOMPARE(textOf(w), text);
    if (!background.isEmpty())
        QCOMPARE(backgroundName(w), background);
    // qobject_cast gives null for labels and fields, so for them the left side is false and only
    // NotCheckable rows pass; a push button that is not checkable also passes as NotCheckable.
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    QCOMPARE(button && button->isCheckable(), checked != NotCheckable);
    // button is non-null here, because a failing QCOMPARE above already returned when a checkable
    // state was expected of a non-button.
    if (checked != NotCheckable)
        QCOMPARE(button->isChecked(), checked == IsChecked);
}

// Opens a line-list editor through its button and leaves `text` in it.
void editThroughButton(ModalAnswers& answers, const MainWindowDriver& form, const QString& button,
                       const QString& text)
{
    // The answer is queued before the click, since the click opens the editor and the answer must
    // act on it while it is open.
    answers.then<QDialog>([text](QDialog* editor) {
        // All three editors hold their text box under the same object name. A QVERIFY inside this
        // lambda only leaves the lambda, not the test that called editThroughButton.
        auto* memo = editor->findChild<QPlainTextEdit*>(u"Spawn"_s);
        QVERIFY(memo);
        memo->setPlainText(text);
        // Button1 is the button that takes the text into the window, as editButtonsStoreTheirLines
        // checks.
        click(editor->findChild<QPushButton*>(u"Button1"_s));
    });
    form.click(button);
}

// A window in team-match mode with every box checked, every field filled, stored lines,
// a chosen chat colour and team data.
void makeDirtyTeamMatch(const MainWindowDriver& form, ModalAnswers& answers)
{
    // The three editors are filled first; the class count reading 1 shows the single class line
    // was taken.
    editThroughButton(answers, form, u"Classi_Button"_s, kClassLine);
    editThroughButton(answers, form, u"Veicoli_Button"_s, u"AddStaticVehicle(411,0,0,0,0,1,1);"_s);
    editThroughButton(answers, form, u"Armi_Button"_s, u"AddStaticPickup(1242,2,0,0,0);"_s);
    QCOMPARE(form.text(u"NumeroClassi"_s), u"1"_s);

    form.type(u"NomeGM"_s, u"Арена"_s);
    // Team match is chosen before the boxes are clicked, because TKill_Money_Check and
    // TKill_Score_Check start disabled and a click on a disabled box does not check it.
    form.click(u"TM_Radio"_s);
    // Every box here starts unchecked, so one click each leaves all ten checked and enables the
    // fields they govern.
    for (const char* box : {"Show_Name", "Show_Radar", "FC_Chat_Check", "FC_Screen_Check",
                            "FC_Money_Check", "Interior_ID_Check", "Kill_Money_Check",
                            "Kill_Score_Check", "TKill_Money_Check", "TKill_Score_Check"})
        form.click(QString::fromLatin1(box));
    // Typed only after their check boxes, since these fields start disabled.
    form.type(u"FC_Chat"_s, u"Привет"_s);
    form.type(u"FC_Screen"_s, u"Hi"_s);
    for (const char* field : {"FC_Screen_Time", "FC_Money", "Interior_ID", "Kill_Money",
                              "Kill_Score", "TKill_Money", "TKill_Score"})
        form.type(QString::fromLatin1(field), u"5"_s);
    form.typeCoordinates(u"-1.5"_s);
    auto* nTeam = form.control<QSpinBox>(u"N_Team"_s);
    // N_Team starts at 1, so one step up gives 2; reading text back confirms the key reached the
    // spin box.
    QTest::keyClick(nTeam, Qt::Key_Up);
    QCOMPARE(nTeam->text(), u"2"_s);

    // The colour panel is enabled by the FC_Chat_Check click above; the dialog is answered with
    // red, which newKeepsChatColourAndLastFileName later reads back.
    answers.then<QColorDialog>(
        [](QColorDialog* dialog) { answerColourDialog(dialog, QColor(Qt::red)); });
    form.click(u"FC_Chat_Color"_s);

    // Team data is written straight into the spawn data instead of through the team editor; all
    // four members agree on two teams.
    SpawnData& spawn = form->spawnData();
    spawn.Team_Count = 2;
    spawn.Team_Names = {u"A"_s, u"B"_s};
    spawn.Team_Spawns = {{kClassLine}, {kClassLine}};
    spawn.Team_Colors = {255u, 65280u};
}

// Returns an empty string when nothing is selected, so a comparison fails instead of reading the
// first element of an empty list.
QString saveDialogSelection(QFileDialog* dialog)
{
    const QStringList files = dialog->selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

// The caption the window shows for `field`: the labels and check boxes on its row to its
// left, with colons and mnemonics dropped. Where the row holds more than one, its heading
// (the leftmost) and the nearest make the caption, as "Камера" and "X" do a coordinate's.
QString captionOf(const QWidget* field)
{
    // Keyed by left edge, so first() is the leftmost caption and last() the one nearest the field;
    // two candidates with the same x keep only the later one found.
    QMap<int, QString> row; // by left edge
    for (const QWidget* w :
         field->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A candidate counts when it ends left of the field and its vertical middle lies within
        // the field's top and bottom, inclusive. Example with the places in kPlaces: Camera_X
        // spans y 21 to 44; Label1 at x 16 and Label2 at x 108 have middle y 31 and end before x
        // 127, giving "Камера X".
        const int middle = w->geometry().center().y();
        if ((qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w)) &&
            w->geometry().right() < field->x() && middle >= field->y() &&
            middle <= field->geometry().bottom())
            row.insert(w->x(), textOf(w).remove(u'&').remove(u':'));
    }
    // With none the caption is empty; with one it is that text alone, as for a check box beside
    // FC_Chat.
    if (row.size() < 2)
        return row.isEmpty() ? QString() : row.first();
    // Middle entries are dropped: for Player_R at x 379 the row holds "Игрок", X, Y, Z and R, and
    // the result is "Игрок R".
    return row.first() + u' ' + row.last();
}

} // namespace

// QTest runs each private slot as a test, pairs foo_data with foo by name, and calls init before
// every data row, so each row starts from empty settings.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test starts as on a first start: nothing stored.
    void init() { QSettings().clear(); }

    // Every row builds its own window, so no row sees another's changes.
    void startUpState_data() { addStartRows(); }
    void startUpState()
    {
        MainWindowDriver form;
        verifyStartRow(form.get());
    }

    void stateAfterNewFromDirtyTeamMatch_data() { addStartRows(); }
    // The same table as startUpState must hold after New, even from a form changed in nearly every
    // control.
    void stateAfterNewFromDirtyTeamMatch()
    {
        MainWindowDriver form;
        ModalAnswers answers;
        makeDirtyTeamMatch(form, answers);
        VERIFY_ANSWERED(answers);

        // The changed form asks whether to save before New; Discard is queued beforehand so New
        // drops the changes.
        answerSaveChanges(answers, QMessageBox::Discard);
        form.pressShortcut(Qt::Key_N, Qt::ControlModifier);

        verifyStartRow(form.get());
    }

    // Checks the data behind the controls, including the team data that makeDirtyTeamMatch wrote
    // directly.
    void newEmptiesTheSpawnData()
    {
        MainWindowDriver form;
        ModalAnswers answers;
        makeDirtyTeamMatch(form, answers);

        answerSaveChanges(answers, QMessageBox::Discard);
        form.pressShortcut(Qt::Key_N, Qt::ControlModifier);

        const SpawnData& spawn = form->spawnData();
        QCOMPARE(spawn.Classi_Count, 0);
        QVERIFY(spawn.Classi_List.isEmpty());
        QCOMPARE(spawn.Team_Count, 0);
        QVERIFY(spawn.Team_Names.isEmpty());
        QVERIFY(spawn.Veicoli_List.isEmpty());
        QVERIFY(spawn.Armi_List.isEmpty());
    }

    // No save answer is queued: New on an untouched form must leave the state snapshot unchanged.
    void newRightAfterStartUpChangesNothing()
    {
        MainWindowDriver form;
        const auto before = form.state();
        form.pressShortcut(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(form.state(), before);
    }

    // The chat colour and the file name chosen when generating both survive New, though the colour
    // panel shows inactive until its box is checked again.
    void newKeepsChatColourAndLastFileName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString chosen = dir.filePath(u"arena"_s);
        MainWindowDriver form;
        ModalAnswers answers;
        makeDirtyTeamMatch(form, answers);
        form.generateInto(chosen);
        // generateInto was given the name without extension; the file written adds ".pwn".
        QVERIFY(QFile::exists(chosen + u".pwn"_s));

        // Unlike the other New tests, no Discard answer is queued here, right after a generate.
        form.pressShortcut(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(backgroundName(form.control(u"FC_Chat_Color"_s)), u"inactive"_s);

        form.click(u"FC_Chat_Check"_s);
        QCOMPARE(form.control<ColorPanel>(u"FC_Chat_Color"_s)->color(), QColor(Qt::red));
        // Red comes back as 0x0000FF, with red in the lowest byte.
        QCOMPARE(form->chatColor(), 0x0000FFu);

        // Generate again: the dialog offers the name confirmed before New.
        makeReadyToGenerate(form);
        QString offered;
        // The dialog is rejected so nothing is written; the offered selection is "arena" in the
        // temporary folder, without ".pwn".
        answers.then<QFileDialog>([&](QFileDialog* dialog) {
            offered = saveDialogSelection(dialog);
            dialog->reject();
        });
        form.click(u"Crea"_s);
        VERIFY_ANSWERED(answers);
        QCOMPARE(offered, chosen);
    }

    // One row per kPlaces entry, tagged by control name.
    void placesAndSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        for (const PlaceRow& row : kPlaces)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry;
    }
    void placesAndSizes()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        MainWindowDriver form;
        const QWidget* w = form.control(name);
        QVERIFY(w);
        // For labels only the top-left corner and height come from the table; the width must equal
        // the size hint in the font actually used.
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            // Labels fit their text in the face that stands in for the designed one.
            QCOMPARE(label->pos(), geometry.topLeft());
            QCOMPARE(label->height(), geometry.height());
            QCOMPARE(label->width(), label->sizeHint().width());
        } else {
            QCOMPARE(w->geometry(), geometry);
        }
    }

    // Twelve class lines make a two-digit count, which must still fit: the label's width follows
    // its size hint, not the 8 pixels placed for one digit.
    void countLabelsGrowWithTheirNumber()
    {
        MainWindowDriver form;
        ModalAnswers answers;
        QStringList lines;
        for (int i = 0; i < 12; ++i)
            lines << kClassLine;
        editThroughButton(answers, form, u"Classi_Button"_s, lines.join(u'\n'));
        const auto* count = form.control<QLabel>(u"NumeroClassi"_s);
        QCOMPARE(count->text(), u"12"_s);
        QCOMPARE(count->width(), count->sizeHint().width());
    }

    // Checks every descendant of the client area that shows text; line edits and spin boxes are
    // skipped because their text is content, not a caption.
    void captionsAreNotClipped()
    {
        MainWindowDriver form;
        for (const QWidget* w : form.control(u"centralwidget"_s)->findChildren<QWidget*>()) {
            const QString text = textOf(w);
            if (text.isEmpty() || qobject_cast<const QLineEdit*>(w) ||
                qobject_cast<const QAbstractSpinBox*>(w))
                continue;
            int needed = 0;
            // Push buttons and group boxes need the text's advance plus 8 pixels rather than their
            // size hint; every other widget needs its full size hint.
            if (qobject_cast<const QPushButton*>(w))
                needed = w->fontMetrics().horizontalAdvance(text) + 8;
            else if (qobject_cast<const QGroupBox*>(w))
                needed = w->fontMetrics().horizontalAdvance(text) + 8;
            else
                needed = w->sizeHint().width();
            QVERIFY2(needed <= w->width(),
                     qPrintable(u"%1 needs %2 pixels, has %3 (font %4)"_s.arg(
                         w->objectName(), QString::number(needed), QString::number(w->width()),
                         QFontInfo(w->font()).family())));
        }
        // The name's label ends before its field begins.
        QVERIFY(form.control(u"NomeGM_Label"_s)->geometry().right() <
                form.control(u"NomeGM"_s)->x());
    }

    // Warnings name a typed field by its label, so it must be what the window shows.
    void typedFieldLabelsAreTheWindowsCaptions_data()
    {
        // One row per typed field, tagged by its name; the label is decoded from UTF-8 before
        // comparison.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        for (const TypedField& field : typedFields())
            QTest::addRow("%s", field.name.data())
                << QString(field.name) << QString::fromUtf8(field.label);
    }

    // Compares the field's label with what captionOf derives from the labels and boxes beside the
    // field in the window.
    void typedFieldLabelsAreTheWindowsCaptions()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        MainWindowDriver form;
        QCOMPARE(captionOf(form.control(field)), label);
    }

    // The window font must be the given face at 13 pixels, and every client control must compare
    // equal to it, which fails for any control given its own font.
    void everyControlUsesTheWindowFont()
    {
        MainWindowDriver form;
#ifdef Q_OS_WIN
        QCOMPARE(form->font().families().value(0), u"System"_s);
#else
        // Only the face that is drawn is asked for, so the font matcher hunts for nothing.
        QCOMPARE(form->font().families(), QStringList{u"Liberation Sans Narrow"_s});
        // QFontInfo gives the face actually resolved, so this fails when that face is not
        // installed even though it was requested.
        QCOMPARE(QFontInfo(form->font()).family(), u"Liberation Sans Narrow"_s);
#endif
        QCOMPARE(form->font().pixelSize(), 13);
        for (const QWidget* w : form.control(u"centralwidget"_s)->findChildren<QWidget*>())
            QVERIFY2(w->font() == form->font(), qPrintable(w->objectName()));
    }

    // Fixed position, fixed client size of 453 by 590, menu bar, client area and status bar
    // stacked without gaps, and a minimize button without a maximize button.
    void theWindow()
    {
        MainWindowDriver form;
        QCOMPARE(form->objectName(), u"Main_Form"_s);
        QCOMPARE(form.title(), u"Vantrelo 0.1"_s);
        QCOMPARE(form->pos(), QPoint(177, 140));
        const QWidget* client = form->centralWidget();
        QCOMPARE(client->size(), QSize(453, 590));
        // bottom() is y + height - 1, so bottom() + 1 is the first row below the menu bar.
        QCOMPARE(client->y(), form->menuBar()->geometry().bottom() + 1);
        // Equal minimum and maximum sizes make the window unresizable.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        // The status bar below it tells what the server commands did.
        QCOMPARE(form->statusBar()->y(), client->geometry().bottom() + 1);
        QCOMPARE(form->size(),
                 QSize(453, 590 + form->menuBar()->height() + form->statusBar()->height()));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->findChildren<QStatusBar*>().size(), 1);
    }

    // Walks the focus chain from NomeGM around its ring back to NomeGM, keeping Tab-focusable
    // client controls other than Qt's own qt_ children; disabled fields such as FC_Chat still
    // count, since only the focus policy is tested.
    void tabOrder()
    {
        MainWindowDriver form;
        QStringList order;
        QWidget* start = form.control(u"NomeGM"_s);
        QWidget* w = start;
        do {
            if (w->focusPolicy() & Qt::TabFocus && !w->objectName().startsWith(u"qt_"_s) &&
                form->centralWidget()->isAncestorOf(w))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start);
        // The player row runs Z, Y, X, R, against its left-to-right layout, and TKill_Money_Check
        // comes before TKill_Score_Check although it sits lower.
        const QStringList expected = {
            u"NomeGM"_s,
            u"Show_Name"_s,
            u"Show_Radar"_s,
            u"DM_Radio"_s,
            u"TM_Radio"_s,
            u"Classi_Button"_s,
            u"Veicoli_Button"_s,
            u"Armi_Button"_s,
            u"N_Team"_s,
            u"Crea"_s,
            u"FC_Chat_Check"_s,
            u"FC_Chat"_s,
            u"FC_Screen"_s,
            u"FC_Money"_s,
            u"FC_Screen_Check"_s,
            u"FC_Money_Check"_s,
            u"FC_Screen_Time"_s,
            u"Kill_Money_Check"_s,
            u"Kill_Money"_s,
            u"Kill_Score_Check"_s,
            u"Kill_Score"_s,
            u"Interior_ID_Check"_s,
            u"Camera_X"_s,
            u"Camera_Y"_s,
            u"Camera_Z"_s,
            u"Player_Z"_s,
            u"Player_Y"_s,
            u"Player_X"_s,
            u"Player_R"_s,
            u"Interior_ID"_s,
            u"TKill_Money_Check"_s,
            u"TKill_Score_Check"_s,
            u"TKill_Score"_s,
            u"TKill_Money"_s,
        };
        QCOMPARE(order, expected);
    }

    // Real Tab presses, unlike tabOrder's walk; QTRY_COMPARE waits until focus has actually
    // arrived on Camera_Z before the first key.
    void tabWalksThePlayerRowFromRightToLeft()
    {
        MainWindowDriver form;
        QWidget* cameraZ = form.control(u"Camera_Z"_s);
        cameraZ->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), cameraZ);
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited,
                 (QStringList{u"Player_Z"_s, u"Player_Y"_s, u"Player_X"_s, u"Player_R"_s}));
    }

    // Position is the index among the menu's actions, separators and submenus included; an empty
    // caption marks a separator row, and the hint is split at its first bar into tool tip and
    // status tip.
    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("picture"); // resource shown beside the item, if any
        QTest::addColumn<QString>("hint");    // short|long, as the status bar would split it

        const QString file = u"File1"_s;
        const QString server = u"Server1"_s;
        const QString help = u"Help1"_s;
        QTest::newRow("New") << file << 0 << u"FileNewItem"_s << u"&New"_s
                             << QKeySequence(u"Ctrl+N"_s) << u":/vantrelo/menu/new.png"_s
                             << u"New|Create a new file"_s;
        QTest::newRow("Open project")
            << file << 1 << u"FileOpenProjectItem"_s << u"&Открыть проект..."_s
            << QKeySequence(u"Ctrl+O"_s) << QString() << u"Open project|Open a saved project"_s;
        QTest::newRow("Save project") << file << 2 << u"FileSaveProjectItem"_s
                                      << u"Со&хранить проект"_s << QKeySequence(u"Ctrl+Shift+S"_s)
                                      << QString() << u"Save project|Save the form as a project"_s;
        QTest::newRow("Save project as")
            << file << 3 << u"FileSaveProjectAsItem"_s << u"Сохранить проект &как..."_s
            << QKeySequence() << QString()
            << u"Save project as|Save the form as a project under another name"_s;
        // File position 4 is the recent projects submenu, which menus checks instead.
        QTest::newRow("N4") << file << 5 << u"N4"_s << QString() << QKeySequence() << QString()
                            << QString();
        QTest::newRow("Generate") << file << 6 << u"FileSaveItem"_s << u"&Generate"_s
                                  << QKeySequence(u"Ctrl+S"_s) << u":/vantrelo/menu/generate.png"_s
                                  << u"Generate|Generate .PWN file"_s;
        QTest::newRow("Preview") << file << 7 << u"FilePreviewItem"_s << u"Предпросмотр"_s
                                 << QKeySequence(u"F5"_s) << u":/vantrelo/menu/preview.png"_s
                                 << u"Preview|Show the script before saving it"_s;
        QTest::newRow("N1") << file << 8 << u"N1"_s << QString() << QKeySequence() << QString()
                            << QString();
        QTest::newRow("Exit") << file << 9 << u"FileExitItem"_s << u"E&xit"_s << QKeySequence()
                              << u":/vantrelo/menu/exit.png"_s << u"Exit|Exit application"_s;
        QTest::newRow("SA-MP") << server << 0 << u"ServerSamp037"_s << u"SA-MP 0.3.7"_s
                               << QKeySequence() << QString() << QString();
        QTest::newRow("open.mp") << server << 1 << u"ServerOpenMp"_s << u"open.mp"_s
                                 << QKeySequence() << QString() << QString();
        QTest::newRow("server separator") << server << 2 << u"ServerSeparator1"_s << QString()
                                          << QKeySequence() << QString() << QString();
        QTest::newRow("server folder")
            << server << 3 << u"ServerFolder1"_s << u"Папка сервера..."_s << QKeySequence()
            << QString()
            << u"Папка сервера|Папка сервера SA-MP или open.mp, в которой компилировать и "
               u"запускать"_s;
        QTest::newRow("compiler")
            << server << 4 << u"ServerCompiler1"_s << u"Компилятор..."_s << QKeySequence()
            << QString()
            << u"Компилятор|Компилятор pawncc и папка include, когда в папке сервера их нет"_s;
        QTest::newRow("compile") << server << 6 << u"ServerCompile1"_s << u"Компилировать"_s
                                 << QKeySequence(u"Ctrl+B"_s) << QString()
                                 << u"Компилировать|Записать скрипт в gamemodes/ сервера и "
                                    u"скомпилировать его"_s;
        QTest::newRow("run") << server << 7 << u"ServerRun1"_s << u"Запустить сервер"_s
                             << QKeySequence(u"Ctrl+R"_s) << QString()
                             << u"Запустить сервер|Запустить сервер с этим скриптом"_s;
        QTest::newRow("stop") << server << 8 << u"ServerStop1"_s << u"Остановить сервер"_s
                              << QKeySequence() << QString()
                              << u"Остановить сервер|Остановить сервер, запущенный из "
                                 u"Vantrelo"_s;
        QTest::newRow("server separator 3") << server << 9 << u"ServerSeparator3"_s << QString()
                                            << QKeySequence() << QString() << QString();
        QTest::newRow("Online Help") << help << 0 << u"OnlineHelp1"_s << u"Online Help"_s
                                     << QKeySequence() << QString() << QString();
        QTest::newRow("deathmatch") << help << 1 << u"utorial1"_s << u"How to create a deathmatch"_s
                                    << QKeySequence() << QString() << QString();
        QTest::newRow("teammatch") << help << 2 << u"eammatch1"_s << u"How to create a teammatch"_s
                                   << QKeySequence() << QString() << QString();
        QTest::newRow("N2") << help << 3 << u"N2"_s << QString() << QKeySequence() << QString()
                            << QString();
        QTest::newRow("update") << help << 4 << u"Checkforupdate1"_s << u"Check for update"_s
                                << QKeySequence() << QString() << QString();
        QTest::newRow("N3") << help << 5 << u"N3"_s << QString() << QKeySequence() << QString()
                            << QString();
        QTest::newRow("About") << help << 6 << u"HelpAboutItem"_s << u"&About..."_s
                               << QKeySequence() << QString()
                               << u"About|Displays program information, version number, and "
                                  u"copyright"_s;
    }
    // The menu is found under the bar and the action anywhere in the window by name, then its
    // index in the menu must match.
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(int, position);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, picture);
        QFETCH(QString, hint);

        MainWindowDriver form;
        auto* bar = form.control<QMenuBar>(u"MainMenu1"_s);
        auto* owner = control<QMenu>(bar, menu);
        QVERIFY(owner);
        auto* action = form.control<QAction>(item);
        QVERIFY(action);
        QCOMPARE(owner->actions().indexOf(action), qsizetype(position));

        // Separators end the row here; caption, key, icon and hints apply only to real items.
        QCOMPARE(action->isSeparator(), caption.isEmpty());
        if (caption.isEmpty())
            return;
        // A menu shows an action's key in its column of keys: the key the action holds, or,
        // for an item that shows a window's action, the one after a tab in its text, the
        // window's action alone holding it so that the key is never claimed twice.
        const bool keyInText = action->text().contains(u'\t');
        // Splitting at the tab: a text "&Generate\tCtrl+S" would give caption "&Generate" and key
        // Ctrl+S.
        QCOMPARE(action->text().section(u'\t', 0, 0), caption);
        QCOMPARE(keyInText ? QKeySequence(action->text().section(u'\t', 1)) : action->shortcut(),
                 shortcut);
        if (keyInText)
            QVERIFY(action->shortcut().isEmpty());
        if (picture.isEmpty()) {
            QVERIFY(action->icon().isNull());
        } else {
            // The resource must itself be 16 by 16, and the icon's 16-pixel pixmap must match it
            // pixel for pixel once in the same image format.
            const QImage expected(picture);
            QCOMPARE(expected.size(), QSize(16, 16));
            QCOMPARE(action->icon().pixmap(16, 16).toImage().convertToFormat(expected.format()),
                     expected);
        }
        if (!hint.isEmpty()) {
            QCOMPARE(action->toolTip(), hint.section(u'|', 0, 0));
            QCOMPARE(action->statusTip(), hint.section(u'|', 1));
        } else {
            // Without a hint only the status tip must be empty; the tool tip is left unchecked.
            QVERIFY(action->statusTip().isEmpty());
        }
    }

    // Four menus in order, with their item counts: File 10, Server 12, Language 2, Help 7.
    void menus()
    {
        MainWindowDriver form;
        auto* bar = form.control<QMenuBar>(u"MainMenu1"_s);
        QVERIFY(bar);
        QCOMPARE(form->menuBar(), bar);
        const auto entries = bar->actions();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries.at(0)->menu(), control<QMenu>(bar, u"File1"_s));
        QCOMPARE(entries.at(0)->text(), u"&Файл"_s);
        QCOMPARE(entries.at(0)->statusTip(), u"File related commands"_s);
        QCOMPARE(entries.at(1)->menu(), control<QMenu>(bar, u"Server1"_s));
        QCOMPARE(entries.at(1)->text(), u"&Сервер"_s);
        QCOMPARE(entries.at(2)->menu(), control<QMenu>(bar, u"Language1"_s));
        QCOMPARE(entries.at(2)->text(), u"Язык / Language"_s);
        QCOMPARE(entries.at(3)->menu(), control<QMenu>(bar, u"Help1"_s));
        QCOMPARE(entries.at(3)->text(), u"&Помощь"_s);
        QCOMPARE(entries.at(3)->statusTip(), u"Топик помощи"_s);
        QCOMPARE(control<QMenu>(bar, u"File1"_s)->actions().size(), 10);
        auto* recent = control<QMenu>(bar, u"RecentProjects1"_s);
        // The recent projects submenu sits in the File menu at index 4, between the project items
        // and the first separator.
        QCOMPARE(control<QMenu>(bar, u"File1"_s)->actions().at(4), recent->menuAction());
        QCOMPARE(recent->title(), u"Недавние проекты"_s);
        QCOMPARE(control<QMenu>(bar, u"Server1"_s)->actions().size(), 12);
        QCOMPARE(control<QMenu>(bar, u"Language1"_s)->actions().size(), 2);
        QCOMPARE(control<QMenu>(bar, u"Help1"_s)->actions().size(), 7);
        QVERIFY(!control<QMenu>(bar, u"File1"_s)->toolTipsVisible());
    }

    // Only the exact strings "samp-0.3.7" and "open.mp" are recognised; other text, another letter
    // case, an empty string or a number all fall back to SA-MP.
    void serverOnStartUp_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<QString>("checked");
        QTest::newRow("first start") << QVariant() << u"ServerSamp037"_s;
        QTest::newRow("SA-MP stored") << QVariant(u"samp-0.3.7"_s) << u"ServerSamp037"_s;
        QTest::newRow("open.mp stored") << QVariant(u"open.mp"_s) << u"ServerOpenMp"_s;
        QTest::newRow("unknown value") << QVariant(u"open.mp 2"_s) << u"ServerSamp037"_s;
        QTest::newRow("another case") << QVariant(u"OPEN.MP"_s) << u"ServerSamp037"_s;
        QTest::newRow("empty value") << QVariant(QString()) << u"ServerSamp037"_s;
        QTest::newRow("a number") << QVariant(1) << u"ServerSamp037"_s;
    }
    void serverOnStartUp()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, checked);
        // An invalid QVariant writes nothing, so the first-start row reads from the settings init
        // cleared.
        if (stored.isValid())
            QSettings().setValue(u"server"_s, stored);

        MainWindowDriver form;
        auto* group = form.control<QActionGroup>(u"ServerGroup"_s);
        QVERIFY(group);
        // Exactly one item of the group is checked, whatever was stored.
        QCOMPARE(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
        for (QAction* item : group->actions())
            QVERIFY(item->isCheckable());
        QVERIFY(group->checkedAction());
        QCOMPARE(group->checkedAction()->objectName(), checked);
        // Only a choice of the user is stored; an unknown value stays until then.
        QCOMPARE(QSettings().value(u"server"_s), stored);
    }

    // A choice made through the menu survives a restart of the window, in both directions.
    void serverChoiceIsRememberedAcrossARestart()
    {
        // The settings live where the test put them, in a temporary folder, not among the
        // user's (on Windows the temporary folder lies inside the user's own).
        QVERIFY(QSettings().fileName().startsWith(QDir::tempPath()));
        MainWindowDriver form;
        auto* samp = form.control<QAction>(u"ServerSamp037"_s);
        auto* openMp = form.control<QAction>(u"ServerOpenMp"_s);

        form.clickMenuItem(u"Server1"_s, u"ServerOpenMp"_s);
        QVERIFY(openMp->isChecked());
        QVERIFY(!samp->isChecked());
        // Choosing the checked item again keeps it.
        form.clickMenuItem(u"Server1"_s, u"ServerOpenMp"_s);
        QVERIFY(openMp->isChecked());
        form.restart();
        // The actions are looked up again after the restart instead of reusing samp and openMp.
        QVERIFY(form.control<QAction>(u"ServerOpenMp"_s)->isChecked());
        QVERIFY(!form.control<QAction>(u"ServerSamp037"_s)->isChecked());

        form.clickMenuItem(u"Server1"_s, u"ServerSamp037"_s);
        QVERIFY(form.control<QAction>(u"ServerSamp037"_s)->isChecked());
        QVERIFY(!form.control<QAction>(u"ServerOpenMp"_s)->isChecked());
        form.restart();
        QVERIFY(form.control<QAction>(u"ServerSamp037"_s)->isChecked());
    }

    // The server choice survives New even though changing it counts as a change to the form.
    void newKeepsTheServer()
    {
        MainWindowDriver form;
        form.clickMenuItem(u"Server1"_s, u"ServerOpenMp"_s);
        ModalAnswers answers;
        answerSaveChanges(answers, QMessageBox::Discard); // the server is part of the form
        form.pressShortcut(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(form.control<QAction>(u"ServerOpenMp"_s)->isChecked());
    }

    // Rows for the window-level actions; FileSave1 carries "&Save" where the menu item
    // FileSaveItem shows "&Generate", both with Ctrl+S.
    void actionList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("hint");
        QTest::newRow("FileNew1") << u"FileNew1"_s << u"File"_s << u"&New"_s
                                  << QKeySequence(u"Ctrl+N"_s) << u"New|Create a new file"_s;
        QTest::newRow("FileOpenProject1")
            << u"FileOpenProject1"_s << u"File"_s << u"&Открыть проект..."_s
            << QKeySequence(u"Ctrl+O"_s) << u"Open project|Open a saved project"_s;
        QTest::newRow("FileSaveProject1")
            << u"FileSaveProject1"_s << u"File"_s << u"Со&хранить проект"_s
            << QKeySequence(u"Ctrl+Shift+S"_s) << u"Save project|Save the form as a project"_s;
        QTest::newRow("FileSaveProjectAs1")
            << u"FileSaveProjectAs1"_s << u"File"_s << u"Сохранить проект &как..."_s
            << QKeySequence() << u"Save project as|Save the form as a project under another name"_s;
        QTest::newRow("FileSave1") << u"FileSave1"_s << u"File"_s << u"&Save"_s
                                   << QKeySequence(u"Ctrl+S"_s) << u"Save|Save current file"_s;
        QTest::newRow("FilePreview1")
            << u"FilePreview1"_s << u"File"_s << u"Предпросмотр"_s << QKeySequence(u"F5"_s)
            << u"Preview|Show the script before saving it"_s;
        QTest::newRow("FileExit1") << u"FileExit1"_s << u"File"_s << u"E&xit"_s << QKeySequence()
                                   << u"Exit|Exit application"_s;
        QTest::newRow("HelpAbout1")
            << u"HelpAbout1"_s << u"Help"_s << u"&About..."_s << QKeySequence()
            << u"About|Displays program information, version number, and copyright"_s;
        QTest::newRow("Deathmatch")
            << u"Deathmatch"_s << u"Help"_s << u"How to create a deathmatch"_s << QKeySequence()
            << QString();
        QTest::newRow("Teammatch") << u"Teammatch"_s << u"Help"_s << u"How to create a teammatch"_s
                                   << QKeySequence() << QString();
        QTest::newRow("Update") << u"Update"_s << u"Help"_s << u"Check for update"_s
                                << QKeySequence() << QString();
        QTest::newRow("Help") << u"Help"_s << u"Help"_s << u"Online Help"_s << QKeySequence()
                              << QString();
    }
    void actionList()
    {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, hint);

        MainWindowDriver form;
        auto* list = form.control<QActionGroup>(u"ActionList1"_s);
        QVERIFY(list);
        // The group holds 12 actions and the data table has 12 rows with distinct names, so every
        // member of the group is covered.
        QCOMPARE(list->actions().size(), 12);
        auto* action = form.control<QAction>(name);
        QVERIFY(action);
        QCOMPARE(action->actionGroup(), list);
        QCOMPARE(action->property("category").toString(), category);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
        // The window owns the action, so its shortcut works wherever the focus is.
        QVERIFY(form->actions().contains(action));
        // A window-context shortcut fires while any widget of this window has focus.
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        if (!hint.isEmpty()) {
            QCOMPARE(action->toolTip(), hint.section(u'|', 0, 0));
            QCOMPARE(action->statusTip(), hint.section(u'|', 1));
        } else {
            QVERIFY(action->statusTip().isEmpty());
        }
    }

    // The same unchanged form is closed once through the Exit menu item and once through close, as
    // the close box does.
    void exitClosesAnUnchangedFormWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu item") << u"menu"_s;
        QTest::newRow("close box") << u"close"_s;
    }
    void exitClosesAnUnchangedFormWithoutAQuestion()
    {
        QFETCH(QString, how);
        MainWindowDriver form;
        ModalAnswers answers;
        // Typed and taken back: the form is as it started.
        form.type(u"NomeGM"_s, u"unsaved"_s);
        // Clearing the typed text brings the name back to its start value; no answer is queued,
        // and the window is expected to close without a question.
        form.control<QLineEdit>(u"NomeGM"_s)->clear();
        // Closing the main window ends the program.
        QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
        if (how == u"menu"_s)
            form.control<QAction>(u"FileExitItem"_s)->trigger();
        else
            QVERIFY(form->close());
        QVERIFY(!form->isVisible());
    }

    // Each button maps to its editor's object name, its count label and its list in the spawn
    // data.
    void editButtonsStoreTheirLines_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("kept");
        QTest::newRow("classes") << u"Classi_Button"_s << u"DM_Box"_s << u"NumeroClassi"_s
                                 << u"AddPlayerClass(1,2,3,4,5,0,0,0,0,0,0);"_s;
        QTest::newRow("vehicles") << u"Veicoli_Button"_s << u"Vehicles_Box"_s << u"NumeroVeicoli"_s
                                  << u"AddStaticVehicle(411,1,2,3,4,1,1);"_s;
        QTest::newRow("pickups") << u"Armi_Button"_s << u"Weapons_Box"_s << u"NumeroArmi"_s
                                 << u"AddStaticPickup(1242,2,1,2,3);"_s;
    }
    void editButtonsStoreTheirLines()
    {
        QFETCH(QString, button);
        QFETCH(QString, editor);
        QFETCH(QString, label);
        QFETCH(QString, kept);

        MainWindowDriver form;
        ModalAnswers answers;
        QString opened;
        answers.then<QDialog>([&](QDialog* dialog) {
            opened = dialog->objectName();
            dialog->findChild<QPlainTextEdit*>(u"Spawn"_s)
                ->setPlainText(kept + u"\nnot a spawn line\n"_s + kept);
            click(dialog->findChild<QPushButton*>(u"Button1"_s));
        });
        form.click(button);
        VERIFY_ANSWERED(answers);
        QCOMPARE(opened, editor);
        QCOMPARE(form.text(label), u"2"_s);

        const SpawnData& spawn = form->spawnData();
        const QStringList expected = {kept, kept};
        // Picks the list and count of the button under test; the other two lists are not checked.
        if (button == u"Classi_Button"_s) {
            QCOMPARE(spawn.Classi_List, expected);
            QCOMPARE(spawn.Classi_Count, 2);
        } else if (button == u"Veicoli_Button"_s) {
            QCOMPARE(spawn.Veicoli_List, expected);
            QCOMPARE(spawn.Veicoli_Count, 2);
        } else {
            QCOMPARE(spawn.Armi_List, expected);
            QCOMPARE(spawn.Armi_Count, 2);
        }
    }

    // In team match the class button opens TM_Box instead of DM_Box, and N_Team's value reaches
    // Team_Count.
    void classButtonOpensTheTeamEditorInTeamMatch()
    {
        MainWindowDriver form;
        ModalAnswers answers;
        form.click(u"TM_Radio"_s);
        auto* nTeam = form.control<QSpinBox>(u"N_Team"_s);
        nTeam->setValue(3);
        QString opened;
        answers.then<QDialog>([&](QDialog* dialog) {
            opened = dialog->objectName();
            dialog->reject();
        });
        form.click(u"Classi_Button"_s);
        VERIFY_ANSWERED(answers);
        QCOMPARE(opened, u"TM_Box"_s);
        // The editor was cancelled, yet Team_Count is 3, so the count from N_Team does not depend
        // on how the editor closes.
        QCOMPARE(form->spawnData().Team_Count, 3);
        // The deathmatch class count is not touched in this mode.
        QCOMPARE(form.text(u"NumeroClassi"_s), u"0"_s);
    }

    // Called by name through the meta-object, so TColorToHex must be invocable that way;
    // invokeMethod returns false otherwise and the QVERIFY fails.
    void colourLiteralIsPublished()
    {
        MainWindowDriver form;
        QString literal;
        QVERIFY(QMetaObject::invokeMethod(form.get(), "TColorToHex", Q_RETURN_ARG(QString, literal),
                                          Q_ARG(quint32, 0x00563412u)));
        // The three low bytes 12, 34, 56, counted from the lowest, are written in that order after
        // "0x", followed by AA.
        QCOMPARE(literal, u"0x123456AA"_s);
    }
};

// Generates main for this test class; since the class is declared in this .cpp, its moc output is
// included at the end.
QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"

// The rules that keep the main window consistent: check boxes enabling their fields, the
// switch between deathmatch and team match, and the choice of the chat colour.

#include "MainWindowTesting.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Every field that is switched by a check box; checkBoxRule uses this list to see that one box
// leaves all the other fields alone.
const QStringList kGovernedFields = {
    u"FC_Chat"_s,     u"FC_Chat_Color"_s, u"FC_Screen"_s,  u"FC_Screen_Time"_s, u"FC_Money"_s,
    u"Interior_ID"_s, u"Kill_Money"_s,    u"Kill_Score"_s, u"TKill_Money"_s,    u"TKill_Score"_s,
};

// Maps each control name to its stateOf string, so that two snapshots can be compared with a
// single QCOMPARE.
QMap<QString, QString> statesOf(const QWidget* form, const QStringList& names)
{
    QMap<QString, QString> states;
    for (const QString& name : names)
        states.insert(name, stateOf(control(form, name)));
    return states;
}

// The background name must follow the enabled state: field when enabled and inactive when
// disabled. The text is checked as well, since disabling keeps what was typed.
void verifyField(const QWidget* form, const QString& name, bool active, const QString& text)
{
    const QWidget* field = control(form, name);
    QVERIFY(field);
    QCOMPARE(field->isEnabled(), active);
    QCOMPARE(backgroundName(field), active ? u"field"_s : u"inactive"_s);
    QCOMPARE(textOf(field), text);
}

// Chooses a colour in the chat colour dialog and confirms or cancels it.
void chooseChatColour(ModalAnswers& answers, const MainWindowDriver& form, const QColor& pick,
                      bool confirm, QColor* offered = nullptr)
{
    // The answer is queued before the click because the dialog is modal. The pointer is copied, so
    // the offered colour is written into the caller's QColor.
    answers.then<QColorDialog>([=](QColorDialog* dialog) {
        if (offered)
            *offered = dialog->currentColor();
        answerColourDialog(dialog, pick, confirm);
    });
    form.click(u"FC_Chat_Color"_s);
}

QColor panelColour(const QWidget* form)
{
    return control<ColorPanel>(form, u"FC_Chat_Color"_s)->color();
}

} // namespace

class TestFieldRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The last two boxes are enabled only in team match, so those rows switch modes first.
    void checkBoxRule_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("teamMatch"); // the box can be clicked only in team match

        QTest::newRow("chat") << u"FC_Chat_Check"_s << QStringList{u"FC_Chat"_s} << false;
        QTest::newRow("screen") << u"FC_Screen_Check"_s
                                << QStringList{u"FC_Screen"_s, u"FC_Screen_Time"_s} << false;
        QTest::newRow("money") << u"FC_Money_Check"_s << QStringList{u"FC_Money"_s} << false;
        QTest::newRow("interior") << u"Interior_ID_Check"_s << QStringList{u"Interior_ID"_s}
                                  << false;
        QTest::newRow("kill money")
            << u"Kill_Money_Check"_s << QStringList{u"Kill_Money"_s} << false;
        QTest::newRow("kill score")
            << u"Kill_Score_Check"_s << QStringList{u"Kill_Score"_s} << false;
        QTest::newRow("team-kill money")
            << u"TKill_Money_Check"_s << QStringList{u"TKill_Money"_s} << true;
        QTest::newRow("team-kill score")
            << u"TKill_Score_Check"_s << QStringList{u"TKill_Score"_s} << true;
    }
    void checkBoxRule()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, fields);
        QFETCH(bool, teamMatch);

        MainWindowDriver form;
        if (teamMatch)
            form.click(u"TM_Radio"_s);
        // The other fields are the governed ones minus this row's own; the chat box also governs
        // the chat colour panel, so the panel is taken out too.
        QStringList others = kGovernedFields;
        for (const QString& field : fields)
            others.removeAll(field);
        if (box == u"FC_Chat_Check"_s)
            others.removeAll(u"FC_Chat_Color"_s);
        const auto othersBefore = statesOf(form.get(), others);

        auto* check = form.control<QCheckBox>(box);
        // The first click enables the fields, still empty, and typing then proves they accept
        // input.
        click(check);
        QVERIFY(check->isChecked());
        for (const QString& field : fields) {
            verifyField(form.get(), field, true, QString());
            form.type(field, u"500"_s);
            QCOMPARE(form.text(field), u"500"_s);
        }

        // Unchecking disables the fields but keeps the typed 500.
        click(check);
        QVERIFY(!check->isChecked());
        for (const QString& field : fields)
            verifyField(form.get(), field, false, u"500"_s);

        QTest::keyClick(check, Qt::Key_Space); // the keyboard does what the mouse does
        QVERIFY(check->isChecked());
        for (const QString& field : fields)
            verifyField(form.get(), field, true, u"500"_s);

        QCOMPARE(statesOf(form.get(), others), othersBefore);
    }

    void modeSwitch_data()
    {
        QTest::addColumn<bool>("moneyChecked");
        QTest::addColumn<bool>("scoreChecked");
        QTest::newRow("both checked") << true << true;
        QTest::newRow("money only") << true << false;
        QTest::newRow("score only") << false << true;
        QTest::newRow("neither") << false << false;
    }
    // Leaving team match must disable the team-kill boxes and fields without losing their checks
    // or text, and returning must restore them.
    void modeSwitch()
    {
        QFETCH(bool, moneyChecked);
        QFETCH(bool, scoreChecked);

        MainWindowDriver form;
        auto* moneyBox = form.control<QCheckBox>(u"TKill_Money_Check"_s);
        auto* scoreBox = form.control<QCheckBox>(u"TKill_Score_Check"_s);
        auto* nTeam = form.control<QSpinBox>(u"N_Team"_s);
        // Turned on so that the unrelated snapshot also covers a checked box and a filled field.
        form.click(u"FC_Money_Check"_s);
        form.type(u"FC_Money"_s, u"100"_s);
        const auto unrelatedBefore =
            statesOf(form.get(), {u"FC_Money_Check"_s, u"FC_Money"_s, u"Kill_Money"_s,
                                  u"Interior_ID"_s, u"NomeGM"_s, u"NumeroClassi_Label"_s});

        form.click(u"TM_Radio"_s);
        QVERIFY(!form.control(u"NumeroClassi"_s)->isVisible());
        QVERIFY(nTeam->isVisible());
        QVERIFY(nTeam->isEnabled());
        QVERIFY(moneyBox->isEnabled());
        QVERIFY(scoreBox->isEnabled());
        // From the starting 1, two Up presses give 3, and the value must survive the trip through
        // deathmatch.
        QTest::keyClick(nTeam, Qt::Key_Up);
        QTest::keyClick(nTeam, Qt::Key_Up);
        QCOMPARE(nTeam->text(), u"3"_s);

        // Both fields get text; then the boxes are left as the row says.
        click(moneyBox);
        click(scoreBox);
        form.type(u"TKill_Money"_s, u"11"_s);
        form.type(u"TKill_Score"_s, u"22"_s);
        if (!moneyChecked)
            click(moneyBox);
        if (!scoreChecked)
            click(scoreBox);

        // In deathmatch the team count is hidden and disabled but keeps 3; the team-kill boxes are
        // disabled but keep their checks, and their fields are disabled with their text kept.
        form.click(u"DM_Radio"_s);
        QVERIFY(form.control(u"NumeroClassi"_s)->isVisible());
        QVERIFY(!nTeam->isVisible());
        QVERIFY(!nTeam->isEnabled());
        QCOMPARE(nTeam->text(), u"3"_s);
        QVERIFY(!moneyBox->isEnabled());
        QVERIFY(!scoreBox->isEnabled());
        QCOMPARE(moneyBox->isChecked(), moneyChecked);
        QCOMPARE(scoreBox->isChecked(), scoreChecked);
        verifyField(form.get(), u"TKill_Money"_s, false, u"11"_s);
        verifyField(form.get(), u"TKill_Score"_s, false, u"22"_s);

        // Back in team match, each team-kill field is enabled only if its box was left checked.
        form.click(u"TM_Radio"_s);
        QVERIFY(!form.control(u"NumeroClassi"_s)->isVisible());
        QVERIFY(nTeam->isVisible());
        QVERIFY(nTeam->isEnabled());
        QCOMPARE(nTeam->text(), u"3"_s);
        QVERIFY(moneyBox->isEnabled());
        QVERIFY(scoreBox->isEnabled());
        QCOMPARE(moneyBox->isChecked(), moneyChecked);
        QCOMPARE(scoreBox->isChecked(), scoreChecked);
        verifyField(form.get(), u"TKill_Money"_s, moneyChecked, u"11"_s);
        verifyField(form.get(), u"TKill_Score"_s, scoreChecked, u"22"_s);

        QCOMPARE(statesOf(form.get(), unrelatedBefore.keys()), unrelatedBefore);
    }

    void clickingTheCheckedModeChangesNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("deathmatch") << u"DM_Radio"_s;
        QTest::newRow("team match") << u"TM_Radio"_s;
    }
    void clickingTheCheckedModeChangesNothing()
    {
        QFETCH(QString, mode);
        MainWindowDriver form;
        form.click(mode);
        // In the deathmatch row this click changes nothing; in the team-match row it checks the
        // box, so the snapshot then covers a checked state.
        form.click(u"TKill_Score_Check"_s); // only clickable in team match
        const auto before = form.state();
        form.click(mode);
        QCOMPARE(form.state(), before);
    }

    // The chat colour is stored as 0xBBGGRR: red gives 0x0000FF, and 0x12, 0x34, 0x56 gives
    // 0x563412.
    void chatColourConfirmedIsShownAndKept()
    {
        MainWindowDriver form;
        ModalAnswers answers;
        form.click(u"FC_Chat_Check"_s);
        // Nothing chosen yet: black.
        QCOMPARE(panelColour(form.get()), QColor(Qt::black));
        QVERIFY(form.control(u"FC_Chat_Color"_s)->isEnabled());

        QColor offered;
        chooseChatColour(answers, form, Qt::red, true, &offered);
        VERIFY_ANSWERED(answers);
        QCOMPARE(offered, QColor(Qt::black));
        QCOMPARE(panelColour(form.get()), QColor(Qt::red));
        QCOMPARE(form->chatColor(), 0x0000FFu);

        // The dialog opens on the chat colour next time.
        chooseChatColour(answers, form, Qt::red, true, &offered);
        QCOMPARE(offered, QColor(Qt::red));

        // Unchecking disables the panel but keeps both the stored colour and the panel colour.
        form.click(u"FC_Chat_Check"_s);
        QVERIFY(!form.control(u"FC_Chat_Color"_s)->isEnabled());
        QCOMPARE(backgroundName(form.control(u"FC_Chat_Color"_s)), u"inactive"_s);
        QCOMPARE(form->chatColor(), 0x0000FFu);

        form.click(u"FC_Chat_Check"_s);
        QCOMPARE(panelColour(form.get()), QColor(Qt::red));
    }

    void chatColourCancelledChangesNothing()
    {
        MainWindowDriver form;
        ModalAnswers answers;
        form.click(u"FC_Chat_Check"_s);
        chooseChatColour(answers, form, QColor(0x12, 0x34, 0x56), true);
        QCOMPARE(form->chatColor(), 0x563412u);

        // A cancelled dialog keeps the confirmed colour, both on the panel and in the stored
        // value.
        chooseChatColour(answers, form, Qt::blue, false);
        VERIFY_ANSWERED(answers);
        QCOMPARE(panelColour(form.get()), QColor(0x12, 0x34, 0x56));
        QCOMPARE(form->chatColor(), 0x563412u);

        // A cancel right at the start leaves black.
        MainWindowDriver fresh;
        fresh.click(u"FC_Chat_Check"_s);
        chooseChatColour(answers, fresh, Qt::green, false);
        QCOMPARE(panelColour(fresh.get()), QColor(Qt::black));
        QCOMPARE(fresh->chatColor(), 0u);
    }

    // The chat box starts unchecked, so the panel is disabled and the click must open no dialog.
    void disabledPanelOpensNothing()
    {
        MainWindowDriver form;
        ModalAnswers answers;
        form.click(u"FC_Chat_Color"_s);
        // A modal dialog would have failed the test inside the click; any other showing would
        // leave the dialog, made when first needed, visible.
        const auto* dialog = form->findChild<QWidget*>(u"FC_Chat_Color_Dialog"_s);
        QVERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(backgroundName(form.control(u"FC_Chat_Color"_s)), u"inactive"_s);
    }
};

QTEST_MAIN(TestFieldRules)
#include "tst_FieldRules.moc"

// The team editor, opened as the class button opens it in team-match mode and driven
// through its real modal window, its colour dialog and its warning box.

#include "common/ColorPanel.h"
#include "common/HandlerGuard.h"
#include "editors/TM.h"
#include "ModalTesting.h"
#include "WidgetTesting.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString NameMissing = u"You must insert a name for each team"_s;
const QString LinesMissing = u"You must insert at least one spawnpoint for each team"_s;

// Opens the team editor with `nTeam` as the text of N_Team and lets `answer` work it.
void runEditor(SpawnData& spawn, const QString& nTeam, std::function<void(QDialog*)> answer)
{
    // The answers live until this function returns, so the handler covers only the modal window
    // this call opens, and it is matched by the object name TM_Box.
    ModalAnswers answers;
    answers.then<QDialog>(std::move(answer), u"TM_Box"_s);
    // The editor takes the team count as text and writes into spawn by reference; the handler runs
    // while the window is modal, and the call returns once it has closed.
    openTeamEditor(nullptr, nTeam, spawn);
}

// Builds the number suffix of the row controls' object names, so n(2) gives the "2" in Team_2,
// Color_2 and Spawn_Team_2.
QString n(int team)
{
    return QString::number(team);
}

void typeInto(QLineEdit* edit, const QString& text)
{
    // Selecting all and deleting first means the typed text replaces a prefilled stored name
    // instead of being appended to it; with empty text the edit is left empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void fillRow(QDialog* window, int team, const QString& name, const QString& lines)
{
    // Rows are numbered from 1, matching the object names the editor gives them.
    typeInto(control<QLineEdit>(window, u"Team_"_s + n(team)), name);
    pasteInto(control<QPlainTextEdit>(window, u"Spawn_Team_"_s + n(team)), lines);
}

void clickOk(QDialog* window)
{
    // Button1 is the OK button: it has the focus when the window opens and is the last stop of the
    // tab order.
    click(control<QPushButton>(window, u"Button1"_s));
}

// What the colour dialog offered when it opened, and the answer given to it: a valid
// colour is chosen and confirmed, an invalid one cancels.
struct ColourAnswer
{
    // Filled from the dialog's currentColor() when it opens, before any answer is given.
    QColor offered;
};

void clickPanel(QDialog* window, int team, const QColor& choice, ColourAnswer* seen = nullptr)
{
    ModalAnswers answers;
    // The lambda copies seen and choice, because it runs later, when the click opens the colour
    // dialog; the answers end with this function, so only that one dialog is handled.
    answers.then<QColorDialog>([=](QColorDialog* dialog) {
        if (seen)
            seen->offered = dialog->currentColor();
        answerColourDialog(dialog, choice);
    });
    click(control<ColorPanel>(window, u"Color_"_s + n(team)));
}

QColor panelColour(QDialog* window, int team)
{
    auto* panel = control<ColorPanel>(window, u"Color_"_s + n(team));
    // Returns an invalid colour when the row has no panel, so rowsOf can still build a row from a
    // name edit and a memo.
    return panel ? panel->color() : QColor();
}

// Three teams as an earlier passing OK leaves them.
SpawnData threeTeams()
{
    SpawnData spawn;
    spawn.Team_Count = 3;
    spawn.Team_Names = {u"Red"_s, u"Green"_s, u"Blue"_s};
    spawn.Team_Spawns = {{u"AddPlayerClass(1);"_s},
                         {u"AddPlayerClass(2);"_s, u"AddPlayerClass(3); // sniper"_s},
                         {u"AddPlayerClass(4);"_s}};
    // Colours are stored with red in the low byte, so 0x0000FF shows red, 0x00FF00 green and
    // 0xFF0000 blue, matching the names.
    spawn.Team_Colors = {0x0000FFu, 0x00FF00u, 0xFF0000u};
    return spawn;
}

// What one row showed when the window opened.
struct RowView
{
    QString name;
    QColor colour;
    QString lines;
};

QList<RowView> rowsOf(QDialog* window)
{
    QList<RowView> rows;
    // There is no upper bound: the loop returns at the first team number missing a name edit or a
    // memo, so N rows give N entries.
    for (int team = 1;; ++team) {
        // Looks one row past the last, so a missing row is expected here.
        auto* edit = window->findChild<QLineEdit*>(u"Team_"_s + n(team));
        auto* memo = window->findChild<QPlainTextEdit*>(u"Spawn_Team_"_s + n(team));
        if (!edit || !memo)
            return rows;
        rows.append({edit->text(), panelColour(window, team), memo->toPlainText()});
    }
}

} // namespace

// Compares the four SpawnData fields in order; QCOMPARE returns from the calling test on the first
// mismatch, and do/while(false) makes the macro a single statement.
#define COMPARE_TEAMS(actual, expected)                                                            \
    do {                                                                                           \
        QCOMPARE((actual).Team_Count, (expected).Team_Count);                                      \
        QCOMPARE((actual).Team_Names, (expected).Team_Names);                                      \
        QCOMPARE((actual).Team_Spawns, (expected).Team_Spawns);                                    \
        QCOMPARE((actual).Team_Colors, (expected).Team_Colors);                                    \
    } while (false)

// Each slot opens the real editor through openTeamEditor and drives it only through its controls,
// its colour dialog and its message boxes, then checks what ended up in SpawnData.
class TestTeamEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void window_data();
    void window();
    void storesEveryTeamOnOk_data();
    void storesEveryTeamOnOk();
    void refusedOkStoresNothing_data();
    void refusedOkStoresNothing();
    void okAgainAfterRefusal();
    void colourDialog();
    void reopeningShowsStoredTeams();
    void teamCountChanged_data();
    void teamCountChanged();
    void invalidTeamCount_data();
    void invalidTeamCount();
    void invalidTeamCountInErrorBox();
    void escapeDoesNotClose();
};

void TestTeamEditor::window_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<bool>("scrolls");

    // Rows are 124 px apart and the box is 266 px tall: the second memo ends at 124 + 35 + 80 =
    // 239 and fits, but the third ends at 248 + 115 = 363, so three teams need the scroll bar.
    QTest::newRow("no team") << 0 << false;
    QTest::newRow("two teams fit") << 2 << false;
    QTest::newRow("three teams scroll") << 3 << true;
    QTest::newRow("twelve teams") << 12 << true;
}

void TestTeamEditor::window()
{
    QFETCH(int, teams);
    QFETCH(bool, scrolls);

    SpawnData spawn;
    WindowSeen shown;
    bool vertical = false, horizontalOff = false;
    QList<bool> inBox; // each row's controls on the box's scrolled area
    QList<bool> memosWrap;
    QStringList tabbed;
    QPointer<QDialog> seen;
    runEditor(spawn, n(teams), [&](QDialog* window) {
        seen = window;
        shown = windowSeen(window);
        auto* box = control<QScrollArea>(window, u"ScrollBox1"_s);
        vertical = box->verticalScrollBar()->isVisible();
        horizontalOff = box->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        // The loop stops at the first row missing a control, so the size of inBox shows how many
        // complete rows exist.
        for (int team = 1; team <= teams; ++team) {
            auto* edit = control<QLineEdit>(window, u"Team_"_s + n(team));
            auto* panel = control<ColorPanel>(window, u"Color_"_s + n(team));
            auto* memo = control<QPlainTextEdit>(window, u"Spawn_Team_"_s + n(team));
            if (!edit || !panel || !memo)
                break;
            const QWidget* area = box->widget();
            inBox.append(edit->parentWidget() == area && panel->parentWidget() == area &&
                         memo->parentWidget() == area);
            // This is true when lines wrap or when the horizontal bar is not forced on; the checks
            // below expect false for every memo.
            memosWrap.append(memo->lineWrapMode() != QPlainTextEdit::NoWrap ||
                             memo->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn);
        }
        // The walk starts on the focused OK button. With 0 teams it takes 1 step, which wraps back
        // to Button1; with 3 teams it takes 5 steps, ending on Team_3.
        tabbed = tabWalk(window, 2 * std::min(teams, 2) + 1);
        // Closing the window here uses the close-box path, not OK.
        window->close();
    });

    // The QPointer becomes null once the window has been deleted.
    QVERIFY(seen.isNull()); // destroyed when the handler ends
    QCOMPARE(shown.title, u"Change TeamMatch Spawnpoint"_s);
    QCOMPARE(shown.frame.topLeft(), QPoint(0, 0));
    QCOMPARE(shown.size, QSize(500, 300));
    // A minimum and a maximum equal to the size mean the window cannot be resized.
    QCOMPARE(shown.minimum, shown.size);
    QCOMPARE(shown.maximum, shown.size);
    QVERIFY(shown.flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!shown.flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!shown.flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(shown.font.family(), u"Tahoma"_s);
    QCOMPARE(shown.font.pixelSize(), 11);
    QCOMPARE(shown.geometry.value(u"Button1"_s), QRect(212, 272, 75, 25));
    QCOMPARE(shown.geometry.value(u"ScrollBox1"_s), QRect(0, 0, 500, 266));
    QVERIFY(horizontalOff);
    QCOMPARE(vertical, scrolls);
    // The count is taken from the text even though the window was only closed, with no OK.
    QCOMPARE(spawn.Team_Count, teams);
    QCOMPARE(inBox.size(), teams);
    QVERIFY(!shown.geometry.contains(u"Team_"_s + n(teams + 1)));
    for (int i = 0; i < teams; ++i) {
        // Rows are laid out at a pitch of 124 px; for team 3, y is 248, so its name sits at (10,
        // 258) and its memo at (10, 283, 465, 80).
        const int y = 124 * i;
        const QString team = n(i + 1);
        QVERIFY(inBox[i]);
        QCOMPARE(shown.geometry.value(u"Team_"_s + team).topLeft(), QPoint(10, y + 10));
        QCOMPARE(shown.geometry.value(u"Team_"_s + team).width(), 430);
        QCOMPARE(shown.geometry.value(u"Color_"_s + team), QRect(450, y + 10, 24, 24));
        QCOMPARE(shown.geometry.value(u"Spawn_Team_"_s + team), QRect(10, y + 35, 465, 80));
        QVERIFY(!memosWrap[i]);
    }
    QCOMPARE(shown.focused, u"Button1"_s);
    // The tab order: OK, then each row's name and lines; the panels take no focus.
    QStringList order;
    for (int team = 1; team <= std::min(teams, 2); ++team)
        order << u"Team_"_s + n(team) << u"Spawn_Team_"_s + n(team);
    order << (teams > 2 ? u"Team_3"_s : u"Button1"_s);
    QCOMPARE(tabbed, order);
}

void TestTeamEditor::storesEveryTeamOnOk_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("memos");
    QTest::addColumn<QColor>("firstColour"); // invalid: the panel is not clicked
    QTest::addColumn<QList<QStringList>>("spawns");
    QTest::addColumn<QList<quint32>>("colours");

    // The indented AddPlayerClass(106) line is dropped and the trailing comment is kept; the
    // chosen colour 0x12, 0x34, 0x56 is stored as 0x563412, red in the low byte, and the unclicked
    // second panel stores 0.
    QTest::newRow("two teams, first coloured")
        << QStringList{u"Grove"_s, u"Ballas"_s}
        << QStringList{u"AddPlayerClass(105, 1.0, 2.0, 3.0);\n  AddPlayerClass(106);\n"
                       "AddPlayerClass(107); // leader\n"_s,
                       u"// purple\nAddPlayerClass(102);"_s}
        << QColor(0x12, 0x34, 0x56)
        << QList<QStringList>{{u"AddPlayerClass(105, 1.0, 2.0, 3.0);"_s,
                               u"AddPlayerClass(107); // leader"_s},
                              {u"AddPlayerClass(102);"_s}}
        << QList<quint32>{0x563412u, 0u};
    // Names made only of spaces, and two names that are equal, both pass OK: only an empty name is
    // refused.
    QTest::newRow("blank and equal names kept as typed")
        << QStringList{u"  "_s, u"  "_s, u"Cops"_s}
        << QStringList{u"AddPlayerClass(1);"_s, u"AddPlayerClass(2);"_s, u"AddPlayerClass(3);"_s}
        << QColor()
        << QList<QStringList>{{u"AddPlayerClass(1);"_s},
                              {u"AddPlayerClass(2);"_s},
                              {u"AddPlayerClass(3);"_s}}
        << QList<quint32>{0u, 0u, 0u};
    QTest::newRow("pasted with CR LF, CR and LF breaks")
        << QStringList{u"Rifa"_s}
        << QStringList{u"AddPlayerClass(1);\r\nAddPlayerClass(2);\rAddPlayerClass(3);\n\r\n"
                       " AddPlayerClass(4);\rAddPlayerClass(5); // five"_s}
        << QColor()
        << QList<QStringList>{{u"AddPlayerClass(1);"_s, u"AddPlayerClass(2);"_s,
                               u"AddPlayerClass(3);"_s, u"AddPlayerClass(5); // five"_s}}
        << QList<quint32>{0u};
}

void TestTeamEditor::storesEveryTeamOnOk()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, memos);
    QFETCH(QColor, firstColour);
    QFETCH(QList<QStringList>, spawns);
    QFETCH(QList<quint32>, colours);

    SpawnData spawn;
    bool openAfterOk = true;
    runEditor(spawn, n(int(names.size())), [&](QDialog* window) {
        for (int i = 0; i < names.size(); ++i)
            fillRow(window, i + 1, names[i], memos[i]);
        if (firstColour.isValid())
            clickPanel(window, 1, firstColour);
        clickOk(window);
        // An accepted OK hides the window. close() is still called so the handler ends the same
        // way when OK is refused.
        openAfterOk = window->isVisible();
        window->close();
    });

    QVERIFY(!openAfterOk);
    QCOMPARE(spawn.Team_Count, qint32(names.size()));
    QCOMPARE(spawn.Team_Names, names);
    QCOMPARE(spawn.Team_Spawns, spawns);
    QCOMPARE(spawn.Team_Colors, colours);
}

void TestTeamEditor::refusedOkStoresNothing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("memos");
    QTest::addColumn<QString>("message");

    const QString line = u"AddPlayerClass(0);"_s;
    QTest::newRow("second name empty")
        << QStringList{u"Red"_s, u""_s, u"Blue"_s} << QStringList{line, line, line} << NameMissing;
    // Lines that start with a space or a tab do not count as spawnpoints, so the first row has
    // none.
    QTest::newRow("first row only indented lines")
        << QStringList{u"Red"_s, u""_s, u"Blue"_s}
        << QStringList{u"  AddPlayerClass(1);\n\tAddPlayerClass(2);"_s, line, line} << LinesMissing;
    // The first row fails both checks, and the name message is the one shown.
    QTest::newRow("name checked before lines")
        << QStringList{u""_s, u"Green"_s, u"Blue"_s} << QStringList{u"// none"_s, u""_s, line}
        << NameMissing;
    // The lower-case line does not count, so the match on AddPlayerClass is case-sensitive.
    QTest::newRow("last row lower-case lines")
        << QStringList{u"Red"_s, u"Green"_s, u"Blue"_s}
        << QStringList{line, line, u"addplayerclass(3);"_s} << LinesMissing;
}

void TestTeamEditor::refusedOkStoresNothing()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, memos);
    QFETCH(QString, message);

    SpawnData spawn = threeTeams();
    const SpawnData before = spawn;
    MessageBoxSeen box;
    bool openAfterOk = false;
    SpawnData whileOpen;
    QStringList keptNames;
    runEditor(spawn, u"3"_s, [&](QDialog* window) {
        for (int i = 0; i < names.size(); ++i)
            fillRow(window, i + 1, names[i], memos[i]);
        // The yellow colour is chosen only to show that a refused OK stores no colour either.
        clickPanel(window, 1, QColor(Qt::yellow));
        {
            // Scoped to this block, so the warning box raised by this one click is the only
            // message box handled.
            ModalAnswers answers;
            answers.thenMessageBox(&box);
            clickOk(window);
        }
        openAfterOk = window->isVisible();
        // The copy is taken while the window is still open, to show that the refused OK wrote
        // nothing before the window closed.
        whileOpen = spawn;
        for (const RowView& row : rowsOf(window))
            keptNames << row.name;
        window->close();
    });

    QCOMPARE(box.text, message);
    QCOMPARE(box.title, u"Warning"_s);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(openAfterOk);
    QCOMPARE(keptNames, names); // everything typed is still there
    COMPARE_TEAMS(whileOpen, before);
    COMPARE_TEAMS(spawn, before); // and the close box adds nothing
}

void TestTeamEditor::okAgainAfterRefusal()
{
    SpawnData spawn = threeTeams();
    MessageBoxSeen box;
    runEditor(spawn, u"2"_s, [&](QDialog* window) {
        // Team 2 is left with an empty name, so this first OK is refused with NameMissing.
        typeInto(control<QLineEdit>(window, u"Team_2"_s), QString());
        {
            ModalAnswers answers;
            answers.thenMessageBox(&box);
            clickOk(window);
        }
        // Key clicks into the now empty edit give the name Army, and the second OK is accepted.
        QTest::keyClicks(control<QLineEdit>(window, u"Team_2"_s), u"Army"_s);
        clickOk(window);
        // Closes the window only if the second OK left it open.
        if (window->isVisible())
            window->close();
    });

    QCOMPARE(box.text, NameMissing);
    QCOMPARE(spawn.Team_Names, (QStringList{u"Red"_s, u"Army"_s}));
    // With a count of 2, only the first two stored teams remain; Blue and its spawns are dropped.
    QCOMPARE(spawn.Team_Spawns, threeTeams().Team_Spawns.first(2));
}

void TestTeamEditor::colourDialog()
{
    SpawnData spawn = threeTeams();
    const SpawnData before = spawn;
    ColourAnswer first, second, third;
    QColor storedShown, afterCancel, afterConfirm, cancelledSecond;
    runEditor(spawn, u"2"_s, [&](QDialog* window) {
        storedShown = panelColour(window, 1);
        clickPanel(window, 1, QColor(), &first); // cancel
        afterCancel = panelColour(window, 1);
        clickPanel(window, 1, QColor(Qt::red), &second);
        afterConfirm = panelColour(window, 1);
        // The second panel's dialog offers red, the colour last confirmed in the first panel's
        // dialog, not its own stored green.
        clickPanel(window, 2, QColor(), &third); // cancel
        cancelledSecond = panelColour(window, 2);
        window->close();
    });
    ColourAnswer reopened;
    QColor afterReopenedCancel;
    runEditor(spawn, u"2"_s, [&](QDialog* window) {
        clickPanel(window, 2, QColor(), &reopened);
        afterReopenedCancel = panelColour(window, 2);
        window->close();
    });

    QCOMPARE(storedShown, QColor(Qt::red)); // 0x0000FF is red: red sits in the low byte
    // The dialog opens on its own colour, black at first, and a cancel paints with it.
    QCOMPARE(first.offered, QColor(Qt::black));
    QCOMPARE(afterCancel, QColor(Qt::black));
    QCOMPARE(second.offered, QColor(Qt::black));
    QCOMPARE(afterConfirm, QColor(Qt::red));
    QCOMPARE(third.offered, QColor(Qt::red));
    QCOMPARE(cancelledSecond, QColor(Qt::red)); // not the stored green
    // A new window starts black again.
    QCOMPARE(reopened.offered, QColor(Qt::black));
    QCOMPARE(afterReopenedCancel, QColor(Qt::black));
    // Both windows were closed by the close box: nothing stored, only the count taken.
    QCOMPARE(spawn.Team_Colors, before.Team_Colors);
    QCOMPARE(spawn.Team_Count, 2);
}

void TestTeamEditor::reopeningShowsStoredTeams()
{
    SpawnData spawn;
    runEditor(spawn, u"2"_s, [&](QDialog* window) {
        fillRow(window, 1, u"Vagos"_s, u"AddPlayerClass(108);\n AddPlayerClass(109);\n"_s);
        // The line "x" is dropped and the two AddPlayerClass lines are kept.
        fillRow(window, 2, u"Aztecas"_s, u"x\nAddPlayerClass(114);\nAddPlayerClass(115);"_s);
        clickPanel(window, 2, QColor(0, 0x80, 0xFF));
        // No close follows: the accepted OK ends the window by itself.
        clickOk(window);
    });
    QList<RowView> rows;
    runEditor(spawn, u"2"_s, [&](QDialog* window) {
        rows = rowsOf(window);
        window->close();
    });

    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].name, u"Vagos"_s);
    QCOMPARE(rows[0].colour, QColor(Qt::black));
    // Stored lines are shown one per line, each followed by a newline.
    QCOMPARE(rows[0].lines, u"AddPlayerClass(108);\n"_s);
    QCOMPARE(rows[1].name, u"Aztecas"_s);
    QCOMPARE(rows[1].colour, QColor(0, 0x80, 0xFF));
    QCOMPARE(rows[1].lines, u"AddPlayerClass(114);\nAddPlayerClass(115);\n"_s);
    // Team 1 was never clicked and stores 0; (0, 0x80, 0xFF) is stored as 0xFF8000, red in the low
    // byte.
    QCOMPARE(spawn.Team_Colors, (QList<quint32>{0u, 0xFF8000u}));
}

void TestTeamEditor::teamCountChanged_data()
{
    QTest::addColumn<QString>("nTeam");
    QTest::addColumn<QString>("extraName"); // typed into every row beyond the stored teams
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<QStringList>("storedNames");

    QTest::newRow("lowered, OK shrinks the teams")
        << u"2"_s << QString() << true << QStringList{u"Red"_s, u"Green"_s};
    // Lowering the count and closing keeps all three stored teams, but Team_Count still becomes 1.
    QTest::newRow("lowered, closed")
        << u"1"_s << QString() << false << QStringList{u"Red"_s, u"Green"_s, u"Blue"_s};
    QTest::newRow("raised, closed")
        << u"5"_s << QString() << false << QStringList{u"Red"_s, u"Green"_s, u"Blue"_s};
    // Rows 4 and up start empty; filling them with a name and a line lets OK store a fourth team.
    QTest::newRow("raised, extra rows filled, OK")
        << u"4"_s << u"Gold"_s << true << QStringList{u"Red"_s, u"Green"_s, u"Blue"_s, u"Gold"_s};
}

void TestTeamEditor::teamCountChanged()
{
    QFETCH(QString, nTeam);
    QFETCH(QString, extraName);
    QFETCH(bool, pressOk);
    QFETCH(QStringList, storedNames);

    SpawnData spawn = threeTeams();
    const SpawnData stored = threeTeams();
    const int teams = nTeam.toInt();
    QList<RowView> rows;
    runEditor(spawn, nTeam, [&](QDialog* window) {
        rows = rowsOf(window);
        // Extra rows are filled only when a name is given, starting at 4, the first row after the
        // three stored teams.
        for (int team = 4; team <= teams && !extraName.isEmpty(); ++team)
            fillRow(window, team, extraName, u"AddPlayerClass(0);"_s);
        if (pressOk)
            clickOk(window);
        if (window->isVisible())
            window->close();
    });

    QCOMPARE(rows.size(), teams);
    for (int i = 0; i < teams; ++i) {
        const bool isStored = i < stored.Team_Names.size();
        // Stored teams prefill their rows; the rest offer an empty row.
        QCOMPARE(rows[i].name, isStored ? stored.Team_Names[i] : QString());
        // Unpacks red from the low byte, so the stored 0x0000FF becomes (0xFF, 0, 0), which is
        // red.
        QCOMPARE(rows[i].colour, isStored ? QColor::fromRgb(stored.Team_Colors[i] & 0xFF,
                                                            (stored.Team_Colors[i] >> 8) & 0xFF,
                                                            stored.Team_Colors[i] >> 16)
                                          : QColor(Qt::black));
        // Team 2, for example, shows "AddPlayerClass(2);\nAddPlayerClass(3); // sniper\n".
        QCOMPARE(rows[i].lines, isStored ? stored.Team_Spawns[i].join(u'\n') + u'\n' : QString());
    }
    QCOMPARE(spawn.Team_Count, teams);
    QCOMPARE(spawn.Team_Names, storedNames);
    const qsizetype kept = storedNames.size();
    QCOMPARE(spawn.Team_Spawns.size(), kept);
    QCOMPARE(spawn.Team_Colors.size(), kept);
    // Only the three stored teams have values to compare against; the added Gold team is checked
    // by name and list size only.
    for (qsizetype i = 0; i < std::min<qsizetype>(kept, 3); ++i) {
        QCOMPARE(spawn.Team_Spawns[i], stored.Team_Spawns[i]);
        QCOMPARE(spawn.Team_Colors[i], stored.Team_Colors[i]);
    }
}

void TestTeamEditor::invalidTeamCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("letters") << u"abc"_s;
    QTest::newRow("number and letter") << u"2x"_s;
    QTest::newRow("fraction") << u"2.5"_s;
}

void TestTeamEditor::invalidTeamCount()
{
    QFETCH(QString, text);

    SpawnData spawn = threeTeams();
    QString message;
    // No answer given: the editor, or any other window that opens, fails the test.
    ModalAnswers answers;
    try {
        // A count text that is not an integer throws AppError before any window opens.
        openTeamEditor(nullptr, text, spawn);
    } catch (const AppError& error) {
        message = error.message();
    }
    // The caught message quotes the text and has no full stop; spawn is left untouched.
    QCOMPARE(message, u"'%1' is not a valid integer value"_s.arg(text));
    COMPARE_TEAMS(spawn, threeTeams());
}

void TestTeamEditor::invalidTeamCountInErrorBox()
{
    SpawnData spawn;
    spawn.Team_Count = 7;
    MessageBoxSeen box;
    {
        ModalAnswers answers;
        answers.thenMessageBox(&box);
        // guarded turns the thrown error into a critical message box, whose text adds a full stop
        // to the bare message.
        guarded(nullptr, [&] { openTeamEditor(nullptr, QString(), spawn); });
    }
    QCOMPARE(box.title, u"Vantrelo 0.1"_s);
    QCOMPARE(box.text, u"'' is not a valid integer value."_s);
    QCOMPARE(box.icon, QMessageBox::Critical);
    // The failed open keeps the earlier count of 7.
    QCOMPARE(spawn.Team_Count, 7);
}

void TestTeamEditor::escapeDoesNotClose()
{
    SpawnData spawn;
    bool openAfterEscape = false;
    runEditor(spawn, u"1"_s, [&](QDialog* window) {
        // A plain QDialog rejects on Escape; this window must stay visible.
        QTest::keyClick(window, Qt::Key_Escape);
        openAfterEscape = window->isVisible();
        window->close();
    });
    QVERIFY(openAfterEscape);
}

QTEST_MAIN(TestTeamEditor)
#include "tst_TeamEditor.moc"

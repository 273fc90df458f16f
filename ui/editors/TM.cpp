/*
 * Builds the team editor's rows and stores them on OK. The constructor sets up the designed form
 * and one colour dialog. FormCreate then builds Team_Count rows inside ScrollBox1's widget, each a
 * name field, a colour panel and a SpawnMemo, and prefills them from the stored teams.
 * Button1Click checks every row, filters its class lines and replaces the three stored lists
 * together. openTeamEditor sets Team_Count first, so it holds even when the window is closed
 * without storing.
 */
#include "editors/TM.h"

#include "AppError.h"
#include "common/ColorChoice.h"
#include "common/ColorPanel.h"
#include "common/ColorValue.h"
#include "common/HandlerGuard.h"
#include "common/MessageBoxes.h"
#include "editors/SpawnMemo.h"
#include "spawnline/SpawnLines.h"
#include "ui_TM.h"

#include <algorithm>
#include <memory>
#include <QColorDialog>
#include <QEvent>
#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// Vertical distance between rows: row i starts at y = 124·i, so the third row (i = 2) starts at
// 248. Its controls reach from y + 10 down to the memo's bottom at y + 35 + 80 = y + 115.
constexpr int kRowPitch = 124;
constexpr int kRowsWidth = 475; // the memo's right edge, the widest control of a row

} // namespace

// Prova is made with this window as its parent, so Qt deletes it with the window.
TTM_Box::TTM_Box(SpawnData& spawn, QWidget* parent)
    : EditorWindow(QSize(500, 300), parent), ui(std::make_unique<Ui::TTM_Box>()), m_spawn(spawn),
      Prova(new QColorDialog(this))
{
    // setupUi must run before FormCreate, which places the rows in ui->ScrollBox1 and chains the
    // tab order from ui->Button1.
    ui->setupUi(this);

    Prova->setObjectName(u"Prova"_s);
    // The dialog starts black, the same colour an unstored row's panel gets.
    Prova->setCurrentColor(Qt::black);

    connect(ui->Button1, &QPushButton::clicked, this, &TTM_Box::Button1Click);

    FormCreate();
    // Button1 heads the tab order that FormCreate builds, so the focus starts at the head of the
    // chain.
    ui->Button1->setFocus();
}

TTM_Box::~TTM_Box() = default;

// The three lists are cleared first so they hold only this build's rows; Button1Click and
// showPlaceholders index them in step.
void TTM_Box::FormCreate()
{
    guarded(this, [this] {
        Team_Edits.clear();
        Spawn_Memos.clear();
        Color_Panels.clear();

        QWidget* rows = ui->ScrollBox1->widget();
        // Only indices present in all three stored lists are prefilled. With Team_Count 4 and two
        // stored names, rows 3 and 4 start empty with black panels.
        const qsizetype stored = std::min(
            {m_spawn.Team_Names.size(), m_spawn.Team_Spawns.size(), m_spawn.Team_Colors.size()});
        QWidget* previous = ui->Button1;
        // n counts from 1 for the object names. A Team_Count of zero or less builds no rows and
        // leaves the scrolled area 0 high.
        for (qint32 n = 1; n <= m_spawn.Team_Count; ++n) {
            const qsizetype i = n - 1;
            const int y = kRowPitch * int(i);
            // A row beyond the stored teams offers the empty row of an empty store.
            const bool prefill = i < stored;

            auto* teamEdit = new QLineEdit(rows);
            teamEdit->setObjectName(u"Team_"_s + QString::number(n));
            teamEdit->setGeometry(10, y + 10, 430, teamEdit->sizeHint().height());
            if (prefill)
                teamEdit->setText(m_spawn.Team_Names.at(i));
            Team_Edits.append(teamEdit);

            auto* colorPanel = new ColorPanel(rows);
            colorPanel->setObjectName(u"Color_"_s + QString::number(n));
            colorPanel->setGeometry(450, y + 10, 24, 24);
            colorPanel->setColor(prefill ? toQColor(m_spawn.Team_Colors.at(i)) : QColor(Qt::black));
            // The lambda captures its own panel, so each panel's click recolours only that panel.
            connect(colorPanel, &ColorPanel::clicked, this,
                    [this, colorPanel] { PanelControlClick(colorPanel); });
            Color_Panels.append(colorPanel);

            auto* spawnMemo = new SpawnMemo(rows);
            spawnMemo->setObjectName(u"Spawn_Team_"_s + QString::number(n));
            spawnMemo->setGeometry(10, y + 35, 465, 80);
            // No wrapping keeps each spawn line on one visual line. Tab moves the focus instead of
            // typing a tab, so the chain below works.
            spawnMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
            spawnMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            spawnMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            spawnMemo->setTabChangesFocus(true);
            if (prefill)
                spawnMemo->setPlainText(spawnline::textForm(m_spawn.Team_Spawns.at(i)));
            Spawn_Memos.append(spawnMemo);

            // Builds the chain Button1 → Team_1 → Spawn_Team_1 → Team_2 → …; the colour panels are
            // not placed in it.
            setTabOrder(previous, teamEdit);
            setTabOrder(teamEdit, spawnMemo);
            previous = spawnMemo;
        }
        showPlaceholders();
        // The scrolled area reaches down to the last memo's bottom edge.
        const int height = Team_Edits.isEmpty() ? 0 : kRowPitch * int(Team_Edits.size() - 1) + 115;
        rows->resize(kRowsWidth, height);
    });
}

// Numbers start at 1 to match the object names. This runs again on a language change because the
// texts are translated when they are set.
void TTM_Box::showPlaceholders()
{
    // The rows carry no captions; the empty fields say what goes in them.
    for (qsizetype i = 0; i < Team_Edits.size(); ++i) {
        const QString n = QString::number(i + 1);
        Team_Edits.at(i)->setPlaceholderText(tr("Название команды %1").arg(n));
        Spawn_Memos.at(i)->setPlaceholderText(tr("Строки AddPlayerClass команды %1").arg(n));
    }
}

void TTM_Box::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi covers only the designed widgets; the rows built in code need
        // showPlaceholders again.
        ui->retranslateUi(this);
        showPlaceholders();
    }
    EditorWindow::changeEvent(event);
}

// The first failing row stops the check with a warning; the window stays open and the stored lists
// are untouched.
void TTM_Box::Button1Click()
{
    guarded(this, [this] {
        // Every row is checked before anything is stored, so a refused OK leaves the stored
        // teams as they were.
        QStringList names;
        QList<QStringList> spawns;
        QList<quint32> colors;
        for (qsizetype i = 0; i < Team_Edits.size(); ++i) {
            const QString name = Team_Edits.at(i)->text();
            if (name.isEmpty()) {
                showWarningBox(this, tr("You must insert a name for each team"));
                return;
            }
            // Only the lines the filter keeps count, so a memo holding text but no kept line is
            // refused like an empty one.
            QStringList lines = spawnline::filterSpawnLines(Spawn_Memos.at(i)->toPlainText(),
                                                            spawnline::kClassStatement);
            if (lines.isEmpty()) {
                showWarningBox(this, tr("You must insert at least one spawnpoint for each team"));
                return;
            }
            names.append(name);
            spawns.append(std::move(lines));
            colors.append(toColorValue(Color_Panels.at(i)->color()));
        }
        // The three lists are replaced together, so they stay the same length, one entry per row.
        m_spawn.Team_Names = std::move(names);
        m_spawn.Team_Spawns = std::move(spawns);
        m_spawn.Team_Colors = std::move(colors);
        accept();
    });
}

// All panels share Prova, so the dialog opens on the colour last chosen for any row.
void TTM_Box::PanelControlClick(ColorPanel* panel)
{
    // The dialog opens on its own colour, not the panel's; after a cancel the panel takes
    // the colour the dialog kept.
    guarded(this, [this, panel] { panel->setColor(chooseColor(Prova)); });
}

void openTeamEditor(QWidget* parent, const QString& nTeamText, SpawnData& spawn)
{
    bool ok = false;
    // Base-10 conversion: "3" gives 3, while "3.0" or "abc" fails and throws before spawn is
    // changed.
    const int count = nTeamText.toInt(&ok, 10);
    if (!ok)
        throw AppError(TTM_Box::tr("'%1' is not a valid integer value").arg(nTeamText));
    // Stands whatever happens in the window.
    spawn.Team_Count = count;
    // exec() blocks until the window closes; the unique_ptr then destroys it, together with Prova.
    auto editor = std::make_unique<TTM_Box>(spawn, parent);
    editor->exec();
}

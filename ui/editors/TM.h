#pragma once

// TM (team match): the team editor, opened by the class button when the mode is team match.

#include "editors/EditorWindow.h"
#include "SpawnData.h"

#include <memory>
#include <QList>
#include <QString>

class ColorPanel;
class QColorDialog;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace Ui {
class TTM_Box;
}

// The team editor: one row per team (name, colour, class lines) in ScrollBox1. OK stores
// every team at once, and only when every row passes its checks; the close box stores
// nothing.
class TTM_Box : public EditorWindow
{
    Q_OBJECT

public:
    // Builds Team_Count rows from `spawn`, which must outlive the window.
    TTM_Box(SpawnData& spawn, QWidget* parent = nullptr);
    ~TTM_Box() override;

protected:
    // A change of language retranslates the window at once.
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    // The rows' placeholders, in the current language.
    void showPlaceholders();
    void Button1Click();
    void PanelControlClick(ColorPanel* panel);

    std::unique_ptr<Ui::TTM_Box> ui;
    SpawnData& m_spawn;
    QColorDialog* Prova; // the team colour dialog; the name means "trial"
    QList<QLineEdit*> Team_Edits;
    QList<QPlainTextEdit*> Spawn_Memos;
    QList<ColorPanel*> Color_Panels;
};

// The team-match half of the class button: converts `nTeamText` (the text of N_Team) to a
// whole number, stores it in Team_Count, then runs the team editor modally and destroys it.
// Throws AppError "'<text>' is not a valid integer value" without touching `spawn` when the
// text is not a whole number.
void openTeamEditor(QWidget* parent, const QString& nTeamText, SpawnData& spawn);

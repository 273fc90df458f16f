#pragma once

#include "SpawnData.h"

#include <QDialog>
#include <QString>

class QWidget;

// The team-match half of the class button: converts `nTeamText` (the text of N_Team) to a
// whole number, stores it in Team_Count, then runs the team editor modally and destroys it.
// Throws AppError "'<text>' is not a valid integer value" without touching `spawn` when the
// text is not a whole number.
void openTeamEditor(QWidget* parent, const QString& nTeamText, SpawnData& spawn);

#pragma once

#include "editors/LineListEditor.h"

// DM (deathmatch): the class editor, a line-list editor for the AddPlayerClass lines a
// deathmatch spawns its players from.
class TDM_Box : public LineListEditor
{
    Q_OBJECT

public:
    explicit TDM_Box(QWidget* parent = nullptr);
};

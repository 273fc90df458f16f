#pragma once

#include "editors/LineListEditor.h"

// Armi: the pickup list, a line-list editor for AddStaticPickup lines; the name means weapons.
class TWeapons_Box : public LineListEditor
{
    Q_OBJECT

public:
    explicit TWeapons_Box(QWidget* parent = nullptr);
};

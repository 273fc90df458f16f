#pragma once

#include "editors/LineListEditor.h"

// Veicoli: the vehicle list, a line-list editor for vehicle lines; the name means vehicles.
class TVehicles_Box : public LineListEditor
{
    Q_OBJECT

public:
    explicit TVehicles_Box(QWidget* parent = nullptr);
};

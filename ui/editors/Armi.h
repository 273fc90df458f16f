#pragma once

#include "editors/LineListEditor.h"

// the pickup editor: a line-list editor for its statement.
class TWeapons_Box : public LineListEditor
{
    Q_OBJECT

public:
    explicit TWeapons_Box(QWidget* parent = nullptr);
};

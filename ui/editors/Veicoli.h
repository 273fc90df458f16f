#pragma once

#include "editors/LineListEditor.h"

// the vehicle editor: a line-list editor for its statement.
class TVehicles_Box : public LineListEditor
{
    Q_OBJECT

public:
    explicit TVehicles_Box(QWidget* parent = nullptr);
};

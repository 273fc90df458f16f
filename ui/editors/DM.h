#pragma once

#include "editors/LineListEditor.h"

// the class editor: a line-list editor for its statement.
class TDM_Box : public LineListEditor
{
    Q_OBJECT

public:
    explicit TDM_Box(QWidget* parent = nullptr);
};

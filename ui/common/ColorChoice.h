#pragma once

#include <QColor>

class QColorDialog;

// Runs `dialog` modally on its own current colour and returns its colour afterwards. The
// colour changes only when the user confirms: Qt's dialog would otherwise keep the colour
// last picked in it after a cancel.
QColor chooseColor(QColorDialog* dialog);

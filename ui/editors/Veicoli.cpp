/*
 * Configures the shared line-list editor for vehicle lines: its object name, translatable caption
 * and placeholder, the vehicle statement, the button and memo geometry, and the button not first
 * in the tab order.
 */
#include "editors/Veicoli.h"

#include "spawnline/SpawnLines.h"

using namespace Qt::StringLiterals;

TVehicles_Box::TVehicles_Box(QWidget* parent)
    : LineListEditor(
          {.objectName = u"Vehicles_Box"_s,
           .caption = QT_TRANSLATE_NOOP("LineListEditor", "Change Vehicles Spawnpoint"),
           .statement = spawnline::kVehicleStatement,
           .buttonPos = QPoint(177, 272),
           .memoSize = QSize(433, 266),
           .buttonFirstInTabOrder = false,
           .placeholder = QT_TRANSLATE_NOOP("LineListEditor", "Вставьте строки AddStaticVehicle")},
          parent)
{}

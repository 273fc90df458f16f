/*
 * Configures the shared line-list editor for pickup lines: the memo keeps only lines passing the
 * pickup statement filter, and the memo precedes OK in tab order.
 */
#include "editors/Armi.h"

#include "spawnline/SpawnLines.h"

using namespace Qt::StringLiterals;

TWeapons_Box::TWeapons_Box(QWidget* parent)
    : LineListEditor(
          {.objectName = u"Weapons_Box"_s,
           .caption = QT_TRANSLATE_NOOP("LineListEditor", "Change Weapons Spawnpoint"),
           .statement = spawnline::kPickupStatement,
           .buttonPos = QPoint(177, 272),
           .memoSize = QSize(433, 265),
           .buttonFirstInTabOrder = false,
           .placeholder = QT_TRANSLATE_NOOP("LineListEditor", "Вставьте строки AddStaticPickup")},
          parent)
{}

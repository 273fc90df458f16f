#include "Armi.h"

#include "SpawnLines.h"

using namespace Qt::StringLiterals;

TWeapons_Box::TWeapons_Box(QWidget* parent)
    : LineListEditor({.objectName = u"Weapons_Box"_s,
                      .caption = u"Change Weapons Spawnpoint"_s,
                      .statement = SpawnStatement::Pickup,
                      .buttonPos = QPoint(177, 272),
                      .memoSize = QSize(433, 265),
                      .buttonFirstInTabOrder = false,
                      .placeholder = u"Вставьте строки AddStaticPickup"_s},
                     parent)
{}

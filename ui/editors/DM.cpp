/*
 * Configures the shared line-list editor for player class lines, filtered by the class statement;
 * unlike the pickup editor, OK comes before the memo in tab order.
 */
#include "editors/DM.h"

#include "spawnline/SpawnLines.h"

using namespace Qt::StringLiterals;

TDM_Box::TDM_Box(QWidget* parent)
    : LineListEditor(
          {.objectName = u"DM_Box"_s,
           .caption = QT_TRANSLATE_NOOP("LineListEditor", "Change DeathMatch Spawnpoint"),
           .statement = spawnline::kClassStatement,
           .buttonPos = QPoint(175, 272),
           .memoSize = QSize(433, 266),
           .buttonFirstInTabOrder = true,
           .placeholder = QT_TRANSLATE_NOOP("LineListEditor", "Вставьте строки AddPlayerClass")},
          parent)
{}

#include "SpawnData.h"

void SpawnData::reset()
{
    Classi_List.clear();
    Team_Names.clear();
    Veicoli_List.clear();
    Armi_List.clear();
    Classi_Count = 0;
    Team_Count = 0;
}

bool SpawnData::teamsComplete() const
{
    return Team_Count > 0 && Team_Names.size() >= Team_Count && Team_Spawns.size() >= Team_Count &&
           Team_Colors.size() >= Team_Count;
}

qsizetype writtenLineCount(const QStringList& list, qint32 count)
{
    return qMin<qsizetype>(qMax(count, 0), list.size());
}

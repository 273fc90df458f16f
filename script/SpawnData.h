#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

// What the editor windows collect and the script writer turns into script lines. The main
// window owns one for its whole life; editors copy text out of it and back. The names follow
// the editors: Classi the classes, Veicoli the vehicles, Armi (weapons) the pickups.
//
// Invariants kept by its writers:
// - Classi_Count == Classi_List.size().
// - While Veicoli_List (Armi_List) holds lines, Veicoli_Count (Armi_Count) is their number;
//   while it is empty the count is stale and nobody reads it.
// - Entry i of Team_Spawns and Team_Colors describes a team only while Team_Names holds a
//   name at index i; entries beyond are left-overs that are never shown or written.
struct SpawnData
{
    qint32 Classi_Count = 0;
    QStringList Classi_List;
    qint32 Team_Count = 0;
    QStringList Team_Names;
    QList<QStringList> Team_Spawns;
    QList<quint32> Team_Colors; // red in the low byte, then green, then blue
    qint32 Veicoli_Count = 0;
    QStringList Veicoli_List;
    qint32 Armi_Count = 0;
    QStringList Armi_List;

    // The New command's reset: empties the four line lists and zeroes the class and team
    // counts. Veicoli_Count, Armi_Count, Team_Spawns and Team_Colors are left as they are;
    // the invariants above make them unreadable until an editor writes them again.
    void reset();

    // True when Team_Count is at least 1 and every team 1..Team_Count has a stored name,
    // class list and colour. A team-match script is written only then, so that nothing ever
    // reads past the stored teams.
    bool teamsComplete() const;
};

// How many stored lines the script holds of `list` with its `count`: the first `count`, never
// more than the list has. The writer and the advice both count by this.
qsizetype writtenLineCount(const QStringList& list, qint32 count);

#pragma once

// Builders of valid inputs for the script tests: a named, placed input and the spawn data of
// a deathmatch or a team match, which each test then changes where its case differs.

#include "ScriptInput.h"
#include "SpawnData.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// For the columns of data-driven tests.
Q_DECLARE_METATYPE(ScriptInput)
Q_DECLARE_METATYPE(SpawnData)

// A class line every script compiles with.
inline const QString kClassLine =
    QStringLiteral("AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0);");

// A deathmatch named `name` with the camera at `camera` (X, Y, Z) and the player at `player`
// (X, Y, Z, R): what every script needs besides its spawn lines.
ScriptInput positioned(const QString& name, const QStringList& camera, const QStringList& player);

// The same at the coordinates 1.0 to 7.0.
ScriptInput positioned(const QString& name);

// `in` as a team match.
ScriptInput teamMatch(ScriptInput in);

// The deathmatch classes `lines`, all of them written.
SpawnData withClasses(const QStringList& lines);

// Teams as the team editor stores them after an accepted OK.
SpawnData withTeams(const QStringList& names, const QList<QStringList>& spawns,
                    const QList<quint32>& colors);

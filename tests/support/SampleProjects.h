#pragma once

// Projects that together use every kind of value a project holds: every text (also in
// fields whose check box is unchecked), every check box, both modes, both servers, a chat
// colour with three different components, many teams and teams left over beyond Team_Count.
// Each passes the generate command's checks.

#include "project/ProjectFile.h"

#include <QList>
#include <QString>

struct SampleProject
{
    QString name;
    Project project;
};

QList<SampleProject> sampleProjects();

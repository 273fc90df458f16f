#pragma once

#include <QString>
#include <QStringList>

// The server a script is written for.
enum class ScriptTarget
{
    Samp037, // SA-MP 0.3.7 with its a_samp includes
    OpenMp   // open.mp with its own includes, which tag markers, name tags and weapons
};

// Every line that differs between the targets' scripts, whole as written. The script
// writer takes these lines from here and nowhere else.
struct TargetLines
{
    QString include;
    QString markersHidden;
    QString markersShown;
    QString nameTagsHidden;
    QString nameTagsShown;
    QString deathHeading;
};

const TargetLines& targetLines(ScriptTarget target);

// The target's name as the server menu shows it: "SA-MP 0.3.7", "open.mp".
QString scriptTargetName(ScriptTarget target);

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

// A stored class line as the target's compiler takes it without a warning.
QString classLineFor(ScriptTarget target, const QString& line);

// The class line with open.mp's weapon names in its three weapon arguments: "24" becomes
// "WEAPON_DEAGLE", an id open.mp does not name becomes "WEAPON:<id>". Only a call of
// AddPlayerClass with 11 or AddPlayerClassEx with 12 plain numbers is rewritten, and only its
// weapon ids; blanks, ammo and whatever follows the closing parenthesis stay as they are.
// Any other line comes back unchanged.
QString withWeaponNames(const QString& classLine);

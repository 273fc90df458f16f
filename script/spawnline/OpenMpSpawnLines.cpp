#include "spawnline/OpenMpSpawnLines.h"

#include "spawnline/SpawnLineCheck.h"

#include <array>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace spawnline {

namespace {

struct Weapon
{
    int id;
    QStringView name;
};

// open.mp's names of the weapons a class can carry (omp_core.inc, enum WEAPON). Where it
// has two names for one id (3, 18), the one it declares first; ids 19 to 21 have none, and
// the death reasons it also names (49, 53, 54) are not weapons.
constexpr Weapon kWeapons[] = {
    {0, u"WEAPON_FIST"},
    {1, u"WEAPON_BRASSKNUCKLE"},
    {2, u"WEAPON_GOLFCLUB"},
    {3, u"WEAPON_NITESTICK"},
    {4, u"WEAPON_KNIFE"},
    {5, u"WEAPON_BAT"},
    {6, u"WEAPON_SHOVEL"},
    {7, u"WEAPON_POOLSTICK"},
    {8, u"WEAPON_KATANA"},
    {9, u"WEAPON_CHAINSAW"},
    {10, u"WEAPON_DILDO"},
    {11, u"WEAPON_DILDO2"},
    {12, u"WEAPON_VIBRATOR"},
    {13, u"WEAPON_VIBRATOR2"},
    {14, u"WEAPON_FLOWER"},
    {15, u"WEAPON_CANE"},
    {16, u"WEAPON_GRENADE"},
    {17, u"WEAPON_TEARGAS"},
    {18, u"WEAPON_MOLTOV"},
    {22, u"WEAPON_COLT45"},
    {23, u"WEAPON_SILENCED"},
    {24, u"WEAPON_DEAGLE"},
    {25, u"WEAPON_SHOTGUN"},
    {26, u"WEAPON_SAWEDOFF"},
    {27, u"WEAPON_SHOTGSPA"},
    {28, u"WEAPON_UZI"},
    {29, u"WEAPON_MP5"},
    {30, u"WEAPON_AK47"},
    {31, u"WEAPON_M4"},
    {32, u"WEAPON_TEC9"},
    {33, u"WEAPON_RIFLE"},
    {34, u"WEAPON_SNIPER"},
    {35, u"WEAPON_ROCKETLAUNCHER"},
    {36, u"WEAPON_HEATSEEKER"},
    {37, u"WEAPON_FLAMETHROWER"},
    {38, u"WEAPON_MINIGUN"},
    {39, u"WEAPON_SATCHEL"},
    {40, u"WEAPON_BOMB"},
    {41, u"WEAPON_SPRAYCAN"},
    {42, u"WEAPON_FIREEXTINGUISHER"},
    {43, u"WEAPON_CAMERA"},
    {44, u"WEAPON_NIGHT_VISION_GOGGLES"},
    {45, u"WEAPON_THERMAL_GOGGLES"},
    {46, u"WEAPON_PARACHUTE"},
};

QString weaponName(int id)
{
    for (const Weapon& weapon : kWeapons) {
        if (weapon.id == id)
            return weapon.name.toString();
    }
    return QString();
}

// The weapon argument as open.mp's tagged parameter takes it.
QString weaponArgument(const QString& id)
{
    bool isInt = false;
    const QString name = weaponName(id.toInt(&isInt));
    return isInt && !name.isEmpty() ? name : u"WEAPON:"_s + id;
}

// A siren given as a number, as open.mp's bool: parameter takes it.
QString sirenArgument(const QString& number)
{
    bool isInt = false;
    const qlonglong value = number.toLongLong(&isInt, 0);
    if (!isInt)
        return u"bool:"_s + number;
    return value == 0 ? u"false"_s : u"true"_s;
}

} // namespace

QString spawnLineFor(ScriptTarget target, const QString& line)
{
    return target == ScriptTarget::OpenMp ? withOpenMpTags(line) : line;
}

QString withOpenMpTags(const QString& line)
{
    struct Replacement
    {
        qsizetype begin;
        qsizetype end;
        QString text;
    };
    QList<Replacement> replacements;
    for (const SpawnCall& call : spawnCalls(line, ScriptTarget::OpenMp)) {
        const auto& parameters = call.declaration->parameters;
        for (const SpawnArgument& argument : call.arguments) {
            if (argument.numberBegin < 0 || argument.isFloat || argument.parameter < 0 ||
                argument.parameter >= qsizetype(parameters.size()))
                continue;
            const QString number =
                line.sliced(argument.numberBegin, argument.numberEnd - argument.numberBegin);
            const SpawnParameterKind kind = parameters[argument.parameter].kind;
            if (kind == SpawnParameterKind::Weapon)
                replacements.append(
                    {argument.numberBegin, argument.numberEnd, weaponArgument(number)});
            else if (kind == SpawnParameterKind::Bool)
                replacements.append(
                    {argument.numberBegin, argument.numberEnd, sirenArgument(number)});
        }
    }
    if (replacements.isEmpty())
        return line;
    // Put together front to back (the arguments come in the line's order), so that a long
    // line with many replacements is copied once.
    QString written;
    written.reserve(line.size() + replacements.size() * 8);
    qsizetype copied = 0;
    for (const Replacement& replacement : std::as_const(replacements)) {
        written += QStringView(line).sliced(copied, replacement.begin - copied);
        written += replacement.text;
        copied = replacement.end;
    }
    written += QStringView(line).sliced(copied);
    return written;
}

} // namespace spawnline

/*
 * Holds each target's parameter lists for the five spawn statements as constant tables and answers
 * lookups by target and name. Each declaration pairs a statement name with a span over its
 * parameter array. spawnDeclarations picks the open.mp table and gives the SA-MP table for any
 * other target. spawnDeclaration scans that table for an exact name match. All tables have static
 * storage, so the spans and pointers handed out stay valid for the program's whole run.
 */
#include "spawnline/SpawnDeclarations.h"

namespace spawnline {

namespace {

using K = SpawnParameterKind;

// The declarations, parameter by parameter, as the includes write them.

// a_samp.inc (samp-stdlib): every parameter untagged or Float:, none left out but the last
// of AddStaticVehicleEx and AddStaticPickup.
constexpr SpawnParameter kSampAddPlayerClass[] = {
    {u"modelid", K::Cell, false},      {u"spawn_x", K::Float, false},
    {u"spawn_y", K::Float, false},     {u"spawn_z", K::Float, false},
    {u"z_angle", K::Float, false},     {u"weapon1", K::Cell, false},
    {u"weapon1_ammo", K::Cell, false}, {u"weapon2", K::Cell, false},
    {u"weapon2_ammo", K::Cell, false}, {u"weapon3", K::Cell, false},
    {u"weapon3_ammo", K::Cell, false},
};
constexpr SpawnParameter kSampAddPlayerClassEx[] = {
    {u"teamid", K::Cell, false},   {u"modelid", K::Cell, false},
    {u"spawn_x", K::Float, false}, {u"spawn_y", K::Float, false},
    {u"spawn_z", K::Float, false}, {u"z_angle", K::Float, false},
    {u"weapon1", K::Cell, false},  {u"weapon1_ammo", K::Cell, false},
    {u"weapon2", K::Cell, false},  {u"weapon2_ammo", K::Cell, false},
    {u"weapon3", K::Cell, false},  {u"weapon3_ammo", K::Cell, false},
};
constexpr SpawnParameter kSampAddStaticVehicle[] = {
    {u"modelid", K::Cell, false},  {u"spawn_x", K::Float, false}, {u"spawn_y", K::Float, false},
    {u"spawn_z", K::Float, false}, {u"z_angle", K::Float, false}, {u"color1", K::Cell, false},
    {u"color2", K::Cell, false},
};
// Nine parameters with only the siren optional, so required() gives 8 here.
constexpr SpawnParameter kSampAddStaticVehicleEx[] = {
    {u"modelid", K::Cell, false},  {u"spawn_x", K::Float, false},
    {u"spawn_y", K::Float, false}, {u"spawn_z", K::Float, false},
    {u"z_angle", K::Float, false}, {u"color1", K::Cell, false},
    {u"color2", K::Cell, false},   {u"respawn_delay", K::Cell, false},
    {u"addsiren", K::Cell, true},
};
// Six parameters with only the virtual world optional, so required() gives 5.
constexpr SpawnParameter kSampAddStaticPickup[] = {
    {u"model", K::Cell, false}, {u"type", K::Cell, false}, {u"X", K::Float, false},
    {u"Y", K::Float, false},    {u"Z", K::Float, false},   {u"virtualworld", K::Cell, true},
};

// omp_class.inc, omp_vehicle.inc, omp_pickup.inc (omp-stdlib): the weapons are WEAPON: and
// may be left out with their ammo, the siren is bool:.
constexpr SpawnParameter kOmpAddPlayerClass[] = {
    {u"skin", K::Cell, false},     {u"spawnX", K::Float, false},  {u"spawnY", K::Float, false},
    {u"spawnZ", K::Float, false},  {u"angle", K::Float, false},   {u"weapon1", K::Weapon, true},
    {u"ammo1", K::Cell, true},     {u"weapon2", K::Weapon, true}, {u"ammo2", K::Cell, true},
    {u"weapon3", K::Weapon, true}, {u"ammo3", K::Cell, true},
};
// Twelve parameters, of which the six weapon and ammo ones are optional, so required() gives 6.
constexpr SpawnParameter kOmpAddPlayerClassEx[] = {
    {u"team", K::Cell, false},     {u"skin", K::Cell, false},     {u"spawnX", K::Float, false},
    {u"spawnY", K::Float, false},  {u"spawnZ", K::Float, false},  {u"angle", K::Float, false},
    {u"weapon1", K::Weapon, true}, {u"ammo1", K::Cell, true},     {u"weapon2", K::Weapon, true},
    {u"ammo2", K::Cell, true},     {u"weapon3", K::Weapon, true}, {u"ammo3", K::Cell, true},
};
constexpr SpawnParameter kOmpAddStaticVehicle[] = {
    {u"modelid", K::Cell, false}, {u"spawnX", K::Float, false}, {u"spawnY", K::Float, false},
    {u"spawnZ", K::Float, false}, {u"angle", K::Float, false},  {u"colour1", K::Cell, false},
    {u"colour2", K::Cell, false},
};
// Same shape as the SA-MP declaration, but the last parameter is bool:-tagged rather than
// untagged.
constexpr SpawnParameter kOmpAddStaticVehicleEx[] = {
    {u"modelid", K::Cell, false}, {u"spawnX", K::Float, false},      {u"spawnY", K::Float, false},
    {u"spawnZ", K::Float, false}, {u"angle", K::Float, false},       {u"colour1", K::Cell, false},
    {u"colour2", K::Cell, false}, {u"respawnDelay", K::Cell, false}, {u"addSiren", K::Bool, true},
};
constexpr SpawnParameter kOmpAddStaticPickup[] = {
    {u"model", K::Cell, false}, {u"type", K::Cell, false}, {u"x", K::Float, false},
    {u"y", K::Float, false},    {u"z", K::Float, false},   {u"virtualWorld", K::Cell, true},
};

// Both tables hold the same five names, so a name found for one target is found for the other too.
constexpr SpawnDeclaration kSampDeclarations[] = {
    {u"AddPlayerClass", kSampAddPlayerClass},     {u"AddPlayerClassEx", kSampAddPlayerClassEx},
    {u"AddStaticVehicle", kSampAddStaticVehicle}, {u"AddStaticVehicleEx", kSampAddStaticVehicleEx},
    {u"AddStaticPickup", kSampAddStaticPickup},
};
constexpr SpawnDeclaration kOmpDeclarations[] = {
    {u"AddPlayerClass", kOmpAddPlayerClass},     {u"AddPlayerClassEx", kOmpAddPlayerClassEx},
    {u"AddStaticVehicle", kOmpAddStaticVehicle}, {u"AddStaticVehicleEx", kOmpAddStaticVehicleEx},
    {u"AddStaticPickup", kOmpAddStaticPickup},
};

} // namespace

// Counts the parameters declared without a default. In kOmpAddPlayerClass, 11 parameters minus 6
// optional gives 5. In every table here the optional parameters come last, so the result is also
// the index of the first optional one.
qsizetype SpawnDeclaration::required() const
{
    qsizetype count = 0;
    for (const SpawnParameter& parameter : parameters) {
        if (!parameter.optional)
            ++count;
    }
    return count;
}

std::span<const SpawnDeclaration> spawnDeclarations(ScriptTarget target)
{
    // Any target other than OpenMp falls through to the SA-MP declarations.
    if (target == ScriptTarget::OpenMp)
        return kOmpDeclarations;
    return kSampDeclarations;
}

const SpawnDeclaration* spawnDeclaration(ScriptTarget target, QStringView name)
{
    for (const SpawnDeclaration& declaration : spawnDeclarations(target)) {
        // QStringView equality is exact and case-sensitive, so "addplayerclass" matches nothing
        // and yields nullptr.
        if (declaration.name == name)
            return &declaration;
    }
    return nullptr;
}

} // namespace spawnline

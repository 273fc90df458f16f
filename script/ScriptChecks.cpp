#include "ScriptChecks.h"

#include "CodePage.h"
#include "LineLengthCheck.h"
#include "NumberCheck.h"
#include "ScriptFile.h"
#include "ScriptWriter.h"
#include "spawnline/SpawnLineCheck.h"
#include "TypedFields.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> firstFailedInputCheck(const ScriptInput& input, const SpawnData& spawn)
{
    const QString noSpawnpoints = u"You must insert at least one spawnpoint for players"_s;
    if (input.NomeGM.isEmpty())
        return u"You must insert a name for the gamemode"_s;
    if (input.mode == GameMode::Deathmatch && spawn.Classi_Count == 0)
        return noSpawnpoints;
    if (input.mode == GameMode::TeamMatch && !spawn.teamsComplete())
        return noSpawnpoints;
    for (const TypedField& field : typedFields()) {
        if (field.kind == FieldKind::Coordinate && (input.*field.text).isEmpty())
            return u"You must insert coordinates for classes selection"_s;
    }
    return std::nullopt;
}

// The checks' pass over the script: every line encoded exactly as the save encodes it (the
// bytes dropped), and measured.
class CheckingSink final : public ScriptSink
{
public:
    CheckingSink(const ScriptInput& input, const SpawnData& spawn) : lengths(input, spawn) {}

    void line(const QString& text) override
    {
        encoded.line(text);
        lengths.line(text);
    }

    ScriptEncoder encoded;
    LineLengthCheck lengths;
};

} // namespace

std::optional<FailedCheck> findFailedCheck(const ScriptInput& input, const SpawnData& spawn)
{
    if (auto failed = firstFailedInputCheck(input, spawn))
        return FailedCheck{*failed, QString()};
    if (auto failed = firstBadNumber(input))
        return failed;
    if (auto failed = spawnline::firstRefusedSpawnLine(input, spawn))
        return failed;
    CheckingSink checked(input, spawn);
    writeScript(input, spawn, checked);
    const QString unencodable = checked.encoded.unencodable();
    if (!unencodable.isEmpty())
        return FailedCheck{codePageRefusal(unencodable), QString()};
    return checked.lengths.result();
}

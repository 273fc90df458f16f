#include "ScriptGeneration.h"

#include "ScriptAdvice.h"
#include "ScriptChecks.h"
#include "ScriptFile.h"
#include "ScriptWriter.h"

GenerationResult generateScriptFile(ScriptInput input, const SpawnData& spawn,
                                    const GenerationSteps& steps)
{
    using Outcome = GenerationResult::Outcome;
    // The checks come first, so that a refusal is never preceded by a question or a dialog.
    if (std::optional<FailedCheck> failed = findFailedCheck(input, spawn))
        return {Outcome::Refused, std::move(failed), QString()};
    if (steps.checksPassed && !steps.checksPassed())
        return {};
    const QStringList advice = scriptAdvice(input, spawn);
    if (!advice.isEmpty() && steps.goOnAfterAdvice && !steps.goOnAfterAdvice(advice))
        return {};
    const ScriptInput checked = input;
    const std::optional<QString> path = steps.choosePath ? steps.choosePath(input) : std::nullopt;
    if (!path)
        return {};
    // Whatever is written has passed the checks.
    if (input != checked) {
        if (std::optional<FailedCheck> failed = findFailedCheck(input, spawn))
            return {Outcome::Refused, std::move(failed), QString()};
    }
    saveScriptFile(*path, input, spawn);
    return {Outcome::Written, std::nullopt, *path};
}

void saveScriptFile(const QString& path, const ScriptInput& input, const SpawnData& spawn)
{
    saveScript(path, [&](ScriptSink& out) { writeScript(input, spawn, out); });
}

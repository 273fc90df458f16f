#pragma once

#include "FailedCheck.h"
#include "ScriptInput.h"
#include "SpawnData.h"

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

// What a command decides on the way from the form to the file; the rest is the same for
// the window and the command line.
struct GenerationSteps
{
    // Called once the checks passed; false stops before anything is written. The preview
    // shows the script here; unset: go on.
    std::function<bool()> checksPassed;
    // Called with the advice when there is any: whether to write anyway. The window asks,
    // the command line prints it and goes on.
    std::function<bool(const QStringList& advice)> goOnAfterAdvice;
    // The file to write; nullopt stops (a cancelled save dialog). The window reads the form
    // again here, once its dialog has closed, and may bring `input` up to date with it.
    std::function<std::optional<QString>(ScriptInput& input)> choosePath;
};

// How one generation ended.
struct GenerationResult
{
    enum class Outcome
    {
        Written, // `path` holds the script
        Refused, // `failed` says why; nothing was written
        Stopped  // a step said no; nothing was written
    };
    Outcome outcome = Outcome::Stopped;
    std::optional<FailedCheck> failed;
    QString path;
};

// The one way from a form to a script file: findFailedCheck(), then the steps' checksPassed,
// scriptAdvice() handed to goOnAfterAdvice when not empty, choosePath, and saveScriptFile().
// An input that choosePath changed is checked again before it is written. A refusal or a
// step saying no leaves any existing file as it was. Throws AppError as saveScriptFile()
// does.
GenerationResult generateScriptFile(ScriptInput input, const SpawnData& spawn,
                                    const GenerationSteps& steps);

// The save's one entry point: writes the script of `input` and `spawn` to `path` with
// saveScript(), streamed and atomic, with its refusals. Expects the checks to have passed.
void saveScriptFile(const QString& path, const ScriptInput& input, const SpawnData& spawn);

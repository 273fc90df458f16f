#pragma once

#include "FailedCheck.h"
#include "ScriptInput.h"
#include "ScriptSink.h"
#include "SpawnData.h"

#include <optional>

// The longest line the compiler reads (error 075 beyond): its buffer of 4095 characters
// also holds the line's CR LF and a terminating zero.
constexpr qsizetype kLongestScriptLine = 4092;

// Measures the lines of the script that writeScript() makes of `input` and `spawn` as they
// pass. In a single-byte code page a character is a byte.
class LineLengthCheck final : public ScriptSink
{
public:
    LineLengthCheck(const ScriptInput& input, const SpawnData& spawn);

    void line(const QString& text) override;

    // The first line longer than the compiler reads, with a warning that names the field or
    // the list whose written text makes it so long (the line would be short enough without
    // it), or else the general warning with no field; nullopt when every line was short
    // enough.
    std::optional<FailedCheck> result() const;

private:
    const ScriptInput& m_input;
    const SpawnData& m_spawn;
    qsizetype m_lineNumber = 0;
    std::optional<FailedCheck> m_first; // the first long line
};

#pragma once

#include <QLatin1StringView>
#include <QString>

struct ServerKind;

// What Vantrelo can do about a well-known server line besides explaining it.
enum class ServerLineAction
{
    None,
    UseScriptAsMode, // the mode is missing: make the compiled script the server's mode
    SetRconPassword  // the rcon password is the default one: set one
};

// How a well-known line reads to the user.
enum class ServerLineTone
{
    Problem, // the server will not work as wanted until the fix is made
    Harmless // looks alarming, needs nothing
};

// One line a server prints that a beginner needs explained: the text it holds (compared
// case-insensitively), the one-line hint naming the fix (translatable, context
// "ServerMessages"), and what Vantrelo can offer to do.
struct KnownServerLine
{
    QLatin1StringView seen;
    const char* hint;
    ServerLineTone tone;
    ServerLineAction action;
};

// The hint for the first well-known line of `kind` in `output`, translated; empty when
// there is none.
QString serverHint(const ServerKind& kind, const QString& output);

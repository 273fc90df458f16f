#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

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
    Problem,  // the server will not work as wanted until the fix is made
    Harmless, // looks alarming, needs nothing
    Listening // the server is up and waits for players
};

// One line a server prints that Vantrelo recognises. `seen` is text the line holds (compared
// case-insensitively), a cheap test every line of a flood passes through; where it is not
// enough, the line must also match `pattern` (case-insensitive), whose group "port" is the
// port the line names. The hint names the fix in one line (translatable, context
// "ServerMessages"; none for a line that needs no words).
struct KnownServerLine
{
    QLatin1StringView name; // stable, for tests and the stand-in server: "omp-port-in-use"
    QLatin1StringView seen;
    const char* pattern; // null: `seen` decides
    const char* hint;    // null: none
    ServerLineTone tone;
    ServerLineAction action;
};

// What one output line is, as far as its server kind knows it.
struct ServerLineMatch
{
    const KnownServerLine* known = nullptr; // null: an ordinary line
    int port = 0;                           // the port the line names; 0 when none

    explicit operator bool() const { return known != nullptr; }
};

// The line without the prefixes a server puts before what it says: open.mp's
// "[2024-05-01T12:00:00+0000] [Info] " and SA-MP's "[12:00:00] ", with blanks around.
QStringView serverLineBody(QStringView line);

// The first row of `kind`'s known lines that `line` (one line, prefixes and all) is.
ServerLineMatch matchServerLine(const ServerKind& kind, QStringView line);

// The row's hint in the user's language; empty when it has none.
QString serverLineHint(const KnownServerLine& known);

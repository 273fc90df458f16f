#pragma once

#include "gameserver/ServerKind.h"
#include "ScriptTarget.h"

#include <optional>
#include <QByteArray>
#include <QString>

// A configuration with one value changed, edited minimally: every byte outside the changed
// span stays as it was (key order, indentation, CR LF).
struct ConfigEdit
{
    QByteArray content;     // the whole new file; equal to the input when unchanged
    QString lineBefore;     // the line that changes, without its line end; empty when it is new
    QString lineAfter;      // the same line after the edit
    bool unchanged = false; // the configuration holds this value already; no edit
};

// Makes `modeName` the server's first mode.
// - JSON (open.mp's config.json): the first entry of the mode key's list (pawn.main_scripts)
//   becomes "<name> 1"; the other entries and keys stay. With no list, or no object on the
//   way to it, the smallest member that holds it is added at the start of the enclosing
//   object.
// - Key-value lines (SA-MP's server.cfg): the first line of the mode key (gamemode0) becomes
//   "gamemode0 <name> 1"; with none, that line is added after the last line (ended like the
//   file's other lines).
// Unchanged means the first entry, or the line's value, names the mode as its first word. A
// line longer than 160 characters (a minified file) is shown as an excerpt around the
// change, marked with "...".
// Throws AppError naming the problem for malformed JSON (with the line and column of the
// fault), an object or list on the way of the wrong type, or a mode name that is empty or
// holds a blank (the server reads the name up to the first blank).
ConfigEdit setFirstMode(ScriptTarget target, const QByteArray& config, const QString& modeName);

// Whether the server accepts its rcon password.
enum class RconPasswordState
{
    Set,     // a password of the user's own
    Default, // "changeme": both servers refuse to start with it
    Missing  // none: open.mp then uses "changeme" and refuses; SA-MP needs one too
};

// The state of the password key (rcon.password, rcon_password) in `config`. Throws AppError
// for malformed JSON, as setFirstMode() does.
RconPasswordState rconPasswordState(ScriptTarget target, const QByteArray& config);

// Makes `password` the rcon password by the same minimal edit as setFirstMode(): only the
// value changes; the member (inside "rcon", added when missing) or the line is added when
// there is none. Throws AppError for malformed JSON, an "rcon" that is not an object, or a
// password that is empty or holds a blank or a control character.
ConfigEdit setRconPassword(ScriptTarget target, const QByteArray& config, const QString& password);

// A new random rcon password: 16 letters and digits from the system's secure source.
QString generateRconPassword();

// A new, minimal configuration of the server kind of `target`, in its own file format:
// the server's name, its port, `modeName` as its only mode and `password` as its rcon
// password; for SA-MP the other lines its package's server.cfg holds, with no
// filterscripts. The name is `serverName` (else the mode's name) without the characters
// that would break its line; JSON strings are escaped. Lines end in LF. Throws AppError for
// a mode name or password that setFirstMode() or setRconPassword() refuse.
QByteArray minimalConfig(ScriptTarget target, const QString& modeName, const QString& password,
                         int port = kDefaultServerPort, const QString& serverName = {});

// Writes a new configuration file at `path` (QSaveFile). Never replaces a file: throws
// AppError naming the file when one is there already, or appears while it is written, or
// when it cannot be written; then nothing is changed.
void writeNewConfig(const QString& path, const QByteArray& content);

// The configuration a server in `root` reads: its own file, else the one it falls back to
// (open.mp reads server.cfg when it has no config.json), with the server kind whose format
// that file has. None when there is neither: the server then has no mode.
struct ConfigInUse
{
    QString path;
    ScriptTarget format;
};
std::optional<ConfigInUse> configInUse(ScriptTarget target, const QString& root);

// The configuration file's bytes. Throws AppError naming the file when it is missing (the
// server has not written it yet, or the folder is not the server's) or cannot be read.
QByteArray readServerConfig(const QString& path);

// Replaces the file at `path` with `content` atomically (QSaveFile), after copying the
// previous file, when there is one, to "<path>.bak" (replacing an older .bak). Throws
// AppError naming the file when it cannot be read, backed up or written (read-only, a
// missing folder); then the file is as it was.
void saveConfigWithBackup(const QString& path, const QByteArray& content);

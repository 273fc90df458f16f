#pragma once

#include "ScriptTarget.h"

#include <QByteArray>
#include <QString>

// A configuration with `modeName` as the mode the server loads first, edited minimally:
// every byte outside the changed span stays as it was (key order, indentation, CR LF).
struct ModeEdit
{
    QByteArray content;        // the whole new file; equal to the input when alreadyFirst
    QString lineBefore;        // the line that changes, without its line end; empty when it is new
    QString lineAfter;         // the same line after the edit
    bool alreadyFirst = false; // the configuration loads this mode first already; no edit
};

// Makes `modeName` the server's first mode.
// - open.mp (config.json): the first entry of pawn.main_scripts becomes "<name> 1"; the
//   other entries and keys stay. With no main_scripts array, or no "pawn" object, the
//   smallest member that holds it is added at the start of the enclosing object.
// - SA-MP (server.cfg): the first gamemode0 line becomes "gamemode0 <name> 1"; with none,
//   that line is added after the last line (ended like the file's other lines).
// Already first means the first entry, or gamemode0's value, names the mode as its first
// word. A line longer than 160 characters (a minified file) is shown as an excerpt around the
// change, marked with "...".
// Throws AppError naming the problem for malformed JSON, a "pawn" or "main_scripts" of the
// wrong type, or a mode name that is empty or holds a blank (the server reads the name up to
// the first blank).
ModeEdit setFirstMode(ScriptTarget target, const QByteArray& config, const QString& modeName);

// The configuration file's bytes. Throws AppError naming the file when it is missing (the
// server has not written it yet, or the folder is not the server's) or cannot be read.
QByteArray readServerConfig(const QString& path);

// True when server.cfg's rcon_password line holds "changeme": SA-MP then refuses to start.
bool rconPasswordIsDefault(const QByteArray& serverCfg);

// Replaces the file at `path` with `content` atomically (QSaveFile), after copying the
// previous file, when there is one, to "<path>.bak" (replacing an older .bak). Throws
// AppError naming the file when it cannot be read, backed up or written (read-only, a
// missing folder); then the file is as it was.
void saveConfigWithBackup(const QString& path, const QByteArray& content);

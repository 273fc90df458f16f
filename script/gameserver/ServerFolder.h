#pragma once

#include "ScriptTarget.h"

#include <optional>
#include <QString>
#include <QStringList>

// A game server's folder as Vantrelo uses it: where the program, its configuration, the
// gamemodes and the compiler that came with it are. Every path is absolute and clean.
struct ServerFolder
{
    ScriptTarget target = ScriptTarget::OpenMp;
    QString root;
    QString serverProgram; // omp-server(.exe), samp03svr or samp-server.exe
    QString configFile;    // config.json or server.cfg; it need not exist yet
    QString gamemodesDir;  // <root>/gamemodes; it need not exist yet
    QString compiler;      // the pawncc found from gamemodes/, empty when there is none
    QString includeDir;    // defaultIncludeDir(compiler), empty with no compiler
};

// What recognising a folder found. A folder that is no server: no `folder`, and `problem`
// names what was looked for. A server whose compiler is missing: `folder` with an empty
// `compiler`, and `problem` names the compiler paths looked for (a note, not a refusal).
// A server with a compiler: `folder`, and `problem` is empty.
struct FolderRecognition
{
    std::optional<ServerFolder> folder;
    QString problem;
};

// Recognises an open.mp folder by omp-server or omp-server.exe, and an SA-MP 0.3.7 folder
// by samp03svr or samp-server.exe, with either system's names on any system. When both
// kinds of server program are there, open.mp wins (its package is the newer one). Reads the
// folder only; writes nothing.
FolderRecognition recogniseServerFolder(const QString& path);

// Where a server's compiler is looked for, from its gamemodes folder, in order:
// ../qawno/pawncc, ../pawno/pawncc, each with ".exe" too (the system's own form first).
// Absolute, clean paths, whether they exist or not.
QStringList compilerCandidates(const QString& gamemodesDir);

// The first of compilerCandidates() that is a file, or empty.
QString findCompiler(const QString& gamemodesDir);

// The include folder to pass to `compiler`: <its folder>/include, else <its folder>/../include,
// the first that is a folder, as pawncc itself looks. Empty when neither is.
QString defaultIncludeDir(const QString& compiler);

#pragma once

#include "ScriptTarget.h"

#include <QString>
#include <QStringList>

// How to run the PAWN compiler on one script: a plain record, so that building it is tested
// without a process, and the window shows exactly what runs.
struct CompilerCommand
{
    QString program;          // the compiler, absolute (a bare name stays, for PATH)
    QStringList arguments;    // the script first, then the flags, -i and -o
    QString workingDirectory; // the script's folder (a server's gamemodes/)
    QStringList libraryPath;  // prepended to LD_LIBRARY_PATH on Linux; empty on Windows
};

// The .amx the compiler writes for `scriptPath`: beside it, "x.pwn" giving "x.amx" (a name
// without ".pwn" keeps its whole name: "x.inc.txt" gives "x.inc.txt.amx").
QString amxPathFor(const QString& scriptPath);

// The command that compiles `scriptPath` into `amxPath`.
// - The script is named relative to the working directory (its own folder), so that the
//   compiler's messages name it as "x.pwn(12) : ...".
// - The target's flags: open.mp as its editor compiles (-;+ -(+ -\ -Z- -d3 -t4); SA-MP with
//   semicolons and parentheses required (-;+ -(+) and -d3.
// - -i<includeDir> when `includeDir` is not empty (the compiler otherwise looks only beside
//   itself), and -o<amxPath>; both absolute.
// - On Linux the compiler's folder and <its folder>/../lib, where libpawnc.so lives.
CompilerCommand compilerCommand(ScriptTarget target, const QString& compiler,
                                const QString& includeDir, const QString& scriptPath,
                                const QString& amxPath);

// The folders to prepend to LD_LIBRARY_PATH for `compiler` on Linux: its own folder and
// <its folder>/../lib, where libpawnc.so lives. Empty on Windows.
QStringList compilerLibraryPath(const QString& compiler);

// The command as one line to show and to copy: the program and the arguments, each quoted
// with double quotes when it holds a blank or a quote, and LD_LIBRARY_PATH in front when the
// library path is not empty (as a shell would be given it).
QString commandLineText(const CompilerCommand& command);

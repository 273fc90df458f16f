#pragma once

#include "gameserver/ServerFolder.h"
#include "ScriptTarget.h"

#include <optional>
#include <QString>
#include <QStringList>

// Where the compiler in use comes from, for the menu to say.
enum class CompilerSource
{
    None,       // none found anywhere
    Folder,     // the server folder's qawno/ or pawno/
    Remembered, // the one the user chose before
    Path        // pawncc on PATH
};

// The compiler to compile with, and the include folder to give it (empty when none holds
// the server's main include and none was chosen).
struct CompilerInUse
{
    QString compiler;
    QString includeDir;
    CompilerSource source = CompilerSource::None;
};

// What the lookup may use, gathered beforehand so that the choice itself reads nothing but
// the include folders.
struct CompilerPlaces
{
    std::optional<ServerFolder> folder;
    QString rememberedCompiler;
    QString rememberedIncludeDir;
    QString onPath; // compilerOnPath(), or empty
};

// The compiler in use, in order: the folder's own (unless this system cannot run it: a
// Windows program elsewhere), the one chosen before (while it is there), pawncc on PATH.
// The include folder is the first of includeDirCandidates() that holds the main include of
// `target`, the remembered one going first for the remembered compiler; with none, the
// remembered one or the folder's default (none for PATH's).
CompilerInUse lookUpCompiler(const CompilerPlaces& places, ScriptTarget target);

// pawncc as the system finds it on PATH, absolute and clean; empty when it is not there.
QString compilerOnPath();

// Where a compiler's includes may be, in order: <compiler>/../include, <compiler>/include,
// then the server's qawno/include and pawno/include (when `root` is not empty). Clean
// absolute paths, whether they exist or not.
QStringList includeDirCandidates(const QString& compiler, const QString& root);

// The first of includeDirCandidates() that holds the main include of `target`; empty when
// none does.
QString findIncludeDir(const QString& compiler, const QString& root, ScriptTarget target);

// Two sentences for a user who has no compiler: what it is, and where to get it for this
// system (on Linux with the 32-bit note and the apt line). In the user's language.
QString compilerMissingAdvice();

#include "gameserver/CompilerLookup.h"

#include "gameserver/CompilerRun.h"
#include "gameserver/ServerKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

bool holdsMainInclude(const QString& dir, ScriptTarget target)
{
    return !dir.isEmpty() && QFileInfo(QDir(dir).filePath(serverKind(target).mainInclude)).isFile();
}

// The include folder for `compiler`: `first` when it holds the main include, else the first
// candidate that does, else `fallback`.
QString includeDirFor(const QString& compiler, const QString& root, ScriptTarget target,
                      const QString& first, const QString& fallback)
{
    if (holdsMainInclude(first, target))
        return first;
    const QString found = findIncludeDir(compiler, root, target);
    return found.isEmpty() ? fallback : found;
}

} // namespace

CompilerInUse lookUpCompiler(const CompilerPlaces& places, ScriptTarget target)
{
    const QString root = places.folder ? places.folder->root : QString();
    if (places.folder && !places.folder->compiler.isEmpty() &&
        startProblem(places.folder->compiler) != StartProblem::WindowsProgram) {
        const QString& compiler = places.folder->compiler;
        return {compiler, includeDirFor(compiler, root, target, {}, places.folder->includeDir),
                CompilerSource::Folder};
    }
    // One chosen before and deleted since no longer counts.
    if (QFileInfo(places.rememberedCompiler).isFile())
        return {places.rememberedCompiler,
                includeDirFor(places.rememberedCompiler, root, target, places.rememberedIncludeDir,
                              places.rememberedIncludeDir),
                CompilerSource::Remembered};
    if (!places.onPath.isEmpty())
        return {places.onPath, includeDirFor(places.onPath, root, target, {}, {}),
                CompilerSource::Path};
    return {};
}

QString compilerOnPath()
{
    // Absolute, so that neither the compiler nor its library is taken from the folder
    // Vantrelo happens to run in.
    const QString found = QStandardPaths::findExecutable(u"pawncc"_s);
    return found.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(found).absoluteFilePath());
}

QStringList includeDirCandidates(const QString& compiler, const QString& root)
{
    const QDir folder = QFileInfo(compiler).absoluteDir();
    QStringList candidates{QDir::cleanPath(folder.filePath(u"../include"_s)),
                           QDir::cleanPath(folder.filePath(u"include"_s))};
    if (!root.isEmpty()) {
        const QDir server(QFileInfo(root).absoluteFilePath());
        for (const ServerKind& kind : serverKinds())
            candidates << QDir::cleanPath(
                server.filePath(QString(kind.editorFolder) + u"/include"_s));
    }
    return candidates;
}

QString findIncludeDir(const QString& compiler, const QString& root, ScriptTarget target)
{
    for (const QString& candidate : includeDirCandidates(compiler, root)) {
        if (holdsMainInclude(candidate, target))
            return candidate;
    }
    return {};
}

QString compilerMissingAdvice()
{
    const char* what = QT_TRANSLATE_NOOP(
        "CompilerLookup", "The PAWN compiler (pawncc) turns the script into the .amx file the "
                          "server loads; neither the server folder nor PATH holds one.");
#ifdef Q_OS_WIN
    const char* where = QT_TRANSLATE_NOOP(
        "CompilerLookup", "Get version 3.10.10 for Windows (the .zip) from the PAWN compiler's "
                          "releases, https://github.com/pawn-lang/compiler/releases, unpack it "
                          "anywhere and choose its bin\\pawncc.exe.");
#else
    const char* where = QT_TRANSLATE_NOOP(
        "CompilerLookup",
        "Get version 3.10.10 for Linux (the .tar.gz) from the PAWN compiler's releases, "
        "https://github.com/pawn-lang/compiler/releases, unpack it anywhere and choose its "
        "bin/pawncc; it is a 32-bit program, so on 64-bit Debian or Ubuntu first run: sudo dpkg "
        "--add-architecture i386 && sudo apt install libc6:i386");
#endif
    return QCoreApplication::translate("CompilerLookup", what) + u' ' +
           QCoreApplication::translate("CompilerLookup", where);
}

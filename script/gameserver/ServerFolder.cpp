/*
 * Recognises a game server folder by looking for each kind's program in it, then finds the
 * compiler relative to its gamemodes folder and the include folder relative to that compiler.
 * recogniseServerFolder walks serverKinds() in order and stops at the first kind whose program is
 * a file, so that list's order decides which kind wins. The same compilerCandidates() list drives
 * findCompiler() and the note naming the paths looked for, so the two always agree.
 */
#include "gameserver/ServerFolder.h"

#include "gameserver/ServerKind.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The kind's program in `dir`, this system's name first; empty when neither is there.
QString serverProgramIn(const QDir& dir, const ServerKind& kind)
{
#ifdef Q_OS_WIN
    // Both names are tried on every system, so a folder from the other system is still recognised;
    // this system's name goes first and wins when both files exist.
    const QLatin1StringView names[] = {kind.windowsProgram, kind.linuxProgram};
#else
    const QLatin1StringView names[] = {kind.linuxProgram, kind.windowsProgram};
#endif
    for (const QLatin1StringView name : names) {
        if (isFile(dir.filePath(name)))
            return dir.filePath(name);
    }
    return {};
}

// "omp-server or omp-server.exe (open.mp) and samp03svr or samp-server.exe (SA-MP 0.3.7)".
QString lookedForText()
{
    QStringList kinds;
    for (const ServerKind& kind : serverKinds())
        kinds << u"%1 or %2 (%3)"_s.arg(kind.linuxProgram, kind.windowsProgram, kind.name);
    return kinds.join(u" and "_s);
}

} // namespace

FolderRecognition recogniseServerFolder(const QString& path)
{
    const QFileInfo info(path);
    // A missing path or a plain file yields no folder at all, unlike a missing compiler, which
    // still yields one.
    if (!info.isDir())
        return {std::nullopt, u"\"%1\" is not a folder."_s.arg(QDir::toNativeSeparators(path))};
    const QDir dir(info.absoluteFilePath());
    for (const ServerKind& kind : serverKinds()) {
        const QString program = serverProgramIn(dir, kind);
        if (program.isEmpty())
            continue;
        ServerFolder folder;
        folder.target = kind.target;
        folder.root = QDir::cleanPath(dir.absolutePath());
        folder.serverProgram = QDir::cleanPath(program);
        folder.configFile = QDir::cleanPath(dir.filePath(kind.configFile));
        folder.gamemodesDir = QDir::cleanPath(dir.filePath(u"gamemodes"_s));
        folder.compiler = findCompiler(folder.gamemodesDir);
        // A missing compiler is a note, not a refusal: the folder is returned with includeDir left
        // empty.
        if (folder.compiler.isEmpty()) {
            QStringList places;
            for (const QString& candidate : compilerCandidates(folder.gamemodesDir))
                places << QDir::toNativeSeparators(candidate);
            return {folder, u"The server in \"%1\" has no compiler; looked for %2."_s.arg(
                                QDir::toNativeSeparators(folder.root), places.join(u", "_s))};
        }
        folder.includeDir = defaultIncludeDir(folder.compiler);
        return {folder, {}};
    }
    // Reached only when no kind's program is a file in the folder.
    return {std::nullopt, u"\"%1\" holds no server: looked for %2."_s.arg(
                              QDir::toNativeSeparators(dir.absolutePath()), lookedForText())};
}

QStringList compilerCandidates(const QString& gamemodesDir)
{
#ifdef Q_OS_WIN
    const QString names[] = {u"pawncc.exe"_s, u"pawncc"_s};
#else
    const QString names[] = {u"pawncc"_s, u"pawncc.exe"_s};
#endif
    // The paths go up from gamemodes with "..", so gamemodes need not exist; cleanPath folds the
    // "..", e.g. /srv/omp/gamemodes becomes /srv/omp/<editorFolder>/pawncc.
    const QDir gamemodes(QFileInfo(gamemodesDir).absoluteFilePath());
    QStringList candidates;
    // Kinds form the outer loop, so both names of one kind's folder come before the next kind's
    // folder.
    for (const ServerKind& kind : serverKinds()) {
        for (const QString& name : names)
            candidates << QDir::cleanPath(
                gamemodes.filePath(u"../%1/%2"_s.arg(kind.editorFolder, name)));
    }
    return candidates;
}

QString findCompiler(const QString& gamemodesDir)
{
    for (const QString& candidate : compilerCandidates(gamemodesDir)) {
        if (isFile(candidate))
            return candidate;
    }
    return {};
}

QString defaultIncludeDir(const QString& compiler)
{
    const QDir folder = QFileInfo(compiler).absoluteDir();
    // An include folder beside the compiler is preferred over one a level up.
    for (const QString& relative : {u"include"_s, u"../include"_s}) {
        const QString path = QDir::cleanPath(folder.filePath(relative));
        if (QFileInfo(path).isDir())
            return path;
    }
    return {};
}

#include "gameserver/CompilerCommand.h"

#include "gameserver/ServerKind.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QStringList targetFlags(ScriptTarget target)
{
    QStringList flags;
    for (const QLatin1StringView flag : serverKind(target).compilerFlags)
        flags << flag;
    return flags;
}

// Quoted as the system's shell reads it; on Windows backslashes separate folders.
QString quotedForShell(const QString& argument)
{
#ifdef Q_OS_WIN
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'"'))
        return argument;
    return u'"' + QString(argument).replace(u"\""_s, u"\\\""_s) + u'"';
#else
    const bool plain =
        !argument.isEmpty() && std::none_of(argument.begin(), argument.end(), [](QChar c) {
            return c.isSpace() || c == u'"' || c == u'\'' || c == u';' || c == u'(' || c == u')' ||
                   c == u'\\' || c == u'$' || c == u'&' || c == u'|' || c == u'<' || c == u'>';
        });
    if (plain)
        return argument;
    QString quoted = argument;
    quoted.replace(u"\\"_s, u"\\\\"_s).replace(u"\""_s, u"\\\""_s).replace(u"$"_s, u"\\$"_s);
    return u'"' + quoted + u'"';
#endif
}

QString absoluteNative(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

} // namespace

QString amxPathFor(const QString& scriptPath)
{
    const QFileInfo info(scriptPath);
    const QString name = info.suffix().compare(u"pwn"_s, Qt::CaseInsensitive) == 0
                             ? info.completeBaseName()
                             : info.fileName();
    return QDir::cleanPath(info.dir().filePath(name + u".amx"_s));
}

CompilerCommand compilerCommand(ScriptTarget target, const QString& compiler,
                                const QString& includeDir, const QString& scriptPath,
                                const QString& amxPath)
{
    const QFileInfo script(scriptPath);
    CompilerCommand command;
    // Relative to the folder Vantrelo runs in, not to the one the compiler runs in; a bare
    // name stays, for the system to find on its path.
    const bool bareName = !compiler.contains(u'/') && !compiler.contains(u'\\');
    command.program = bareName ? compiler : QDir::cleanPath(QFileInfo(compiler).absoluteFilePath());
    command.workingDirectory = QDir::cleanPath(script.absolutePath());
    command.arguments << script.fileName() << targetFlags(target);
    if (!includeDir.isEmpty())
        command.arguments << u"-i"_s + absoluteNative(includeDir);
    command.arguments << u"-o"_s + absoluteNative(amxPath);
    command.libraryPath = compilerLibraryPath(compiler);
    return command;
}

QStringList compilerLibraryPath(const QString& compiler)
{
#ifdef Q_OS_WIN
    Q_UNUSED(compiler)
    return {};
#else
    const QDir folder = QFileInfo(compiler).absoluteDir();
    return {QDir::cleanPath(folder.absolutePath()), QDir::cleanPath(folder.filePath(u"../lib"_s))};
#endif
}

QString commandLineText(const CompilerCommand& command)
{
    QStringList words;
    if (!command.libraryPath.isEmpty())
        words << u"LD_LIBRARY_PATH="_s + quotedForShell(command.libraryPath.join(u':'));
    words << quotedForShell(QDir::toNativeSeparators(command.program));
    for (const QString& argument : command.arguments)
        words << quotedForShell(argument);
    return words.join(u' ');
}

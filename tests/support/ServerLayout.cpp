/*
 * Builds a throwaway server folder inside a `QTemporaryDir`. The folder is removed together with
 * the `ServerLayout` object. The constructor writes the server program and its configuration,
 * makes `gamemodes/` and the editor folder, and then links in the compiler and include folder when
 * they are given. `isValid()` is true only if every step after the temporary directory succeeded.
 * The path getters only join names onto the root and never check that the files exist. The free
 * functions read the real compiler and include paths from the environment, and tell a script's
 * target from its include line.
 */
#include "ServerLayout.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// A symbolic link where the system has them, else a copy.
bool linkOrCopy(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    // On Windows, a folder is not copied. An empty folder of that name is made instead, and only
    // plain files are copied.
    return QFileInfo(from).isDir() ? QDir().mkpath(to) : QFile::copy(from, to);
#else
    // The target is made absolute, because a relative link target would be resolved against the
    // folder the link sits in.
    return QFile::link(QFileInfo(from).absoluteFilePath(), to);
#endif
}

} // namespace

ServerLayout::ServerLayout(ScriptTarget target, const QString& compiler, const QString& includeDir)
    : m_editor(target == ScriptTarget::OpenMp ? u"qawno"_s : u"pawno"_s), m_target(target)
{
    // Without a temporary directory nothing is built, and `m_valid` stays false.
    if (!m_dir.isValid())
        return;
    const QDir root(m_dir.path());
    const QString program = target == ScriptTarget::OpenMp ? u"omp-server"_s : u"samp03svr"_s;
    // The server program exists only as an empty file, next to the configuration the tests read.
    writeFile(root.filePath(program), {});
    // Both configurations hold the RCON password `s3cret`. The open.mp one lists "test 1" as its
    // main script, and the SA-MP one starts the gamemode "grandlarc".
    writeFile(configFile(), target == ScriptTarget::OpenMp
                                ? QByteArray("{\n    \"pawn\": {\n"
                                             "        \"main_scripts\": [\n"
                                             "            \"test 1\"\n"
                                             "        ]\n    },\n"
                                             "    \"rcon\": {\n"
                                             "        \"password\": \"s3cret\"\n"
                                             "    }\n}\n")
                                : QByteArray("rcon_password s3cret\r\n"
                                             "gamemode0 grandlarc 1\r\n"));
    m_valid = root.mkpath(u"gamemodes"_s) && root.mkpath(m_editor);
    if (!compiler.isEmpty()) {
        // Each later step is joined with `&&`, so one earlier failure keeps the layout invalid. It
        // also skips the steps that come after it.
        m_valid = m_valid && linkOrCopy(compiler, this->compiler());
        // The compiler's shared library is taken from the compiler's own folder. It is linked in
        // only if it is there.
        const QString library = QFileInfo(compiler).absoluteDir().filePath(u"libpawnc.so"_s);
        if (QFileInfo::exists(library))
            m_valid = m_valid && linkOrCopy(library, root.filePath(m_editor + u"/libpawnc.so"_s));
    }
    if (!includeDir.isEmpty())
        m_valid = m_valid && linkOrCopy(includeDir, this->includeDir());
}

QString ServerLayout::gamemodes() const
{
    return QDir(m_dir.path()).filePath(u"gamemodes"_s);
}

QString ServerLayout::compiler() const
{
#ifdef Q_OS_WIN
    return QDir(m_dir.path()).filePath(m_editor + u"/pawncc.exe"_s);
#else
    return QDir(m_dir.path()).filePath(m_editor + u"/pawncc"_s);
#endif
}

QString ServerLayout::includeDir() const
{
    return QDir(m_dir.path()).filePath(m_editor + u"/include"_s);
}

QString ServerLayout::configFile() const
{
    return QDir(m_dir.path())
        .filePath(m_target == ScriptTarget::OpenMp ? u"config.json"_s : u"server.cfg"_s);
}

QString realCompiler()
{
    // This is empty when PAWNCC is not set.
    return qEnvironmentVariable("PAWNCC");
}

QString realIncludeDir(ScriptTarget target)
{
    return qEnvironmentVariable(target == ScriptTarget::OpenMp ? "PAWN_INCLUDE_OMP"
                                                               : "PAWN_INCLUDE_SAMP");
}

std::optional<ScriptTarget> scriptTargetOf(const QByteArray& script)
{
    // The script is read line by line, and the first include line found decides the target.
    // `trimmed()` also removes a trailing '\r' and any indentation.
    for (const QByteArray& line : script.split('\n')) {
        if (line.trimmed() == "#include <a_samp>")
            return ScriptTarget::Samp037;
        if (line.trimmed() == "#include <open.mp>")
            return ScriptTarget::OpenMp;
    }
    return std::nullopt;
}

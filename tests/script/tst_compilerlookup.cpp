// Which compiler is used (the server folder's, the one chosen before, pawncc on PATH, none),
// the include folder found by itself, and the check that a chosen file is a usable compiler,
// run against the fake compiler.
#include "EnvironmentValue.h"
#include "gameserver/CompilerCheck.h"
#include "gameserver/CompilerLookup.h"
#include "gameserver/ServerKind.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Paths to the fake compiler and the fake server programs, supplied by the build as macros.
const QString kFakePawncc = QStringLiteral(VANTRELO_FAKE_PAWNCC);
const QString kFakeServer = QStringLiteral(VANTRELO_FAKE_SERVER);

#ifdef Q_OS_WIN
// The compiler's file name as the lookup expects it on each platform.
const QString kPawncc = u"pawncc.exe"_s;
#else
const QString kPawncc = u"pawncc"_s;
#endif

// Makes a row's relative path absolute and cleaned under the temporary folder. An empty path stays
// empty, so a row's empty expectation matches an empty result from the lookup.
QString under(const QTemporaryDir& dir, const QString& relative)
{
    return relative.isEmpty() ? QString() : QDir::cleanPath(dir.filePath(relative));
}

} // namespace

class TestCompilerLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookUp_data();
    void lookUp();
    void includeDirFoundByItself_data();
    void includeDirFoundByItself();
    void onPathIsAbsolute();
    void check_data();
    void check();
    void realCompilerPassesTheCheck();
};

void TestCompilerLookup::lookUp_data()
{
    QTest::addColumn<QStringList>("entries"); // below a temporary folder; server/ is the server
    QTest::addColumn<QString>("remembered");  // relative, empty for none
    QTest::addColumn<QString>("rememberedInclude");
    QTest::addColumn<QString>("onPath");
    QTest::addColumn<CompilerSource>("source");
    QTest::addColumn<QString>("compiler");
    QTest::addColumn<QString>("include");

    // The compiler inside the server folder's qawno subfolder, which is tried before the others.
    const QString folderCompiler = u"server/qawno/"_s + kPawncc;
    // Enough for recogniseServerFolder to accept server/, which lookUp requires before it runs.
    const QStringList server{u"server/omp-server"_s, u"server/gamemodes/"_s};
    // A remembered compiler and one on PATH, each with an include folder holding open.mp.inc, the
    // include sought for open.mp.
    const QStringList others{u"chosen/bin/pawncc"_s, u"chosen/include/open.mp.inc"_s,
                             u"path/bin/pawncc"_s, u"path/include/open.mp.inc"_s};

    // With all three compilers present, the folder's compiler wins, together with its own include
    // folder.
    QTest::newRow("the folder's first")
        << server + others + QStringList{folderCompiler, u"server/qawno/include/open.mp.inc"_s}
        << u"chosen/bin/pawncc"_s << u"chosen/include"_s << u"path/bin/pawncc"_s
        << CompilerSource::Folder << folderCompiler << u"server/qawno/include"_s;
    QTest::newRow("the one chosen before, when the folder has none")
        << server + others << u"chosen/bin/pawncc"_s << u"chosen/include"_s << u"path/bin/pawncc"_s
        << CompilerSource::Remembered << u"chosen/bin/pawncc"_s << u"chosen/include"_s;
    // The remembered include folder holds only a_samp.inc, not open.mp.inc, so it is passed over.
    // chosen/include, one up from the chosen compiler, is found instead.
    QTest::newRow("the one chosen before, its include folder lacking the main include")
        << server + QStringList{u"chosen/bin/pawncc"_s, u"mine/a_samp.inc"_s,
                                u"chosen/include/open.mp.inc"_s}
        << u"chosen/bin/pawncc"_s << u"mine"_s << QString() << CompilerSource::Remembered
        << u"chosen/bin/pawncc"_s << u"chosen/include"_s;
    QTest::newRow("PATH, when nothing else is there")
        << server + others << QString() << QString() << u"path/bin/pawncc"_s << CompilerSource::Path
        << u"path/bin/pawncc"_s << u"path/include"_s;
    // The remembered compiler names a file that does not exist, so the lookup falls through to
    // PATH.
    QTest::newRow("PATH, when the one chosen before is gone")
        << server + QStringList{u"path/bin/pawncc"_s, u"path/include/open.mp.inc"_s}
        << u"chosen/bin/pawncc"_s << u"chosen/include"_s << u"path/bin/pawncc"_s
        << CompilerSource::Path << u"path/bin/pawncc"_s << u"path/include"_s;
    // The compiler on PATH has no include folder of its own, so the server folder's qawno/include
    // is used.
    QTest::newRow("PATH, the includes in the server's folder")
        << server + QStringList{u"path/bin/pawncc"_s, u"server/qawno/include/open.mp.inc"_s}
        << QString() << QString() << u"path/bin/pawncc"_s << CompilerSource::Path
        << u"path/bin/pawncc"_s << u"server/qawno/include"_s;
    // core.inc alone does not count. With no folder holding open.mp.inc, the include folder is
    // left empty while the compiler is still reported.
    QTest::newRow("PATH, no include folder holding the main include")
        << server + QStringList{u"path/bin/pawncc"_s, u"path/include/core.inc"_s} << QString()
        << QString() << u"path/bin/pawncc"_s << CompilerSource::Path << u"path/bin/pawncc"_s
        << QString();
    // With nothing anywhere, the source is None and both paths are empty.
    QTest::newRow("none") << server << QString() << QString() << QString() << CompilerSource::None
                          << QString() << QString();
}

void TestCompilerLookup::lookUp()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, remembered);
    QFETCH(QString, rememberedInclude);
    QFETCH(QString, onPath);
    QFETCH(CompilerSource, source);
    QFETCH(QString, compiler);
    QFETCH(QString, include);
    QTemporaryDir dir;
    makeEntries(dir.path(), entries);
    CompilerPlaces places;
    // The server folder is recognised first; the test stops if it is not, because the lookup needs
    // places.folder.
    places.folder = recogniseServerFolder(dir.filePath(u"server"_s)).folder;
    QVERIFY(places.folder);
    places.rememberedCompiler = under(dir, remembered);
    places.rememberedIncludeDir = under(dir, rememberedInclude);
    places.onPath = under(dir, onPath);

    // Every row looks up for open.mp, so open.mp.inc is the include each row's folders are judged
    // by.
    const CompilerInUse found = lookUpCompiler(places, ScriptTarget::OpenMp);

    QCOMPARE(found.source, source);
    QCOMPARE(found.compiler, under(dir, compiler));
    QCOMPARE(found.includeDir, under(dir, include));
}

void TestCompilerLookup::includeDirFoundByItself_data()
{
    QTest::addColumn<QStringList>("entries"); // the compiler is pawn/bin/pawncc, the server server/
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QString>("include"); // relative, empty for none

    QTest::newRow("one up from the compiler")
        << QStringList{u"pawn/include/open.mp.inc"_s} << ScriptTarget::OpenMp << u"pawn/include"_s;
    QTest::newRow("beside the compiler") << QStringList{u"pawn/bin/include/a_samp.inc"_s}
                                         << ScriptTarget::Samp037 << u"pawn/bin/include"_s;
    // With a_samp.inc both one up and beside the compiler, the one-up folder is taken: it is tried
    // first.
    QTest::newRow("one up before beside")
        << QStringList{u"pawn/bin/include/a_samp.inc"_s, u"pawn/include/a_samp.inc"_s}
        << ScriptTarget::Samp037 << u"pawn/include"_s;
    // The compiler's include folder lacks open.mp.inc, so the search moves on to the server's
    // qawno/include.
    QTest::newRow("the compiler's own includes lack the server's")
        << QStringList{u"pawn/include/core.inc"_s, u"server/qawno/include/open.mp.inc"_s}
        << ScriptTarget::OpenMp << u"server/qawno/include"_s;
    // For SA-MP, qawno holds only open.mp.inc, so the server's pawno/include holding a_samp.inc is
    // chosen.
    QTest::newRow("the server's pawno")
        << QStringList{u"server/qawno/include/open.mp.inc"_s, u"server/pawno/include/a_samp.inc"_s}
        << ScriptTarget::Samp037 << u"server/pawno/include"_s;
    // a_samp.inc does not satisfy open.mp, so no include folder is found.
    QTest::newRow("the other server's include only")
        << QStringList{u"pawn/include/a_samp.inc"_s} << ScriptTarget::OpenMp << QString();
    // pawn/bin/ holds only the compiler, so there is no include folder anywhere.
    QTest::newRow("none") << QStringList{u"pawn/bin/"_s} << ScriptTarget::Samp037 << QString();
}

void TestCompilerLookup::includeDirFoundByItself()
{
    QFETCH(QStringList, entries);
    QFETCH(ScriptTarget, target);
    QFETCH(QString, include);
    QTemporaryDir dir;
    // Every row also gets the compiler at pawn/bin/pawncc and the server folder server/.
    makeEntries(dir.path(), entries + QStringList{u"pawn/bin/pawncc"_s, u"server/"_s});

    // The result must equal the expected folder as a cleaned absolute path, or be empty.
    QCOMPARE(findIncludeDir(dir.filePath(u"pawn/bin/pawncc"_s), dir.filePath(u"server"_s), target),
             under(dir, include));
}

void TestCompilerLookup::onPathIsAbsolute()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"bin"_s));
    // The fake compiler is copied into bin under the platform's compiler name, so a PATH search
    // can find it by name.
    const QString program = QDir(dir.filePath(u"bin"_s)).filePath(kPawncc);
    QVERIFY(QFile::copy(kFakePawncc, program));
    const QString before = QDir::currentPath();
    // Running from the temporary folder lets the relative PATH entry bin point at the copy.
    QVERIFY(QDir::setCurrent(dir.path()));
    {
        // A relative entry names the current folder: the compiler found is still absolute.
        const EnvironmentValue path("PATH", "bin");
        QCOMPARE(compilerOnPath(), QDir::cleanPath(QFileInfo(program).absoluteFilePath()));
    }
    {
        // PATH names only a folder that does not exist, so nothing is found and the result is
        // empty.
        const EnvironmentValue path("PATH", QFile::encodeName(dir.filePath(u"nothing"_s)));
        QCOMPARE(compilerOnPath(), QString());
    }
    // The previous current folder is put back; otherwise later relative paths would resolve inside
    // the temporary folder, which is removed afterwards.
    QVERIFY(QDir::setCurrent(before));
}

void TestCompilerLookup::check_data()
{
    QTest::addColumn<QString>("program"); // the fake compiler, the fake server, or a name
    QTest::addColumn<QByteArray>("behaviour");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("told"); // in the version line or the explanation

    // With no behaviour word, the fake compiler runs normally and its version line names Pawn
    // compiler 3.10.10.
    QTest::newRow("usable") << kFakePawncc << QByteArray() << true << u"Pawn compiler 3.10.10"_s;
    QTest::newRow("libpawnc.so missing")
        << kFakePawncc << QByteArray("nolib") << false << u"needs libpawnc.so"_s;
    // The fake server runs but is not a compiler, so the check rejects it.
    QTest::newRow("not a compiler")
        << kFakeServer << QByteArray() << false << u"is not a usable PAWN compiler"_s;
    // missing is never copied, so the checked path names no file.
    QTest::newRow("no such file") << u"missing"_s << QByteArray() << false
                                  << u"No compiler found"_s;
#ifndef Q_OS_WIN
    // Only off Windows: a file starting with MZ is told apart as a Windows program and refused.
    QTest::newRow("a Windows program")
        << u"windows"_s << QByteArray() << false << u"is a Windows program"_s;
#endif
}

void TestCompilerLookup::check()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, behaviour);
    QFETCH(bool, usable);
    QFETCH(QString, told);
    // Copied into a folder of its own, as a compiler unpacked anywhere.
    QTemporaryDir dir;
    const QString copy = dir.filePath(kPawncc);
    // windows and missing are markers rather than files. The first writes a small file starting
    // with MZ; the second leaves the folder empty.
    if (program == u"windows"_s) {
        writeFile(copy, "MZ\x90\x00");
        // The owner may read and run the written file, so it looks like a runnable program.
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
    } else if (program != u"missing"_s) {
        QVERIFY(QFile::copy(program, copy));
    }
    // The behaviour word reaches the fake compiler through FAKE_PAWNCC; the usable row passes an
    // empty one.
    const EnvironmentValue fake("FAKE_PAWNCC", behaviour);

    const CompilerCheck check = checkCompiler(copy);

    QCOMPARE(check.usable, usable);
    // A usable compiler is judged by its version line, an unusable one by its explanation.
    const QString text = usable ? check.versionLine : check.explanation;
    QVERIFY2(text.contains(told), qPrintable(text));
    // An explanation is present exactly when the compiler is unusable.
    QCOMPARE(check.explanation.isEmpty(), usable);
}

void TestCompilerLookup::realCompilerPassesTheCheck()
{
    // Runs only where PAWNCC names a real compiler, which must pass the same check as the fake
    // one.
    const QString compiler = qEnvironmentVariable("PAWNCC");
    if (compiler.isEmpty())
        QSKIP("PAWNCC is not set");
    const CompilerCheck check = checkCompiler(compiler);
    QVERIFY2(check.usable, qPrintable(check.explanation));
    QVERIFY2(check.versionLine.startsWith(u"Pawn compiler "_s), qPrintable(check.versionLine));
}

QTEST_GUILESS_MAIN(TestCompilerLookup)
#include "tst_compilerlookup.moc"

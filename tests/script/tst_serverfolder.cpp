// Recognising a server folder: open.mp and SA-MP under either system's names, a folder that
// is neither, and a server with no compiler; and where a compiler's includes are found.
#include "gameserver/ServerFolder.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt test case in which each private slot runs as a test, and each slot ending in _data supplies
// the rows that the slot of the same name without that suffix reads with QFETCH.
class TestServerFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognises_data();
    void recognises();
    void refusesWhatIsNoServer_data();
    void refusesWhatIsNoServer();
    void serverWithoutCompilerNamesWhereItLooked();
    void compilerCandidatesInOrder();
    void includeDirBesideOrAbove_data();
    void includeDirBesideOrAbove();
};

void TestServerFolder::recognises_data()
{
    // makeEntries creates these entries under a temporary folder, and in the rows a trailing slash
    // marks an entry meant as a folder.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("compiler"); // relative, empty for none
    QTest::addColumn<QString>("include");  // relative, empty for none

#ifdef Q_OS_WIN
    // The expected compiler in the both-compilers row depends on the running system, so its name
    // is chosen here at compile time.
    const QString pawncc = u"pawncc.exe"_s;
#else
    const QString pawncc = u"pawncc"_s;
#endif
    // The expected include folder is qawno/include, beside the compiler, even though the entry is
    // written as qawno/include/.
    QTest::newRow("open.mp on Linux")
        << QStringList{u"omp-server"_s, u"config.json"_s, u"gamemodes/"_s, u"qawno/pawncc"_s,
                       u"qawno/include/"_s}
        << ScriptTarget::OpenMp << u"omp-server"_s << u"config.json"_s << u"qawno/pawncc"_s
        << u"qawno/include"_s;
    QTest::newRow("open.mp on Windows")
        << QStringList{u"omp-server.exe"_s, u"config.json"_s, u"qawno/pawncc.exe"_s,
                       u"qawno/include/"_s}
        << ScriptTarget::OpenMp << u"omp-server.exe"_s << u"config.json"_s << u"qawno/pawncc.exe"_s
        << u"qawno/include"_s;
    QTest::newRow("SA-MP on Windows")
        << QStringList{u"samp-server.exe"_s, u"server.cfg"_s, u"gamemodes/"_s,
                       u"pawno/pawncc.exe"_s, u"pawno/include/"_s}
        << ScriptTarget::Samp037 << u"samp-server.exe"_s << u"server.cfg"_s << u"pawno/pawncc.exe"_s
        << u"pawno/include"_s;
    // No include folder sits beside pawno/pawncc, so the one at the root, one level above the
    // compiler's folder, is expected.
    QTest::newRow("SA-MP on Linux, with the compiler's include one up")
        << QStringList{u"samp03svr"_s, u"server.cfg"_s, u"pawno/pawncc"_s, u"include/"_s}
        << ScriptTarget::Samp037 << u"samp03svr"_s << u"server.cfg"_s << u"pawno/pawncc"_s
        << u"include"_s;
    // Neither config.json nor gamemodes exists in this row, yet their paths are still expected, so
    // recognition names where they belong rather than checking that they exist.
    QTest::newRow("both compilers: this system's first")
        << QStringList{u"omp-server"_s, u"qawno/pawncc"_s, u"qawno/pawncc.exe"_s}
        << ScriptTarget::OpenMp << u"omp-server"_s << u"config.json"_s << u"qawno/"_s + pawncc
        << QString();
    // Both folders hold a pawncc, and qawno is expected to win over pawno.
    QTest::newRow("qawno before pawno")
        << QStringList{u"omp-server"_s, u"pawno/pawncc"_s, u"qawno/pawncc"_s}
        << ScriptTarget::OpenMp << u"omp-server"_s << u"config.json"_s << u"qawno/pawncc"_s
        << QString();
    // With both server programs present, open.mp wins and its config name, config.json, is
    // expected.
    QTest::newRow("both servers: open.mp")
        << QStringList{u"samp03svr"_s, u"omp-server"_s, u"qawno/pawncc"_s} << ScriptTarget::OpenMp
        << u"omp-server"_s << u"config.json"_s << u"qawno/pawncc"_s << QString();
}

void TestServerFolder::recognises()
{
    QFETCH(QStringList, entries);
    QFETCH(ScriptTarget, target);
    QFETCH(QString, program);
    QFETCH(QString, config);
    QFETCH(QString, compiler);
    QFETCH(QString, include);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    makeEntries(dir.path(), entries);
    const QDir root(dir.path());
    // Turns an expected relative path into a cleaned absolute one, and keeps an empty one empty so
    // that "none" rows compare against an empty QString.
    const auto absolute = [&](const QString& relative) {
        return relative.isEmpty() ? QString() : QDir::cleanPath(root.absoluteFilePath(relative));
    };

    // The trailing "/./" checks that the root and each derived path come back cleaned; for
    // example, /tmp/x/./ is expected as /tmp/x.
    const FolderRecognition found = recogniseServerFolder(dir.path() + u"/./"_s);
    QVERIFY2(found.folder, qPrintable(found.problem));
    // A server found together with its compiler must report no problem at all.
    QCOMPARE(found.problem, QString());
    const ServerFolder& folder = *found.folder;
    QCOMPARE(folder.target, target);
    QCOMPARE(folder.root, QDir::cleanPath(root.absolutePath()));
    QCOMPARE(folder.serverProgram, absolute(program));
    QCOMPARE(folder.configFile, absolute(config));
    QCOMPARE(folder.gamemodesDir, absolute(u"gamemodes"_s));
    QCOMPARE(folder.compiler, absolute(compiler));
    QCOMPARE(folder.includeDir, absolute(include));
}

void TestServerFolder::refusesWhatIsNoServer_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("path");

    // An empty path means the temporary folder itself, which has configuration and a compiler but
    // no server program.
    QTest::newRow("an editor and configuration, no server")
        << QStringList{u"qawno/pawncc"_s, u"config.json"_s, u"server.cfg"_s, u"gamemodes/"_s}
        << QString();
    QTest::newRow("a server program's name as a folder")
        << QStringList{u"omp-server/"_s, u"samp03svr/"_s} << QString();
    QTest::newRow("the gamemodes folder itself")
        << QStringList{u"omp-server"_s, u"gamemodes/"_s} << u"gamemodes"_s;
    QTest::newRow("a file") << QStringList{u"omp-server"_s} << u"omp-server"_s;
    QTest::newRow("a missing folder") << QStringList{} << u"missing"_s;
}

void TestServerFolder::refusesWhatIsNoServer()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, path);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    makeEntries(dir.path(), entries);

    const FolderRecognition found = recogniseServerFolder(QDir(dir.path()).filePath(path));
    QVERIFY(!found.folder);
    // A folder without a server must have a problem message naming all four program names that
    // were looked for, while a file and a missing path both get "is not a folder".
    if (QFileInfo(QDir(dir.path()).filePath(path)).isDir()) {
        for (const QString& name :
             {u"omp-server"_s, u"omp-server.exe"_s, u"samp03svr"_s, u"samp-server.exe"_s})
            QVERIFY2(found.problem.contains(name), qPrintable(found.problem));
    } else {
        QVERIFY2(found.problem.contains(u"is not a folder"_s), qPrintable(found.problem));
    }
}

void TestServerFolder::serverWithoutCompilerNamesWhereItLooked()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A SA-MP server with no compiler is still recognised, but the problem text lists where the
    // compiler was sought.
    makeEntries(dir.path(), {u"samp03svr"_s, u"server.cfg"_s, u"gamemodes/"_s});

    const FolderRecognition found = recogniseServerFolder(dir.path());
    QVERIFY(found.folder);
    QCOMPARE(found.folder->target, ScriptTarget::Samp037);
    QVERIFY(found.folder->compiler.isEmpty());
    QVERIFY(found.folder->includeDir.isEmpty());
    // Each candidate is expected in native separator form, with backslashes on Windows, inside the
    // problem message.
    for (const QString& candidate : compilerCandidates(found.folder->gamemodesDir))
        QVERIFY2(found.problem.contains(QDir::toNativeSeparators(candidate)),
                 qPrintable(found.problem));
}

void TestServerFolder::compilerCandidatesInOrder()
{
#ifdef Q_OS_WIN
    // The running system's compiler name comes first in each folder.
    const QStringList names{u"pawncc.exe"_s, u"pawncc"_s};
#else
    const QStringList names{u"pawncc"_s, u"pawncc.exe"_s};
#endif
    // The folder is never created, so compilerCandidates works from the path alone; on Linux it
    // yields qawno/pawncc, qawno/pawncc.exe, pawno/pawncc and then pawno/pawncc.exe under the
    // gamemodes folder's parent.
    const QString root = QDir::cleanPath(QDir::tempPath() + u"/server"_s);
    QCOMPARE(compilerCandidates(root + u"/gamemodes"_s),
             (QStringList{root + u"/qawno/"_s + names[0], root + u"/qawno/"_s + names[1],
                          root + u"/pawno/"_s + names[0], root + u"/pawno/"_s + names[1]}));
}

void TestServerFolder::includeDirBesideOrAbove_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("include");

    // When include exists both beside the compiler and one level up, the one beside it is
    // expected.
    QTest::newRow("beside") << QStringList{u"bin/pawncc"_s, u"bin/include/"_s, u"include/"_s}
                            << u"bin/include"_s;
    QTest::newRow("one up") << QStringList{u"bin/pawncc"_s, u"include/"_s} << u"include"_s;
    // Only a folder counts, so a file named include beside the compiler is passed over, and with
    // nothing one level up the result is empty.
    QTest::newRow("a file named include is no folder")
        << QStringList{u"bin/pawncc"_s, u"bin/include"_s} << QString();
    QTest::newRow("none") << QStringList{u"bin/pawncc"_s} << QString();
}

void TestServerFolder::includeDirBesideOrAbove()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, include);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    makeEntries(dir.path(), entries);
    const QDir root(dir.path());

    // defaultIncludeDir receives the compiler's path and is expected to return a cleaned absolute
    // folder, or an empty string when none qualifies.
    QCOMPARE(defaultIncludeDir(root.filePath(u"bin/pawncc"_s)),
             include.isEmpty() ? QString() : QDir::cleanPath(root.absoluteFilePath(include)));
}

// Runs the tests without a GUI application, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestServerFolder)
#include "tst_serverfolder.moc"

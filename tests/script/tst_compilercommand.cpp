// The compiler's command for a script: the target's flags, the include folder and the .amx
// given explicitly, run in the script's folder with the compiler's libraries on the path;
// and the same command as one line to show.
#include "gameserver/CompilerCommand.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets ScriptTarget values travel through QTest's data columns and QFETCH.
Q_DECLARE_METATYPE(ScriptTarget)

class TestCompilerCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targetsFlags_data();
    void targetsFlags();
    void noIncludeFolderNoFlag();
    void relativePathsMadeAbsolute();
    void shownAsOneLine();
    void amxBesideTheScript_data();
    void amxBesideTheScript();
};

void TestCompilerCommand::targetsFlags_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QStringList>("flags");

    // The open.mp row expects six flags and the SA-MP row only three. They sit between the
    // script's name and -i, in this order.
    QTest::newRow("open.mp, as its editor")
        << ScriptTarget::OpenMp
        << QStringList{u"-;+"_s, u"-(+"_s, u"-\\"_s, u"-Z-"_s, u"-d3"_s, u"-t4"_s};
    QTest::newRow("SA-MP") << ScriptTarget::Samp037 << QStringList{u"-;+"_s, u"-(+"_s, u"-d3"_s};
}

void TestCompilerCommand::targetsFlags()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QStringList, flags);

    // A root holding a blank, with Cyrillic in the script's name, checks that each path is kept
    // whole as one argument.
    const QString root = QDir::cleanPath(QDir::tempPath() + u"/my server"_s);
    const CompilerCommand command =
        compilerCommand(target, root + u"/qawno/pawncc"_s, root + u"/qawno/include"_s,
                        root + u"/gamemodes/мой режим.pwn"_s, root + u"/gamemodes/мой режим.amx"_s);

    QCOMPARE(command.program, root + u"/qawno/pawncc"_s);
    // The compiler runs in the script's folder, so the script itself is passed by its bare file
    // name.
    QCOMPARE(command.workingDirectory, root + u"/gamemodes"_s);
    // The expected order is the script's name, the target's flags, then -i and -o. Each of -i and
    // -o is joined to its path in native separators, with no blank between them.
    const QStringList expected =
        QStringList{u"мой режим.pwn"_s} + flags +
        QStringList{u"-i"_s + QDir::toNativeSeparators(root + u"/qawno/include"_s),
                    u"-o"_s + QDir::toNativeSeparators(root + u"/gamemodes/мой режим.amx"_s)};
    QCOMPARE(command.arguments, expected);
#ifdef Q_OS_WIN
    // On Windows the command carries no library path.
    QVERIFY(command.libraryPath.isEmpty());
#else
    // Elsewhere the library path is the compiler's own folder, then the lib folder beside it under
    // the root: root/qawno gives root/qawno and root/lib.
    QCOMPARE(command.libraryPath, (QStringList{root + u"/qawno"_s, root + u"/lib"_s}));
#endif
}

void TestCompilerCommand::noIncludeFolderNoFlag()
{
    const CompilerCommand command =
        compilerCommand(ScriptTarget::Samp037, u"/s/pawno/pawncc"_s, QString(),
                        u"/s/gamemodes/x.pwn"_s, u"/s/gamemodes/x.amx"_s);
    // An empty include folder leaves out -i altogether rather than giving a bare -i.
    for (const QString& argument : command.arguments)
        QVERIFY2(!argument.startsWith(u"-i"_s), qPrintable(argument));
    // -o stays last, and even an absolute path is cleaned and written with native separators.
    QCOMPARE(command.arguments.constLast(),
             u"-o"_s + QDir::toNativeSeparators(
                           QDir::cleanPath(QFileInfo(u"/s/gamemodes/x.amx"_s).absoluteFilePath())));
}

void TestCompilerCommand::relativePathsMadeAbsolute()
{
    // The compiler runs in the script's folder, where a relative program, -i or -o would mean
    // something else. A bare name is left for the system's path.
    const CompilerCommand command =
        compilerCommand(ScriptTarget::OpenMp, u"qawno/pawncc"_s, u"qawno/include"_s,
                        u"gamemodes/x.pwn"_s, u"gamemodes/x.amx"_s);
    const QDir current = QDir::current();
    QCOMPARE(command.program, QDir::cleanPath(current.absoluteFilePath(u"qawno/pawncc"_s)));
    QCOMPARE(command.workingDirectory, QDir::cleanPath(current.absoluteFilePath(u"gamemodes"_s)));
    QVERIFY(command.arguments.contains(
        u"-i"_s + QDir::toNativeSeparators(current.absoluteFilePath(u"qawno/include"_s))));
    QVERIFY(command.arguments.contains(
        u"-o"_s + QDir::toNativeSeparators(current.absoluteFilePath(u"gamemodes/x.amx"_s))));
    // A name with no folder in it is kept as typed, so the system's PATH search finds it.
    QCOMPARE(compilerCommand(ScriptTarget::OpenMp, u"pawncc"_s, {}, u"x.pwn"_s, u"x.amx"_s).program,
             u"pawncc"_s);
}

void TestCompilerCommand::shownAsOneLine()
{
    const CompilerCommand command = compilerCommand(
        ScriptTarget::OpenMp, u"/srv/my server/qawno/pawncc"_s, u"/srv/my server/qawno/include"_s,
        u"/srv/my server/gamemodes/dm.pwn"_s, u"/srv/my server/gamemodes/dm.amx"_s);
#ifdef Q_OS_WIN
    // On Windows -i is second to last, and the shown line must wrap it in double quotes because
    // its path holds a blank.
    const QString include = command.arguments.at(command.arguments.size() - 2);
    QVERIFY(include.startsWith(u"-i"_s));
    QVERIFY2(commandLineText(command).contains(u'"' + include + u'"'),
             qPrintable(commandLineText(command)));
#else
    QCOMPARE(commandLineText(command),
             u"LD_LIBRARY_PATH=\"/srv/my server/qawno:/srv/my server/lib\" "
             "\"/srv/my server/qawno/pawncc\" dm.pwn \"-;+\" \"-(+\" \"-\\\\\" -Z- -d3 -t4 "
             "\"-i/srv/my server/qawno/include\" \"-o/srv/my server/gamemodes/dm.amx\""_s);
#endif
}

void TestCompilerCommand::amxBesideTheScript_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("amx");

    QTest::newRow(".pwn") << u"/s/gamemodes/dm.pwn"_s << u"/s/gamemodes/dm.amx"_s;
    // The .pwn suffix is matched in any case and becomes a lower-case .amx, while the name keeps
    // its own case.
    QTest::newRow(".PWN") << u"/s/gamemodes/DM.PWN"_s << u"/s/gamemodes/DM.amx"_s;
    // Only the final suffix is replaced; earlier dots and blanks stay.
    QTest::newRow("dots and blanks") << u"/s/my mode.v2.pwn"_s << u"/s/my mode.v2.amx"_s;
    // A name not ending in .pwn keeps all of it and gains .amx.
    QTest::newRow("no .pwn") << u"/s/dm.txt"_s << u"/s/dm.txt.amx"_s;
}

void TestCompilerCommand::amxBesideTheScript()
{
    QFETCH(QString, script);
    QFETCH(QString, amx);

    QCOMPARE(amxPathFor(script), amx);
}

QTEST_GUILESS_MAIN(TestCompilerCommand)
#include "tst_compilercommand.moc"

// Every expected script compiles with the PAWN compiler named by PAWNCC: no error, no
// warning. The include folder and flags follow the script's include line:
//   #include <a_samp>   PAWN_INCLUDE_SAMP, -;+ -(+
//   #include <open.mp>  PAWN_INCLUDE_OMP,  -;+ -(+ -\ -Z- -d3 -t4
// Every row of the spawn-line check's table (SpawnLineTable.h) is compiled too, on both
// targets, in a minimal script: a line the check lets pass compiles with no error and no
// warning (as written for open.mp), a refused one does not compile clean.
// Skipped when PAWNCC is not set: the compiler is not part of the build.

#include "Fixtures.h"
#include "SpawnLineTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Target
{
    QByteArray includeLine;
    const char* includeVariable;
    QStringList flags;
};

const Target kTargets[] = {
    {"#include <a_samp>", "PAWN_INCLUDE_SAMP", {u"-;+"_s, u"-(+"_s}},
    {"#include <open.mp>",
     "PAWN_INCLUDE_OMP",
     {u"-;+"_s, u"-(+"_s, u"-\\"_s, u"-Z-"_s, u"-d3"_s, u"-t4"_s}},
};

// The target whose include line the script holds, or none.
const Target* targetOf(const QByteArray& script)
{
    for (const QByteArray& line : script.split('\n')) {
        for (const Target& target : kTargets) {
            if (line.trimmed() == target.includeLine)
                return &target;
        }
    }
    return nullptr;
}

struct Compiled
{
    bool clean; // no error, no warning, an .amx written
    QString output;
};

// Compiles `path` for `target` in a folder of its own, so nothing is written beside it.
Compiled compile(const QString& path, const Target& target, const QString& include)
{
    QTemporaryDir out;
    QProcess compiler;
    compiler.setWorkingDirectory(out.path());
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(qEnvironmentVariable("PAWNCC"),
                   QStringList{path, u"-i"_s + include, u"-o"_s + out.filePath(u"script.amx"_s)} +
                       target.flags);
    if (!compiler.waitForFinished(60000))
        return {false, compiler.errorString()};
    const QString output = QString::fromLocal8Bit(compiler.readAll());
    static const QRegularExpression complaint(u"\\b(error|warning) \\d+:"_s);
    const bool clean = compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0 &&
                       !complaint.match(output).hasMatch() &&
                       QFile::exists(out.filePath(u"script.amx"_s));
    return {clean, output};
}

// The smallest gamemode that holds `line` where the script holds spawn lines, in
// windows-1251. A line that code page cannot hold (a thin space) is written in UTF-8, as a
// script saved by other means would hold it: Vantrelo never writes it.
QByteArray minimalScript(const Target& target, const QString& line)
{
    const QString text = QString::fromLatin1(target.includeLine) +
                         u"\r\n\r\nmain()\r\n{\r\n}\r\n\r\npublic OnGameModeInit()\r\n{\r\n"
                         "    "_s +
                         line + u"\r\n    return 1;\r\n}\r\n"_s;
    QStringEncoder encode("windows-1251");
    const QByteArray encoded = encode(text);
    return encode.hasError() ? text.toUtf8() : encoded;
}

} // namespace

class TestPawnCompile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void goldenScriptsCompileClean_data();
    void goldenScriptsCompileClean();
    void spawnLineTableCompilesBothWays_data();
    void spawnLineTableCompilesBothWays();
};

void TestPawnCompile::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("PAWNCC"))
        QSKIP("PAWNCC does not name a PAWN compiler");
    if (qEnvironmentVariableIsEmpty("PAWN_INCLUDE_SAMP") &&
        qEnvironmentVariableIsEmpty("PAWN_INCLUDE_OMP"))
        QSKIP("neither PAWN_INCLUDE_SAMP nor PAWN_INCLUDE_OMP names an include folder");
}

void TestPawnCompile::goldenScriptsCompileClean_data()
{
    QTest::addColumn<QString>("path");
    int rows = 0;
    for (const QString& folder : {u"script"_s, u"e2e"_s}) {
        const QDir dir(fixturePath(folder));
        for (const QString& name : dir.entryList({u"*.pwn"_s}, QDir::Files, QDir::Name)) {
            QTest::addRow("%s/%s", qPrintable(folder), qPrintable(name)) << dir.filePath(name);
            ++rows;
        }
    }
    QVERIFY(rows > 0);
}

void TestPawnCompile::goldenScriptsCompileClean()
{
    QFETCH(QString, path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Target* target = targetOf(file.readAll());
    QVERIFY2(target, "the script has no include line this test knows");
    const QString include = qEnvironmentVariable(target->includeVariable);
    if (include.isEmpty())
        QSKIP(qPrintable(u"%1 does not name an include folder"_s.arg(
            QString::fromLatin1(target->includeVariable))));

    const Compiled compiled = compile(path, *target, include);
    QVERIFY2(compiled.clean, qPrintable(compiled.output));
}

void TestPawnCompile::spawnLineTableCompilesBothWays_data()
{
    QTest::addColumn<int>("targetIndex");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("passes");
    for (const SpawnLineTable::Row& row : SpawnLineTable::kRows) {
        QTest::addRow("SA-MP: %s", row.name) << 0 << row.line << row.sampRefusal.isEmpty();
        QTest::addRow("open.mp: %s", row.name)
            << 1 << (row.ompWritten.isEmpty() ? row.line : row.ompWritten)
            << row.ompRefusal.isEmpty();
    }
}

void TestPawnCompile::spawnLineTableCompilesBothWays()
{
    QFETCH(int, targetIndex);
    QFETCH(QString, written);
    QFETCH(bool, passes);

    const Target& target = kTargets[targetIndex];
    const QString include = qEnvironmentVariable(target.includeVariable);
    if (include.isEmpty())
        QSKIP(qPrintable(u"%1 does not name an include folder"_s.arg(
            QString::fromLatin1(target.includeVariable))));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile script(dir.filePath(u"line.pwn"_s));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(minimalScript(target, written));
    script.close();
    const Compiled compiled = compile(script.fileName(), target, include);
    if (passes)
        QVERIFY2(compiled.clean, qPrintable(compiled.output));
    else
        QVERIFY2(!compiled.clean, "the refused line compiles with no error and no warning");
}

QTEST_GUILESS_MAIN(TestPawnCompile)
#include "tst_pawncompile.moc"

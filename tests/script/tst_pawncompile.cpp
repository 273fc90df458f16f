// Every expected script compiles with the PAWN compiler named by PAWNCC: no error, no
// warning. The include folder and flags follow the script's include line:
//   #include <a_samp>   PAWN_INCLUDE_SAMP, -;+ -(+
//   #include <open.mp>  PAWN_INCLUDE_OMP,  -;+ -(+ -\ -Z- -d3 -t4
// Skipped when PAWNCC, or both include folders, are not set: the compiler is not part of the
// build.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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

} // namespace

class TestPawnCompile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void goldenScriptsCompileClean_data();
    void goldenScriptsCompileClean();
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
        const QDir dir(QStringLiteral(VANTRELO_FIXTURES "/") + folder);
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

    // Compiled in a folder of its own, so nothing is written beside the fixture.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess compiler;
    compiler.setWorkingDirectory(out.path());
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(qEnvironmentVariable("PAWNCC"),
                   QStringList{path, u"-i"_s + include, u"-o"_s + out.filePath(u"script.amx"_s)} +
                       target->flags);
    QVERIFY2(compiler.waitForFinished(60000), qPrintable(compiler.errorString()));
    const QString output = QString::fromLocal8Bit(compiler.readAll());

    static const QRegularExpression complaint(u"\\b(error|warning) \\d+:"_s);
    QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
             qPrintable(output));
    QVERIFY2(!complaint.match(output).hasMatch(), qPrintable(output));
    QVERIFY2(QFile::exists(out.filePath(u"script.amx"_s)), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestPawnCompile)
#include "tst_pawncompile.moc"

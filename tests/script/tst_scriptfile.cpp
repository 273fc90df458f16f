#include "AppError.h"
#include "CodePage.h"
#include "ScriptFile.h"
#include "ScriptTesting.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

enum class Obstacle
{
    MissingDirectory,
    DirectoryInTheWay,
    ReadOnlyFile
};

const QStringList kScript{u"//------"_s, u"main()"_s, u"{"_s, u"}"_s};

// Everything below `root`, each file with its content, so that a refused save can be shown
// to have left no trace: no old file changed, no temporary file behind.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> entries;
    const QDir dir(root);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (info.isDir()) {
            entries.insert(info.fileName() + u'/', QByteArray());
            const QMap<QString, QByteArray> inner = snapshot(info.filePath());
            for (auto it = inner.begin(); it != inner.end(); ++it)
                entries.insert(info.fileName() + u'/' + it.key(), it.value());
        } else {
            entries.insert(info.fileName(), readAll(info.filePath()));
        }
    }
    return entries;
}

#ifdef Q_OS_UNIX
// Root writes any file whatever its permission bits, so a read-only file would simply be
// replaced and the refusal never seen. While this lives the process runs as an unprivileged
// user that owns `directory`, as a user owns his own folder; the saved user id keeps the way
// back. Where that is not allowed the process stays as it was.
class UnprivilegedScope
{
public:
    explicit UnprivilegedScope(const QString& directory)
    {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 &&
            ::chown(QFile::encodeName(directory).constData(), nobody, nobody) == 0)
            m_dropped = setresuid(nobody, nobody, 0) == 0;
    }
    ~UnprivilegedScope()
    {
        if (m_dropped && setresuid(0, 0, 0) != 0)
            qFatal("Cannot return to the root user");
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

    bool privileged() const { return geteuid() == 0; }

private:
    bool m_dropped = false;
};
#endif

} // namespace

Q_DECLARE_METATYPE(Obstacle)

class TestScriptFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void targetName_data();
    void targetName();
    void encodesCodePageBytesWithCrLfAndNoBom();
    void unencodableCharacters_data();
    void unencodableCharacters();
    void saveReplacesAWritableFileWhole();
    void saveStreamsAScriptOfManyChunks();
    void saveRefusesWhatTheCodePageCannotHold();
    void saveRefused_data();
    void saveRefused();
#ifdef Q_OS_UNIX
    void saveFailingPartWayKeepsTheOldFile();
#endif
};

void TestScriptFile::initTestCase()
{
    if (scriptCodePageName() != u"windows-1251"_s)
        QSKIP("The expected bytes are windows-1251");
}

void TestScriptFile::targetName_data()
{
    QTest::addColumn<QString>("confirmed");
    QTest::addColumn<QString>("target");

    QTest::newRow("no extension") << u"/home/dm/arena"_s << u"/home/dm/arena.pwn"_s;
    QTest::newRow("already .pwn") << u"/home/dm/arena.pwn"_s << u"/home/dm/arena.pwn"_s;
    QTest::newRow(".PWN in capitals") << u"/home/dm/ARENA.PWN"_s << u"/home/dm/ARENA.PWN"_s;
    QTest::newRow(".Pwn mixed case") << u"arena.Pwn"_s << u"arena.Pwn"_s;
    QTest::newRow("another extension") << u"arena.txt"_s << u"arena.txt.pwn"_s;
    QTest::newRow(".pwn not at the end") << u"arena.pwn.bak"_s << u"arena.pwn.bak.pwn"_s;
    QTest::newRow("pwn without the dot") << u"arenapwn"_s << u"arenapwn.pwn"_s;
    QTest::newRow("in a folder named .pwn") << u"/home/x.pwn/arena"_s << u"/home/x.pwn/arena.pwn"_s;
}

void TestScriptFile::targetName()
{
    QFETCH(QString, confirmed);
    QFETCH(QString, target);

    QCOMPARE(targetFileName(confirmed), target);
}

void TestScriptFile::encodesCodePageBytesWithCrLfAndNoBom()
{
    QCOMPARE(encodeScript({u"a"_s, u"Ёё"_s, QString()}), QByteArray("a\r\n\xA8\xB8\r\n\r\n"));
}

void TestScriptFile::unencodableCharacters_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("characters");

    QTest::newRow("ASCII and the code page's own")
        << QStringList{u"    print(\"Привет, ёЁ №1 €5\");"_s, u"AddPlayerClass(0);"_s} << QString();
    QTest::newRow("each character once, in order of appearance")
        << QStringList{u"中x"_s, u"文中"_s} << u"中文"_s;
    QTest::newRow("outside the basic plane") << QStringList{u"go 😀!"_s} << u"😀"_s;
    QTest::newRow("Latin letters the code page lacks")
        << QStringList{u"Café"_s, u"Ёж ÿ"_s, u"é"_s} << u"éÿ"_s;
}

void TestScriptFile::unencodableCharacters()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, characters);

    QCOMPARE(::unencodableCharacters(lines), characters);
}

void TestScriptFile::saveReplacesAWritableFileWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"arena.pwn"_s);
    writeFile(path, QByteArray(4096, 'x'));

    saveScript(path, kScript);

    QCOMPARE(readAll(path), encodeScript(kScript));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"arena.pwn"_s});
}

// The save encodes in chunks of about 64 KiB: lines that straddle chunk boundaries and a line
// longer than a chunk must come out as one encoding of the whole text would give them.
void TestScriptFile::saveStreamsAScriptOfManyChunks()
{
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines << u"    AddStaticVehicle(%1, 1.0, 2.0, 3.0); // машина №%1"_s.arg(i);
    lines.insert(2500, QString(70'000, u'ж'));
    lines << QString();
    QStringEncoder toCodePage = scriptEncoder();
    const QByteArray expected = toCodePage(lines.join(u"\r\n"_s) + u"\r\n"_s);
    QVERIFY(expected.size() > 4 * 64 * 1024);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"big.pwn"_s);
    saveScript(path, lines);

    QCOMPARE(readAll(path), expected);
    QCOMPARE(encodeScript(lines), expected);
}

// The save verifies each line as it encodes it: a character the code page cannot hold, even
// late in the script, cancels the save and the old file stays.
void TestScriptFile::saveRefusesWhatTheCodePageCannotHold()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"arena.pwn"_s);
    writeFile(path, "old content");
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    QStringList lines(20'000, u"    AddPlayerClass(0,1.0,2.0,3.0,4.0,0,0,0,0,0,0);"_s);
    lines[3] = u"    print(\"中\");"_s;
    lines.last() = u"// 文 and 中 again"_s;

    QString message;
    try {
        saveScript(path, lines);
    } catch (const AppError& error) {
        message = error.message();
    }

    QCOMPARE(message, u"The script is written in the code page windows-1251, which cannot hold "
                      "these characters: 中文"_s);
    QCOMPARE(snapshot(dir.path()), before);
}

void TestScriptFile::saveRefused_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("target"); // relative to the current directory

    QTest::newRow("missing directory") << Obstacle::MissingDirectory << u"missing/arena.pwn"_s;
    QTest::newRow("directory in the way") << Obstacle::DirectoryInTheWay << u"arena.pwn"_s;
    QTest::newRow("read-only file") << Obstacle::ReadOnlyFile << u"arena.pwn"_s;
}

// A target that cannot be created or replaced gives the creation message with the full path
// and the system's reason, and leaves everything as it was.
void TestScriptFile::saveRefused()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, target);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });

    if (obstacle == Obstacle::DirectoryInTheWay) {
        QVERIFY(QDir(dir.path()).mkdir(target));
        writeFile(dir.filePath(target + u"/keep.txt"_s), "kept");
    }
    if (obstacle == Obstacle::ReadOnlyFile) {
        writeFile(dir.filePath(target), "old content, longer than nothing");
        QVERIFY(QFile::setPermissions(dir.filePath(target), QFileDevice::ReadOwner |
                                                                QFileDevice::ReadGroup |
                                                                QFileDevice::ReadOther));
    }
    const QMap<QString, QByteArray> before = snapshot(dir.path());

#ifdef Q_OS_UNIX
    UnprivilegedScope unprivileged(dir.path());
    if (obstacle == Obstacle::ReadOnlyFile && unprivileged.privileged())
        QSKIP("Cannot leave the root user, for whom no file is read-only");
#endif
    // Only the obstacle itself may stand in the way.
    QVERIFY(QFileInfo(dir.path()).isWritable());

    QString message;
    try {
        saveScript(target, kScript);
    } catch (const AppError& error) {
        message = error.message();
    }

    const QString prefix =
        u"Cannot create file \"%1\". "_s.arg(QDir::toNativeSeparators(dir.filePath(target)));
    QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
    QCOMPARE(snapshot(dir.path()), before);
}

#ifdef Q_OS_UNIX
// The file size limit makes the write fail after the first bytes, as a full disk would;
// unlike permissions it binds root too. The old file must survive whole.
void TestScriptFile::saveFailingPartWayKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"arena.pwn"_s);
    writeFile(path, "old content");
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    const QStringList script(1000,
                             u"    AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425);"_s);

    rlimit normal{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &normal) == 0);
    rlimit small = normal;
    small.rlim_cur = 4096;
    QString message;
    {
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &normal);
            std::signal(SIGXFSZ, previousHandler);
        });
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        try {
            saveScript(path, script);
        } catch (const AppError& error) {
            message = error.message();
        }
    }

    QCOMPARE(message, u"Stream write error"_s);
    QCOMPARE(snapshot(dir.path()), before);
}
#endif

QTEST_GUILESS_MAIN(TestScriptFile)
#include "tst_scriptfile.moc"

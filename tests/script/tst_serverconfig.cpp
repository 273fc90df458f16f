// Making a mode the server's first: config.json and server.cfg edited in place, every other
// byte kept, checked byte for byte; the refusals; the rcon_password warning; and the save
// that keeps the previous file as .bak.
#include "AppError.h"
#include "gameserver/ServerConfig.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ScriptTarget)

namespace {

// open.mp's own config.json, shortened: the layout its package ships.
const QByteArray kOmpConfig = "{\n"
                              "    \"announce\": true,\n"
                              "    \"pawn\": {\n"
                              "        \"legacy_plugins\": [],\n"
                              "        \"main_scripts\": [\n"
                              "            \"test 1\"\n"
                              "        ],\n"
                              "        \"side_scripts\": []\n"
                              "    },\n"
                              "    \"rcon\": {\n"
                              "        \"password\": \"\"\n"
                              "    }\n"
                              "}\n";

// SA-MP 0.3.7's own server.cfg, as its Windows package ships it.
const QByteArray kSampConfig = "echo Executing Server Config...\r\n"
                               "lanmode 0\r\n"
                               "rcon_password changeme\r\n"
                               "maxplayers 50\r\n"
                               "port 7777\r\n"
                               "hostname SA-MP 0.3 Server\r\n"
                               "gamemode0 grandlarc 1\r\n"
                               "filterscripts base gl_actions gl_property gl_realtime\r\n"
                               "announce 0\r\n";

QByteArray replaced(QByteArray text, const QByteArray& before, const QByteArray& after)
{
    return text.replace(before, after);
}

} // namespace

class TestServerConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setsFirstMode_data();
    void setsFirstMode();
    void alreadyFirst_data();
    void alreadyFirst();
    void longLineShownAsExcerpt();
    void refuses_data();
    void refuses();
    void rconPassword_data();
    void rconPassword();
    void readsConfig();
    void saveKeepsBackup();
    void saveWithoutPreviousFile();
    void saveRefusesReadOnlyFile();
    void saveRefusesMissingFolder();
};

void TestServerConfig::setsFirstMode_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("lineBefore");
    QTest::addColumn<QString>("lineAfter");

    const auto omp = ScriptTarget::OpenMp;
    const auto samp = ScriptTarget::Samp037;

    QTest::newRow("open.mp as shipped")
        << omp << kOmpConfig << replaced(kOmpConfig, "\"test 1\"", "\"dm 1\"")
        << u"            \"test 1\""_s << u"            \"dm 1\""_s;
    QTest::newRow("minified, several main scripts")
        << omp
        << QByteArray(R"({"pawn":{"main_scripts":["test 1","side 2"],"side_scripts":[]},"x":1})")
        << QByteArray(R"({"pawn":{"main_scripts":["dm 1","side 2"],"side_scripts":[]},"x":1})")
        << uR"({"pawn":{"main_scripts":["test 1","side 2"],"side_scripts":[]},"x":1})"_s
        << uR"({"pawn":{"main_scripts":["dm 1","side 2"],"side_scripts":[]},"x":1})"_s;
    QTest::newRow("CR LF, tabs, several main scripts")
        << omp
        << QByteArray("{\r\n\t\"pawn\": {\r\n\t\t\"main_scripts\": [\r\n\t\t\t\"a 1\",\r\n"
                      "\t\t\t\"b 3\"\r\n\t\t]\r\n\t}\r\n}")
        << QByteArray("{\r\n\t\"pawn\": {\r\n\t\t\"main_scripts\": [\r\n\t\t\t\"dm 1\",\r\n"
                      "\t\t\t\"b 3\"\r\n\t\t]\r\n\t}\r\n}")
        << u"\t\t\t\"a 1\","_s << u"\t\t\t\"dm 1\","_s;
    QTest::newRow("a mode whose name begins with this one's")
        << omp << QByteArray(R"({"pawn": {"main_scripts": ["dm2 1"]}})")
        << QByteArray(R"({"pawn": {"main_scripts": ["dm 1"]}})")
        << uR"({"pawn": {"main_scripts": ["dm2 1"]}})"_s
        << uR"({"pawn": {"main_scripts": ["dm 1"]}})"_s;
    QTest::newRow("empty main_scripts")
        << omp << QByteArray("{\n  \"pawn\": {\n    \"main_scripts\": [ ]\n  }\n}\n")
        << QByteArray("{\n  \"pawn\": {\n    \"main_scripts\": [\"dm 1\" ]\n  }\n}\n")
        << u"    \"main_scripts\": [ ]"_s << u"    \"main_scripts\": [\"dm 1\" ]"_s;
    const QByteArray noScripts = replaced(
        kOmpConfig, "        \"main_scripts\": [\n            \"test 1\"\n        ],\n", "");
    QTest::newRow("no main_scripts")
        << omp << noScripts
        << replaced(noScripts, "\"pawn\": {\n",
                    "\"pawn\": {\n        \"main_scripts\": [\"dm 1\"],\n")
        << QString() << u"        \"main_scripts\": [\"dm 1\"],"_s;
    QTest::newRow("no pawn") << omp << QByteArray("{\r\n  \"announce\": true\r\n}\r\n")
                             << QByteArray("{\r\n  \"pawn\": {\"main_scripts\": [\"dm 1\"]},\r\n"
                                           "  \"announce\": true\r\n}\r\n")
                             << QString() << u"  \"pawn\": {\"main_scripts\": [\"dm 1\"]},"_s;
    QTest::newRow("a byte order mark, as Notepad saves")
        << omp << QByteArray("\xEF\xBB\xBF{\r\n  \"pawn\": {\r\n  }\r\n}\r\n")
        << QByteArray("\xEF\xBB\xBF{\r\n  \"pawn\": {\"main_scripts\": [\"dm 1\"]\r\n  }\r\n}\r\n")
        << u"  \"pawn\": {"_s << u"  \"pawn\": {\"main_scripts\": [\"dm 1\"]"_s;
    QTest::newRow("an empty object")
        << omp << QByteArray("{}") << QByteArray(R"({"pawn":{"main_scripts":["dm 1"]}})") << u"{}"_s
        << uR"({"pawn":{"main_scripts":["dm 1"]}})"_s;
    QTest::newRow("an empty pawn, minified")
        << omp << QByteArray(R"({"pawn":{},"a":[1,{"b":"c"}]})")
        << QByteArray(R"({"pawn":{"main_scripts":["dm 1"]},"a":[1,{"b":"c"}]})")
        << uR"({"pawn":{},"a":[1,{"b":"c"}]})"_s
        << uR"({"pawn":{"main_scripts":["dm 1"]},"a":[1,{"b":"c"}]})"_s;
    QTest::newRow("main_scripts named in other objects and strings first")
        << omp
        << QByteArray(R"({"x": {"main_scripts": ["no 1"]}, "s": "\"pawn\": [", "pawn": )"
                      R"({"main_scripts": ["test 1"]}})")
        << QByteArray(R"({"x": {"main_scripts": ["no 1"]}, "s": "\"pawn\": [", "pawn": )"
                      R"({"main_scripts": ["dm 1"]}})")
        << uR"({"x": {"main_scripts": ["no 1"]}, "s": "\"pawn\": [", "pawn": {"main_scripts": ["test 1"]}})"_s
        << uR"({"x": {"main_scripts": ["no 1"]}, "s": "\"pawn\": [", "pawn": {"main_scripts": ["dm 1"]}})"_s;

    QTest::newRow("SA-MP as shipped")
        << samp << kSampConfig << replaced(kSampConfig, "grandlarc", "dm")
        << u"gamemode0 grandlarc 1"_s << u"gamemode0 dm 1"_s;
    QTest::newRow("indented, blanks between words, LF")
        << samp << QByteArray("port 7777\n  gamemode0   lvdm\t3  \nweburl x\n")
        << QByteArray("port 7777\n  gamemode0 dm 1\nweburl x\n") << u"  gamemode0   lvdm\t3  "_s
        << u"  gamemode0 dm 1"_s;
    QTest::newRow("last line unended") << samp << QByteArray("port 7777\r\ngamemode0 lvdm 1")
                                       << QByteArray("port 7777\r\ngamemode0 dm 1")
                                       << u"gamemode0 lvdm 1"_s << u"gamemode0 dm 1"_s;
    QTest::newRow("no gamemode0, only gamemode1")
        << samp << QByteArray("port 7777\r\ngamemode1 lvdm 1\r\n")
        << QByteArray("port 7777\r\ngamemode1 lvdm 1\r\ngamemode0 dm 1\r\n") << QString()
        << u"gamemode0 dm 1"_s;
    QTest::newRow("no gamemode0, last line unended")
        << samp << QByteArray("port 7777\nmaxplayers 50")
        << QByteArray("port 7777\nmaxplayers 50\ngamemode0 dm 1\n") << QString()
        << u"gamemode0 dm 1"_s;
    QTest::newRow("an empty server.cfg") << samp << QByteArray() << QByteArray("gamemode0 dm 1\n")
                                         << QString() << u"gamemode0 dm 1"_s;
}

void TestServerConfig::setsFirstMode()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, expected);
    QFETCH(QString, lineBefore);
    QFETCH(QString, lineAfter);

    const ModeEdit edit = setFirstMode(target, config, u"dm"_s);
    QCOMPARE(edit.content, expected);
    QCOMPARE(edit.lineBefore, lineBefore);
    QCOMPARE(edit.lineAfter, lineAfter);
    QVERIFY(!edit.alreadyFirst);
    // The edit is stable: a second run finds the mode first and changes nothing.
    const ModeEdit again = setFirstMode(target, edit.content, u"dm"_s);
    QVERIFY(again.alreadyFirst);
    QCOMPARE(again.content, edit.content);
}

void TestServerConfig::alreadyFirst_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");

    QTest::newRow("open.mp, once") << ScriptTarget::OpenMp << replaced(kOmpConfig, "test", "dm");
    QTest::newRow("open.mp, no count")
        << ScriptTarget::OpenMp << QByteArray(R"({"pawn":{"main_scripts":["dm"]}})");
    QTest::newRow("open.mp, three times")
        << ScriptTarget::OpenMp << QByteArray(R"({"pawn":{"main_scripts":["dm 3","x 1"]}})");
    QTest::newRow("SA-MP") << ScriptTarget::Samp037 << replaced(kSampConfig, "grandlarc", "dm");
}

void TestServerConfig::alreadyFirst()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QByteArray, config);

    const ModeEdit edit = setFirstMode(target, config, u"dm"_s);
    QVERIFY(edit.alreadyFirst);
    QCOMPARE(edit.content, config);
    QCOMPARE(edit.lineAfter, edit.lineBefore);
}

void TestServerConfig::longLineShownAsExcerpt()
{
    const QByteArray padding(400, 'x');
    const QByteArray config =
        R"({"a":")" + padding + R"(","pawn":{"main_scripts":["test 1"]},"b":")" + padding + R"("})";

    const ModeEdit edit = setFirstMode(ScriptTarget::OpenMp, config, u"dm"_s);
    QCOMPARE(edit.content, replaced(config, "\"test 1\"", "\"dm 1\""));
    for (const QString& line : {edit.lineBefore, edit.lineAfter}) {
        QVERIFY2(line.size() <= 166, qPrintable(line));
        QVERIFY(line.startsWith(u"..."_s));
        QVERIFY(line.endsWith(u"..."_s));
    }
    QVERIFY(edit.lineBefore.contains(u"[\"test 1\"]"_s));
    QVERIFY(edit.lineAfter.contains(u"[\"dm 1\"]"_s));
}

void TestServerConfig::refuses_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");

    const auto omp = ScriptTarget::OpenMp;
    QTest::newRow("malformed JSON") << omp << QByteArray("{\"pawn\": {\"main_scripts\": [}")
                                    << u"dm"_s << u"config.json is not valid JSON"_s;
    QTest::newRow("a comma too many")
        << omp << QByteArray("{\"pawn\": {},}") << u"dm"_s << u"config.json is not valid JSON"_s;
    QTest::newRow("an empty file")
        << omp << QByteArray() << u"dm"_s << u"config.json is not valid JSON"_s;
    QTest::newRow("a list") << omp << QByteArray("[]") << u"dm"_s
                            << u"config.json does not hold an object"_s;
    QTest::newRow("pawn not an object")
        << omp << QByteArray(R"({"pawn": ["dm 1"]})") << u"dm"_s << u"\"pawn\" is not an object"_s;
    QTest::newRow("main_scripts not a list")
        << omp << QByteArray(R"({"pawn": {"main_scripts": "dm 1"}})") << u"dm"_s
        << u"\"main_scripts\" is not a list"_s;
    QTest::newRow("first entry not a text")
        << omp << QByteArray(R"({"pawn": {"main_scripts": [1]}})") << u"dm"_s << u"is not a text"_s;
    QTest::newRow("a blank in the name")
        << ScriptTarget::Samp037 << kSampConfig << u"my mode"_s << u"holds a blank"_s;
    QTest::newRow("no name") << omp << kOmpConfig << QString() << u"has no name"_s;
}

void TestServerConfig::refuses()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QByteArray, config);
    QFETCH(QString, mode);
    QFETCH(QString, message);

    try {
        setFirstMode(target, config, mode);
        QFAIL("the configuration was edited");
    } catch (const AppError& error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

void TestServerConfig::rconPassword_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("isDefault");

    QTest::newRow("as shipped") << kSampConfig << true;
    QTest::newRow("changed") << replaced(kSampConfig, "changeme", "s3cret") << false;
    QTest::newRow("begins with changeme") << QByteArray("rcon_password changeme2\n") << false;
    QTest::newRow("last line, unended") << QByteArray("port 1\nrcon_password changeme") << true;
    QTest::newRow("missing") << QByteArray("port 7777\n") << false;
    QTest::newRow("another key") << QByteArray("my_rcon_password changeme\n") << false;
}

void TestServerConfig::rconPassword()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, isDefault);

    QCOMPARE(rconPasswordIsDefault(config), isDefault);
}

void TestServerConfig::readsConfig()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"server.cfg"_s);
    writeFile(path, kSampConfig);
    QCOMPARE(readServerConfig(path), kSampConfig);

    const QString missing = dir.filePath(u"config.json"_s);
    try {
        readServerConfig(missing);
        QFAIL("a missing configuration was read");
    } catch (const AppError& error) {
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(missing)),
                 qPrintable(error.message()));
        QVERIFY(error.message().contains(u"missing"_s));
    }
}

void TestServerConfig::saveKeepsBackup()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"server.cfg"_s);
    writeFile(path, kSampConfig);
    writeFile(path + u".bak"_s, "an older backup\n");

    const QByteArray edited = setFirstMode(ScriptTarget::Samp037, kSampConfig, u"dm"_s).content;
    saveConfigWithBackup(path, edited);

    QCOMPARE(readAll(path), edited);
    QCOMPARE(readAll(path + u".bak"_s), kSampConfig);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{u"server.cfg"_s, u"server.cfg.bak"_s}));
}

void TestServerConfig::saveWithoutPreviousFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.json"_s);

    saveConfigWithBackup(path, kOmpConfig);

    QCOMPARE(readAll(path), kOmpConfig);
    QVERIFY(!QFile::exists(path + u".bak"_s));
}

void TestServerConfig::saveRefusesReadOnlyFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.json"_s);
    writeFile(path, kOmpConfig);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));

    try {
        saveConfigWithBackup(path, "{}");
        QFAIL("a read-only file was replaced");
    } catch (const AppError& error) {
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)),
                 qPrintable(error.message()));
    }
    QCOMPARE(readAll(path), kOmpConfig);
    QVERIFY(!QFile::exists(path + u".bak"_s));
}

void TestServerConfig::saveRefusesMissingFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"missing/server.cfg"_s);

    try {
        saveConfigWithBackup(path, kSampConfig);
        QFAIL("a file was written into a missing folder");
    } catch (const AppError& error) {
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)),
                 qPrintable(error.message()));
    }
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestServerConfig)
#include "tst_serverconfig.moc"

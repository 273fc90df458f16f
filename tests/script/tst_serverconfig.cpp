// Making a mode the server's first and setting the rcon password: config.json and server.cfg
// edited in place, every other byte kept, checked byte for byte; the refusals, with the place
// of a JSON fault; the password's state; a new minimal configuration, which never replaces a
// file; and the save that keeps the previous file as .bak.
#include "AppError.h"
#include "gameserver/ServerConfig.h"
#include "TestFiles.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registered so that ScriptTarget values can fill QTest columns.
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

// QByteArray::replace changes every occurrence, not only the first. text is taken by value, so the
// constants above stay unchanged.
QByteArray replaced(QByteArray text, const QByteArray& before, const QByteArray& after)
{
    return text.replace(before, after);
}

} // namespace

// Tests of config.json and server.cfg editing: setting the first mode and the rcon password in
// place, the refusals and where a JSON fault lies, the password's state, a new minimal
// configuration, finding which file is in use, and saving with a backup.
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
    void setsRconPassword_data();
    void setsRconPassword();
    void refusesPassword_data();
    void refusesPassword();
    void brokenJsonNamesLineAndColumn_data();
    void brokenJsonNamesLineAndColumn();
    void generatesPasswords();
    void minimalConfig_data();
    void minimalConfig();
    void writesNewConfig();
    void newConfigNeverReplacesAFile_data();
    void newConfigNeverReplacesAFile();
    void configInUse_data();
    void configInUse();
    void readsConfig();
    void saveKeepsBackup();
    void saveWithoutPreviousFile();
    void saveRefusesReadOnlyFile();
    void saveRefusesMissingFolder();
};

// The columns are the target, the file's bytes, the bytes expected afterwards, and the whole line
// before and after the edit as shown to the user. An empty lineBefore means the line was inserted
// rather than replaced.
void TestServerConfig::setsFirstMode_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("lineBefore");
    QTest::addColumn<QString>("lineAfter");

    const auto omp = ScriptTarget::OpenMp;
    const auto samp = ScriptTarget::Samp037;

    // The entry "test 1" becomes "dm 1": the first entry is replaced by the new mode's name, given
    // the count 1.
    QTest::newRow("open.mp as shipped")
        << omp << kOmpConfig << replaced(kOmpConfig, "\"test 1\"", "\"dm 1\"")
        << u"            \"test 1\""_s << u"            \"dm 1\""_s;
    // Only the first entry changes, and "side 2" stays. The whole minified file is one line, so
    // that line is what lineBefore and lineAfter show.
    QTest::newRow("minified, several main scripts")
        << omp
        << QByteArray(R"({"pawn":{"main_scripts":["test 1","side 2"],"side_scripts":[]},"x":1})")
        << QByteArray(R"({"pawn":{"main_scripts":["dm 1","side 2"],"side_scripts":[]},"x":1})")
        << uR"({"pawn":{"main_scripts":["test 1","side 2"],"side_scripts":[]},"x":1})"_s
        << uR"({"pawn":{"main_scripts":["dm 1","side 2"],"side_scripts":[]},"x":1})"_s;
    // CR LF and tabs are kept, and the comma after the replaced entry stays on its line.
    QTest::newRow("CR LF, tabs, several main scripts")
        << omp
        << QByteArray("{\r\n\t\"pawn\": {\r\n\t\t\"main_scripts\": [\r\n\t\t\t\"a 1\",\r\n"
                      "\t\t\t\"b 3\"\r\n\t\t]\r\n\t}\r\n}")
        << QByteArray("{\r\n\t\"pawn\": {\r\n\t\t\"main_scripts\": [\r\n\t\t\t\"dm 1\",\r\n"
                      "\t\t\t\"b 3\"\r\n\t\t]\r\n\t}\r\n}")
        << u"\t\t\t\"a 1\","_s << u"\t\t\t\"dm 1\","_s;
    // "dm2" is a different name from "dm", so the entry is not already first and is replaced.
    QTest::newRow("a mode whose name begins with this one's")
        << omp << QByteArray(R"({"pawn": {"main_scripts": ["dm2 1"]}})")
        << QByteArray(R"({"pawn": {"main_scripts": ["dm 1"]}})")
        << uR"({"pawn": {"main_scripts": ["dm2 1"]}})"_s
        << uR"({"pawn": {"main_scripts": ["dm 1"]}})"_s;
    // In an empty list the entry goes right after "[", and the blank before "]" is kept.
    QTest::newRow("empty main_scripts")
        << omp << QByteArray("{\n  \"pawn\": {\n    \"main_scripts\": [ ]\n  }\n}\n")
        << QByteArray("{\n  \"pawn\": {\n    \"main_scripts\": [\"dm 1\" ]\n  }\n}\n")
        << u"    \"main_scripts\": [ ]"_s << u"    \"main_scripts\": [\"dm 1\" ]"_s;
    // The same shipped file with the whole main_scripts member, including its line end, removed
    // from pawn.
    const QByteArray noScripts = replaced(
        kOmpConfig, "        \"main_scripts\": [\n            \"test 1\"\n        ],\n", "");
    // The missing list is added as pawn's first member, on its own line with eight blanks of
    // indent and a comma, since side_scripts follows. Nothing was replaced, so lineBefore is
    // empty.
    QTest::newRow("no main_scripts")
        << omp << noScripts
        << replaced(noScripts, "\"pawn\": {\n",
                    "\"pawn\": {\n        \"main_scripts\": [\"dm 1\"],\n")
        << QString() << u"        \"main_scripts\": [\"dm 1\"],"_s;
    // A missing pawn is added as the root's first member, with the file's CR LF and two-blank
    // indent and a comma before the member that follows.
    QTest::newRow("no pawn") << omp << QByteArray("{\r\n  \"announce\": true\r\n}\r\n")
                             << QByteArray("{\r\n  \"pawn\": {\"main_scripts\": [\"dm 1\"]},\r\n"
                                           "  \"announce\": true\r\n}\r\n")
                             << QString() << u"  \"pawn\": {\"main_scripts\": [\"dm 1\"]},"_s;
    // The byte order mark stays as the first three bytes. pawn has no other members, so
    // main_scripts goes right after its "{" on the same line, with no comma.
    QTest::newRow("a byte order mark, as Notepad saves")
        << omp << QByteArray("\xEF\xBB\xBF{\r\n  \"pawn\": {\r\n  }\r\n}\r\n")
        << QByteArray("\xEF\xBB\xBF{\r\n  \"pawn\": {\"main_scripts\": [\"dm 1\"]\r\n  }\r\n}\r\n")
        << u"  \"pawn\": {"_s << u"  \"pawn\": {\"main_scripts\": [\"dm 1\"]"_s;
    // The empty root object gets a pawn member with no comma, since nothing follows it.
    QTest::newRow("an empty object")
        << omp << QByteArray("{}") << QByteArray(R"({"pawn":{"main_scripts":["dm 1"]}})") << u"{}"_s
        << uR"({"pawn":{"main_scripts":["dm 1"]}})"_s;
    QTest::newRow("an empty pawn, minified")
        << omp << QByteArray(R"({"pawn":{},"a":[1,{"b":"c"}]})")
        << QByteArray(R"({"pawn":{"main_scripts":["dm 1"]},"a":[1,{"b":"c"}]})")
        << uR"({"pawn":{},"a":[1,{"b":"c"}]})"_s
        << uR"({"pawn":{"main_scripts":["dm 1"]},"a":[1,{"b":"c"}]})"_s;
    // Only the root's pawn counts: the main_scripts inside "x" and the "\"pawn\": [" inside a
    // string value are passed over, and the edit lands in the last list.
    QTest::newRow("main_scripts named in other objects and strings first")
        << omp
        << QByteArray(R"({"x": {"main_scripts": ["no 1"]}, "s": "\"pawn\": [", "pawn": )"
                      R"({"main_scripts": ["test 1"]}})")
        << QByteArray(R"({"x": {"main_scripts": ["no 1"]}, "s": "\"pawn\": [", "pawn": )"
                      R"({"main_scripts": ["dm 1"]}})")
        << uR"({"x": {"main_scripts": ["no 1"]}, "s": "\"pawn\": [", "pawn": {"main_scripts": ["test 1"]}})"_s
        << uR"({"x": {"main_scripts": ["no 1"]}, "s": "\"pawn\": [", "pawn": {"main_scripts": ["dm 1"]}})"_s;

    // For SA-MP the word after gamemode0 is the mode's name; "grandlarc" becomes "dm" and the
    // count of 1 stays.
    QTest::newRow("SA-MP as shipped")
        << samp << kSampConfig << replaced(kSampConfig, "grandlarc", "dm")
        << u"gamemode0 grandlarc 1"_s << u"gamemode0 dm 1"_s;
    // The line is rebuilt as "gamemode0 dm 1". Its leading indent is kept, the blanks and the tab
    // between words become single blanks, the trailing blanks go, and the count of 3 becomes 1.
    QTest::newRow("indented, blanks between words, LF")
        << samp << QByteArray("port 7777\n  gamemode0   lvdm\t3  \nweburl x\n")
        << QByteArray("port 7777\n  gamemode0 dm 1\nweburl x\n") << u"  gamemode0   lvdm\t3  "_s
        << u"  gamemode0 dm 1"_s;
    // An unended last line stays unended after the edit.
    QTest::newRow("last line unended") << samp << QByteArray("port 7777\r\ngamemode0 lvdm 1")
                                       << QByteArray("port 7777\r\ngamemode0 dm 1")
                                       << u"gamemode0 lvdm 1"_s << u"gamemode0 dm 1"_s;
    // gamemode1 is a different key, so a gamemode0 line is added at the end, ended with CR LF as
    // the file's lines are.
    QTest::newRow("no gamemode0, only gamemode1")
        << samp << QByteArray("port 7777\r\ngamemode1 lvdm 1\r\n")
        << QByteArray("port 7777\r\ngamemode1 lvdm 1\r\ngamemode0 dm 1\r\n") << QString()
        << u"gamemode0 dm 1"_s;
    // The unended last line first gets the file's LF, then the new line follows, also ended with
    // LF.
    QTest::newRow("no gamemode0, last line unended")
        << samp << QByteArray("port 7777\nmaxplayers 50")
        << QByteArray("port 7777\nmaxplayers 50\ngamemode0 dm 1\n") << QString()
        << u"gamemode0 dm 1"_s;
    // An empty server.cfg is accepted and gets the single line ended with LF; an empty config.json
    // is refused instead.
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

    // The edit returns the new bytes, the lines before and after for display, and whether anything
    // changed.
    const ConfigEdit edit = setFirstMode(target, config, u"dm"_s);
    QCOMPARE(edit.content, expected);
    QCOMPARE(edit.lineBefore, lineBefore);
    QCOMPARE(edit.lineAfter, lineAfter);
    QVERIFY(!edit.unchanged);
    // The edit is stable: a second run finds the mode first and changes nothing.
    const ConfigEdit again = setFirstMode(target, edit.content, u"dm"_s);
    QVERIFY(again.unchanged);
    QCOMPARE(again.content, edit.content);
}

void TestServerConfig::alreadyFirst_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");

    QTest::newRow("open.mp, once") << ScriptTarget::OpenMp << replaced(kOmpConfig, "test", "dm");
    // A name without a count counts as first, and so does "dm 3". Being already first leaves the
    // count of 3 as it is.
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

    const ConfigEdit edit = setFirstMode(target, config, u"dm"_s);
    QVERIFY(edit.unchanged);
    QCOMPARE(edit.content, config);
    // When nothing changes, the line after is the same as the line before.
    QCOMPARE(edit.lineAfter, edit.lineBefore);
}

void TestServerConfig::longLineShownAsExcerpt()
{
    // 400 characters on each side make the file's only line over 800 characters long.
    const QByteArray padding(400, 'x');
    const QByteArray config =
        R"({"a":")" + padding + R"(","pawn":{"main_scripts":["test 1"]},"b":")" + padding + R"("})";

    const ConfigEdit edit = setFirstMode(ScriptTarget::OpenMp, config, u"dm"_s);
    QCOMPARE(edit.content, replaced(config, "\"test 1\"", "\"dm 1\""));
    for (const QString& line : {edit.lineBefore, edit.lineAfter}) {
        // A shown line is cut to at most 166 characters with "..." at both ends, and the cut still
        // holds the edited list.
        QVERIFY2(line.size() <= 166, qPrintable(line));
        QVERIFY(line.startsWith(u"..."_s));
        QVERIFY(line.endsWith(u"..."_s));
    }
    QVERIFY(edit.lineBefore.contains(u"[\"test 1\"]"_s));
    QVERIFY(edit.lineAfter.contains(u"[\"dm 1\"]"_s));
}

// Each row gives a configuration and a mode, and a text the AppError message must contain; the
// test does not require the whole message.
void TestServerConfig::refuses_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");

    const auto omp = ScriptTarget::OpenMp;
    QTest::newRow("malformed JSON") << omp << QByteArray("{\"pawn\": {\"main_scripts\": [}")
                                    << u"dm"_s << u"config.json is not valid JSON"_s;
    // A trailing comma is refused as invalid JSON.
    QTest::newRow("a comma too many")
        << omp << QByteArray("{\"pawn\": {},}") << u"dm"_s << u"config.json is not valid JSON"_s;
    // An empty config.json is not valid JSON, unlike an empty server.cfg.
    QTest::newRow("an empty file")
        << omp << QByteArray() << u"dm"_s << u"config.json is not valid JSON"_s;
    QTest::newRow("a list") << omp << QByteArray("[]") << u"dm"_s
                            << u"config.json does not hold an object"_s;
    QTest::newRow("pawn not an object")
        << omp << QByteArray(R"({"pawn": ["dm 1"]})") << u"dm"_s << u"\"pawn\" is not an object"_s;
    QTest::newRow("main_scripts not a list")
        << omp << QByteArray(R"({"pawn": {"main_scripts": "dm 1"}})") << u"dm"_s
        << u"\"main_scripts\" is not a list"_s;
    // main_scripts whose first entry is a number is refused, since a name cannot be read from it.
    QTest::newRow("first entry not a text")
        << omp << QByteArray(R"({"pawn": {"main_scripts": [1]}})") << u"dm"_s << u"is not a text"_s;
    // A blank in the mode's name is refused; the name is written as a single word in the line.
    QTest::newRow("a blank in the name")
        << ScriptTarget::Samp037 << kSampConfig << u"my mode"_s << u"holds a blank"_s;
    // A null name is refused even though the file itself is fine.
    QTest::newRow("no name") << omp << kOmpConfig << QString() << u"has no name"_s;
}

void TestServerConfig::refuses()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QByteArray, config);
    QFETCH(QString, mode);
    QFETCH(QString, message);

    // Any return counts as a failure. Only AppError is caught, so an exception of another type
    // ends the test with an error.
    try {
        setFirstMode(target, config, mode);
        QFAIL("the configuration was edited");
    } catch (const AppError& error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

// Registered so that the password state can fill a QTest column.
Q_DECLARE_METATYPE(RconPasswordState)

void TestServerConfig::rconPassword_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<RconPasswordState>("state");

    const auto samp = ScriptTarget::Samp037;
    const auto omp = ScriptTarget::OpenMp;
    const auto set = RconPasswordState::Set;
    const auto byDefault = RconPasswordState::Default;
    const auto missing = RconPasswordState::Missing;
    // Default means the shipped "changeme"; Set means any other value; Missing means no key, no
    // value or an empty value.
    QTest::newRow("SA-MP as shipped") << samp << kSampConfig << byDefault;
    QTest::newRow("SA-MP changed") << samp << replaced(kSampConfig, "changeme", "s3cret") << set;
    // The value is compared whole, so "changeme2" counts as a password that was set.
    QTest::newRow("begins with changeme") << samp << QByteArray("rcon_password changeme2\n") << set;
    QTest::newRow("last line, unended")
        << samp << QByteArray("port 1\nrcon_password changeme") << byDefault;
    QTest::newRow("SA-MP, no line") << samp << QByteArray("port 7777\n") << missing;
    // The key followed only by blanks counts as having no value.
    QTest::newRow("SA-MP, no value") << samp << QByteArray("rcon_password  \r\n") << missing;
    // The key is matched whole, so "my_rcon_password" is not the rcon password line.
    QTest::newRow("another key") << samp << QByteArray("my_rcon_password changeme\n") << missing;
    QTest::newRow("open.mp, changeme")
        << omp << replaced(kOmpConfig, "\"password\": \"\"", "\"password\": \"changeme\"")
        << byDefault;
    QTest::newRow("open.mp, its own")
        << omp << replaced(kOmpConfig, "\"password\": \"\"", "\"password\": \"s3cret\"") << set;
    // An empty password string counts as Missing, not as Default.
    QTest::newRow("open.mp, empty") << omp << kOmpConfig << missing;
    QTest::newRow("open.mp, no rcon") << omp << QByteArray(R"({"pawn": {}})") << missing;
    QTest::newRow("open.mp, rcon without password")
        << omp << QByteArray(R"({"rcon": {"enable": false}})") << missing;
    // Only a password inside the root's rcon object counts; the one inside "x" is ignored.
    QTest::newRow("open.mp, password elsewhere")
        << omp << QByteArray(R"({"x": {"password": "s3cret"}, "rcon": {}})") << missing;
}

void TestServerConfig::rconPassword()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QByteArray, config);
    QFETCH(RconPasswordState, state);

    QCOMPARE(rconPasswordState(target, config), state);
}

void TestServerConfig::setsRconPassword_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("lineBefore");
    QTest::addColumn<QString>("lineAfter");

    const auto samp = ScriptTarget::Samp037;
    const auto omp = ScriptTarget::OpenMp;
    // A password of 16 letters and digits, of the kind generateRconPassword gives.
    const QString password = u"Ab6xEg6wOy3dHm7b"_s;

    QTest::newRow("SA-MP as shipped")
        << samp << kSampConfig << password << replaced(kSampConfig, "changeme", password.toUtf8())
        << u"rcon_password changeme"_s << u"rcon_password Ab6xEg6wOy3dHm7b"_s;
    // The line is rebuilt with one blank between key and value. The leading tab is kept, and the
    // tab between the words and the trailing blanks go.
    QTest::newRow("SA-MP, indented, tab, LF")
        << samp << QByteArray("port 7777\n\trcon_password\tchangeme  \nmaxplayers 5\n") << password
        << QByteArray("port 7777\n\trcon_password Ab6xEg6wOy3dHm7b\nmaxplayers 5\n")
        << u"\trcon_password\tchangeme  "_s << u"\trcon_password Ab6xEg6wOy3dHm7b"_s;
    // A missing rcon_password line is appended at the end, ended with CR LF as the other lines
    // are.
    QTest::newRow("SA-MP, no line, CR LF")
        << samp << QByteArray("port 7777\r\ngamemode0 lvdm 1\r\n") << password
        << QByteArray("port 7777\r\ngamemode0 lvdm 1\r\nrcon_password Ab6xEg6wOy3dHm7b\r\n")
        << QString() << u"rcon_password Ab6xEg6wOy3dHm7b"_s;
    QTest::newRow("open.mp as shipped, changeme")
        << omp << replaced(kOmpConfig, "\"password\": \"\"", "\"password\": \"changeme\"")
        << password
        << replaced(kOmpConfig, "\"password\": \"\"", "\"password\": \"" + password.toUtf8() + '"')
        << u"        \"password\": \"changeme\""_s
        << u"        \"password\": \"Ab6xEg6wOy3dHm7b\""_s;
    // A missing rcon object is added as the root's first member, as a one-line object with a
    // comma, using the same indent as the pawn line after it and CR LF.
    QTest::newRow("open.mp, no rcon")
        << omp << QByteArray("{\r\n    \"pawn\": {\r\n    }\r\n}\r\n") << password
        << QByteArray("{\r\n    \"rcon\": {\"password\": \"Ab6xEg6wOy3dHm7b\"},\r\n"
                      "    \"pawn\": {\r\n    }\r\n}\r\n")
        << QString() << u"    \"rcon\": {\"password\": \"Ab6xEg6wOy3dHm7b\"},"_s;
    // Inside an existing rcon object, password is inserted as the first member, followed by a
    // comma.
    QTest::newRow("open.mp, rcon without password, minified")
        << omp << QByteArray(R"({"rcon":{"enable":true},"name":"x"})") << password
        << QByteArray(R"({"rcon":{"password":"Ab3dEf6hIj9kLm0p","enable":true},"name":"x"})")
        << uR"({"rcon":{"enable":true},"name":"x"})"_s
        << uR"({"rcon":{"password":"Ab3dEf6hIj9kLm0p","enable":true},"name":"x"})"_s;
    // A password stored as a number is replaced by the new password as a string.
    QTest::newRow("open.mp, a password as a number")
        << omp << QByteArray(R"({"rcon": {"password": 12}})") << password
        << QByteArray(R"({"rcon": {"password": "Ab3dEf6hIj9kLm0p"}})")
        << uR"({"rcon": {"password": 12}})"_s << uR"({"rcon": {"password": "Ab3dEf6hIj9kLm0p"}})"_s;
    // The password is written as a JSON string, so its quote and backslash are escaped.
    QTest::newRow("open.mp, quotes and backslashes escaped")
        << omp << QByteArray(R"({"rcon": {"password": "changeme"}})") << uR"(a"b\c)"_s
        << QByteArray(R"({"rcon": {"password": "a\"b\\c"}})")
        << uR"({"rcon": {"password": "changeme"}})"_s << uR"({"rcon": {"password": "a\"b\\c"}})"_s;
}

void TestServerConfig::setsRconPassword()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QByteArray, config);
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);
    QFETCH(QString, lineBefore);
    QFETCH(QString, lineAfter);

    const ConfigEdit edit = setRconPassword(target, config, password);
    QCOMPARE(edit.content, expected);
    QCOMPARE(edit.lineBefore, lineBefore);
    QCOMPARE(edit.lineAfter, lineAfter);
    QVERIFY(!edit.unchanged);
    // Whatever the file was, the state read back after the edit is Set.
    QCOMPARE(rconPasswordState(target, edit.content), RconPasswordState::Set);
    // The edit is stable: a second run finds the password set and changes nothing.
    const ConfigEdit again = setRconPassword(target, edit.content, password);
    QVERIFY(again.unchanged);
    QCOMPARE(again.content, edit.content);
}

void TestServerConfig::refusesPassword_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");

    const auto omp = ScriptTarget::OpenMp;
    const auto samp = ScriptTarget::Samp037;
    // An empty password is refused.
    QTest::newRow("empty") << samp << kSampConfig << QString() << u"is empty"_s;
    QTest::newRow("a blank") << samp << kSampConfig << u"my pass"_s << u"holds a blank"_s;
    // A line end inside the password is reported like a blank.
    QTest::newRow("a line end") << omp << kOmpConfig << u"my\npass"_s << u"holds a blank"_s;
    // When rcon is not an object, the message names the file and the member.
    QTest::newRow("rcon not an object")
        << omp << QByteArray(R"({"rcon": "changeme"})") << u"s3cret"_s
        << u"In config.json, \"rcon\" is not an object"_s;
    QTest::newRow("malformed JSON") << omp << QByteArray("{\"rcon\": {\"password\": \"changeme\"}")
                                    << u"s3cret"_s << u"config.json is not valid JSON"_s;
}

void TestServerConfig::refusesPassword()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QByteArray, config);
    QFETCH(QString, password);
    QFETCH(QString, message);

    try {
        setRconPassword(target, config, password);
        QFAIL("the configuration was edited");
    } catch (const AppError& error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

void TestServerConfig::brokenJsonNamesLineAndColumn_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("place");

    QTest::newRow("a comma too many")
        << replaced(kOmpConfig, "        \"side_scripts\": []\n", "        \"side_scripts\": [],\n")
        << u"line 9, column 5"_s;
    QTest::newRow("a comma missing")
        << replaced(kOmpConfig, "\"announce\": true,", "\"announce\": true")
        << u"line 3, column 5"_s;
    // Columns count characters, not bytes: on "  \"name\": \"Сервер\" \"x\"", the quote that opens
    // "x" is character 20, although in UTF-8 bytes it would come later. The CR LF counts as a
    // single line break.
    QTest::newRow("after Cyrillic, CR LF")
        << QByteArray("{\r\n  \"name\": \"Сервер\" \"x\"\r\n}\r\n") << u"line 2, column 20"_s;
    QTest::newRow("garbage after the end")
        << QByteArray("{\n    \"pawn\": {}\n}\n}\n") << u"line 4, column 1"_s;
    QTest::newRow("cut short") << QByteArray("{\n    \"pawn\": {\n") << u"line 2, column 14"_s;
}

void TestServerConfig::brokenJsonNamesLineAndColumn()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, place);

    // All three readers of config.json must report the same message and place for the same broken
    // file.
    const std::function<void()> uses[] = {
        [&] { setFirstMode(ScriptTarget::OpenMp, config, u"dm"_s); },
        [&] { setRconPassword(ScriptTarget::OpenMp, config, u"s3cret"_s); },
        [&] { rconPasswordState(ScriptTarget::OpenMp, config); },
    };
    for (const auto& use : uses) {
        try {
            use();
            QFAIL("a broken config.json was read");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith(u"config.json is not valid JSON"_s) &&
                         error.message().contains(place),
                     qPrintable(error.message()));
        }
    }
}

void TestServerConfig::generatesPasswords()
{
    // Letters and digits, none that could be read as another (0 O o, 1 I l).
    const QRegularExpression letterOrDigit(u"^[A-HJ-NP-Za-km-np-z2-9]{16}$"_s);
    // A set drops repeats, so its size counts the distinct passwords.
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString password = generateRconPassword();
        QVERIFY2(letterOrDigit.match(password).hasMatch(), qPrintable(password));
        seen.insert(password);
    }
    // All 20 passwords must differ; a single repeat would leave 19.
    QCOMPARE(seen.size(), 20);
}

void TestServerConfig::minimalConfig_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("serverName");
    QTest::addColumn<QByteArray>("expected");

    const auto omp = ScriptTarget::OpenMp;
    const auto samp = ScriptTarget::Samp037;
    // The expected config.json: name, network.port, the mode as the only main script with count 1,
    // and the rcon password, indented by four blanks with LF line ends.
    const auto json = [](const QByteArray& name, const QByteArray& port) {
        return "{\n    \"name\": \"" + name + "\",\n    \"network\": {\n        \"port\": " + port +
               "\n    },\n    \"pawn\": {\n        \"main_scripts\": [\n            \"arena 1\"\n"
               "        ]\n    },\n    \"rcon\": {\n        \"password\": \"Pw1\"\n    }\n}\n";
    };
    // The expected server.cfg: the same fixed lines every time, with only the port, the hostname,
    // the mode and the password filled in, and LF line ends.
    const auto cfg = [](const QByteArray& name, const QByteArray& port) {
        return "echo Executing Server Config...\nlanmode 0\nrcon_password Pw1\nmaxplayers 50\n"
               "port " +
               port + "\nhostname " + name +
               "\ngamemode0 arena 1\nfilterscripts\nannounce 0\nquery 1\nweburl www.sa-mp.com\n"
               "maxnpc 0\nonfoot_rate 40\nincar_rate 40\nweapon_rate 40\nstream_distance 300.0\n"
               "stream_rate 1000\n";
    };
    QTest::newRow("open.mp") << omp << 7777 << u"Arena DM"_s << json("Arena DM", "7777");
    QTest::newRow("open.mp, quotes, backslash, line end")
        << omp << 7000 << u"  \"Best\" \\ DM\r\nnext\t"_s << json(R"(\"Best\" \\ DM next)", "7000");
    QTest::newRow("open.mp, Cyrillic") << omp << 7777 << u"Арена"_s << json("Арена", "7777");
    // A name made only of blanks and a line end falls back to the mode's name, "arena".
    QTest::newRow("open.mp, no name: the mode's")
        << omp << 7777 << u" \n "_s << json("arena", "7777");
    QTest::newRow("SA-MP") << samp << 7777 << u"Arena DM"_s << cfg("Arena DM", "7777");
    // The name is written in the script code page. The line break and the snowman, which the code
    // page cannot hold, leave a single blank between the two words.
    QTest::newRow("SA-MP, line ends, Cyrillic in its code page, a snowman dropped")
        << samp << 7001 << u"Арена\n\u2603 DM"_s << cfg("\xC0\xF0\xE5\xED\xE0 DM", "7001");
    QTest::newRow("SA-MP, no name: the mode's")
        << samp << 7777 << QString() << cfg("arena", "7777");
}

void TestServerConfig::minimalConfig()
{
    QFETCH(ScriptTarget, target);
    QFETCH(int, port);
    QFETCH(QString, serverName);
    QFETCH(QByteArray, expected);

    // The global function is called with "::" because the test slot of the same name would
    // otherwise hide it.
    const QByteArray config = ::minimalConfig(target, u"arena"_s, u"Pw1"_s, port, serverName);
    QCOMPARE(config, expected);
    // What the other edits read: the mode first, the password set.
    QVERIFY(setFirstMode(target, config, u"arena"_s).unchanged);
    QCOMPARE(rconPasswordState(target, config), RconPasswordState::Set);
}

void TestServerConfig::writesNewConfig()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.json"_s);

    // The new file holds exactly the given bytes, and it is the only file left in the folder.
    writeNewConfig(path, "{}\n");

    QCOMPARE(readAll(path), QByteArray("{}\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"config.json"_s});
}

void TestServerConfig::newConfigNeverReplacesAFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("message");

    // An existing file must be refused with "exists already"; a path in a missing folder with
    // "Cannot write".
    QTest::newRow("a file there") << u"server.cfg"_s << true << u"exists already"_s;
    QTest::newRow("a missing folder") << u"missing/server.cfg"_s << false << u"Cannot write"_s;
}

void TestServerConfig::newConfigNeverReplacesAFile()
{
    QFETCH(QString, file);
    QFETCH(bool, exists);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(file);
    if (exists)
        writeFile(path, kSampConfig);

    try {
        writeNewConfig(path, "port 1\n");
        QFAIL("the new configuration was written");
    } catch (const AppError& error) {
        // Both messages must also name the path, written with the platform's native separators.
        QVERIFY2(error.message().contains(message) &&
                     error.message().contains(QDir::toNativeSeparators(path)),
                 qPrintable(error.message()));
    }
    // The refusal leaves the existing file's bytes as they were and creates no backup.
    QCOMPARE(QFileInfo::exists(path), exists);
    if (exists)
        QCOMPARE(readAll(path), kSampConfig);
    QVERIFY(!QFileInfo::exists(path + u".bak"_s));
}

// The columns are the files present in the folder, the file that must be found in use, and the
// format it must be read in.
void TestServerConfig::configInUse_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("used");
    QTest::addColumn<ScriptTarget>("format");

    const auto omp = ScriptTarget::OpenMp;
    const auto samp = ScriptTarget::Samp037;
    const QString json = u"config.json"_s;
    const QString cfg = u"server.cfg"_s;
    QTest::newRow("open.mp, its own") << omp << QStringList{json} << json << omp;
    QTest::newRow("open.mp, both") << omp << QStringList{cfg, json} << json << omp;
    // open.mp without a config.json uses server.cfg, read in the SA-MP format.
    QTest::newRow("open.mp, only server.cfg") << omp << QStringList{cfg} << cfg << samp;
    // With neither file present, nothing is found.
    QTest::newRow("open.mp, neither") << omp << QStringList{} << QString() << omp;
    QTest::newRow("SA-MP, its own") << samp << QStringList{cfg, json} << cfg << samp;
    // SA-MP never uses config.json, so finding only that file gives nothing.
    QTest::newRow("SA-MP, only config.json") << samp << QStringList{json} << QString() << samp;
}

void TestServerConfig::configInUse()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QStringList, files);
    QFETCH(QString, used);
    QFETCH(ScriptTarget, format);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& file : files)
        writeFile(dir.filePath(file), "x\n");

    // Called with "::" for the same reason as minimalConfig above. The result is empty when no
    // configuration file applies.
    const std::optional<ConfigInUse> found = ::configInUse(target, dir.path());

    QCOMPARE(found.has_value(), !used.isEmpty());
    if (found) {
        QCOMPARE(found->path, QDir(dir.path()).filePath(used));
        QCOMPARE(found->format, format);
    }
}

void TestServerConfig::readsConfig()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"server.cfg"_s);
    writeFile(path, kSampConfig);
    // The file is read back as raw bytes, unchanged.
    QCOMPARE(readServerConfig(path), kSampConfig);

    const QString missing = dir.filePath(u"config.json"_s);
    // A missing file is refused with a message that names its native path and the word "missing".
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
    // An older backup is already there, and the save must replace it.
    writeFile(path + u".bak"_s, "an older backup\n");

    const QByteArray edited = setFirstMode(ScriptTarget::Samp037, kSampConfig, u"dm"_s).content;
    saveConfigWithBackup(path, edited);

    QCOMPARE(readAll(path), edited);
    // The backup now holds the file's previous bytes, and the older backup is gone.
    QCOMPARE(readAll(path + u".bak"_s), kSampConfig);
    // Exactly the file and its backup remain, with no leftover temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{u"server.cfg"_s, u"server.cfg.bak"_s}));
}

void TestServerConfig::saveWithoutPreviousFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"config.json"_s);

    // With no previous file there is nothing to back up, so no .bak is made.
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
    // The permissions are set to read only, so the save must be refused.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));

    try {
        saveConfigWithBackup(path, "{}");
        QFAIL("a read-only file was replaced");
    } catch (const AppError& error) {
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)),
                 qPrintable(error.message()));
    }
    // After the refusal, the old bytes are intact and no backup was left behind.
    QCOMPARE(readAll(path), kOmpConfig);
    QVERIFY(!QFile::exists(path + u".bak"_s));
}

void TestServerConfig::saveRefusesMissingFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "missing" does not exist; the save is refused, its message names the path, and no
    // file is created.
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

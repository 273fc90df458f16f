// The project file: what it holds comes back whole and writes the same script; what it
// refuses is refused whole, with the file and the reason named.

#include "AppError.h"
#include "Fixtures.h"
#include "project/ProjectFile.h"
#include "SampleProjects.h"
#include "ScriptChecks.h"
#include "ScriptTesting.h"
#include "ScriptWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The project is never read from or written to this path. refused() expects each refusal to begin
// with it, made absolute and in native separators.
const QString kPath = u"/projects/arena.vantrelo"_s;

QByteArray scriptBytes(const Project& project)
{
    // These are the bytes of the script the project generates, used to check that a reopened
    // project writes the same script.
    return encodeScript(buildScript(project.input, project.spawn));
}

// A document of `version` with `members` beside "format" and "version".
QByteArray documentWith(const QByteArray& members, int version = 2)
{
    // For example, documentWith("\"a\": 1") gives {"format": "vantrelo-project", "version": 2,
    // "a": 1}. Empty members add no trailing comma.
    return "{\"format\": \"vantrelo-project\", \"version\": " + QByteArray::number(version) +
           (members.isEmpty() ? "" : ", ") + members + "}";
}

QByteArray readFixture(const QString& relative)
{
    QFile file(fixturePath(relative));
    // A fixture that is missing reads as empty bytes, which versionOneOpensAsItsTwin rejects
    // explicitly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The test slots are defined inside the class. Rows come from the _data slot of the same name.
class TestProjectFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        // One row per sample project, named after the sample.
        QTest::addColumn<Project>("project");
        for (const SampleProject& sample : sampleProjects())
            QTest::newRow(qPrintable(sample.name)) << sample.project;
    }
    void roundTrip()
    {
        QFETCH(Project, project);
        // Each sample must first pass every script check, so a failure here is not down to an
        // invalid project.
        QVERIFY(!findFailedCheck(project.input, project.spawn));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"arena.vantrelo"_s);

        saveProject(path, project);
        const OpenedProject opened = readProject(path);

        QVERIFY2(opened.project, qPrintable(opened.refusal));
        // The round trip is compared at three levels: the values, the generated script bytes, and
        // the saved document.
        QVERIFY(sameProject(*opened.project, project));
        QCOMPARE(scriptBytes(*opened.project), scriptBytes(project));
        // Saved again, it is the same file.
        QCOMPARE(projectDocument(*opened.project), projectDocument(project));
    }

    void sameProjectSeesEveryValue()
    {
        // Each value that the file holds, changed alone, makes another project.
        const Project base = sampleProjects().constFirst().project;
        QVERIFY(sameProject(base, base));
        // Each lambda changes one field. Both sameProject and the saved document must then tell
        // the changed copy from the base.
        const QList<std::function<void(Project&)>> changes = {
            [](Project& p) { p.input.NomeGM += u'x'; },
            [](Project& p) { p.input.TKill_Score += u'1'; },
            [](Project& p) { p.input.Show_Radar = !p.input.Show_Radar; },
            [](Project& p) { p.input.target = ScriptTarget::OpenMp; },
            [](Project& p) { p.input.mode = GameMode::TeamMatch; },
            [](Project& p) { p.input.chatColor ^= 0x010000u; },
            [](Project& p) { p.N_Team += 1; },
            [](Project& p) { p.serverFolder += u'x'; },
            [](Project& p) { p.spawn.Armi_List << u"AddStaticPickup(1);"_s; },
            [](Project& p) { p.spawn.Team_Count += 1; },
            [](Project& p) {
                // Team names, spawns and colours are grown together, so the three lists keep the
                // same length.
                p.spawn.Team_Names << u"A"_s;
                p.spawn.Team_Spawns << QStringList();
                p.spawn.Team_Colors << 0u;
            },
        };
        for (qsizetype i = 0; i < changes.size(); ++i) {
            Project changed = base;
            changes[i](changed);
            // The index in the message identifies which lambda's change went unseen.
            QVERIFY2(!sameProject(base, changed), qPrintable(u"change %1"_s.arg(i)));
            QVERIFY(projectDocument(base) != projectDocument(changed));
        }
    }

    void documentStartsWithFormatAndVersion()
    {
        const QByteArray document = projectDocument(Project());
        // The exact text is checked: format first, then version, with four-space indentation.
        QVERIFY2(document.startsWith("{\n    \"format\": \"vantrelo-project\",\n"
                                     "    \"version\": 2,\n"),
                 document.constData());
        // UTF-8 without a byte-order mark: Cyrillic is written as it is.
        Project named;
        named.input.NomeGM = u"Пустыня"_s;
        QVERIFY(projectDocument(named).contains(u"Пустыня"_s.toUtf8()));
    }

    void missingKeysTakeTheirStartUpValues()
    {
        const OpenedProject bare =
            parseProject("{\"format\": \"vantrelo-project\", \"version\": 2}", kPath);
        QVERIFY2(bare.project, qPrintable(bare.refusal));
        QVERIFY(sameProject(*bare.project, Project()));
        QCOMPARE(bare.project->N_Team, 1);

        const OpenedProject some = parseProject(
            documentWith(
                "\"gamemode\": {\"name\": \"Arena\"}, \"vehicles\": [\"AddStaticVehicle(1);\"]"),
            kPath);
        QVERIFY2(some.project, qPrintable(some.refusal));
        Project expected;
        expected.input.NomeGM = u"Arena"_s;
        expected.spawn.Veicoli_List = {u"AddStaticVehicle(1);"_s};
        QVERIFY(sameProject(*some.project, expected));
        // The count beside the button follows the stored lines.
        QCOMPARE(some.project->spawn.Veicoli_Count, 1);
    }

    void unknownKeysAreIgnored()
    {
        // Unknown keys inside a group, inside a team object and at the top level are all passed
        // over without a refusal.
        const OpenedProject opened = parseProject(
            documentWith(
                "\"gamemode\": {\"name\": \"Arena\", \"weather\": 3}, \"teams\": [{\"name\": "
                "\"A\", \"colour\": \"#ff0000\", \"classes\": [], \"motto\": [\"x\"]}], "
                "\"comment\": {\"by\": \"hand\"}"),
            kPath);
        QVERIFY2(opened.project, qPrintable(opened.refusal));
        QCOMPARE(opened.project->input.NomeGM, u"Arena"_s);
        QCOMPARE(opened.project->spawn.Team_Names, QStringList{u"A"_s});
        // "#ff0000" is stored as 0x0000FF, so red ends up in the low byte of the stored value.
        QCOMPARE(opened.project->spawn.Team_Colors, QList<quint32>{0x0000FFu});
    }

    // A version 1 document opens to the same form as its version 2 twin, and is then saved as
    // version 2.
    void versionOneOpensAsItsTwin_data()
    {
        // Each row pairs a version 1 document with the version 2 document it must equal.
        QTest::addColumn<QByteArray>("version1");
        QTest::addColumn<QByteArray>("version2");

        QTest::newRow("empty") << documentWith({}, 1) << documentWith({});
        // An empty window and an empty gamemode group both give all the defaults.
        QTest::newRow("empty window")
            << documentWith("\"window\": {}", 1) << documentWith("\"gamemode\": {}");
        // Key mapping for this row: NomeGM becomes name, N_Team becomes teamCount, Show_Name
        // becomes showNameTags and Show_Radar becomes showMarkers. The top-level serverFolder
        // moves into gamemode.
        QTest::newRow("the game mode")
            << documentWith("\"serverFolder\": \"/srv/samp\", \"window\": {\"NomeGM\": \"Arena\", "
                            "\"server\": \"openmp\", \"mode\": \"teammatch\", \"N_Team\": 3, "
                            "\"Show_Name\": true, \"Show_Radar\": true}",
                            1)
            << documentWith("\"gamemode\": {\"name\": \"Arena\", \"server\": \"openmp\", "
                            "\"serverFolder\": \"/srv/samp\", \"mode\": \"teammatch\", "
                            "\"teamCount\": 3, \"showNameTags\": true, \"showMarkers\": true}");
        QTest::newRow("on connect")
            << documentWith("\"window\": {\"FC_Chat_Check\": true, \"FC_Chat\": \"Hi\", "
                            "\"FC_Chat_Color\": \"#a1b2c3\", \"FC_Screen_Check\": true, "
                            "\"FC_Screen\": \"~r~Go\", \"FC_Screen_Time\": \"4\", "
                            "\"FC_Money_Check\": true, \"FC_Money\": \"500\"}",
                            1)
            << documentWith("\"onConnect\": {\"chat\": {\"enabled\": true, \"text\": \"Hi\", "
                            "\"colour\": \"#a1b2c3\"}, \"screen\": {\"enabled\": true, \"text\": "
                            "\"~r~Go\", \"seconds\": \"4\"}, \"money\": {\"enabled\": true, "
                            "\"amount\": \"500\"}}");
        QTest::newRow("class selection")
            << documentWith("\"window\": {\"Camera_X\": \"1\", \"Camera_Y\": \"2\", \"Camera_Z\": "
                            "\"3\", \"Player_X\": \"4\", \"Player_Y\": \"5\", \"Player_Z\": \"6\", "
                            "\"Player_R\": \"7\", \"Interior_ID_Check\": true, \"Interior_ID\": "
                            "\"8\"}",
                            1)
            << documentWith("\"classSelection\": {\"camera\": {\"x\": \"1\", \"y\": \"2\", \"z\": "
                            "\"3\"}, \"player\": {\"x\": \"4\", \"y\": \"5\", \"z\": \"6\", "
                            "\"angle\": \"7\"}, \"interior\": {\"enabled\": true, \"id\": \"8\"}}");
        QTest::newRow("kills")
            << documentWith("\"window\": {\"Kill_Money_Check\": true, \"Kill_Money\": \"10\", "
                            "\"Kill_Score_Check\": true, \"Kill_Score\": \"1\", "
                            "\"TKill_Money_Check\": true, \"TKill_Money\": \"20\", "
                            "\"TKill_Score_Check\": true, \"TKill_Score\": \"2\"}",
                            1)
            << documentWith("\"onKill\": {\"money\": {\"enabled\": true, \"amount\": \"10\"}, "
                            "\"score\": {\"enabled\": true, \"amount\": \"1\"}}, \"teamKill\": "
                            "{\"money\": {\"enabled\": true, \"amount\": \"20\"}, \"score\": "
                            "{\"enabled\": true, \"amount\": \"2\"}}");
        // Team_Count becomes teamsEdited, and each team's "color" becomes "colour".
        QTest::newRow("lines and teams")
            << documentWith(
                   "\"window\": {\"Classi_List\": [\"AddPlayerClass(1);\"], "
                   "\"Veicoli_List\": [\"AddStaticVehicle(2);\"], \"Armi_List\": "
                   "[\"AddStaticPickup(3);\"], \"Team_Count\": 2, \"Teams\": [{\"name\": "
                   "\"Red\", \"color\": \"#ff0000\", \"classes\": [\"AddPlayerClass(4);\"]}, "
                   "{\"name\": \"Blue\", \"color\": \"#0000ff\", \"classes\": []}]}",
                   1)
            << documentWith("\"classes\": [\"AddPlayerClass(1);\"], \"vehicles\": "
                            "[\"AddStaticVehicle(2);\"], \"pickups\": [\"AddStaticPickup(3);\"], "
                            "\"teamsEdited\": 2, \"teams\": [{\"name\": \"Red\", \"colour\": "
                            "\"#ff0000\", \"classes\": [\"AddPlayerClass(4);\"]}, {\"name\": "
                            "\"Blue\", \"colour\": \"#0000ff\", \"classes\": []}]");
        // Version 1 kept its keys flat under "window": a version 2 key there means nothing.
        QTest::newRow("new keys in an old file")
            << documentWith("\"window\": {\"gamemode\": {\"name\": \"Arena\"}}, \"classes\": "
                            "[\"AddPlayerClass(1);\"]",
                            1)
            << documentWith({});
        QTest::newRow("the committed example")
            << readFixture(u"project/deathmatch-version1.vantrelo"_s)
            << readFixture(u"e2e/deathmatch.vantrelo"_s);
    }
    void versionOneOpensAsItsTwin()
    {
        QFETCH(QByteArray, version1);
        QFETCH(QByteArray, version2);
        // Guards against a fixture that is missing and so reads as empty bytes.
        QVERIFY(!version1.isEmpty() && !version2.isEmpty());
        const OpenedProject old = parseProject(version1, kPath);
        const OpenedProject twin = parseProject(version2, kPath);
        QVERIFY2(old.project, qPrintable(old.refusal));
        QVERIFY2(twin.project, qPrintable(twin.refusal));
        QVERIFY(sameProject(*old.project, *twin.project));
        QCOMPARE(projectDocument(*old.project), projectDocument(*twin.project));
        // Saving the opened old file writes version 2.
        QVERIFY(projectDocument(*old.project).contains("\"version\": 2,"));
    }

    void refused_data()
    {
        // Each row gives a document and a fragment that its refusal reason must contain.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("reason");

        QTest::newRow("malformed JSON")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 1,")
            << u"It is not valid JSON: "_s;
        // An empty file is refused as invalid JSON.
        QTest::newRow("empty file") << QByteArray() << u"It is not valid JSON: "_s;
        QTest::newRow("an array") << QByteArray("[1, 2]") << u"It is not a Vantrelo project."_s;
        QTest::newRow("no format")
            << QByteArray("{\"version\": 1}") << u"It is not a Vantrelo project."_s;
        QTest::newRow("another format") << QByteArray("{\"format\": \"x-project\", \"version\": 1}")
                                        << u"It is not a Vantrelo project."_s;
        // The refusal names both the file's version and the version this program opens.
        QTest::newRow("newer version")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 3}")
            << u"It was saved by a newer Vantrelo (project version 3); this one opens version 2."_s;
        // A missing version, a version written as text and a fractional version all give the same
        // message.
        QTest::newRow("no version") << QByteArray("{\"format\": \"vantrelo-project\"}")
                                    << u"Its \"version\" should be a whole number from 1."_s;
        QTest::newRow("version as text")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": \"1\"}")
            << u"Its \"version\" should be a whole number from 1."_s;
        QTest::newRow("version 1.5")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 1.5}")
            << u"Its \"version\" should be a whole number from 1."_s;
        QTest::newRow("version 1: window a list")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 1, \"window\": []}")
            << u"\"window\" should be an object."_s;
        QTest::newRow("version 1: text a number") << documentWith("\"window\": {\"NomeGM\": 5}", 1)
                                                  << u"\"window.NomeGM\" should be text."_s;
        QTest::newRow("version 1: team colour")
            << documentWith("\"window\": {\"Teams\": [{\"color\": \"red\"}]}", 1)
            << u"team 1: \"color\" should be a colour written as \"#rrggbb\"."_s;
        QTest::newRow("version 1: server folder as a number")
            << documentWith("\"serverFolder\": 3", 1) << u"\"serverFolder\" should be text."_s;
        QTest::newRow("a group as a list")
            << documentWith("\"gamemode\": []") << u"\"gamemode\" should be an object."_s;
        QTest::newRow("an inner group as text")
            << documentWith("\"onConnect\": {\"chat\": \"hello\"}")
            << u"\"onConnect.chat\" should be an object."_s;
        QTest::newRow("text a number") << documentWith("\"gamemode\": {\"name\": 5}")
                                       << u"\"gamemode.name\" should be text."_s;
        QTest::newRow("text null")
            << documentWith("\"classSelection\": {\"camera\": {\"x\": null}}")
            << u"\"classSelection.camera.x\" should be text."_s;
        // The text is 32768 characters long, one more than the limit of 32767.
        QTest::newRow("text longer than a field")
            << documentWith("\"onConnect\": {\"chat\": {\"text\": \"" + QByteArray(32768, 'a') +
                            "\"}}")
            << u"\"onConnect.chat.text\" should be at most 32767 characters long."_s;
        QTest::newRow("server folder as a number")
            << documentWith("\"gamemode\": {\"serverFolder\": 3}")
            << u"\"gamemode.serverFolder\" should be text."_s;
        QTest::newRow("check box as text")
            << documentWith("\"gamemode\": {\"showNameTags\": \"yes\"}")
            << u"\"gamemode.showNameTags\" should be true or false."_s;
        QTest::newRow("unknown mode")
            << documentWith("\"gamemode\": {\"mode\": \"dm\"}")
            << u"\"gamemode.mode\" should be \"deathmatch\" or \"teammatch\"."_s;
        QTest::newRow("unknown server")
            << documentWith("\"gamemode\": {\"server\": \"sa-mp\"}")
            << u"\"gamemode.server\" should be \"openmp\" or \"samp\"."_s;
        QTest::newRow("colour too short")
            << documentWith("\"onConnect\": {\"chat\": {\"colour\": \"#12345\"}}")
            << u"\"onConnect.chat.colour\" should be a colour written as \"#rrggbb\"."_s;
        QTest::newRow("colour by name")
            << documentWith("\"onConnect\": {\"chat\": {\"colour\": \"red\"}}")
            << u"\"onConnect.chat.colour\" should be a colour written as \"#rrggbb\"."_s;
        QTest::newRow("colour as a number")
            << documentWith("\"onConnect\": {\"chat\": {\"colour\": 255}}")
            << u"\"onConnect.chat.colour\" should be a colour written as \"#rrggbb\"."_s;
        // teamCount must be a whole number from 1 to 999. Zero, 1000 and 2.5 all fall outside
        // that.
        QTest::newRow("no teams typed")
            << documentWith("\"gamemode\": {\"teamCount\": 0}")
            << u"\"gamemode.teamCount\" should be a whole number from 1 to 999."_s;
        QTest::newRow("too many teams typed")
            << documentWith("\"gamemode\": {\"teamCount\": 1000}")
            << u"\"gamemode.teamCount\" should be a whole number from 1 to 999."_s;
        QTest::newRow("half a team")
            << documentWith("\"gamemode\": {\"teamCount\": 2.5}")
            << u"\"gamemode.teamCount\" should be a whole number from 1 to 999."_s;
        // teamsEdited allows 0 to 999, so -1 is the value outside its range.
        QTest::newRow("team count below zero")
            << documentWith("\"teamsEdited\": -1")
            << u"\"teamsEdited\" should be a whole number from 0 to 999."_s;
        QTest::newRow("lines as one text") << documentWith("\"classes\": \"AddPlayerClass(1);\"")
                                           << u"\"classes\" should be a list of lines."_s;
        QTest::newRow("a line as a number")
            << documentWith("\"pickups\": [5]") << u"\"pickups\" should be a list of lines."_s;
        QTest::newRow("a line of another editor")
            << documentWith("\"classes\": [\"AddPlayerClass(1);\", \"AddStaticVehicle(2);\"]")
            << u"line 2 of \"classes\" is not one AddPlayerClass line."_s;
        // The JSON escape \n makes the entry two lines, so it is refused.
        QTest::newRow("a line with a line break")
            << documentWith("\"vehicles\": [\"AddStaticVehicle(1);\\nmain() {}\"]")
            << u"line 1 of \"vehicles\" is not one AddStaticVehicle line."_s;
        QTest::newRow("teams as an object") << documentWith("\"teams\": {\"name\": \"A\"}")
                                            << u"\"teams\" should be a list of objects."_s;
        QTest::newRow("a team as text")
            << documentWith("\"teams\": [\"A\"]") << u"\"teams\" should be a list of objects."_s;
        QTest::newRow("a team's name a number")
            << documentWith("\"teams\": [{\"name\": \"A\"}, {\"name\": 2}]")
            << u"team 2: \"name\" should be text."_s;
        QTest::newRow("a team's colour")
            << documentWith("\"teams\": [{\"colour\": \"#00ff0\"}]")
            << u"team 1: \"colour\" should be a colour written as \"#rrggbb\"."_s;
        QTest::newRow("a team's vehicle line")
            << documentWith("\"teams\": [{\"classes\": [\"AddStaticVehicle(1);\"]}]")
            << u"team 1: line 1 of \"classes\" is not one AddPlayerClass line."_s;
    }
    void refused()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, reason);
        const OpenedProject opened = parseProject(document, kPath);
        QVERIFY(!opened.project);
        // kPath is made absolute and given native separators, as the refusal writes it.
        const QString file = QDir::toNativeSeparators(QFileInfo(kPath).absoluteFilePath());
        QVERIFY2(opened.refusal.startsWith(u"Cannot open project \"%1\". "_s.arg(file)),
                 qPrintable(opened.refusal));
        QVERIFY2(opened.refusal.contains(reason), qPrintable(opened.refusal));
    }

    void refusedFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(u"gone.vantrelo"_s);
        const OpenedProject gone = readProject(missing);
        QVERIFY(!gone.project);
        // A file that cannot be read is refused with its path named.
        QVERIFY2(gone.refusal.contains(QDir::toNativeSeparators(missing)),
                 qPrintable(gone.refusal));

        // Sparse: the file claims more than the limit without filling the disk.
        const QString large = dir.filePath(u"large.vantrelo"_s);
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(documentWith("\"gamemode\": {\"name\": \"x\"}")) > 0);
        // The file is resized to one byte over kProjectFileLimit, so readProject must refuse it on
        // size alone, with this exact text.
        QVERIFY(file.resize(kProjectFileLimit + 1));
        file.close();
        const OpenedProject tooLarge = readProject(large);
        QVERIFY(!tooLarge.project);
        QCOMPARE(tooLarge.refusal, u"Cannot open project \"%1\". It is larger than 256 MiB."_s.arg(
                                       QDir::toNativeSeparators(large)));
    }

    void refusedSaveLeavesNoFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The parent folder does not exist, so the file cannot be created.
        const QString path = dir.filePath(u"missing/arena.vantrelo"_s);
        try {
            saveProject(path, Project());
            // This line is reached only if saveProject did not throw.
            QFAIL("saved into a missing folder");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith(
                         u"Cannot create file \"%1\". "_s.arg(QDir::toNativeSeparators(path))),
                     qPrintable(error.message()));
        }
        // The folder is still empty afterwards: no partial or temporary file was left, and the
        // missing subfolder was not created.
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"

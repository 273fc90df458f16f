// The project file: what it holds comes back whole and writes the same script; what it
// refuses is refused whole, with the file and the reason named.

#include "AppError.h"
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

const QString kPath = u"/projects/arena.vantrelo"_s;

QByteArray scriptBytes(const Project& project)
{
    return encodeScript(buildScript(project.input, project.spawn));
}

// A document with `window` as the window's members; `top` adds members beside it.
QByteArray documentWith(const QByteArray& window, const QByteArray& top = {})
{
    return "{\"format\": \"vantrelo-project\", \"version\": 1, " + top + "\"window\": {" + window +
           "}}";
}

} // namespace

class TestProjectFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<Project>("project");
        for (const SampleProject& sample : sampleProjects())
            QTest::newRow(qPrintable(sample.name)) << sample.project;
    }
    void roundTrip()
    {
        QFETCH(Project, project);
        QVERIFY(!findFailedCheck(project.input, project.spawn));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"arena.vantrelo"_s);

        saveProject(path, project);
        const OpenedProject opened = readProject(path);

        QVERIFY2(opened.project, qPrintable(opened.refusal));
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
                p.spawn.Team_Names << u"A"_s;
                p.spawn.Team_Spawns << QStringList();
                p.spawn.Team_Colors << 0u;
            },
        };
        for (qsizetype i = 0; i < changes.size(); ++i) {
            Project changed = base;
            changes[i](changed);
            QVERIFY2(!sameProject(base, changed), qPrintable(u"change %1"_s.arg(i)));
            QVERIFY(projectDocument(base) != projectDocument(changed));
        }
    }

    void documentStartsWithFormatAndVersion()
    {
        const QByteArray document = projectDocument(Project());
        QVERIFY2(document.startsWith("{\n    \"format\": \"vantrelo-project\",\n"
                                     "    \"version\": 1,\n"),
                 document.constData());
        // UTF-8 without a byte-order mark: Cyrillic is written as it is.
        Project named;
        named.input.NomeGM = u"Пустыня"_s;
        QVERIFY(projectDocument(named).contains(u"Пустыня"_s.toUtf8()));
    }

    void missingKeysTakeTheirStartUpValues()
    {
        const OpenedProject bare =
            parseProject("{\"format\": \"vantrelo-project\", \"version\": 1}", kPath);
        QVERIFY2(bare.project, qPrintable(bare.refusal));
        QVERIFY(sameProject(*bare.project, Project()));
        QCOMPARE(bare.project->N_Team, 1);

        const OpenedProject some = parseProject(
            documentWith("\"NomeGM\": \"Arena\", \"Veicoli_List\": [\"AddStaticVehicle(1);\"]"),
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
        const OpenedProject opened = parseProject(
            documentWith("\"NomeGM\": \"Arena\", \"Weather\": 3, \"Teams\": [{\"name\": \"A\", "
                         "\"color\": \"#ff0000\", \"classes\": [], \"motto\": [\"x\"]}]",
                         "\"comment\": {\"by\": \"hand\"}, "),
            kPath);
        QVERIFY2(opened.project, qPrintable(opened.refusal));
        QCOMPARE(opened.project->input.NomeGM, u"Arena"_s);
        QCOMPARE(opened.project->spawn.Team_Names, QStringList{u"A"_s});
        QCOMPARE(opened.project->spawn.Team_Colors, QList<quint32>{0x0000FFu});
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("reason");

        QTest::newRow("malformed JSON")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 1,")
            << u"It is not valid JSON: "_s;
        QTest::newRow("empty file") << QByteArray() << u"It is not valid JSON: "_s;
        QTest::newRow("an array") << QByteArray("[1, 2]") << u"It is not a Vantrelo project."_s;
        QTest::newRow("no format")
            << QByteArray("{\"version\": 1}") << u"It is not a Vantrelo project."_s;
        QTest::newRow("another format") << QByteArray("{\"format\": \"x-project\", \"version\": 1}")
                                        << u"It is not a Vantrelo project."_s;
        QTest::newRow("newer version")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 2}")
            << u"It was saved by a newer Vantrelo (project version 2); this one opens version 1."_s;
        QTest::newRow("no version") << QByteArray("{\"format\": \"vantrelo-project\"}")
                                    << u"Its \"version\" should be a whole number from 1."_s;
        QTest::newRow("version as text")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": \"1\"}")
            << u"Its \"version\" should be a whole number from 1."_s;
        QTest::newRow("version 1.5")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 1.5}")
            << u"Its \"version\" should be a whole number from 1."_s;
        QTest::newRow("window a list")
            << QByteArray("{\"format\": \"vantrelo-project\", \"version\": 1, \"window\": []}")
            << u"\"window\" should be an object."_s;
        QTest::newRow("text a number")
            << documentWith("\"NomeGM\": 5") << u"\"NomeGM\" should be text."_s;
        QTest::newRow("text null")
            << documentWith("\"Camera_X\": null") << u"\"Camera_X\" should be text."_s;
        QTest::newRow("text longer than a field")
            << documentWith("\"FC_Chat\": \"" + QByteArray(32768, 'a') + '"')
            << u"\"FC_Chat\" should be at most 32767 characters long."_s;
        QTest::newRow("server folder as a number")
            << documentWith({}, "\"serverFolder\": 3, ") << u"\"serverFolder\" should be text."_s;
        QTest::newRow("check box as text") << documentWith("\"Show_Name\": \"yes\"")
                                           << u"\"Show_Name\" should be true or false."_s;
        QTest::newRow("unknown mode") << documentWith("\"mode\": \"dm\"")
                                      << u"\"mode\" should be \"deathmatch\" or \"teammatch\"."_s;
        QTest::newRow("unknown server") << documentWith("\"server\": \"sa-mp\"")
                                        << u"\"server\" should be \"samp\" or \"openmp\"."_s;
        QTest::newRow("colour too short")
            << documentWith("\"FC_Chat_Color\": \"#12345\"")
            << u"\"FC_Chat_Color\" should be a colour written as \"#rrggbb\"."_s;
        QTest::newRow("colour by name")
            << documentWith("\"FC_Chat_Color\": \"red\"")
            << u"\"FC_Chat_Color\" should be a colour written as \"#rrggbb\"."_s;
        QTest::newRow("colour as a number")
            << documentWith("\"FC_Chat_Color\": 255")
            << u"\"FC_Chat_Color\" should be a colour written as \"#rrggbb\"."_s;
        QTest::newRow("no teams typed") << documentWith("\"N_Team\": 0")
                                        << u"\"N_Team\" should be a whole number from 1 to 999."_s;
        QTest::newRow("too many teams typed")
            << documentWith("\"N_Team\": 1000")
            << u"\"N_Team\" should be a whole number from 1 to 999."_s;
        QTest::newRow("half a team") << documentWith("\"N_Team\": 2.5")
                                     << u"\"N_Team\" should be a whole number from 1 to 999."_s;
        QTest::newRow("team count below zero")
            << documentWith("\"Team_Count\": -1")
            << u"\"Team_Count\" should be a whole number from 0 to 999."_s;
        QTest::newRow("lines as one text")
            << documentWith("\"Classi_List\": \"AddPlayerClass(1);\"")
            << u"\"Classi_List\" should be a list of lines."_s;
        QTest::newRow("a line as a number")
            << documentWith("\"Armi_List\": [5]") << u"\"Armi_List\" should be a list of lines."_s;
        QTest::newRow("a line of another editor")
            << documentWith("\"Classi_List\": [\"AddPlayerClass(1);\", \"AddStaticVehicle(2);\"]")
            << u"line 2 of \"Classi_List\" is not one AddPlayerClass line."_s;
        QTest::newRow("a line with a line break")
            << documentWith("\"Veicoli_List\": [\"AddStaticVehicle(1);\\nmain() {}\"]")
            << u"line 1 of \"Veicoli_List\" is not one AddStaticVehicle line."_s;
        QTest::newRow("teams as an object") << documentWith("\"Teams\": {\"name\": \"A\"}")
                                            << u"\"Teams\" should be a list of objects."_s;
        QTest::newRow("a team as text")
            << documentWith("\"Teams\": [\"A\"]") << u"\"Teams\" should be a list of objects."_s;
        QTest::newRow("a team's name a number")
            << documentWith("\"Teams\": [{\"name\": \"A\"}, {\"name\": 2}]")
            << u"team 2: \"name\" should be text."_s;
        QTest::newRow("a team's colour")
            << documentWith("\"Teams\": [{\"color\": \"#00ff0\"}]")
            << u"team 1: \"color\" should be a colour written as \"#rrggbb\"."_s;
        QTest::newRow("a team's vehicle line")
            << documentWith("\"Teams\": [{\"classes\": [\"AddStaticVehicle(1);\"]}]")
            << u"team 1: line 1 of \"classes\" is not one AddPlayerClass line."_s;
    }
    void refused()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, reason);
        const OpenedProject opened = parseProject(document, kPath);
        QVERIFY(!opened.project);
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
        QVERIFY2(gone.refusal.contains(QDir::toNativeSeparators(missing)),
                 qPrintable(gone.refusal));

        // Sparse: the file claims more than the limit without filling the disk.
        const QString large = dir.filePath(u"large.vantrelo"_s);
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(documentWith("\"NomeGM\": \"x\"")) > 0);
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
        const QString path = dir.filePath(u"missing/arena.vantrelo"_s);
        try {
            saveProject(path, Project());
            QFAIL("saved into a missing folder");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith(
                         u"Cannot create file \"%1\". "_s.arg(QDir::toNativeSeparators(path))),
                     qPrintable(error.message()));
        }
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"

// The "Сервер" window: the server's output live, its well-known lines marked with their
// hints while it runs, the address to join once it listens, commands typed into its console,
// stopping and restarting it, its end worded from what it printed, a flood shown without
// holding more than the scrollback, and closing it while it runs.
#include "gameserver/ServerKind.h"
#include "ModalTesting.h"
#include "ServerLineSamples.h"
#include "serverwindows/ServerWindow.h"
#include "WidgetTesting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace serverlines;

namespace {

const QString kFakeServer = QStringLiteral(VANTRELO_FAKE_SERVER);

QPlainTextEdit* console(const ServerWindow& window)
{
    return control<QPlainTextEdit>(&window, u"ServerOutput"_s);
}

QString shownOutput(const ServerWindow& window)
{
    return console(window)->toPlainText();
}

QString label(const ServerWindow& window, const QString& name)
{
    return control<QLabel>(&window, name)->text();
}

bool shown(const ServerWindow& window, const QString& name)
{
    // isVisible is true only when the widget and all its parents are shown, which is why every
    // test shows the window first.
    return control<QWidget>(&window, name)->isVisible();
}

// The block of the console that shows `text`; an invalid block when none does.
QTextBlock blockShowing(const ServerWindow& window, const QString& text)
{
    // Walks every block in order and returns the first one whose whole text matches, so a partial
    // match does not count.
    for (QTextBlock block = console(window)->document()->begin(); block.isValid();
         block = block.next()) {
        if (block.text() == text)
            return block;
    }
    return {};
}

bool isMarked(const QTextBlock& block)
{
    // A line counts as marked when its first fragment is bold. An invalid block or an empty one
    // has no fragment and counts as unmarked.
    return block.isValid() && block.begin() != block.end() &&
           block.begin().fragment().charFormat().fontWeight() == QFont::Bold;
}

// Stops the server as the user does, and waits for its end.
void stopAndWait(ServerWindow& window)
{
    click(control<QPushButton>(&window, u"StopButton"_s));
    QTRY_VERIFY(!window.isRunning());
}

void answerQuestion(ModalAnswers& answers, QMessageBox::StandardButton button)
{
    // Makes `answers` click `button` on the next message box that shows.
    answers.then<QMessageBox>([button](QMessageBox* box) { click(box->button(button)); });
}

// Records the addresses the Connect button opens, answering as a computer with or without a
// game client would.
class RecordedOpener
{
public:
    explicit RecordedOpener(bool handled)
    {
        // Installs this recorder as the address opener and keeps the one it replaced. Each call
        // records the URL and reports `handled`, as a computer with a game client would report
        // true.
        m_previous = setAddressOpener([this, handled](const QUrl& url) {
            opened.append(url);
            return handled;
        });
    }
    // Puts back the replaced opener, so later tests see the program's own.
    ~RecordedOpener() { setAddressOpener(std::move(m_previous)); }
    QList<QUrl> opened;

private:
    AddressOpener m_previous;
};

} // namespace

// Each test drives a shown ServerWindow running the fake server and reads the window through its
// controls' object names.
class TestServerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsOutputAndStops();
    void knownLineIsMarkedAndHintedWhileItRuns_data();
    void knownLineIsMarkedAndHintedWhileItRuns();
    void aHintsButtonAsksForItsFix();
    void endingIsWordedFromWhatItPrinted_data();
    void endingIsWordedFromWhatItPrinted();
    void connectOpensTheKindsAddress_data();
    void connectOpensTheKindsAddress();
    void anAddressNothingOpensIsCopied();
    void aTypedCommandReachesTheServer();
    void stopTypesExitFirst();
    void russianPrintReadsRight();
    void aFloodKeepsOnlyTheScrollback();
    void restartRunsItAgain();
    void closingWhileRunningAsksFirst();

private:
    // Starts the fake server in the test folder with no log file, so output comes from the
    // console; the target is SA-MP unless one is given.
    ServerLaunch launch(const QStringList& words, ScriptTarget target = kSamp) const
    {
        return {target, kFakeServer, m_folder.path(), QString(), words};
    }

    QTemporaryDir m_folder;
};

void TestServerWindow::showsOutputAndStops()
{
    ServerWindow window;
    window.show();
    window.run(launch({u"say"_s, u"Number of vehicle models: 12"_s, u"run"_s}));

    QTRY_VERIFY(shownOutput(window).contains(u"Number of vehicle models: 12"_s));
    auto* output = console(window);
    QVERIFY(output->isReadOnly());
    QVERIFY(output->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(window.isRunning());
    // No known line has come yet, so neither the hint nor Connect shows.
    QVERIFY(!shown(window, u"ServerHint"_s));
    QVERIFY(!shown(window, u"ConnectButton"_s));

    click(control<QPushButton>(&window, u"StopButton"_s));

    QTRY_VERIFY(!window.isRunning());
    QCOMPARE(label(window, u"ServerStatus"_s), u"Сервер остановлен"_s);
    // Once the server has ended only Restart works, and the console no longer takes commands.
    QVERIFY(!control<QPushButton>(&window, u"StopButton"_s)->isEnabled());
    QVERIFY(control<QPushButton>(&window, u"RestartButton"_s)->isEnabled());
    QVERIFY(!control<QLineEdit>(&window, u"ConsoleInput"_s)->isEnabled());
    QVERIFY(!control<QPushButton>(&window, u"SendButton"_s)->isEnabled());
}

void TestServerWindow::knownLineIsMarkedAndHintedWhileItRuns_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("port");

    // Each known line of both servers, as each prints it: open.mp after its time stamp and
    // level, SA-MP bare.
    for (const ServerLineSample& sample : kServerLineSamples) {
        // Samples with an empty row name get no test row.
        if (*sample.row == '\0')
            continue;
        const QString text = QString::fromUtf8(sample.text);
        const bool omp = sample.target == kOmp;
        // For open.mp, the fake server's "stamped" word puts a time stamp before the level and
        // text that the words carry. SA-MP lines are printed bare with "say".
        const QString printed = omp ? u"[2026-12-17T23:40:00+0000] [Error] "_s + text : text;
        const QStringList words =
            omp ? QStringList{u"stamped"_s, u"[Error] "_s + text} : QStringList{u"say"_s, text};
        // Each row is named by the sample's text.
        QTest::addRow("%s", sample.text)
            << sample.target << words << printed << QString::fromLatin1(sample.row) << sample.port;
    }
}

void TestServerWindow::knownLineIsMarkedAndHintedWhileItRuns()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QStringList, words);
    QFETCH(QString, printed);
    QFETCH(QString, row);
    QFETCH(int, port);
    // The printed line must be one the matcher knows for this server kind; the rest of the test
    // checks how the window shows it.
    const ServerLineMatch match = matchServerLine(serverKind(target), printed);
    QVERIFY(match);
    ServerWindow window;
    window.show();

    // A plain line follows, and the test waits for it so the known line before it has surely
    // arrived. "run" keeps the server alive, so everything is checked while it runs.
    window.run(launch(words + QStringList{u"say"_s, u"Loaded 1 gamemode"_s, u"run"_s}, target));

    QTRY_VERIFY(shownOutput(window).contains(u"Loaded 1 gamemode"_s));
    QVERIFY(window.isRunning());
    // Only the known line is bold; the plain line after it is not.
    QVERIFY(isMarked(blockShowing(window, printed)));
    QVERIFY(!isMarked(blockShowing(window, u"Loaded 1 gamemode"_s)));
    const QString hint = serverLineHint(*match.known);
    // The hint label shows only when the known line has a hint text.
    QCOMPARE(shown(window, u"ServerHint"_s), !hint.isEmpty());
    QVERIFY2(label(window, u"ServerHint"_s).contains(hint), qPrintable(row));
    // Each fix button shows only for the action it asks for.
    QCOMPARE(shown(window, u"ModeButton"_s),
             match.known->action == ServerLineAction::UseScriptAsMode);
    QCOMPARE(shown(window, u"PasswordButton"_s),
             match.known->action == ServerLineAction::SetRconPassword);
    const bool listening = match.known->tone == ServerLineTone::Listening;
    QCOMPARE(shown(window, u"ConnectButton"_s), listening);
    // A listening line shows the join address with the port the sample names. When the sample
    // gives 0, the default port is expected instead.
    if (listening)
        QVERIFY2(label(window, u"JoinAddress"_s)
                     .contains(u"127.0.0.1:%1"_s.arg(port != 0 ? port : kDefaultServerPort)),
                 qPrintable(label(window, u"JoinAddress"_s)));
}

void TestServerWindow::aHintsButtonAsksForItsFix()
{
    ServerWindow window;
    window.show();
    QSignalSpy asked(&window, &ServerWindow::actionRequested);
    // The two known lines ask for different actions. Without "run", the fake server ends after
    // printing them.
    window.run(launch({u"say"_s, u"I couldn't load any gamemode scripts."_s, u"say"_s,
                       u"Error: Your password must be changed from the default password"_s}));
    QTRY_VERIFY(!window.isRunning());
    // The buttons stay after the server ends, so they can still be clicked.
    QTRY_VERIFY(shown(window, u"PasswordButton"_s));

    click(control<QPushButton>(&window, u"ModeButton"_s));
    click(control<QPushButton>(&window, u"PasswordButton"_s));

    // Each click emits actionRequested once, carrying the button's action.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).constFirst().value<ServerLineAction>(), ServerLineAction::UseScriptAsMode);
    QCOMPARE(asked.at(1).constFirst().value<ServerLineAction>(), ServerLineAction::SetRconPassword);
    // Both hints stay, in the order their lines came.
    const QString hints = label(window, u"ServerHint"_s);
    // "gamemodes/" appears in the mode hint and "changeme" in the password hint, so their
    // positions show the order of the hints.
    QVERIFY(hints.indexOf(u"gamemodes/"_s) >= 0);
    QVERIFY(hints.indexOf(u"gamemodes/"_s) < hints.indexOf(u"changeme"_s));
}

void TestServerWindow::endingIsWordedFromWhatItPrinted_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("status");

    // open.mp's status says nothing: a problem line does, and a harmless one does not.
    QTest::newRow("open.mp, problem, status 0")
        << kOmp << u"[Error] Could not find:"_s << 0
        << u"The server ended after reporting a problem (exit status 0)."_s;
    QTest::newRow("open.mp, harmless, status 0")
        << kOmp << u"[Warning] Couldn't announce legacy network to open.mp list."_s << 0
        << u"The server ended (exit status 0): its last lines tell why."_s;
    QTest::newRow("SA-MP, problem")
        << kSamp << u"I couldn't load any gamemode scripts."_s << 3
        << u"The server ended after reporting a problem (exit status 3)."_s;
    // A line the matcher does not know leaves only the exit status to report.
    QTest::newRow("SA-MP, nothing known")
        << kSamp << u"Server Plugins"_s << 3 << u"The server ended with exit status 3."_s;
}

void TestServerWindow::endingIsWordedFromWhatItPrinted()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QString, said);
    QFETCH(int, exitCode);
    QFETCH(QString, status);
    ServerWindow window;
    window.show();

    // The server prints the row's line and then ends with the row's status.
    window.run(launch({u"stamped"_s, said, u"exit"_s, QString::number(exitCode)}, target));

    QTRY_VERIFY(!window.isRunning());
    QTRY_VERIFY(shownOutput(window).contains(said));
    QCOMPARE(label(window, u"ServerStatus"_s), status);
    // Connect stays hidden once the server has ended.
    QVERIFY(!shown(window, u"ConnectButton"_s));
}

void TestServerWindow::connectOpensTheKindsAddress_data()
{
    QTest::addColumn<ScriptTarget>("target");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("address");

    // The port the line names goes into the address, under the scheme for the server's kind.
    QTest::newRow("open.mp") << kOmp << u"[Info] Legacy Network started on port 7781"_s
                             << u"omp://127.0.0.1:7781"_s;
    QTest::newRow("SA-MP") << kSamp << u"Started server on port: 7782, with maxplayers: 50"_s
                           << u"samp://127.0.0.1:7782"_s;
}

void TestServerWindow::connectOpensTheKindsAddress()
{
    QFETCH(ScriptTarget, target);
    QFETCH(QString, said);
    QFETCH(QString, address);
    // The opener reports success, so nothing is copied.
    RecordedOpener opener(true);
    ServerWindow window;
    window.show();

    // "obey-exit" lets stopAndWait end the server through its own stop command.
    window.run(launch({u"stamped"_s, said, u"run"_s, u"obey-exit"_s}, target));
    QTRY_VERIFY(shown(window, u"ConnectButton"_s));
    // The label shows the host and port, which is the URL's authority without the scheme.
    QVERIFY2(label(window, u"JoinAddress"_s).contains(QUrl(address).authority()),
             qPrintable(label(window, u"JoinAddress"_s)));

    click(control<QPushButton>(&window, u"ConnectButton"_s));

    QCOMPARE(opener.opened, QList<QUrl>{QUrl(address)});
    stopAndWait(window);
}

void TestServerWindow::anAddressNothingOpensIsCopied()
{
    // The opener reports that nothing handled the address, so the window should copy it instead.
    // The clipboard is cleared first, so any text found there came from the window.
    RecordedOpener opener(false);
    QGuiApplication::clipboard()->clear();
    ServerWindow window;
    window.show();
    window.run(launch({u"say"_s, u"Started server on port: 7777"_s, u"run"_s}));
    QTRY_VERIFY(shown(window, u"ConnectButton"_s));

    click(control<QPushButton>(&window, u"ConnectButton"_s));

    QCOMPARE(opener.opened, QList<QUrl>{QUrl(u"samp://127.0.0.1:7777"_s)});
    QCOMPARE(QGuiApplication::clipboard()->text(), u"127.0.0.1:7777"_s);
    QVERIFY2(label(window, u"JoinAddress"_s).contains(u"copied"_s),
             qPrintable(label(window, u"JoinAddress"_s)));
    stopAndWait(window);
}

void TestServerWindow::aTypedCommandReachesTheServer()
{
    ServerWindow window;
    window.show();
    window.run(launch({u"run"_s}));
    QTRY_VERIFY(!shownOutput(window).isEmpty());
    auto* input = control<QLineEdit>(&window, u"ConsoleInput"_s);
    QVERIFY(input->isEnabled());

    typeText(input, u"say Hello all"_s);
    click(control<QPushButton>(&window, u"SendButton"_s));
    QTRY_VERIFY(shownOutput(window).contains(u"got: say Hello all"_s));
    // Sending clears the input for the next command.
    QVERIFY(input->text().isEmpty());

    typeText(input, u"gmx"_s);
    // Return sends the command just as the button does.
    QTest::keyClick(input, Qt::Key_Return);
    QTRY_VERIFY(shownOutput(window).contains(u"got: gmx"_s));

    stopAndWait(window);
}

void TestServerWindow::stopTypesExitFirst()
{
    ServerWindow window;
    window.show();
    // With "obey-exit" the fake server ends when it reads "exit".
    window.run(launch({u"run"_s, u"obey-exit"_s}, kOmp));
    QTRY_VERIFY(!shownOutput(window).isEmpty());

    click(control<QPushButton>(&window, u"StopButton"_s));

    // The server ends by its own command, which it echoes before it goes.
    QTRY_VERIFY(!window.isRunning());
    QTRY_VERIFY(shownOutput(window).contains(u"got: exit"_s));
    // An end brought about by the stop command reads as a stop, not as a problem.
    QCOMPARE(label(window, u"ServerStatus"_s), u"Сервер остановлен"_s);
}

void TestServerWindow::russianPrintReadsRight()
{
    ServerWindow window;
    window.show();

    // "Привет, игрок" in windows-1251, then a UTF-8 line: each line is decoded on its own.
    window.run(
        launch({u"say-hex"_s, u"CFF0E8E2E5F22C20E8E3F0EEEA"_s, u"say"_s, u"Сервер готов"_s}));

    QTRY_VERIFY(!window.isRunning());
    QTRY_VERIFY(shownOutput(window).contains(u"Сервер готов"_s));
    // The newline before the greeting shows it begins its own line after the start line, and the
    // UTF-8 line follows it intact.
    QVERIFY2(shownOutput(window).contains(u"\nПривет, игрок\nСервер готов\n"_s),
             qPrintable(shownOutput(window)));
}

void TestServerWindow::aFloodKeepsOnlyTheScrollback()
{
    // Far more lines than the scrollback keeps, so the oldest ones must be dropped.
    constexpr int kFlood = 100'000;
    ServerWindow window;
    window.show();
    window.run(launch({u"flood"_s, QString::number(kFlood)}));

    // Allows a minute for every line to pass through and reach the console.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning() && console(window)->toPlainText().endsWith(
                                                        u"flood line %1\n"_s.arg(kFlood)),
                             60'000);

    // The last lines, whole and in order, however the pipe cut them; no more than kept.
    const QTextDocument* document = console(window)->document();
    // maximumBlockCount is the scrollback: beyond it, the console drops its oldest blocks.
    const int kept = console(window)->maximumBlockCount();
    QVERIFY(kept > 0 && kept < kFlood);
    QVERIFY(document->blockCount() <= kept);
    const QStringList lines = console(window)->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // The last block may be empty after the final newline, so one line fewer than kept can still
    // be all the lines there are.
    QVERIFY(lines.size() >= kept - 1);
    // The lines kept must be the last ones. With 999 lines kept, for example, the first is 100000
    // - 999 + 1 = 99002.
    const int first = kFlood - int(lines.size()) + 1;
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i), u"flood line %1"_s.arg(first + i));
}

void TestServerWindow::restartRunsItAgain()
{
    ServerWindow window;
    window.show();
    // "exit 0" makes the first run end by itself.
    window.run(launch({u"say"_s, u"first"_s, u"exit"_s, u"0"_s}));
    QTRY_VERIFY(!window.isRunning());
    QTRY_VERIFY(shownOutput(window).contains(u"first"_s));

    click(control<QPushButton>(&window, u"RestartButton"_s));

    // A new run begins with a clear window and runs as the first did.
    QTRY_VERIFY(shownOutput(window).contains(u"first"_s));
    QTRY_VERIFY(!window.isRunning());
    // A single start line shows the output was cleared before the second run.
    QCOMPARE(shownOutput(window).count(u"fake server started"_s), 1);
}

void TestServerWindow::closingWhileRunningAsksFirst()
{
    ServerWindow window;
    window.show();
    window.run(launch({u"run"_s}));
    QTRY_VERIFY(!shownOutput(window).isEmpty());

    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::No);
        // Answering No refuses the close, which leaves the window shown and the server running.
        QVERIFY(!window.close());
    }
    QVERIFY(window.isVisible());
    QVERIFY(window.isRunning());

    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::Yes);
        // Answering Yes lets the window close, and the server is then stopped.
        QVERIFY(window.close());
    }
    QTRY_VERIFY(!window.isRunning());
}

QTEST_MAIN(TestServerWindow)
#include "tst_ServerWindow.moc"

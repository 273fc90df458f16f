// The "Сервер" window: the server's output live, stopping and restarting it, its end with
// the exit status and a hint for a well-known mistake, and closing it while it runs.
#include "ModalTesting.h"
#include "serverwindows/ServerWindow.h"
#include "WidgetTesting.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kFakeServer = QStringLiteral(VANTRELO_FAKE_SERVER);

QString shownOutput(const ServerWindow& window)
{
    return control<QPlainTextEdit>(&window, u"ServerOutput"_s)->toPlainText();
}

QString label(const ServerWindow& window, const QString& name)
{
    return control<QLabel>(&window, name)->text();
}

void answerQuestion(ModalAnswers& answers, QMessageBox::StandardButton button)
{
    answers.then<QMessageBox>([button](QMessageBox* box) { click(box->button(button)); });
}

} // namespace

class TestServerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsOutputAndStops();
    void endingByItselfShowsStatusAndHint_data();
    void endingByItselfShowsStatusAndHint();
    void restartRunsItAgain();
    void closingWhileRunningAsksFirst();

private:
    ServerLaunch launch(const QStringList& words) const
    {
        return {ScriptTarget::Samp037, kFakeServer, m_folder.path(), QString(), words};
    }

    QTemporaryDir m_folder;
};

void TestServerWindow::showsOutputAndStops()
{
    ServerWindow window;
    window.show();
    window.run(launch({u"say"_s, u"Started server on port: 7777"_s, u"run"_s}));

    QTRY_VERIFY(shownOutput(window).contains(u"Started server on port: 7777"_s));
    auto* output = control<QPlainTextEdit>(&window, u"ServerOutput"_s);
    QVERIFY(output->isReadOnly());
    QVERIFY(output->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(window.isRunning());

    click(control<QPushButton>(&window, u"StopButton"_s));

    QTRY_VERIFY(!window.isRunning());
    QCOMPARE(label(window, u"ServerStatus"_s), u"Сервер остановлен"_s);
    QVERIFY(!control<QPushButton>(&window, u"StopButton"_s)->isEnabled());
    QVERIFY(control<QPushButton>(&window, u"RestartButton"_s)->isEnabled());
}

void TestServerWindow::endingByItselfShowsStatusAndHint_data()
{
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("hintHolds"); // empty: no hint

    QTest::newRow("no mode loaded")
        << u"I couldn't load any gamemode scripts. Please verify your server.cfg"_s
        << u"Компилировать"_s;
    QTest::newRow("mode not found") << u"Could not find: arena.amx"_s << u"gamemodes/"_s;
    QTest::newRow("default rcon password")
        << u"Error: Your password must be changed from the default password, please change it."_s
        << u"rcon_password changeme"_s;
    QTest::newRow("nothing known") << u"Server Plugins"_s << QString();
}

void TestServerWindow::endingByItselfShowsStatusAndHint()
{
    QFETCH(QString, said);
    QFETCH(QString, hintHolds);
    ServerWindow window;
    window.show();

    window.run(launch({u"say"_s, said, u"exit"_s, u"3"_s}));

    QTRY_VERIFY(!window.isRunning());
    QTRY_COMPARE(label(window, u"ServerStatus"_s), u"The server ended with exit status 3."_s);
    QVERIFY(shownOutput(window).contains(said));
    auto* hint = control<QLabel>(&window, u"ServerHint"_s);
    QCOMPARE(hint->isVisible(), !hintHolds.isEmpty());
    if (!hintHolds.isEmpty())
        QVERIFY2(hint->text().contains(hintHolds), qPrintable(hint->text()));
}

void TestServerWindow::restartRunsItAgain()
{
    ServerWindow window;
    window.show();
    window.run(launch({u"say"_s, u"first"_s, u"exit"_s, u"0"_s}));
    QTRY_VERIFY(!window.isRunning());
    QTRY_VERIFY(shownOutput(window).contains(u"first"_s));

    click(control<QPushButton>(&window, u"RestartButton"_s));

    // A new run begins with a clear window and runs as the first did.
    QTRY_VERIFY(shownOutput(window).contains(u"first"_s));
    QTRY_VERIFY(!window.isRunning());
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
        QVERIFY(!window.close());
    }
    QVERIFY(window.isVisible());
    QVERIFY(window.isRunning());

    {
        ModalAnswers answers;
        answerQuestion(answers, QMessageBox::Yes);
        QVERIFY(window.close());
    }
    QTRY_VERIFY(!window.isRunning());
}

QTEST_MAIN(TestServerWindow)
#include "tst_ServerWindow.moc"

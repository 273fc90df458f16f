// Where the compile and server windows open: beside the main window, or over it where the
// screen has no room beside it, and wholly on the screen, whatever the main window's place
// and the screen's size (run on the platform's own screen, and on a small and a large one).
#include "common/WindowPlacement.h"
#include "MainWindowTesting.h"
#include "serverwindows/CompileWindow.h"
#include "serverwindows/ServerWindow.h"

#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A main window's frame at its designed place, and the two screens' room less a task bar.
const QSize kMainFrame(455, 660);
const QRect kSmall(0, 0, 1280, 760);
const QRect kLarge(0, 0, 1920, 1040);
const QSize kCompileFrame(740, 460);

QString text(const QRect& r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void windowsOpenWhollyOnTheScreen_data();
    void windowsOpenWhollyOnTheScreen();
    void aWindowMovedByTheUserStaysThere();
};

void TestWindowPlacement::placement_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");

    const QSize size = kCompileFrame;
    QTest::newRow("large, main at its place: right of it")
        << size << QRect({177, 140}, kMainFrame) << kLarge << QRect({632, 140}, size);
    QTest::newRow("large, main at the right edge: left of it")
        << size << QRect({1465, 100}, kMainFrame) << kLarge << QRect({725, 100}, size);
    QTest::newRow("large, main partly past the right edge: left of it")
        << size << QRect({1700, 100}, kMainFrame) << kLarge << QRect({960, 100}, size);
    QTest::newRow("large, main partly below the bottom: raised onto the screen")
        << size << QRect({177, 800}, kMainFrame) << kLarge << QRect({632, 580}, size);
    QTest::newRow("large, task bar at the top: below it")
        << size << QRect({177, 0}, kMainFrame) << QRect(0, 40, 1920, 1040)
        << QRect({632, 40}, size);
    QTest::newRow("small, main at its place: over it, centred")
        << size << QRect({177, 140}, kMainFrame) << kSmall << QRect({35, 140}, size);
    QTest::newRow("small, main at the left edge: right of it")
        << size << QRect({0, 50}, kMainFrame) << kSmall << QRect({455, 50}, size);
    QTest::newRow("small, main partly past the left edge: right of it")
        << size << QRect({-200, 50}, kMainFrame) << kSmall << QRect({255, 50}, size);
    QTest::newRow("small, main at the right edge: left of it")
        << size << QRect({825, 50}, kMainFrame) << kSmall << QRect({85, 50}, size);
    QTest::newRow("small, main partly past the bottom right corner: left of it, raised")
        << size << QRect({1100, 600}, kMainFrame) << kSmall << QRect({360, 300}, size);
    QTest::newRow("small, main partly past the top left corner: right of it, lowered")
        << size << QRect({-300, -100}, kMainFrame) << kSmall << QRect({155, 0}, size);
    QTest::newRow("small, a tall window over the main one: raised")
        << QSize(660, 700) << QRect({177, 140}, kMainFrame) << kSmall << QRect(75, 60, 660, 700);
    QTest::newRow("small, larger than the screen: shrunk to fit")
        << QSize(2000, 1200) << QRect({177, 140}, kMainFrame) << kSmall << kSmall;
    QTest::newRow("small, wider than the screen: narrowed, its height kept")
        << QSize(1500, 400) << QRect({177, 140}, kMainFrame) << kSmall << QRect(0, 140, 1280, 400);
    QTest::newRow("second screen right of the first: over the main window there")
        << size << QRect({2100, 140}, kMainFrame) << kSmall.translated(1920, 0)
        << QRect({1958, 140}, size);
    QTest::newRow("main wholly off the screen: brought onto it")
        << size << QRect({3000, 2000}, kMainFrame) << kSmall << QRect({540, 300}, size);
}

void TestWindowPlacement::placement()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, main);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);

    const QRect result = placeBeside(frame, main, available);

    QCOMPARE(text(result), text(placed));
    QVERIFY(available.contains(result));
}

void TestWindowPlacement::windowsOpenWhollyOnTheScreen_data()
{
    QTest::addColumn<QString>("place"); // of the main window, on the screen's room

    QTest::newRow("designed place") << u"designed"_s;
    QTest::newRow("top left corner") << u"top left"_s;
    QTest::newRow("right edge") << u"right"_s;
    QTest::newRow("partly past the bottom right corner") << u"bottom right"_s;
    QTest::newRow("partly past the left edge") << u"left"_s;
}

void TestWindowPlacement::windowsOpenWhollyOnTheScreen()
{
    QFETCH(QString, place);
    MainWindowDriver form;
    const QRect available = form->screen()->availableGeometry();
    const QSize main = form->frameGeometry().size();
    const QPoint at =
        place == u"designed"_s   ? form->pos()
        : place == u"top left"_s ? available.topLeft()
        : place == u"right"_s ? QPoint(available.right() + 1 - main.width(), available.top() + 50)
        : place == u"bottom right"_s ? available.bottomRight() - QPoint(200, 100)
                                     : QPoint(available.left() - 200, available.top() + 50);
    form->move(at);

    // As the server commands make them: children of the main window.
    for (QWidget* window : std::initializer_list<QWidget*>{new CompileWindow(form.get()),
                                                           new ServerWindow(form.get())}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect frame = window->frameGeometry();
        // Read now: the platform may have set the main window's frame again by then.
        const QRect mainFrame = form->frameGeometry();
        const QString seen = window->objectName() + u" at "_s + text(frame) + u", main at "_s +
                             text(mainFrame) + u", screen "_s + text(available);
        QVERIFY2(available.contains(frame), qPrintable(seen));
        const bool beside =
            frame.left() == mainFrame.right() + 1 || frame.right() + 1 == mainFrame.left();
        QVERIFY2(beside || frame.intersects(mainFrame), qPrintable(seen));
    }
}

void TestWindowPlacement::aWindowMovedByTheUserStaysThere()
{
    MainWindowDriver form;
    auto* window = new CompileWindow(form.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint moved = window->pos() + QPoint(7, 5);
    window->move(moved);
    window->hide();

    window->show();

    QCOMPARE(window->pos(), moved);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_WindowPlacement.moc"

// The About box: its window, controls and logo, how it closes, and the main window's About
// command that builds a fresh one for each use and leaves none behind.
#include "about/ABOUT.h"
#include "common/Site.h"
#include "mainwindow/SDIMAIN.h"
#include "MainWindowTesting.h"
#include "ModalTesting.h"
#include "WidgetTesting.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Counts the top-level About boxes that still exist, shown or hidden, so a box that was closed but
// not destroyed counts as left over.
int aboutBoxesLeft()
{
    int left = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TAboutBox*>(window))
            ++left;
    }
    return left;
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void window();
    void labels_data();
    void labels();
    void logoShownUnscaled();
    void okButton();
    void centredOnScreen_data();
    void centredOnScreen();
    void enterCloses_data();
    void enterCloses();
    void closeBoxCloses();
    void freshBoxEachTimeNoneLeft_data();
    void freshBoxEachTimeNoneLeft();
};

void TestAbout::window()
{
    TAboutBox box;
    const WindowSeen shown = windowSeen(&box);
    QCOMPARE(box.objectName(), u"AboutBox"_s);
    QCOMPARE(shown.title, u"About"_s);
    // Size, minimum and maximum are all 298×177, so the box cannot be resized.
    QCOMPARE(shown.size, QSize(298, 177));
    QCOMPARE(shown.minimum, QSize(298, 177));
    QCOMPARE(shown.maximum, QSize(298, 177));

    // Masking with Qt::WindowType_Mask keeps only the window type, so the hint bits tested below
    // cannot disturb the comparison with Qt::Dialog.
    QCOMPARE(shown.flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(shown.flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!shown.flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!shown.flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!shown.flags.testFlag(Qt::WindowContextHelpButtonHint));

    QCOMPARE(shown.font.families().value(0), u"MS Sans Serif"_s);
    QCOMPARE(shown.font.pixelSize(), 11);
}

void TestAbout::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");

    // Each row gives a label's name, its top-left point in the box and its text. The site row
    // joins "Сайт: " with siteRoot(), so the expected text follows whatever siteRoot() returns.
    QTest::newRow("version") << u"Label2"_s << QPoint(8, 82) << u"Версия: 0.1"_s;
    QTest::newRow("author") << u"ProductName"_s << QPoint(8, 101) << u"Автор: Dorvak"_s;
    QTest::newRow("site") << u"Label1"_s << QPoint(8, 120) << u"Сайт: "_s + siteRoot();
}

void TestAbout::labels()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);

    TAboutBox box;
    box.show();
    // The box is shown and exposed first, so isVisible() and the laid-out geometry below describe
    // the box on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* label = box.findChild<QLabel*>(name);
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->text(), text);
    QVERIFY(label->isVisible());
    QCOMPARE(label->font().pixelSize(), 11);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The label sizes itself to its text: nothing clipped, and it stays inside the box.
    QVERIFY2(label->width() >= label->sizeHint().width(),
             qPrintable(u"%1 < %2"_s.arg(label->width()).arg(label->sizeHint().width())));
    QVERIFY(label->height() >= label->sizeHint().height());
    QVERIFY(box.rect().contains(label->geometry()));
}

void TestAbout::logoShownUnscaled()
{
    TAboutBox box;
    auto* image = box.findChild<QLabel*>(u"Image1"_s);
    QVERIFY(image);
    QCOMPARE(image->geometry(), QRect(8, 8, 282, 58));
    QVERIFY(!image->hasScaledContents());

    const QImage logo(u":/vantrelo/logo.bmp"_s);
    QCOMPARE(logo.size(), QSize(282, 58));
    const QImage shown = image->pixmap().toImage();
    QCOMPARE(shown.size(), logo.size());
    // The logo is compared pixel by pixel with the resource after both are converted to RGB32, so
    // a difference in stored pixel format alone does not fail the check.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             logo.convertToFormat(QImage::Format_RGB32));
}

void TestAbout::okButton()
{
    TAboutBox box;
    auto* ok = box.findChild<QPushButton*>(u"OKButton"_s);
    QVERIFY(ok);
    QCOMPARE(ok->geometry(), QRect(116, 146, 65, 25));
    QCOMPARE(ok->text(), u"OK"_s);
    QVERIFY(ok->isDefault());

    // First in the tab order among the controls that take focus.
    QWidget* first = box.nextInFocusChain();
    // Walks the focus chain from the box to the first control that takes Tab focus. If the walk
    // comes back to the box, the loop stops and the comparison fails instead of spinning forever.
    while (first != &box && !(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    QCOMPARE(first, ok);

    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(QApplication::focusWidget(), ok);

    QSignalSpy accepted(&box, &QDialog::accepted);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
}

void TestAbout::centredOnScreen_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("alone") << false;
    // A dialog is normally centred over its parent; this one goes to the screen's centre.
    QTest::newRow("over a window in the corner") << true;
}

void TestAbout::centredOnScreen()
{
    QFETCH(bool, withParent);

    QWidget parent;
    // The parent sits near the screen's top-left corner, so centring over it and centring on the
    // screen give clearly different places.
    parent.setGeometry(20, 30, 200, 100);
    if (withParent) {
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }
    TAboutBox box(withParent ? &parent : nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QPoint offset = box.frameGeometry().center() - box.screen()->geometry().center();
    // One pixel either way is allowed because halving sizes rounds. For example, frame and screen
    // widths that differ by an odd amount put the centres half a pixel apart, and that shows up as
    // 0 or 1.
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(u"off centre by %1, %2"_s.arg(offset.x()).arg(offset.y())));
}

void TestAbout::enterCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void TestAbout::enterCloses()
{
    QFETCH(int, key);

    TAboutBox box;
    QString focused;
    ModalAnswers answers;
    answers.then<TAboutBox>([&](TAboutBox* shown) {
        // Keys go to the focused control, as the keyboard delivers them, or to the box itself when
        // nothing has focus. The recorded name shows that the key reached OK.
        QWidget* target = shown->focusWidget() ? shown->focusWidget() : shown;
        focused = target->objectName();
        QTest::keyClick(target, Qt::Key(key));
    });
    // exec() returns only after the answer's key press has closed the box, and its result tells
    // whether that key accepted or rejected the box.
    const int result = box.exec();

    VERIFY_ANSWERED(answers);
    QCOMPARE(focused, u"OKButton"_s);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
}

void TestAbout::closeBoxCloses()
{
    TAboutBox box;
    // What the window manager does when the close box is pressed.
    ModalAnswers answers;
    answers.then<TAboutBox>([](TAboutBox* shown) { shown->close(); });
    // If close() left the box open, the answer set would find it again with no answer left, fail
    // the test and dismiss it, so exec() returns either way.
    box.exec();

    VERIFY_ANSWERED(answers);
    QVERIFY(!box.isVisible());
}

void TestAbout::freshBoxEachTimeNoneLeft_data()
{
    QTest::addColumn<QString>("modeRadio");
    QTest::newRow("deathmatch") << u"DM_Radio"_s;
    QTest::newRow("team match") << u"TM_Radio"_s;
}

void TestAbout::freshBoxEachTimeNoneLeft()
{
    QFETCH(QString, modeRadio);

    MainWindowDriver mainForm;
    auto* radio = mainForm.control<QRadioButton>(modeRadio);
    QVERIFY(radio);
    // The About command is checked once with each mode radio selected. The radio's checked state
    // confirms that the click took effect.
    mainForm.click(modeRadio);
    QVERIFY(radio->isChecked());
    auto* about = mainForm.control<QAction>(u"HelpAbout1"_s);
    QVERIFY(about);
    // No box may exist before the first use, so the counts after each use measure only what the
    // command leaves behind.
    QCOMPARE(aboutBoxesLeft(), 0);

    // Holds the previous use's box; the QPointer turns null once that box is destroyed.
    QPointer<TAboutBox> previous;
    for (int use = 1; use <= 2; ++use) {
        bool fresh = false;
        bool previousGone = false;
        bool blocksMainWindow = false;
        QPointer<TAboutBox> shownBox;
        ModalAnswers answers;
        answers.then<TAboutBox>([&](TAboutBox* shown) {
            // A box used before would carry the mark; its memory may be reused, so the
            // address alone proves nothing.
            fresh = !shown->property("vantreloTestUsed").isValid();
            shown->setProperty("vantreloTestUsed", use);
            previousGone = previous.isNull();
            // The box must be modal and also the application's active modal widget while the
            // answer runs, which means the main window is blocked.
            blocksMainWindow = shown->isModal() && QApplication::activeModalWidget() == shown;
            shownBox = shown;
            QTest::keyClick(shown, Qt::Key_Return);
        });
        // trigger() returns only after the command's exec() has ended, so the answer has already
        // run when the checks below execute. Those checks then require the box to be destroyed
        // already.
        about->trigger();

        const QString context = u"use %1"_s.arg(use);
        QVERIFY2(answers.allAnswered(), qPrintable(context));
        QVERIFY2(fresh, qPrintable(context));
        QVERIFY2(previousGone, qPrintable(context));
        QVERIFY2(blocksMainWindow, qPrintable(context));
        // Freed as soon as the command ends, not left for a later deleteLater.
        QVERIFY2(shownBox.isNull(), qPrintable(context));
        QCOMPARE(aboutBoxesLeft(), 0);
        QVERIFY(!mainForm->findChild<TAboutBox*>());
        // Carried into the next use, where the answer reads it as previousGone.
        previous = shownBox;
    }
    QVERIFY(mainForm->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TestAbout)
#include "tst_About.moc"

// The help menu: four pages of the maker's web site and the About box.

#include "about/ABOUT.h"
#include "common/Site.h"
#include "mainwindow/WebPages.h"
#include "MainWindowTesting.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>
#include <QUrl>

using namespace Qt::StringLiterals;

// Checks the help menu. Each web page item, in both game modes, must pass exactly one URL, built
// from siteRoot() and a fixed path, to the URL opener and must leave the window unchanged. init
// replaces the opener with one that records URLs into m_opened, and cleanup puts the previous
// opener back. The About box is shown twice, and each instance must be deleted once its command
// ends, with none left among the window's children or the top-level windows.
class TestHelpCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_opened.clear();
        // setUrlOpener returns the opener it replaces; it is kept for cleanup.
        m_previousOpener = setUrlOpener([this](const QUrl& url) { m_opened << url; });
    }
    void cleanup() { setUrlOpener(std::move(m_previousOpener)); }

    void webPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("teamMatch");
        QTest::addColumn<QString>("path");

        const struct
        {
            const char* item;
            QString path;
        } pages[] = {
            {"OnlineHelp1", u"/dorvak/index.php?action=vantrelo&v=0.1"_s},
            {"utorial1", u"/dorvak/index.php?action=vantrelo&v=0.1#dm"_s},
            {"eammatch1", u"/dorvak/index.php?action=vantrelo&v=0.1#tm"_s},
            {"Checkforupdate1", u"/dorvak/index.php?action=samp#vantrelo"_s},
        };
        // Each page is tried in both modes; the path expected is the same for both.
        for (const auto& page : pages) {
            for (bool teamMatch : {false, true}) {
                QTest::addRow("%s, %s", page.item, teamMatch ? "team match" : "deathmatch")
                    << QString::fromLatin1(page.item) << teamMatch << page.path;
            }
        }
    }
    void webPages()
    {
        QFETCH(QString, item);
        QFETCH(bool, teamMatch);
        QFETCH(QString, path);

        MainWindowDriver form;
        if (teamMatch)
            form.click(u"TM_Radio"_s);
        const auto before = form.state();
        form.control<QAction>(item)->trigger();

        QCOMPARE(m_opened.size(), 1);
        const QString expected = siteRoot() + path;
        QCOMPARE(m_opened.constFirst().toString(), expected);
        // The encoded form is compared too, so the '?' and '#' parts stay unescaped.
        QCOMPARE(m_opened.constFirst().toEncoded(), expected.toUtf8());
        QCOMPARE(form.state(), before);
    }

    void siteRootIsSchemeAndHostOnly()
    {
        const QUrl root(siteRoot(), QUrl::StrictMode);
        QVERIFY(root.isValid());
        QVERIFY(!root.scheme().isEmpty());
        QVERIFY(!root.host().isEmpty());
        // An empty path lets each page path, starting with '/', be appended directly.
        QVERIFY(root.path().isEmpty());
    }

    void aboutBoxIsBuiltForEachShowingAndFreed()
    {
        MainWindowDriver form;
        ModalAnswers answers;
        // A QPointer turns null when its dialog is deleted, which the check below relies on.
        QList<QPointer<QDialog>> shown;
        for (int i = 0; i < 2; ++i) {
            answers.then<TAboutBox>([&](TAboutBox* box) {
                shown << QPointer<QDialog>(box);
                QTest::mouseClick(box->findChild<QPushButton*>(u"OKButton"_s), Qt::LeftButton);
            });
            form.control<QAction>(u"HelpAboutItem"_s)->trigger();
            VERIFY_ANSWERED(answers);
            QCOMPARE(shown.size(), i + 1);
            // Gone as soon as the command has ended.
            QVERIFY(shown.last().isNull());
        }
        QVERIFY(form->findChildren<TAboutBox*>().isEmpty());
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TAboutBox*>(window));
    }

private:
    QList<QUrl> m_opened;
    UrlOpener m_previousOpener;
};

QTEST_MAIN(TestHelpCommands)
#include "tst_HelpCommands.moc"

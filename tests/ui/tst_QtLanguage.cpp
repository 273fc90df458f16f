// Qt's own texts in the system's language: the save dialog's buttons, a message box's and the
// question's before a changed form is put aside.
// CTest runs this program under a Russian locale and under LANG=C; the expected language
// follows from the locale the program sees.

#include "MainWindowTesting.h"
#include "QtTranslations.h"

#include <QDialogButtonBox>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString plain(QString text)
{
    return text.remove(u'&');
}

bool russian()
{
    return QLocale::system().language() == QLocale::Russian;
}

} // namespace

class TestQtLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The locale is read from the environment; it need not be generated on the system.
        const QByteArray lang = qgetenv("LANG");
        QCOMPARE(russian(), lang.startsWith("ru"));
        const bool installed = installQtTranslation(*qApp);
        if (russian())
            QVERIFY(installed);
    }

    void saveDialogButtons()
    {
        auto form = openMainWindow();
        typeText(control(form.get(), u"NomeGM"_s), u"gm"_s);
        for (const char* field :
             {"Camera_X", "Camera_Y", "Camera_Z", "Player_X", "Player_Y", "Player_Z", "Player_R"})
            typeText(control(form.get(), QString::fromLatin1(field)), u"1"_s);
        form->spawnData().Classi_List = {u"AddPlayerClass(0,1,2,3,4,0,0,0,0,0,0);"_s};
        form->spawnData().Classi_Count = 1;

        QString accept;
        QString cancel;
        ModalAnswers answers;
        answers.then<QFileDialog>([&](QFileDialog* dialog) {
            auto* buttons = dialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
            if (buttons && buttons->button(QDialogButtonBox::Save))
                accept = plain(buttons->button(QDialogButtonBox::Save)->text());
            if (buttons && buttons->button(QDialogButtonBox::Cancel))
                cancel = plain(buttons->button(QDialogButtonBox::Cancel)->text());
            dialog->reject();
        });
        click(control(form.get(), u"Crea"_s));
        QVERIFY(answers.allAnswered());
        QCOMPARE(accept, russian() ? u"Сохранить"_s : u"Save"_s);
        QCOMPARE(cancel, russian() ? u"Отмена"_s : u"Cancel"_s);
    }

    void messageBoxButtons()
    {
        QMessageBox box(QMessageBox::Warning, u"Vantrelo"_s, u"?"_s,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.show();
        QCOMPARE(plain(box.button(QMessageBox::Yes)->text()), russian() ? u"Да"_s : u"Yes"_s);
        QCOMPARE(plain(box.button(QMessageBox::No)->text()), russian() ? u"Нет"_s : u"No"_s);
        QCOMPARE(plain(box.button(QMessageBox::Cancel)->text()),
                 russian() ? u"Отмена"_s : u"Cancel"_s);
    }

    void saveChangesQuestionButtons()
    {
        auto form = openMainWindow();
        typeText(control(form.get(), u"NomeGM"_s), u"gm"_s);
        QStringList buttons;
        ModalAnswers answers;
        answers.then<QMessageBox>([&](QMessageBox* box) {
            for (QMessageBox::StandardButton button :
                 {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                buttons << (box->button(button) ? plain(box->button(button)->text()) : QString());
            click(box->button(QMessageBox::Cancel));
        });
        QVERIFY(!form->close());
        const QStringList expected =
            russian() ? QStringList{u"Сохранить"_s, u"Отклонить"_s, u"Отмена"_s}
                      : QStringList{u"Save"_s, u"Discard"_s, u"Cancel"_s};
        QCOMPARE(buttons, expected);
    }

    void programTextsStayAsTheyAre()
    {
        auto form = openMainWindow();
        // Whatever the language, the window's own texts read as designed: Russian captions,
        // English hints and title.
        QCOMPARE(shownTitle(form.get()), u"Vantrelo 0.1"_s);
        QCOMPARE(textOf(control(form.get(), u"Crea"_s)), u"Генерировать"_s);
        QCOMPARE(control<QMenu>(form.get(), u"File1"_s)->toolTip(), u"File related commands"_s);
    }
};

QTEST_MAIN(TestQtLanguage)
#include "tst_QtLanguage.moc"

// Qt's own texts in the window's language: the save dialog's buttons, a message box's and the
// question's before a changed form is put aside.
// CTest runs this program under a Russian locale and under LANG=C; both start the window in
// Russian, as a first start does, so Qt's own texts are Russian too.

#include "common/Language.h"
#include "MainWindowTesting.h"

#include <QDialogButtonBox>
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
    return appliedLanguage() == Language::Russian;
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
        QVERIFY(lang.startsWith("ru") || lang == "C");
        QCOMPARE(rememberedLanguage(), Language::Russian);
        applyLanguage(rememberedLanguage());
        QVERIFY(russian());
    }

    void saveDialogButtons()
    {
        MainWindowDriver form;
        makeReadyToGenerate(form);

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
        form.click(u"Crea"_s);
        VERIFY_ANSWERED(answers);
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
        MainWindowDriver form;
        form.type(u"NomeGM"_s, u"gm"_s);
        QStringList buttons;
        ModalAnswers answers;
        answers.then<QMessageBox>([&](QMessageBox* box) {
            for (QMessageBox::StandardButton button :
                 {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                buttons << (box->button(button) ? plain(box->button(button)->text()) : QString());
            click(box->button(QMessageBox::Cancel));
        });
        QVERIFY(!form->close());
        const QStringList expected = russian()
                                         ? QStringList{u"Сохранить"_s, u"Отклонить"_s, u"Отмена"_s}
                                         : QStringList{u"Save"_s, u"Discard"_s, u"Cancel"_s};
        QCOMPARE(buttons, expected);
    }

    void programTextsStayAsTheyAre()
    {
        MainWindowDriver form;
        // Whatever the language, the window's own texts read as designed: Russian captions,
        // English hints and title.
        QCOMPARE(form.title(), u"Vantrelo 0.1"_s);
        QCOMPARE(form.text(u"Crea"_s), u"Генерировать"_s);
        QCOMPARE(form.control<QMenu>(u"File1"_s)->toolTip(), u"File related commands"_s);
    }
};

QTEST_MAIN(TestQtLanguage)
#include "tst_QtLanguage.moc"

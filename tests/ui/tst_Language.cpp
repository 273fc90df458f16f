// The window's language: the first start's choice from the system's languages, the language
// menu that switches every open window at once and is remembered, Qt's own texts following,
// and the warnings quoting captions in the window's language.

#include "common/Language.h"
#include "FieldLabels.h"
#include "MainWindowTesting.h"

#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Removes every "&", so a button caption with a mnemonic, such as "&Yes", compares as "Yes".
QString plain(QString text)
{
    return text.remove(u'&');
}

// The button texts a question box shows, Qt's own translation at work.
QString yesButtonText()
{
    // The box is never shown. Only its Yes button caption is read, and that caption comes from
    // Qt's installed translation rather than from the program.
    QMessageBox box(QMessageBox::Question, u"Vantrelo"_s, u"?"_s,
                    QMessageBox::Yes | QMessageBox::No);
    return plain(box.button(QMessageBox::Yes)->text());
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void firstStartFollowsSystem_data();
    void firstStartFollowsSystem();
    void menuSwitchesOpenWindowsAtOnce();
    void choiceIsRememberedAcrossRestart();
    void languageMenuReadsTheSameInBothLanguages();
    void qtOwnTextsFollowTheLanguage();
    void warningsQuoteCaptionsInTheWindowsLanguage_data();
    void warningsQuoteCaptionsInTheWindowsLanguage();
    void refusedValueWarningCitesTheEnglishCaption();
};

// QtTest runs this after every test function. It restores Russian, which is the window's state at
// start (Crea reads "Генерировать"), and drops any language a test stored, so rememberedLanguage
// cannot carry over into the next test.
void TestLanguage::cleanup()
{
    // Every test starts from the window as designed and nothing remembered.
    applyLanguage(Language::Russian);
    QSettings().clear();
}

// The rows fix the rule: the first entry in the list decides. An English code gives English, while
// ru, uk, be and kk give Russian, whether the code uses "-" or "_". C, POSIX and an empty list
// fall back to Russian. Any other first language gives English, even when Russian follows it.
// "rw-RW" shares only its first letter with "ru" and still gives English.
void TestLanguage::firstStartFollowsSystem_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");

    QTest::newRow("English (US)") << QStringList{u"en-US"_s, u"en-Latn-US"_s, u"en"_s}
                                  << Language::English;
    QTest::newRow("English (UK)") << QStringList{u"en-GB"_s} << Language::English;
    QTest::newRow("Russian") << QStringList{u"ru-RU"_s, u"ru-Cyrl-RU"_s, u"ru"_s}
                             << Language::Russian;
    QTest::newRow("Ukrainian") << QStringList{u"uk"_s, u"uk-Cyrl-UA"_s, u"en"_s}
                               << Language::Russian;
    QTest::newRow("Belarusian") << QStringList{u"be-BY"_s} << Language::Russian;
    QTest::newRow("Kazakh") << QStringList{u"kk_KZ"_s} << Language::Russian;
    QTest::newRow("C locale") << QStringList{u"C"_s} << Language::Russian;
    QTest::newRow("POSIX locale") << QStringList{u"POSIX"_s} << Language::Russian;
    QTest::newRow("no language at all") << QStringList{} << Language::Russian;
    QTest::newRow("Brazilian Portuguese, no translation")
        << QStringList{u"pt-BR"_s, u"pt"_s} << Language::English;
    QTest::newRow("Chinese, no translation") << QStringList{u"zh-Hans-CN"_s} << Language::English;
    QTest::newRow("German first, Russian second")
        << QStringList{u"de-DE"_s, u"ru-RU"_s} << Language::English;
    QTest::newRow("English first, Russian second")
        << QStringList{u"en-US"_s, u"ru-RU"_s} << Language::English;
    QTest::newRow("Russian first, English second")
        << QStringList{u"ru-RU"_s, u"en-US"_s} << Language::Russian;
    QTest::newRow("a language whose code starts like Russian")
        << QStringList{u"rw-RW"_s} << Language::English;
}

void TestLanguage::firstStartFollowsSystem()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);

    QCOMPARE(languageForSystem(uiLanguages), expected);
}

// The class editor is opened modally, and the language is switched while it is open. Both the
// editor and the main window must relabel before the editor closes.
void TestLanguage::menuSwitchesOpenWindowsAtOnce()
{
    const MainWindowDriver form;
    QCOMPARE(form.text(u"Crea"_s), u"Генерировать"_s);

    QString editorTitle;
    QString editorPlaceholder;
    QString mainButton;
    ModalAnswers answers;
    answers.then<QDialog>(
        [&](QDialog* editor) {
            // The editor is modal, so its owner's menu is out of the user's reach; the menu's
            // action stands in for the click.
            form.control<QAction>(u"LanguageEnglish"_s)->trigger();
            auto* memo = control<QPlainTextEdit>(editor, u"Spawn"_s);
            QTRY_COMPARE(editor->windowTitle(), u"Change DeathMatch Spawnpoint"_s);
            QTRY_COMPARE(memo->placeholderText(), u"Paste AddPlayerClass lines here"_s);
            QTRY_COMPARE(form.text(u"Crea"_s), u"Generate"_s);
            // The values are copied out and checked again after the click returns, once
            // allAnswered confirms the callback really ran.
            editorPlaceholder = memo->placeholderText();
            editorTitle = editor->windowTitle();
            mainButton = form.text(u"Crea"_s);
            editor->accept();
        },
        u"DM_Box"_s);
    // The click does not return until the editor is accepted inside the answer above.
    form.click(u"Classi_Button"_s);
    QVERIFY(answers.allAnswered());
    QCOMPARE(mainButton, u"Generate"_s);
    QCOMPARE(editorPlaceholder, u"Paste AddPlayerClass lines here"_s);

    // The rest of the window follows too: captions, menus, the checked menu item.
    QCOMPARE(form.text(u"Kill_Money_Check"_s), u"Give killer money"_s);
    QCOMPARE(form.control<QMenu>(u"File1"_s)->title(), u"&File"_s);
    QCOMPARE(form.control<QAction>(u"FileOpenProjectItem"_s)->text(),
             u"&Open project...\tCtrl+O"_s);
    // Only the current language's menu item is checked, so switching also moves the check mark.
    QVERIFY(form.control<QAction>(u"LanguageEnglish"_s)->isChecked());
    QVERIFY(!form.control<QAction>(u"LanguageRussian"_s)->isChecked());
    QCOMPARE(appliedLanguage(), Language::English);

    // And back, through the menu as the user does.
    form.clickMenuItem(u"Language1"_s, u"LanguageRussian"_s);
    QTRY_COMPARE(form.text(u"Crea"_s), u"Генерировать"_s);
    QCOMPARE(form.text(u"Kill_Money_Check"_s), u"Дать денег убийце"_s);
    QCOMPARE(form.control<QAction>(u"FileOpenProjectItem"_s)->text(),
             u"&Открыть проект...\tCtrl+O"_s);
    QCOMPARE(form.title(), u"Vantrelo 0.1"_s);
}

void TestLanguage::choiceIsRememberedAcrossRestart()
{
    MainWindowDriver form;
    form.clickMenuItem(u"Language1"_s, u"LanguageEnglish"_s);
    QTRY_COMPARE(form.text(u"Crea"_s), u"Generate"_s);

    // A new run starts with no translation installed and applies the remembered language, as
    // the program's start does.
    applyLanguage(Language::Russian);
    form.restart();
    QCOMPARE(rememberedLanguage(), Language::English);
    applyLanguage(rememberedLanguage());
    QTRY_COMPARE(form.text(u"Crea"_s), u"Generate"_s);
    QVERIFY(form.control<QAction>(u"LanguageEnglish"_s)->isChecked());

    // Switching back must also overwrite the remembered choice.
    form.clickMenuItem(u"Language1"_s, u"LanguageRussian"_s);
    QTRY_COMPARE(form.text(u"Crea"_s), u"Генерировать"_s);
    QCOMPARE(rememberedLanguage(), Language::Russian);
}

void TestLanguage::languageMenuReadsTheSameInBothLanguages()
{
    const MainWindowDriver form;
    // The menu's own captions are read in each language. They must match exactly, with the title
    // showing both language names.
    const auto captions = [&] {
        return QStringList{form.control<QMenu>(u"Language1"_s)->title(),
                           form.control<QAction>(u"LanguageRussian"_s)->text(),
                           form.control<QAction>(u"LanguageEnglish"_s)->text()};
    };
    const QStringList russian = captions();
    QCOMPARE(russian, (QStringList{u"Язык / Language"_s, u"Русский"_s, u"English"_s}));
    form.clickMenuItem(u"Language1"_s, u"LanguageEnglish"_s);
    // Crea turning to "Generate" is the sign that the switch has been applied, before the captions
    // are read again.
    QTRY_COMPARE(form.text(u"Crea"_s), u"Generate"_s);
    QCOMPARE(captions(), russian);
}

// applyLanguage must install Qt's own translation as well, so the same Yes button reads "Yes" in
// English and "Да" in Russian.
void TestLanguage::qtOwnTextsFollowTheLanguage()
{
    applyLanguage(Language::English);
    QCOMPARE(yesButtonText(), u"Yes"_s);
    applyLanguage(Language::Russian);
    QCOMPARE(yesButtonText(), u"Да"_s);
}

// Each row gives an object name and the caption fieldLabel must return in each language.
// Kill_Money is cited by its check box caption, which menuSwitchesOpenWindowsAtOnce reads from
// Kill_Money_Check, and the list buttons are cited by their button text.
void TestLanguage::warningsQuoteCaptionsInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");

    QTest::newRow("check box field")
        << u"Kill_Money"_s << u"Дать денег убийце"_s << u"Give killer money"_s;
    QTest::newRow("coordinate") << u"Camera_X"_s << u"Камера X"_s << u"Camera X"_s;
    QTest::newRow("name") << u"NomeGM"_s << u"Название"_s << u"Name"_s;
    QTest::newRow("vehicle list") << u"Veicoli_Button"_s << u"Тачки"_s << u"Vehicles"_s;
    QTest::newRow("class list") << u"Classi_Button"_s << u"Игроки"_s << u"Classes"_s;
}

void TestLanguage::warningsQuoteCaptionsInTheWindowsLanguage()
{
    QFETCH(QString, field);
    QFETCH(QString, russian);
    QFETCH(QString, english);

    // Starting after cleanup, the Russian caption comes first. The English one follows once
    // English is applied.
    QCOMPARE(fieldLabel(field), russian);
    applyLanguage(Language::English);
    QCOMPARE(fieldLabel(field), english);
}

void TestLanguage::refusedValueWarningCitesTheEnglishCaption()
{
    applyLanguage(Language::English);
    const MainWindowDriver form;
    makeReadyToGenerate(form);
    // setText sends no key events, so "1.2.3" enters without the filter. Every character in it
    // passes SoloFloat anyway, yet Generate must refuse the value.
    form.control<QLineEdit>(u"Camera_X"_s)->setText(u"1.2.3"_s);
    MessageBoxSeen seen;
    ModalAnswers answers;
    answers.thenMessageBox(&seen);
    form.click(u"Crea"_s);
    QVERIFY(answers.allAnswered());
    // The warning names the field by its English caption in double quotes under Qt's English
    // "Warning" title.
    QVERIFY2(seen.text.contains(u"\"Camera X\""_s), qPrintable(seen.text));
    QCOMPARE(seen.title, u"Warning"_s);
}

QTEST_MAIN(TestLanguage)
#include "tst_Language.moc"

// The preview command and the advice question, run in the real main window: the preview
// shows what generating writes, saves through the same road, closes without writing, and
// never opens past a failing check; advice comes as one Yes/No question before the save
// dialog, for generating and for the preview's save alike.

#include "MainWindowTesting.h"
#include "preview/CodeView.h"
#include "preview/PawnHighlighter.h"
#include "TestFiles.h"

#include <QClipboard>
#include <QDir>
#include <QFontMetricsF>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The two ways the preview can be run. The data rows pair each of them with both modes.
enum class Trigger
{
    Shortcut,
    MenuItem
};

// A class line stored in the window's spawn data, both for the deathmatch and for each team.
const QString kClassLine = u"AddPlayerClass(0,1958.33,1343.12,15.36,269.15,24,300,0,0,0,0);"_s;
// The object name by which the answers below pick out the preview dialog.
const QString kPreview = u"Preview_Box"_s;

// A window filled the way a user fills it, with some options, Cyrillic text and stored lines.
void fillWindow(TMain_Form* form, bool teams)
{
    // The helper functions take a QWidget, so the form is passed as one.
    QWidget* w = form;
    typeText(control(w, u"NomeGM"_s), u"Арена \"1\""_s);
    // Team mode is chosen first, before anything else is filled in, so team mode's own fields are
    // set further down in that mode.
    if (teams)
        click(control(w, u"TM_Radio"_s));
    for (const char* box : {"Show_Radar", "FC_Chat_Check", "FC_Money_Check", "Kill_Score_Check"})
        click(control(w, QString::fromLatin1(box)));
    // The field name and typed text for each field. The chat text is Cyrillic, so the file has to
    // be encoded and decoded correctly before it can match.
    const std::pair<const char*, QString> fields[] = {
        {"FC_Chat", u"Добро пожаловать"_s},
        {"FC_Money", u"1000"_s},
        {"Kill_Score", u"1"_s},
        {"Camera_X", u"1958.3783"_s},
        {"Camera_Y", u"1343.1572"_s},
        {"Camera_Z", u"15.3746"_s},
        {"Player_X", u"1958.3783"_s},
        {"Player_Y", u"1338.1572"_s},
        {"Player_Z", u"15.3746"_s},
        {"Player_R", u"180.0"_s},
    };
    for (const auto& [name, text] : fields)
        typeText(control(w, QString::fromLatin1(name)), text);
    if (teams) {
        click(control(w, u"TKill_Money_Check"_s));
        typeText(control(w, u"TKill_Money"_s), u"50"_s);
    }

    // The spawn lists are set directly instead of through their editors. Each count is kept equal
    // to the length of its list.
    SpawnData& spawn = form->spawnData();
    spawn.Classi_List = {kClassLine};
    spawn.Classi_Count = 1;
    spawn.Veicoli_List = {u"AddStaticVehicle(411,1.0,2.0,3.0,4.0,1,1); // машина"_s};
    spawn.Veicoli_Count = 1;
    if (teams) {
        spawn.Team_Count = 2;
        spawn.Team_Names = {u"Красные"_s, u"Blue"_s};
        // The second team holds two class lines, so the teams' lists differ in length. Team_Colors
        // gives one value per team.
        spawn.Team_Spawns = {{kClassLine}, {kClassLine, kClassLine}};
        spawn.Team_Colors = {0x0000FFu, 0xFF0000u};
    }
}

// Makes the window draw two points of advice: a chat message too long to be sent and a
// screen message with an unmatched "~".
void addTwoPointsOfAdvice(const MainWindowDriver& form)
{
    // The typed text follows the "Добро пожаловать" that fillWindow put in the field: 16 + 140 =
    // 156 characters, which passes the 144 the advice names.
    form.type(u"FC_Chat"_s, QString(140, u'!'));
    form.click(u"FC_Screen_Check"_s);
    // "~w Hi" contains a single '~', which is an odd count.
    form.type(u"FC_Screen"_s, u"~w Hi"_s);
    form.type(u"FC_Screen_Time"_s, u"5"_s);
}

// F5 with no modifier, or the FilePreviewItem action triggered directly. Both must lead to the
// same preview.
void runPreview(const MainWindowDriver& form, Trigger trigger)
{
    if (trigger == Trigger::Shortcut)
        form.pressShortcut(Qt::Key_F5, Qt::NoModifier);
    else
        form.control<QAction>(u"FilePreviewItem"_s)->trigger();
}

// The text a file of the script decodes to, its CR LF line ends as line breaks.
QString decoded(const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    // The script's bytes are decoded with the system code page on Windows and with windows-1251
    // elsewhere. CR LF becomes "\n", so the result can be compared with a QPlainTextEdit's text.
    QStringDecoder decoder(QStringDecoder::System);
#else
    QStringDecoder decoder("windows-1251");
#endif
    QString text = decoder.decode(bytes);
    return text.replace(u"\r\n"_s, u"\n"_s);
}

QString previewText(QDialog* preview)
{
    return control<QPlainTextEdit>(preview, u"Script_Memo"_s)->toPlainText();
}

// Whether every character of `text` takes the same advance in `font`, narrow and wide
// letters alike, so that its columns line up: measured, whatever the font calls itself.
bool columnsLineUp(const QFont& font, const QString& text)
{
    // The width of "M" is taken as one column, and "iiii" must measure exactly four columns. Each
    // line may then differ from column × length by at most a quarter column. Example: with a
    // column of 8, a 10-character line must measure between 78 and 82.
    const QFontMetricsF metrics(font);
    const qreal column = metrics.horizontalAdvance(u"M"_s);
    if (column <= 0 || !qFuzzyCompare(metrics.horizontalAdvance(u"iiii"_s), 4 * column))
        return false;
    for (const QString& line : text.split(u'\n')) {
        if (qAbs(metrics.horizontalAdvance(line) - column * line.size()) > column / 4)
            return false;
    }
    return true;
}

QStringList filesIn(const QTemporaryDir& dir)
{
    // Only files are listed, so the tests can see that nothing beyond the expected file was
    // written into the directory.
    return QDir(dir.path()).entryList(QDir::Files);
}

// Answers the advice question, noting what it showed.
void answerAdvice(ModalAnswers& answers, MessageBoxSeen* seen, QMessageBox::StandardButton answer)
{
    // The answer records what the question showed through `seen` and then clicks the chosen
    // button. `seen` is captured as a pointer, so it must outlive the run that answers.
    answers.then<QMessageBox>([=](QMessageBox* box) {
        *seen = messageBoxSeen(box);
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
}

} // namespace

// Makes Trigger usable as a column in the test data.
Q_DECLARE_METATYPE(Trigger)

class TestPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both modes, each with both triggers.
    void showsWhatGeneratingWrites_data()
    {
        QTest::addColumn<bool>("teams");
        QTest::addColumn<Trigger>("trigger");
        QTest::newRow("deathmatch, F5") << false << Trigger::Shortcut;
        QTest::newRow("deathmatch, menu item") << false << Trigger::MenuItem;
        QTest::newRow("team match, F5") << true << Trigger::Shortcut;
        QTest::newRow("team match, menu item") << true << Trigger::MenuItem;
    }
    void showsWhatGeneratingWrites()
    {
        QFETCH(bool, teams);
        QFETCH(Trigger, trigger);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowDriver form;
        fillWindow(form.get(), teams);
        // The script is generated first, and its bytes are the reference the preview must match.
        // Its last line ends in CR LF.
        form.generateInto(dir.filePath(u"gm"_s));
        const QByteArray written = readAll(dir.filePath(u"gm.pwn"_s));
        QVERIFY(written.endsWith("}\r\n"));

        QString shown;
        ModalAnswers answers;
        answers.then<QDialog>(
            [&](QDialog* preview) {
                shown = previewText(preview);
                click(control(preview, u"Close_Button"_s));
            },
            kPreview);
        runPreview(form, trigger);
        VERIFY_ANSWERED(answers);

        // Line for line the file's text; the file's last line break ends the text.
        QCOMPARE(shown + u"\n"_s, decoded(written));
        QVERIFY(shown.contains(u"Добро пожаловать"_s));
        // Previewing and closing adds no file next to the generated one.
        QCOMPARE(filesIn(dir), QStringList{u"gm.pwn"_s});
    }

    // The preview's Save goes through a file dialog to "previewed". Its file must equal, byte for
    // byte, the file that generating wrote, and it becomes the last script name without its
    // extension.
    void saveGoesOnLikeGenerating()
    {
        QTemporaryDir dir;
        MainWindowDriver form;
        fillWindow(form.get(), true);
        form.generateInto(dir.filePath(u"generated"_s));

        ModalAnswers answers;
        answers.then<QDialog>([](QDialog* preview) { click(control(preview, u"Save_Button"_s)); },
                              kPreview);
        answers.then<QFileDialog>(
            [&](QFileDialog* dialog) { confirmName(dialog, dir.filePath(u"previewed"_s)); });
        runPreview(form, Trigger::Shortcut);
        VERIFY_ANSWERED(answers);

        const QByteArray generated = readAll(dir.filePath(u"generated.pwn"_s));
        QVERIFY(!generated.isEmpty());
        QCOMPARE(readAll(dir.filePath(u"previewed.pwn"_s)), generated);
        QCOMPARE(form->lastScriptName(), dir.filePath(u"previewed"_s));
    }

    // The three ways to leave the preview: its close button, the Escape key, and closing the
    // window itself.
    void closingWritesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Закрыть") << u"button"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("close box") << u"close"_s;
    }
    void closingWritesNothing()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        MainWindowDriver form;
        fillWindow(form.get(), false);
        // Snapshot of the window's fields, which must still hold after the preview closes.
        const auto before = form.state();

        ModalAnswers answers;
        answers.then<QDialog>(
            [&](QDialog* preview) {
                if (how == u"button"_s)
                    click(control(preview, u"Close_Button"_s));
                else if (how == u"escape"_s)
                    QTest::keyClick(preview, Qt::Key_Escape);
                else
                    preview->close();
            },
            kPreview);
        runPreview(form, Trigger::Shortcut);
        VERIFY_ANSWERED(answers);
        // No save dialog, no question: the command ended with the window.
        QVERIFY(filesIn(dir).isEmpty());
        QVERIFY(form->lastScriptName().isEmpty());
        QCOMPARE(form.state(), before);
    }

    // With an empty window, the name check fails first. Once a name is typed, the next run fails
    // on the spawnpoint check instead. Each failure shows one warning and no preview.
    void failingCheckShowsItsWarningAndNoPreview()
    {
        MainWindowDriver form;
        ModalAnswers answers;
        MessageBoxSeen box;
        answers.thenMessageBox(&box);
        runPreview(form, Trigger::Shortcut);
        VERIFY_ANSWERED(answers);
        QCOMPARE(box.title, u"Warning"_s);
        QCOMPARE(box.text, u"You must insert a name for the gamemode"_s);

        form.type(u"NomeGM"_s, u"gm"_s);
        answers.thenMessageBox(&box);
        runPreview(form, Trigger::MenuItem);
        VERIFY_ANSWERED(answers);
        QCOMPARE(box.text, u"You must insert at least one spawnpoint for players"_s);
    }

    // Checks the preview's title, buttons and memo: read-only, without wrapping, highlighted and
    // with a line gutter. Then it copies the text, resizes the window, and opens the preview a
    // second time to compare sizes.
    void theWindow()
    {
        MainWindowDriver form;
        fillWindow(form.get(), false);

        QSize firstSize;
        QSize secondSize;
        ModalAnswers answers;
        answers.then<QDialog>(
            [&](QDialog* preview) {
                QCOMPARE(preview->windowTitle(), u"Vantrelo 0.1 — предпросмотр"_s);
                QCOMPARE(textOf(control(preview, u"Save_Button"_s)), u"Сохранить..."_s);
                QCOMPARE(textOf(control(preview, u"Close_Button"_s)), u"Закрыть"_s);
                auto* memo = control<CodeView>(preview, u"Script_Memo"_s);
                QVERIFY(memo->isReadOnly());
                // On Windows the offscreen platform has no system faces to find one in.
                if (!isOffscreenOnWindows())
                    QVERIFY2(columnsLineUp(memo->font(), previewText(preview)),
                             qPrintable(memo->font().toString()));
                QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
                QVERIFY(memo->document()->findChild<PawnHighlighter*>());
                // Every line numbered in the gutter beside the text.
                QCOMPARE(memo->blockCount(), int(previewText(preview).count(u'\n') + 1));
                auto* gutter = control(memo, u"LineNumbers"_s);
                QVERIFY(gutter->isVisible());
                QCOMPARE(gutter->width(), memo->gutterWidth());
                // The gutter lies entirely to the left of the text area, so no line number covers
                // the text.
                QVERIFY(memo->viewport()->geometry().left() >= gutter->geometry().right());

                // Selecting and copying work, the text stays as it is.
                memo->setFocus();
                // Clearing the clipboard first means that stale clipboard text cannot make the
                // comparison pass.
                QGuiApplication::clipboard()->clear();
                QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
                QCOMPARE(QGuiApplication::clipboard()->text(), memo->toPlainText());
                QTest::keyClicks(memo, u"typed"_s);
                QVERIFY(!memo->toPlainText().contains(u"typed"_s));

                // Resizable; the next showing does not keep the size.
                QVERIFY(preview->minimumSize() != preview->maximumSize());
                firstSize = preview->size();
                // The window grows by 120 × 80 pixels. The wait allows for the resize being
                // applied through events.
                preview->resize(firstSize + QSize(120, 80));
                QTRY_COMPARE(preview->size(), firstSize + QSize(120, 80));
                preview->reject();
            },
            kPreview);
        answers.then<QDialog>(
            [&](QDialog* preview) {
                secondSize = preview->size();
                preview->reject();
            },
            kPreview);
        // Two runs, one for each queued answer. The second run reads the size the window opens
        // with again.
        runPreview(form, Trigger::Shortcut);
        runPreview(form, Trigger::Shortcut);
        VERIFY_ANSWERED(answers);
        QCOMPARE(secondSize, firstSize);
    }

    // Generating and the preview's Save, each answered No and Yes.
    void adviceComesAsOneQuestion_data()
    {
        QTest::addColumn<bool>("fromPreview");
        QTest::addColumn<bool>("yes");
        QTest::newRow("generate, No") << false << false;
        QTest::newRow("generate, Yes") << false << true;
        QTest::newRow("preview's save, No") << true << false;
        QTest::newRow("preview's save, Yes") << true << true;
    }
    void adviceComesAsOneQuestion()
    {
        QFETCH(bool, fromPreview);
        QFETCH(bool, yes);
        QTemporaryDir dir;
        MainWindowDriver form;
        fillWindow(form.get(), false);
        addTwoPointsOfAdvice(form);

        ModalAnswers answers;
        if (fromPreview) {
            answers.then<QDialog>(
                [](QDialog* preview) { click(control(preview, u"Save_Button"_s)); }, kPreview);
        }
        MessageBoxSeen seen;
        // The question is queued after the preview's Save click and before the file dialog. The
        // file dialog is queued only for Yes, so after No the command must end without a save
        // dialog.
        answerAdvice(answers, &seen, yes ? QMessageBox::Yes : QMessageBox::No);
        if (yes) {
            answers.then<QFileDialog>(
                [&](QFileDialog* dialog) { confirmName(dialog, dir.filePath(u"gm"_s)); });
        }
        if (fromPreview)
            runPreview(form, Trigger::Shortcut);
        else
            form.click(u"Crea"_s);
        VERIFY_ANSWERED(answers);

        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.buttonCount, 2);
        // Both points in the one box, each in its own paragraph.
        QCOMPARE(seen.text.count(u"\u2022"_s), 2);
        QVERIFY(seen.text.contains(u"longer than 144 characters"_s));
        QVERIFY(seen.text.contains(u"odd number of '~'"_s));
        const QPoint screenCentre = form->screen()->geometry().center();
        // The box is centred on the screen to within two pixels, measured as a Manhattan distance.
        QVERIFY((seen.frame.center() - screenCentre).manhattanLength() <= 2);
        QCOMPARE(filesIn(dir), yes ? QStringList{u"gm.pwn"_s} : QStringList());
    }
};

QTEST_MAIN(TestPreview)
#include "tst_Preview.moc"

// The "Компиляция" window: the summary first, with the .amx and the counts and the next
// step or the failure's explanation; the messages in a table, with file names; the command
// line and the raw output behind "Вывод компилятора"; starting the server after a success;
// cancelling, and a double-clicked message telling where it points.
#include "common/Language.h"
#include "gameserver/CompilerCommand.h"
#include "ModalTesting.h"
#include "serverwindows/CompileWindow.h"
#include "TestFiles.h"
#include "WidgetTesting.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The fake compiler's path, given by the build.
const QString kFakePawncc = QStringLiteral(VANTRELO_FAKE_PAWNCC);

// The text of the label with that object name.
QString label(const CompileWindow& window, const QString& name)
{
    return control<QLabel>(&window, name)->text();
}

// The table's rows, each as its cells joined by " | ".
QStringList rowsOf(const CompileWindow& window)
{
    // Columns in order are kind, file, line, number and message, so a row reads "warning |
    // arena.pwn | 3 | 203 | ...".
    auto* table = control<QTableWidget>(&window, u"CompileMessages"_s);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(u" | "_s);
    }
    return rows;
}

} // namespace

// Each test compiles a small script with the fake compiler in a fresh folder and reads the
// window's widgets by object name.
class TestCompileWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function, so each one starts in Russian with an empty folder.
    void init();
    void countsInRussian_data();
    void countsInRussian();
    void countsInEnglish_data();
    void countsInEnglish();
    void showsHowTheRunEnded_data();
    void showsHowTheRunEnded();
    void summaryLeadsTheWindow();
    void startAfterASuccessAsksToRunTheServer();
    void fileColumnNamesTheFileWithItsPathAsTip_data();
    void fileColumnNamesTheFileWithItsPathAsTip();
    void messagesTakeTheRemainingWidthWhole();
    void rawOutputIsOneClickAway();
    void cancelEndsTheCompiler();
    void doubleClickedMessageTellsWhereItPoints();

private:
    // Compiles a script holding the fake compiler's marker `behaviour` in `window`.
    void compileWith(CompileWindow& window, const QString& behaviour);

    // Replaced in each init; the folder it replaces is removed with it, so no earlier script or
    // .amx remains.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Where the .amx goes; the window is told this path and the summary names it.
    QString m_amx;
};

void TestCompileWindow::init()
{
    // The Russian window, as the program starts on a Russian desktop, whatever ran before.
    applyLanguage(Language::Russian);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_amx = m_dir->filePath(u"arena.amx"_s);
}

// The behaviour travels in the script itself, as a marker comment for the fake compiler to find.
void TestCompileWindow::compileWith(CompileWindow& window, const QString& behaviour)
{
    const QString script = m_dir->filePath(u"arena.pwn"_s);
    writeFile(script, "#include <a_samp>\n// fake-pawncc: " + behaviour.toUtf8() + "\nmain(){}\n");
    // A SA-MP command with no include folder; compile starts the run and returns before it ends,
    // so callers wait for the compiled signal.
    window.compile(compilerCommand(ScriptTarget::Samp037, kFakePawncc, QString(), script, m_amx),
                   m_amx);
}

// Russian takes one form for numbers ending in 1 (1, 21, 101), another for those ending in 2 to 4
// (3, 22), and a third for the rest; 11 to 14 take the third even as 112 does, because the form
// follows the last two digits.
void TestCompileWindow::countsInRussian_data()
{
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << 0 << u"0 ошибок, 0 предупреждений"_s;
    QTest::newRow("one") << 1 << 1 << u"1 ошибка, 1 предупреждение"_s;
    QTest::newRow("few") << 3 << 22 << u"3 ошибки, 22 предупреждения"_s;
    QTest::newRow("many") << 5 << 26 << u"5 ошибок, 26 предупреждений"_s;
    QTest::newRow("eleven to fourteen") << 11 << 112 << u"11 ошибок, 112 предупреждений"_s;
    QTest::newRow("twenty-one") << 21 << 101 << u"21 ошибка, 101 предупреждение"_s;
}

// The Russian forms come from the language init sets.
void TestCompileWindow::countsInRussian()
{
    QFETCH(int, errors);
    QFETCH(int, warnings);
    QFETCH(QString, text);

    QCOMPARE(compileCounts(errors, warnings), text);
}

void TestCompileWindow::countsInEnglish_data()
{
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << 0 << u"0 errors, 0 warnings"_s;
    QTest::newRow("one") << 1 << 1 << u"1 error, 1 warning"_s;
    QTest::newRow("few") << 3 << 22 << u"3 errors, 22 warnings"_s;
    // Russian's "one" form is not English's.
    QTest::newRow("twenty-one") << 21 << 101 << u"21 errors, 101 warnings"_s;
}

// Russian is put back before the comparison, because a failing QCOMPARE returns at once and would
// leave English for the next test.
void TestCompileWindow::countsInEnglish()
{
    QFETCH(int, errors);
    QFETCH(int, warnings);
    QFETCH(QString, text);

    applyLanguage(Language::English);
    const QString counts = compileCounts(errors, warnings);
    applyLanguage(Language::Russian);
    QCOMPARE(counts, text);
}

// Each row gives the behaviour, the table's rows and a piece the summary must hold.
void TestCompileWindow::showsHowTheRunEnded_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("summaryHolds");

    QTest::newRow("compiled") << u"none"_s << QStringList() << u"0 ошибок, 0 предупреждений"_s;
    QTest::newRow("warnings") << u"warnings"_s
                              << QStringList{u"warning | arena.pwn | 3 | 203 | symbol is never "
                                             u"used: \"a\""_s}
                              << u"0 ошибок, 1 предупреждение"_s;
    // The compiler's "6 -- 7" range is shown with an en dash in the line column.
    QTest::newRow("errors") << u"errors"_s
                            << QStringList{u"error | arena.pwn | 4 | 017 | undefined symbol "
                                           u"\"x\""_s,
                                           u"warning | arena.pwn | 6\u20137 | 213 | tag mismatch"_s}
                            << u"1 ошибка, 1 предупреждение"_s;
    // A fatal error counts as an error: 1 error, 0 warnings.
    QTest::newRow("aborted") << u"abort"_s
                             << QStringList{u"fatal error | arena.pwn | 1 | 100 | cannot read "
                                            u"from file: \"nothere\""_s}
                             << u"1 ошибка, 0 предупреждений"_s;
    // A crash leaves no messages; the summary names the menu path to the compiler setting.
    QTest::newRow("crash") << u"crash"_s << QStringList() << u"Сервер \u2192 Компилятор..."_s;
    QTest::newRow("no .amx") << u"noamx"_s << QStringList() << u"wrote no"_s;
}

// Checks the window while the compiler runs, then after it ends: the table, the summary, and the
// start button only on success.
void TestCompileWindow::showsHowTheRunEnded()
{
    QFETCH(QString, behaviour);
    QFETCH(QStringList, rows);
    QFETCH(QString, summaryHolds);
    CompileWindow window;
    window.show();
    QSignalSpy compiled(&window, &CompileWindow::compiled);

    compileWith(window, behaviour);

    // Checked just after compile returns, so the window shows the run at once.
    QVERIFY(control<QProgressBar>(&window, u"CompileProgress"_s)->isVisible());
    QVERIFY(control<QPushButton>(&window, u"CancelButton"_s)->isEnabled());
    QVERIFY(label(window, u"CompileCommand"_s).contains(u"arena.pwn"_s));
    QVERIFY(!control<QPushButton>(&window, u"StartServerButton"_s)->isVisible());
    // Waits for the run's single end.
    QTRY_COMPARE(compiled.size(), 1);
    QVERIFY(!control<QProgressBar>(&window, u"CompileProgress"_s)->isVisible());
    QVERIFY(!control<QPushButton>(&window, u"CancelButton"_s)->isEnabled());
    QCOMPARE(rowsOf(window), rows);
    const QString summary = label(window, u"CompileSummary"_s);
    QVERIFY2(summary.contains(summaryHolds), qPrintable(summary));
    // The result is the first argument of the first emission.
    const auto result = compiled.constFirst().constFirst().value<CompileResult>();
    // Success names the .amx and the next step, with its button; a failure its explanation.
    const bool compiledWell = result.outcome == CompileResult::Outcome::Compiled;
    if (compiledWell)
        QVERIFY2(summary.contains(QDir::toNativeSeparators(m_amx)), qPrintable(summary));
    else
        QVERIFY2(summary.contains(result.explanation), qPrintable(summary));
    // The next-step hint, with its Ctrl+R shortcut, shows only after a success.
    QCOMPARE(summary.contains(u"Теперь запустите сервер: Ctrl+R"_s), compiledWell);
    QCOMPARE(control<QPushButton>(&window, u"StartServerButton"_s)->isVisible(), compiledWell);
}

// After a failed run, the summary sits above the table and the raw command and output stay hidden.
void TestCompileWindow::summaryLeadsTheWindow()
{
    CompileWindow window;
    window.show();
    QSignalSpy compiled(&window, &CompileWindow::compiled);
    compileWith(window, u"errors"_s);
    QTRY_COMPARE(compiled.size(), 1);

    // Top to bottom: the summary, the messages; the compiler's own words stay folded away.
    const auto top = [&window](const QString& name) {
        // Mapped into window coordinates, so widgets with different parents compare.
        const QWidget* w = control(&window, name);
        return w->mapTo(&window, QPoint(0, 0)).y();
    };
    QVERIFY(control(&window, u"CompileSummary"_s)->isVisible());
    QVERIFY(top(u"CompileSummary"_s) < top(u"CompileMessages"_s));
    QVERIFY(!control(&window, u"CompileCommand"_s)->isVisible());
    QVERIFY(!control(&window, u"CompileOutput"_s)->isVisible());
}

// A click on the start button after a success asks once for the server to run.
void TestCompileWindow::startAfterASuccessAsksToRunTheServer()
{
    CompileWindow window;
    window.show();
    QSignalSpy compiled(&window, &CompileWindow::compiled);
    QSignalSpy runRequested(&window, &CompileWindow::runRequested);
    compileWith(window, u"none"_s);
    QTRY_COMPARE(compiled.size(), 1);

    click(control<QPushButton>(&window, u"StartServerButton"_s));

    QCOMPARE(runRequested.size(), 1);
    // A new compile takes the step back until it has succeeded in turn.
    compileWith(window, u"errors"_s);
    // Checked before the new run ends: the button goes as soon as a compile starts.
    QVERIFY(!control<QPushButton>(&window, u"StartServerButton"_s)->isVisible());
    QTRY_COMPARE(compiled.size(), 2);
    QVERIFY(!control<QPushButton>(&window, u"StartServerButton"_s)->isVisible());
}

// `path` is relative to the temporary folder; the tip shows it whole and native.
void TestCompileWindow::fileColumnNamesTheFileWithItsPathAsTip_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path"); // in the temporary folder

    // The compiler names the script as it was given, and an include by its whole path.
    QTest::newRow("the script") << u"errors"_s << u"arena.pwn"_s << u"arena.pwn"_s;
    QTest::newRow("an include") << u"include"_s << u"helpers.inc"_s << u"include/helpers.inc"_s;
}

void TestCompileWindow::fileColumnNamesTheFileWithItsPathAsTip()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, file);
    QFETCH(QString, path);
    CompileWindow window;
    window.show();
    QSignalSpy compiled(&window, &CompileWindow::compiled);

    compileWith(window, behaviour);

    QTRY_COMPARE(compiled.size(), 1);
    auto* table = control<QTableWidget>(&window, u"CompileMessages"_s);
    QVERIFY(table->rowCount() > 0);
    // Column 1 is the file: the bare name, with the full path only in the tooltip.
    QCOMPARE(table->item(0, 1)->text(), file);
    QCOMPARE(table->item(0, 1)->toolTip(),
             QDir::toNativeSeparators(QDir(m_dir->path()).absoluteFilePath(path)));
}

// A fixed size, shown and exposed, so the columns have real widths before they are measured.
void TestCompileWindow::messagesTakeTheRemainingWidthWhole()
{
    CompileWindow window;
    window.resize(480, 360);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy compiled(&window, &CompileWindow::compiled);
    compileWith(window, u"errors"_s);
    QTRY_COMPARE(compiled.size(), 1);
    auto* table = control<QTableWidget>(&window, u"CompileMessages"_s);

    // The message column reaches the table's right edge.
    const QHeaderView* header = table->horizontalHeader();
    // Column 4, the message, ends exactly at the viewport's right edge, leaving no empty strip.
    QCOMPARE(header->sectionViewportPosition(4) + header->sectionSize(4),
             table->viewport()->width());
    // A message longer than its column wraps onto more lines instead of ending in "...".
    table->item(0, 4)->setText(u"word "_s.repeated(60));
    table->resizeRowsToContents();
    QVERIFY(table->rowHeight(0) >= 2 * table->fontMetrics().height());
}

// The command and the output are hidden after a run; the tool button shows both, and the copy
// button puts the whole output on the clipboard.
void TestCompileWindow::rawOutputIsOneClickAway()
{
    CompileWindow window;
    window.show();
    QSignalSpy compiled(&window, &CompileWindow::compiled);
    compileWith(window, u"errors"_s);
    QTRY_COMPARE(compiled.size(), 1);
    auto* output = control<QPlainTextEdit>(&window, u"CompileOutput"_s);
    auto* command = control<QLabel>(&window, u"CompileCommand"_s);
    QVERIFY(!output->isVisible());
    QVERIFY(!command->isVisible());

    click(control<QToolButton>(&window, u"RawOutputButton"_s));

    QVERIFY(output->isVisible());
    QVERIFY(command->isVisible());
    QVERIFY(command->text().contains(u"arena.pwn"_s));
    QVERIFY(output->toPlainText().contains(u"arena.pwn(4) : error 017: undefined symbol \"x\""_s));
    click(control<QPushButton>(&window, u"CopyOutputButton"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), output->toPlainText());
}

// The fake compiler writes arena.pwn.pid once it hangs; waiting for that file means cancel reaches
// a running compiler.
void TestCompileWindow::cancelEndsTheCompiler()
{
    CompileWindow window;
    window.show();
    QSignalSpy compiled(&window, &CompileWindow::compiled);
    compileWith(window, u"hang"_s);
    QTRY_VERIFY(QFileInfo::exists(m_dir->filePath(u"arena.pwn.pid"_s)));

    click(control<QPushButton>(&window, u"CancelButton"_s));

    QTRY_COMPARE(compiled.size(), 1);
    // Cancelling still ends in one compiled signal, with the Cancelled outcome.
    QCOMPARE(compiled.constFirst().constFirst().value<CompileResult>().outcome,
             CompileResult::Outcome::Cancelled);
    QVERIFY(!window.isRunning());
    QVERIFY(label(window, u"CompileSummary"_s).contains(u"cancelled"_s));
}

void TestCompileWindow::doubleClickedMessageTellsWhereItPoints()
{
    CompileWindow window;
    window.show();
    QSignalSpy compiled(&window, &CompileWindow::compiled);
    QSignalSpy chosen(&window, &CompileWindow::messageChosen);
    // The window must be exposed before visualRect gives a point the clicks can hit.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    compileWith(window, u"errors"_s);
    QTRY_COMPARE(compiled.size(), 1);
    auto* table = control<QTableWidget>(&window, u"CompileMessages"_s);

    const QPoint cell = table->visualRect(table->model()->index(1, 4)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);

    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.constFirst(),
             (QList<QVariant>{QDir(m_dir->path()).absoluteFilePath(u"arena.pwn"_s), 6}));
}

// QTEST_MAIN makes the application the window needs.
QTEST_MAIN(TestCompileWindow)
#include "tst_CompileWindow.moc"

// The PAWN compiler's output read into messages: the lines below were printed by pawncc
// 3.10.10 on Linux (both message forms, fatal errors, "Compilation aborted.", paths with blanks and
// Cyrillic), and lines that are no message stay as they were.
#include "gameserver/CompilerMessages.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

using Kind = CompilerMessage::Kind;

// Lets CompilerMessage be a QTest data column.
Q_DECLARE_METATYPE(CompilerMessage)

namespace {

// Builds an expected message with its members in the order kind, file, first line, last line,
// number and text.
CompilerMessage message(Kind kind, const QString& file, int firstLine, int lastLine, int number,
                        const QString& text)
{
    return {kind, file, firstLine, lastLine, number, text};
}

// What pawncc printed for a script with an error and a warning in a Cyrillic, blank-holding
// path, given absolute (its banner on standard output, messages on standard error, merged).
const QString kRealRun =
    u"Pawn compiler 3.10.10\t \t \tCopyright (c) 1997-2006, ITB CompuPhase\n"
    "/tmp/p24/dir with blank/папка/сломан ный.pwn(4) : error 017: undefined symbol \"x\"\n"
    "/tmp/p24/dir with blank/папка/сломан ный.pwn(6) : warning 204: symbol is assigned a value "
    "that is never used: \"f\"\n"
    "\n"
    "\n"
    "1 Error.\n"_s;

} // namespace

class TestCompilerMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageLine_data();
    void messageLine();
    void notMessages_data();
    void notMessages();
    void wholeRun();
    void abortedRun();
    void crLfLineEnds();
    void decodesTheCompilersText();
};

void TestCompilerMessages::messageLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<CompilerMessage>("expected");

    // A single line number gives the same first and last line.
    QTest::newRow("error") << u"many.pwn(28) : error 017: undefined symbol \"x25\""_s
                           << message(Kind::Error, u"many.pwn"_s, 28, 28, 17,
                                      u"undefined symbol \"x25\""_s);
    QTest::newRow("warning") << u"w.pwn(3) : warning 203: symbol is never used: \"a\""_s
                             << message(Kind::Warning, u"w.pwn"_s, 3, 3, 203,
                                        u"symbol is never used: \"a\""_s);
    QTest::newRow("span")
        << u"span.pwn(9 -- 10) : warning 202: number of arguments does not match definition"_s
        << message(Kind::Warning, u"span.pwn"_s, 9, 10, 202,
                   u"number of arguments does not match definition"_s);
    // The text is everything after the number's colon, so its own colons and parentheses stay in
    // it.
    QTest::newRow("text with a colon and a tag in parentheses")
        << u"span.pwn(7) : warning 213: tag mismatch: expected tag none (\"_\"), but found "
           "\"Float\""_s
        << message(Kind::Warning, u"span.pwn"_s, 7, 7, 213,
                   u"tag mismatch: expected tag none (\"_\"), but found \"Float\""_s);
    // "fatal error" has a kind of its own, FatalError, yet errors() still counts it.
    QTest::newRow("fatal error")
        << u"fat.pwn(1) : fatal error 100: cannot read from file: \"nothere\""_s
        << message(Kind::FatalError, u"fat.pwn"_s, 1, 1, 100,
                   u"cannot read from file: \"nothere\""_s);
    // The file is everything before the parentheses that precede " : ", so blanks and Cyrillic in
    // it are kept.
    QTest::newRow("path with blanks and Cyrillic")
        << u"/tmp/p24/dir with blank/папка/сломан ный.pwn(4) : error 017: undefined symbol "
           "\"x\""_s
        << message(Kind::Error, u"/tmp/p24/dir with blank/папка/сломан ный.pwn"_s, 4, 4, 17,
                   u"undefined symbol \"x\""_s);
    QTest::newRow("in an include file, blanks and Cyrillic")
        << u"inc dir/мой.inc(3) : error 017: undefined symbol \"y\""_s
        << message(Kind::Error, u"inc dir/мой.inc"_s, 3, 3, 17, u"undefined symbol \"y\""_s);
    QTest::newRow("expected token")
        << u"e1.pwn(5) : error 001: expected token: \";\", but found \"-identifier-\""_s
        << message(Kind::Error, u"e1.pwn"_s, 5, 5, 1,
                   u"expected token: \";\", but found \"-identifier-\""_s);
    // The form pawncc prints on Windows, where a folder may hold parentheses.
    QTest::newRow("Windows path with parentheses")
        << u"C:\\Program Files (x86)\\server\\gamemodes\\x.pwn(12 -- 14) : error 001: "
           "expected token: \";\", but found \"}\""_s
        << message(Kind::Error, u"C:\\Program Files (x86)\\server\\gamemodes\\x.pwn"_s, 12, 14, 1,
                   u"expected token: \";\", but found \"}\""_s);
}

void TestCompilerMessages::messageLine()
{
    QFETCH(QString, line);
    QFETCH(CompilerMessage, expected);

    // A single line with no trailing newline still yields exactly one message.
    const CompilerReport report = parseCompilerOutput(line);
    QCOMPARE(report.messages.size(), 1);
    QCOMPARE(report.messages.constFirst(), expected);
    QVERIFY(report.otherLines.isEmpty());
    // compilerMessageLine writes the message back as exactly the line it came from, spacing and
    // span included.
    QCOMPARE(compilerMessageLine(report.messages.constFirst()), line);
}

void TestCompilerMessages::notMessages_data()
{
    QTest::addColumn<QString>("line");

    QTest::newRow("banner") << u"Pawn compiler 3.10.10\t \t \tCopyright (c) 1997-2006, ITB "
                               "CompuPhase"_s;
    QTest::newRow("summary") << u"1 Error."_s;
    QTest::newRow("sizes") << u"Header size:            216 bytes"_s;
    QTest::newRow("usage") << u"Usage:   pawncc <filename> [filename...] [options]"_s;
    // Lines lacking the (line) part, the number or a known kind are not messages; they stay in
    // otherLines unchanged.
    QTest::newRow("no line number") << u"x.pwn : error 017: undefined symbol \"x\""_s;
    QTest::newRow("no number") << u"x.pwn(3) : error: undefined symbol \"x\""_s;
    QTest::newRow("unknown kind") << u"x.pwn(3) : note 017: undefined symbol \"x\""_s;
    // The loader's complaint contains "error" but lacks the file(line) form.
    QTest::newRow("loader") << u"pawncc: error while loading shared libraries: libpawnc.so: "
                               "cannot open shared object file: No such file or directory"_s;
}

void TestCompilerMessages::notMessages()
{
    QFETCH(QString, line);

    // The trailing newline adds no empty entry, so otherLines holds just the one line.
    const CompilerReport report = parseCompilerOutput(line + u'\n');
    QVERIFY(report.messages.isEmpty());
    QCOMPARE(report.otherLines, QStringList{line});
    QVERIFY(!report.aborted);
}

void TestCompilerMessages::wholeRun()
{
    const CompilerReport report = parseCompilerOutput(kRealRun);

    // Only the error and the warning become messages; the blank lines, banner and summary do not.
    QCOMPARE(report.messages.size(), 2);
    QCOMPARE(report.messages[0].kind, Kind::Error);
    QCOMPARE(report.messages[1].kind, Kind::Warning);
    QCOMPARE(report.messages[1].firstLine, 6);
    QCOMPARE(report.errors(), 1);
    QCOMPARE(report.warnings(), 1);
    // The blank lines are dropped, leaving only the banner and the summary, in order.
    QCOMPARE(report.otherLines,
             (QStringList{u"Pawn compiler 3.10.10\t \t \tCopyright (c) 1997-2006, ITB "
                          "CompuPhase"_s,
                          u"1 Error."_s}));
    QVERIFY(!report.aborted);
}

void TestCompilerMessages::abortedRun()
{
    // pawncc after 26 errors, and after a missing include.
    const CompilerReport tooMany = parseCompilerOutput(
        u"many.pwn(28) : error 017: undefined symbol \"x25\"\n\nCompilation aborted.\n"
        "Pawn compiler 3.10.10\t \t \tCopyright (c) 1997-2006, ITB CompuPhase\n\n\n26 Errors.\n"_s);
    // "Compilation aborted." sets aborted and is not kept among the other lines.
    QVERIFY(tooMany.aborted);
    // The count is 1 even though the summary says 26 Errors: counts come from the messages read,
    // not from the summary.
    QCOMPARE(tooMany.errors(), 1);
    QVERIFY(!tooMany.otherLines.contains(u"Compilation aborted."_s));

    const CompilerReport fatal = parseCompilerOutput(
        u"fat.pwn(1) : fatal error 100: cannot read from file: \"nothere\"\n\nCompilation "
        "aborted.\n"_s);
    QVERIFY(fatal.aborted);
    QCOMPARE(fatal.messages.constFirst().kind, Kind::FatalError);
    // A fatal error counts as an error and not as a warning.
    QCOMPARE(fatal.errors(), 1);
    QCOMPARE(fatal.warnings(), 0);
}

void TestCompilerMessages::crLfLineEnds()
{
    // The compiler on Windows ends its lines with CR LF.
    QString windows = kRealRun;
    // Each LF becomes CR LF, as pawncc prints on Windows.
    windows.replace(u"\n"_s, u"\r\n"_s);

    const CompilerReport report = parseCompilerOutput(windows);
    // The messages equal those of the LF run, so no CR is left on the text. The summary line also
    // comes back without one.
    QCOMPARE(report.messages, parseCompilerOutput(kRealRun).messages);
    QCOMPARE(report.otherLines.constLast(), u"1 Error."_s);
}

void TestCompilerMessages::decodesTheCompilersText()
{
    const QString line = u"сломан ный.pwn(4) : error 017: undefined symbol \"x\"\n"_s;
#ifdef Q_OS_WIN
    // The compiler prints in the system's code page, CR LF at each line's end.
    QStringEncoder system(QStringEncoder::System);
    // The line is encoded in the system code page, as the compiler prints it.
    QByteArray printed = system(line);
    // A code page without Cyrillic cannot represent this line, so the test skips.
    if (system.hasError())
        QSKIP("this system's code page holds no Cyrillic letters");
    printed.replace("\n", "\r\n");
    // decodeProcessOutput decodes from the system code page and turns each CR LF into LF.
    QCOMPARE(decodeProcessOutput(printed), line);
#else
    // Elsewhere, UTF-8 output decodes unchanged.
    QCOMPARE(decodeProcessOutput(line.toUtf8()), line);
    // A script's name written in windows-1251 comes back as the same letters.
    QStringEncoder cp1251("windows-1251");
    QVERIFY(cp1251.isValid());
    // Bytes that are not valid UTF-8, here windows-1251, still come back as the same letters.
    QCOMPARE(decodeProcessOutput(cp1251(line)), line);
    // CR LF becomes LF off Windows too.
    QCOMPARE(decodeProcessOutput(QByteArray("a\r\nb\r\n")), u"a\nb\n"_s);
#endif
}

QTEST_GUILESS_MAIN(TestCompilerMessages)
#include "tst_compilermessages.moc"

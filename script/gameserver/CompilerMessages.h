#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One message of the PAWN compiler, as it prints them:
//   file(12) : error 017: undefined symbol "x"
//   file(12 -- 14) : warning 213: tag mismatch
//   file(3) : fatal error 100: cannot read from file: "a_samp"
struct CompilerMessage
{
    enum class Kind
    {
        FatalError,
        Error,
        Warning
    };

    Kind kind = Kind::Error;
    QString file;      // as the compiler names it, blanks and all
    int firstLine = 0; // 1-based
    int lastLine = 0;  // equal to firstLine unless the message names a span
    int number = 0;    // 100 in "fatal error 100"
    QString text;      // after "NNN: ", as printed

    bool operator==(const CompilerMessage&) const = default;
};

// Everything one run of the compiler printed.
struct CompilerReport
{
    QList<CompilerMessage> messages; // in the order printed
    QStringList otherLines;          // non-empty lines that are no message (banner, sizes, ...)
    bool aborted = false;            // "Compilation aborted." was printed

    int errors() const; // errors and fatal errors
    int warnings() const;
};

// Reads the compiler's output, whatever its line ends. Never fails: a line that is no
// message lands in otherLines.
CompilerReport parseCompilerOutput(const QString& output);

// The message in the compiler's own form, so that parsing a line and printing it back gives
// the line again.
QString compilerMessageLine(const CompilerMessage& message);

// The kind as the compiler spells it: "fatal error", "error", "warning".
QString compilerMessageKindName(CompilerMessage::Kind kind);

// Text a program printed: as UTF-8 where it is valid UTF-8, else in the scripts' code page
// (the system's on Windows, windows-1251 elsewhere, or Latin-1 where that code page is
// missing), since the compiler prints a script's file name and a script's print() its text as
// bytes. Lines end with LF.
QString decodeProcessOutput(const QByteArray& output);

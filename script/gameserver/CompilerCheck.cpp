#include "gameserver/CompilerCheck.h"

#include "gameserver/CompilerCommand.h"
#include "gameserver/CompilerMessages.h"
#include "gameserver/CompilerRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString notACompiler(const QString& program, const QString& why)
{
    return QCoreApplication::translate(
               "CompilerCheck", "\"%1\" is not a usable PAWN compiler: %2 Choose the pawncc of "
                                "the PAWN compiler's package.")
        .arg(QDir::toNativeSeparators(program), why);
}

} // namespace

CompilerCheck checkCompiler(const QString& program, std::chrono::milliseconds limit)
{
    const StartProblem problem = startProblem(program);
    // A missing libpawnc.so is only a guess from the file: a build may not need it, so the
    // run decides.
    if (problem != StartProblem::None && problem != StartProblem::MissingLibrary)
        return {false, {}, startProblemExplanation(problem, program)};

    CompilerCommand command;
    command.program = QDir::cleanPath(QFileInfo(program).absoluteFilePath());
    command.workingDirectory = QFileInfo(command.program).absolutePath();
    command.libraryPath = compilerLibraryPath(command.program);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environmentFor(command));
    process.setWorkingDirectory(command.workingDirectory);
    process.start(command.program, {});
    if (!process.waitForStarted(int(limit.count())))
        return {false,
                {},
                notACompiler(program, QCoreApplication::translate("CompilerCheck",
                                                                  "it could not be started (%1).")
                                          .arg(process.errorString()))};
    // It is given nothing to read: a program that waits for input ends at once.
    process.closeWriteChannel();
    if (!process.waitForFinished(int(limit.count()))) {
        process.kill();
        process.waitForFinished(-1);
        return {false,
                {},
                notACompiler(program, QCoreApplication::translate(
                                          "CompilerCheck",
                                          "run without a script, it did not end within %1 s.")
                                          .arg(double(limit.count()) / 1000.0))};
    }
    const QString output = decodeProcessOutput(process.readAll());
    static const QRegularExpression kVersion(u"^Pawn compiler [^\\t\\r\\n]*"_s,
                                             QRegularExpression::MultilineOption);
    if (const QRegularExpressionMatch version = kVersion.match(output); version.hasMatch())
        return {true, version.captured().trimmed(), {}};
    if (output.contains(u"libpawnc"_s))
        return {false, {}, startProblemExplanation(StartProblem::MissingLibrary, program)};
    return {false,
            {},
            notACompiler(program, QCoreApplication::translate(
                                      "CompilerCheck",
                                      "run without a script, it did not print the version line "
                                      "of the PAWN compiler (\"Pawn compiler 3.10.10\").")) +
                (output.trimmed().isEmpty() ? QString() : u"\n\n"_s + output.trimmed().left(400))};
}

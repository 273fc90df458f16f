/*
 * Runs the generate command without a window. It reads the project, applies any --server override
 * to a copy, and hands generation callbacks that print advice and supply the output path instead
 * of asking. Each refusal or failure is reported to the stream as an error and gives ExitRefused.
 * With --compile, it starts the compiler on the written script and blocks on a local event loop
 * until CompilerRun reports that it has finished.
 */
#include "GenerateCommand.h"

#include "AppError.h"
#include "gameserver/CompilerRun.h"
#include "gameserver/ServerFolder.h"
#include "project/ProjectFile.h"
#include "ScriptGeneration.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// One message a line, named after the program as command-line tools do.
void report(QTextStream& errors, const QString& kind, const QString& message)
{
    // Qt::endl flushes, so each message appears at once even when the program exits right after.
    errors << u"Vantrelo: "_s << kind << u": "_s << message << Qt::endl;
}

// Runs the compiler on the written script and waits for it, as the window's Compile does
// without waiting. The compiler's messages go to `errors` in its own form.
ExitStatus compileScript(const CommandLine& request, ScriptTarget target, QTextStream& errors)
{
    const QString scriptFolder = QFileInfo(request.output).absolutePath();
    QString compiler = request.compiler;
    // A compiler named with --compiler is used as given; only when none is named is one searched
    // for from the script's folder.
    if (compiler.isEmpty()) {
        compiler = findCompiler(scriptFolder);
        if (compiler.isEmpty()) {
            report(errors, u"error"_s,
                   compilerNotFoundExplanation(compilerCandidates(scriptFolder)) +
                       u" Name one with --compiler."_s);
            return ExitRefused;
        }
    }
    const QString includeDir =
        request.includeDir.isEmpty() ? defaultIncludeDir(compiler) : request.includeDir;
    const QString amx = amxPathFor(request.output);

    CompilerRun run;
    QEventLoop loop;
    CompileResult result;
    // Connected before start, so the result of the run is captured; exec blocks until this slot
    // quits the loop.
    QObject::connect(&run, &CompilerRun::finished, &loop, [&](const CompileResult& ended) {
        result = ended;
        loop.quit();
    });
    run.start(compilerCommand(target, compiler, includeDir, request.output, amx), amx);
    loop.exec();

    // The compiler's own lines come first, then the verdict; only the Compiled outcome counts as
    // success.
    for (const CompilerMessage& message : result.report.messages)
        errors << compilerMessageLine(message) << Qt::endl;
    if (result.report.aborted)
        errors << u"Compilation aborted."_s << Qt::endl;
    if (result.outcome == CompileResult::Outcome::Compiled)
        return ExitWritten;
    report(errors, u"error"_s, result.explanation);
    return ExitRefused;
}

} // namespace

ExitStatus generateScript(const CommandLine& request, QTextStream& errors)
{
    const OpenedProject opened = readProject(request.project);
    if (!opened.project) {
        report(errors, u"error"_s, opened.refusal);
        return ExitRefused;
    }
    // A copy, so the server override never touches the project that was read.
    Project project = *opened.project;
    if (request.server)
        project.input.target = *request.server;
    GenerationSteps steps;
    // Always returns true, so advice is printed but never stops the write.
    steps.goOnAfterAdvice = [&errors](const QStringList& advice) {
        for (const QString& point : advice)
            report(errors, u"advice"_s, point);
        return true;
    };
    // The output path is returned every time, in place of a save dialog; the input is not changed.
    steps.choosePath = [&request](ScriptInput&) {
        return std::optional<QString>(request.output);
    };
    // A failure can arrive either as result.failed or as a thrown AppError; both are reported the
    // same way.
    try {
        const GenerationResult result = generateScriptFile(project.input, project.spawn, steps);
        if (result.failed) {
            report(errors, u"error"_s, result.failed->message);
            return ExitRefused;
        }
    } catch (const AppError& error) {
        report(errors, u"error"_s, error.message());
        return ExitRefused;
    }
    // Compiles only after a successful write, for the target after any override.
    if (request.compile)
        return compileScript(request, project.input.target, errors);
    return ExitWritten;
}

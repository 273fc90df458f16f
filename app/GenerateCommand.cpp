#include "GenerateCommand.h"

#include "AppError.h"
#include "project/ProjectFile.h"
#include "ScriptAdvice.h"
#include "ScriptChecks.h"
#include "ScriptFile.h"
#include "ScriptWriter.h"
#include "server/CompilerRun.h"
#include "server/ServerFolder.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// One message a line, named after the program as command-line tools do.
void report(QTextStream& errors, const QString& kind, const QString& message)
{
    errors << u"Vantrelo: "_s << kind << u": "_s << message << Qt::endl;
}

// Runs the compiler on the written script and waits for it, as the window's Compile does
// without waiting. The compiler's messages go to `errors` in its own form.
ExitStatus compileScript(const CommandLine& request, ScriptTarget target, QTextStream& errors)
{
    const QString scriptFolder = QFileInfo(request.output).absolutePath();
    QString compiler = request.compiler;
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
    QObject::connect(&run, &CompilerRun::finished, &loop, [&](const CompileResult& ended) {
        result = ended;
        loop.quit();
    });
    run.start(compilerCommand(target, compiler, includeDir, request.output, amx), amx);
    loop.exec();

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
    Project project = *opened.project;
    if (request.server)
        project.input.target = *request.server;
    const ScriptInput& input = project.input;
    const SpawnData& spawn = project.spawn;

    if (const std::optional<FailedCheck> failed = findFailedCheck(input, spawn)) {
        report(errors, u"error"_s, failed->message);
        return ExitRefused;
    }
    for (const QString& point : scriptAdvice(input, spawn))
        report(errors, u"advice"_s, point);
    try {
        saveScript(request.output, [&](ScriptSink& out) { writeScript(input, spawn, out); });
    } catch (const AppError& error) {
        report(errors, u"error"_s, error.message());
        return ExitRefused;
    }
    if (request.compile)
        return compileScript(request, input.target, errors);
    return ExitWritten;
}

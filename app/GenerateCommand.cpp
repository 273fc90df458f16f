#include "GenerateCommand.h"

#include "AppError.h"
#include "ProjectFile.h"
#include "ScriptAdvice.h"
#include "ScriptChecks.h"
#include "ScriptFile.h"
#include "ScriptWriter.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// One message a line, named after the program as command-line tools do.
void report(QTextStream& errors, const QString& kind, const QString& message)
{
    errors << u"Vantrelo: "_s << kind << u": "_s << message << Qt::endl;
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
    return ExitWritten;
}

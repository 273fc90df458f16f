#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// --compile and its options belong to --generate; alone they get the usage error, which
// needs no window either.
constexpr const char* kWindowlessOptions[] = {"--generate", "--help",    "-h", "-?",
                                              "--help-all", "--version", "-v", "--compile",
                                              "--compiler", "--include"};

std::optional<ScriptTarget> serverNamed(const QString& name)
{
    if (name == u"samp"_s)
        return ScriptTarget::Samp037;
    if (name == u"openmp"_s)
        return ScriptTarget::OpenMp;
    return std::nullopt;
}

CommandLine usageError(const QString& error)
{
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = error;
    return line;
}

} // namespace

bool runsWithoutWindow(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "--")
            return false; // what follows names files
        for (const char* option : kWindowlessOptions) {
            if (argument == option || argument.startsWith(QByteArray(option) + '='))
                return true;
        }
    }
    return false;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Writes a starter gamemode script in PAWN for an SA-MP or open.mp server."_s);
    const QCommandLineOption generate(
        u"generate"_s, u"Write the script of <project> without opening the window."_s,
        u"project"_s);
    const QCommandLineOption output(u"output"_s, u"The script file --generate writes."_s,
                                    u"script"_s);
    const QCommandLineOption server(
        u"server"_s, u"The server the script is for, instead of the project's: samp or openmp."_s,
        u"server"_s);
    const QCommandLineOption compile(
        u"compile"_s,
        u"Compile the script --generate wrote, with the server's compiler (../qawno or "
        u"../pawno from the script's folder) or the one --compiler names."_s);
    const QCommandLineOption compiler(u"compiler"_s, u"The PAWN compiler --compile runs."_s,
                                      u"pawncc"_s);
    const QCommandLineOption include(
        u"include"_s, u"The include folder --compile passes, instead of the compiler's own."_s,
        u"folder"_s);
    parser.addOptions({generate, output, server, compile, compiler, include});
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"project"_s, u"A project (.vantrelo) to open in the window."_s,
                                 u"[project]"_s);

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s))
        parser.showHelp(ExitWritten);
    if (parser.isSet(u"version"_s))
        parser.showVersion();

    const QStringList projects = parser.positionalArguments();
    CommandLine line;
    if (!parser.isSet(generate)) {
        if (parser.isSet(output) || parser.isSet(server) || parser.isSet(compile) ||
            parser.isSet(compiler) || parser.isSet(include))
            return usageError(u"--output, --server and --compile go with --generate."_s);
        if (projects.size() > 1)
            return usageError(u"Only one project can be opened."_s);
        line.project = projects.value(0);
        return line;
    }
    if (!projects.isEmpty())
        return usageError(u"--generate takes its project as its value; "
                          u"unexpected argument \"%1\"."_s.arg(projects.constFirst()));
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return usageError(u"--generate needs --output with the script's file name."_s);
    if (parser.isSet(server)) {
        line.server = serverNamed(parser.value(server));
        if (!line.server)
            return usageError(
                u"--server is samp or openmp, not \"%1\"."_s.arg(parser.value(server)));
    }
    if (!parser.isSet(compile) && (parser.isSet(compiler) || parser.isSet(include)))
        return usageError(u"--compiler and --include go with --compile."_s);
    line.compile = parser.isSet(compile);
    line.compiler = parser.value(compiler);
    line.includeDir = parser.value(include);
    line.action = CommandLine::Action::Generate;
    line.project = parser.value(generate);
    line.output = parser.value(output);
    return line;
}

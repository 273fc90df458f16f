/*
 * Turns the program's argument list into a CommandLine request with QCommandLineParser. Both entry
 * points build a fresh parser through describeOptions and parse the same way. runsWithoutWindow
 * does this before any application object exists, and parseCommandLine does it again afterwards.
 * requestOf then checks which options belong together and fills the request, or returns a usage
 * error at the first rule broken. Qt's own options are declared but hidden, so that their presence
 * is never reported as an unknown option.
 */
#include "CommandLine.h"

#include "gameserver/ServerKind.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The options every Qt program takes, which QGuiApplication and QApplication (and the X11
// platform) take out of the arguments before the program reads them. Before the window's
// application exists, and on QCoreApplication, they are still there: known here, they are
// not wrong.
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "session",
                                               "style",
                                               "stylesheet",
                                               "qmljsdebugger",
                                               "display",
                                               "geometry",
                                               "title",
                                               "icon",
                                               "name",
                                               "visual",
                                               "ncols",
                                               "cmap",
                                               "dialogs"};
// Qt's options without a value; with single-dash word mode, "-reverse" is read as one long option
// that is set, not as letters or an unknown option.
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                    "dograb",  "sync",        "testability"};

// The comparison is exact and case-sensitive, and the first kind whose projectValue matches wins;
// no match gives nullopt, which requestOf turns into a usage error.
std::optional<ScriptTarget> serverNamed(const QString& name)
{
    for (const ServerKind& kind : serverKinds()) {
        if (name == kind.projectValue)
            return kind.target;
    }
    return std::nullopt;
}

// Every other field keeps its default; callers return this at once, so no later check runs.
CommandLine usageError(const QString& error)
{
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = error;
    return line;
}

// The program's options, and Qt's own, hidden from the help.
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        u"Writes a starter gamemode script in PAWN for an SA-MP or open.mp server."_s);
    parser.addOption({u"generate"_s, u"Write the script of <project> without opening the window."_s,
                      u"project"_s});
    parser.addOption({u"output"_s, u"The script file --generate writes."_s, u"script"_s});
    parser.addOption({u"server"_s,
                      u"The server the script is for, instead of the project's: samp or openmp."_s,
                      u"server"_s});
    parser.addOption(
        {u"compile"_s,
         u"Compile the script --generate wrote, with the server's compiler (../qawno or "
         u"../pawno from the script's folder) or the one --compiler names."_s});
    parser.addOption({u"compiler"_s, u"The PAWN compiler --compile runs."_s, u"pawncc"_s});
    parser.addOption({u"include"_s,
                      u"The include folder --compile passes, instead of the compiler's own."_s,
                      u"folder"_s});
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"project"_s, u"A project (.vantrelo) to open in the window."_s,
                                 u"[project]"_s);
    // Qt writes its options with one dash: "-platform" is one option, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Each takes a value, so "-platform offscreen" consumes "offscreen" instead of leaving it as a
    // positional project, which would trip the one-project or stray-argument checks.
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Any of these means parseCommandLine will print text and end the program, so no window is needed.
bool asksForHelpOrVersion(const QCommandLineParser& parser)
{
    return parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s) || parser.isSet(u"version"_s);
}

// What the parsed arguments ask for, --help and --version aside.
CommandLine requestOf(const QCommandLineParser& parser)
{
    const QStringList projects = parser.positionalArguments();
    CommandLine line;
    // Without --generate, each generate-only option is refused, --compiler and --include included.
    if (!parser.isSet(u"generate"_s)) {
        if (parser.isSet(u"output"_s) || parser.isSet(u"server"_s) || parser.isSet(u"compile"_s) ||
            parser.isSet(u"compiler"_s) || parser.isSet(u"include"_s))
            return usageError(u"--output, --server and --compile go with --generate."_s);
        if (projects.size() > 1)
            return usageError(u"Only one project can be opened."_s);
        // value(0) is empty when no project is named; the window then opens with none.
        line.project = projects.value(0);
        return line;
    }
    // The project is --generate's value, so any positional argument is a stray.
    if (!projects.isEmpty())
        return usageError(u"--generate takes its project as its value; "
                          u"unexpected argument \"%1\"."_s.arg(projects.constFirst()));
    const QString output = parser.value(u"output"_s);
    // Empty covers both a missing --output and "--output=" with nothing after it.
    if (output.isEmpty())
        return usageError(u"--generate needs --output with the script's file name."_s);
    // Only looked up when given; otherwise server stays nullopt and the project's own server is
    // used.
    if (parser.isSet(u"server"_s)) {
        const QString server = parser.value(u"server"_s);
        line.server = serverNamed(server);
        if (!line.server)
            return usageError(u"--server is samp or openmp, not \"%1\"."_s.arg(server));
    }
    // Checked after --output and --server, so with several mistakes only the first one found is
    // reported.
    if (!parser.isSet(u"compile"_s) && (parser.isSet(u"compiler"_s) || parser.isSet(u"include"_s)))
        return usageError(u"--compiler and --include go with --compile."_s);
    line.compile = parser.isSet(u"compile"_s);
    // Empty when not given; empty values are resolved later from the output's folder or the
    // compiler.
    line.compiler = parser.value(u"compiler"_s);
    line.includeDir = parser.value(u"include"_s);
    line.action = CommandLine::Action::Generate;
    line.project = parser.value(u"generate"_s);
    line.output = output;
    return line;
}

} // namespace

bool runsWithoutWindow(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // A parse failure ends in a usage message, which needs no display either.
    if (!parser.parse(arguments) || asksForHelpOrVersion(parser))
        return true;
    // True for Generate and for any UsageError that requestOf finds.
    return requestOf(parser).action != CommandLine::Action::OpenWindow;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // errorText names the problem, for example an unknown option, and main prints it.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // showHelp ends the program with the status given, here 0; showVersion does the same.
    if (parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s))
        parser.showHelp(ExitWritten);
    if (parser.isSet(u"version"_s))
        parser.showVersion();
    return requestOf(parser);
}

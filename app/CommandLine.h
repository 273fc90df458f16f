#pragma once

#include "ScriptTarget.h"

#include <optional>
#include <QString>
#include <QStringList>

// What the program is asked to do by its arguments.
struct CommandLine
{
    enum class Action
    {
        OpenWindow, // the window, with `project` opened in it when one is named
        Generate,   // the script of `project` written to `output`, without a window
        UsageError  // `error` says what is wrong; nothing is done
    };

    Action action = Action::OpenWindow;
    QString project;
    QString output;
    std::optional<ScriptTarget> server; // overrides the project's server for one run
    bool compile = false;               // compile the written script
    QString compiler;                   // the compiler; empty: found from the output's folder
    QString includeDir;                 // the include folder; empty: found from the compiler
    QString error;
};

// The exit status of the program.
enum ExitStatus
{
    ExitWritten = 0,    // the window closed, or the script was written
    ExitRefused = 1,    // a check refused the project, a file could not be read or written,
                        // or the script did not compile
    ExitUsageError = 2, // the arguments were wrong
};

// True when the arguments, the program's name first, ask for something that needs no
// window: --generate, --help, --version, or arguments that are wrong, whose usage message
// needs no display either. The program then runs on QCoreApplication. Looked at before any
// application object exists, so Qt's own options (-platform and the like) are still among
// the arguments and count as right.
bool runsWithoutWindow(const QStringList& arguments);

// Reads the arguments (the program's name first) with QCommandLineParser. --help and
// --version print their text to standard output and end the program with status 0, as Qt's
// parser does. Needs the application object.
CommandLine parseCommandLine(const QStringList& arguments);

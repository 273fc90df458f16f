#include "CommandLine.h"
#include "common/AppIcon.h"
#include "common/Language.h"
#include "GenerateCommand.h"
#include "mainwindow/SDIMAIN.h"
#include "Version.h"

#include <memory>
#include <QApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Names and version that --version, the settings and the desktop read.
void nameApplication()
{
    // Named, not display-named: a display name would be appended to every dialog's caption.
    QCoreApplication::setApplicationName(u"Vantrelo"_s);
    QCoreApplication::setApplicationVersion(appVersion());
    // Where QSettings keeps the chosen server: Vantrelo/Vantrelo in the user's settings.
    QCoreApplication::setOrganizationName(u"Vantrelo"_s);
}

int runWindow(const CommandLine& request)
{
    applyLanguage(rememberedLanguage());
    // Lets Wayland compositors match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(u"example.vantrelo.vantrelo"_s);
    QApplication::setWindowIcon(appIcon());

    TMain_Form mainForm;
    mainForm.show();
    if (!request.project.isEmpty())
        mainForm.openProject(request.project);
    QApplication::exec();
    return ExitWritten;
}

} // namespace

// With --generate (or --help, --version, or wrong arguments) the program runs without a
// window and needs no display; otherwise it opens the main window and ends with status 0
// once it has closed.
int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool windowless = runsWithoutWindow(arguments);
    std::unique_ptr<QCoreApplication> app = windowless
                                                ? std::make_unique<QCoreApplication>(argc, argv)
                                                : std::make_unique<QApplication>(argc, argv);
    nameApplication();

    const CommandLine request = parseCommandLine(QCoreApplication::arguments());
    QTextStream errors(stderr);
    switch (request.action) {
    case CommandLine::Action::UsageError:
        errors << u"Vantrelo: "_s << request.error << u"\nTry \"Vantrelo --help\"."_s << Qt::endl;
        return ExitUsageError;
    case CommandLine::Action::Generate:
        return generateScript(request, errors);
    case CommandLine::Action::OpenWindow:
        break;
    }
    if (windowless) // not reached: those options end in the parser or generate
        return ExitUsageError;
    return runWindow(request);
}

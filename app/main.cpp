#include "AppIcon.h"
#include "QtTranslations.h"
#include "SDIMAIN.h"
#include "Version.h"

#include <QApplication>

using namespace Qt::StringLiterals;

// The command line is not read; the program ends with exit code 0 once the main window has
// closed.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQtTranslation(app);
    // Named, not display-named: a display name would be appended to every dialog's caption.
    QApplication::setApplicationName(u"Vantrelo"_s);
    QApplication::setApplicationVersion(appVersion());
    // Where QSettings keeps the chosen server: Vantrelo/Vantrelo in the user's settings.
    QApplication::setOrganizationName(u"Vantrelo"_s);
    // Lets Wayland compositors match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(u"example.vantrelo.vantrelo"_s);
    QApplication::setWindowIcon(appIcon());

    TMain_Form mainForm;
    mainForm.show();
    QApplication::exec();
    return 0;
}

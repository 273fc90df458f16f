// Linked into every widget test: the program's settings go to a directory of the test's own,
// empty at start and removed at its end, so that no test reads or changes the user's.

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void isolateSettings()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary directory for the settings");
    // The path has no say over the Windows registry, so there the settings go to a file too.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, dir.path());
        QSettings::setPath(format, QSettings::SystemScope, dir.path());
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(isolateSettings)

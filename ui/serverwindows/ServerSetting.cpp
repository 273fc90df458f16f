/*
 * Keeps the program's server choices between runs in the default QSettings under fixed keys: the
 * target server, the last server folder, a hand-chosen compiler with its include folder, and the
 * folders where the mode question is turned off. Each function opens its own QSettings, so calls
 * need no order and share only the stored values.
 */
#include "serverwindows/ServerSetting.h"

#include "gameserver/ServerKind.h"

#include <QDir>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString kKey = u"server"_s;
const QString kFolderKey = u"serverFolder"_s;
const QString kCompilerKey = u"compiler"_s;
const QString kIncludeKey = u"compilerInclude"_s;
const QString kModeQuestionOffKey = u"modeQuestionOff"_s;

// Folders are stored and compared in absolute, cleaned form, so "srv/" and "./srv" given from the
// same working directory count as one entry.
QString folderKey(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

ScriptTarget rememberedServer()
{
    const QString stored = QSettings().value(kKey).toString();
    for (const ServerKind& kind : serverKinds()) {
        if (stored == kind.settingValue)
            return kind.target;
    }
    return ScriptTarget::Samp037;
}

void rememberServer(ScriptTarget target)
{
    QSettings().setValue(kKey, QString(serverKind(target).settingValue));
}

QString rememberedServerFolder()
{
    return QSettings().value(kFolderKey).toString();
}

void rememberServerFolder(const QString& folder)
{
    QSettings().setValue(kFolderKey, folder);
}

ChosenCompiler rememberedCompiler()
{
    QSettings settings;
    return {settings.value(kCompilerKey).toString(), settings.value(kIncludeKey).toString()};
}

void rememberCompiler(const ChosenCompiler& chosen)
{
    QSettings settings;
    settings.setValue(kCompilerKey, chosen.compiler);
    settings.setValue(kIncludeKey, chosen.includeDir);
}

bool modeQuestionOff(const QString& folder)
{
    return QSettings().value(kModeQuestionOffKey).toStringList().contains(folderKey(folder));
}

void turnModeQuestionOff(const QString& folder)
{
    QSettings settings;
    QStringList folders = settings.value(kModeQuestionOffKey).toStringList();
    // Appends only when absent, so turning the question off twice for a folder keeps a single
    // entry.
    if (!folders.contains(folderKey(folder)))
        folders << folderKey(folder);
    settings.setValue(kModeQuestionOffKey, folders);
}

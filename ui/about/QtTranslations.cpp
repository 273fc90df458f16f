#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool installQtTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // Tries each of the locale's UI languages in turn ("ru_RU", then "ru"); none matches
    // for English.
    if (!translator->load(QLocale::system(), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

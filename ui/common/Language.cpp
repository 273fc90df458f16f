#include "common/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

struct StoredLanguage
{
    Language language;
    QLatin1StringView value;
};

// The stored values stay as they are once released: a program of another version reads them.
constexpr StoredLanguage kStoredLanguages[] = {
    {Language::Russian, "ru"_L1},
    {Language::English, "en"_L1},
};

const QString kKey = u"language"_s;

// Languages whose readers are better served by the Russian window than by the English one.
constexpr QLatin1StringView kRussianReaders[] = {"ru"_L1, "uk"_L1, "be"_L1, "kk"_L1};

Language s_applied = Language::Russian;
QPointer<QTranslator> s_programTranslator;
QPointer<QTranslator> s_qtTranslator;

// Removes and frees the translator `slot` holds, if any.
void dropTranslator(QPointer<QTranslator>& slot)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
}

// Installs the translation file `name` from `folder`, kept in `slot`; nothing when it is
// missing, and the texts then stay as their source.
void installTranslator(QPointer<QTranslator>& slot, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
}

} // namespace

Language languageForSystem(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::Russian;
    const QString first = uiLanguages.first();
    if (first == "C"_L1 || first == "POSIX"_L1)
        return Language::Russian;
    // "ru-RU", "uk_UA", "kk": the language is the part before the first separator.
    const QString language = first.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    for (QLatin1StringView russian : kRussianReaders) {
        if (language == russian)
            return Language::Russian;
    }
    return Language::English;
}

Language rememberedLanguage()
{
    const QString stored = QSettings().value(kKey).toString();
    for (const StoredLanguage& entry : kStoredLanguages) {
        if (stored == entry.value)
            return entry.language;
    }
    return languageForSystem(QLocale::system().uiLanguages());
}

void rememberLanguage(Language language)
{
    for (const StoredLanguage& entry : kStoredLanguages) {
        if (entry.language == language)
            QSettings().setValue(kKey, QString(entry.value));
    }
}

void applyLanguage(Language language)
{
    dropTranslator(s_programTranslator);
    dropTranslator(s_qtTranslator);
    s_applied = language;
    switch (language) {
    case Language::Russian:
        installTranslator(s_qtTranslator, u"qtbase_ru"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // The texts written in English in the code; the Russian captions are their own.
        installTranslator(s_programTranslator, u"vantrelo_ru"_s, u":/i18n"_s);
        break;
    case Language::English:
        installTranslator(s_programTranslator, u"vantrelo_en"_s, u":/i18n"_s);
        break;
    }
}

Language appliedLanguage()
{
    return s_applied;
}

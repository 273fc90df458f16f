#pragma once

#include <QMetaType>
#include <QStringList>

// The languages of the window. The source texts are Russian captions and English texts;
// i18n/vantrelo_en.ts translates the captions into English, i18n/vantrelo_ru.ts the English
// texts into Russian.
enum class Language
{
    Russian,
    English
};

// The language a first start picks from the system's preferred UI languages, most preferred
// first (QLocale::uiLanguages()): Russian for Russian, Ukrainian, Belarusian and Kazakh, and
// for a machine with no language set (C, POSIX, nothing), so that it keeps the window as
// designed; English for English and every language without a translation of its own.
Language languageForSystem(const QStringList& uiLanguages);

// The language chosen in the language menu, kept between runs; before the first choice, the
// system's.
Language rememberedLanguage();
void rememberLanguage(Language language);

// Installs the program's translation and Qt's own (qtbase_ru for Russian, none for English)
// for `language`, in place of those installed before. Every window then receives
// QEvent::LanguageChange and retranslates itself. The script's bytes and the command line's
// messages never depend on it.
void applyLanguage(Language language);

// The language last applied; Russian before any.
Language appliedLanguage();

Q_DECLARE_METATYPE(Language)

#include "ScriptName.h"

#include "Quoted.h"

#include <algorithm>
#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kLongestProposal = 64;

struct Transliteration
{
    char16_t cyrillic;
    const char16_t* latin;
};

// Russian after the common practical romanisation, with the letters Ukrainian and Belarusian
// add; the signs ъ and ь have no sound of their own and are dropped.
constexpr Transliteration kCyrillic[] = {
    {u'а', u"a"},  {u'б', u"b"},  {u'в', u"v"},    {u'г', u"g"}, {u'д', u"d"},  {u'е', u"e"},
    {u'ё', u"e"},  {u'ж', u"zh"}, {u'з', u"z"},    {u'и', u"i"}, {u'й', u"y"},  {u'к', u"k"},
    {u'л', u"l"},  {u'м', u"m"},  {u'н', u"n"},    {u'о', u"o"}, {u'п', u"p"},  {u'р', u"r"},
    {u'с', u"s"},  {u'т', u"t"},  {u'у', u"u"},    {u'ф', u"f"}, {u'х', u"kh"}, {u'ц', u"ts"},
    {u'ч', u"ch"}, {u'ш', u"sh"}, {u'щ', u"shch"}, {u'ъ', u""},  {u'ы', u"y"},  {u'ь', u""},
    {u'э', u"e"},  {u'ю', u"yu"}, {u'я', u"ya"},   {u'і', u"i"}, {u'ї', u"yi"}, {u'є', u"ye"},
    {u'ґ', u"g"},  {u'ў', u"u"},
};

// Before the decomposition, which would split "й" and "ё" into a letter and a mark.
QString transliterated(const QString& lowerCase)
{
    QString latin;
    latin.reserve(lowerCase.size());
    for (QChar c : lowerCase) {
        const auto* found = std::find_if(std::begin(kCyrillic), std::end(kCyrillic),
                                         [c](const Transliteration& t) { return t.cyrillic == c; });
        if (found != std::end(kCyrillic))
            latin += QStringView(found->latin);
        else
            latin += c;
    }
    return latin;
}

bool isLatinLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isSafe(QChar c)
{
    return isLatinLetterOrDigit(c) || c == u'_' || c == u'-' || c == u'.';
}

} // namespace

QString proposedScriptName(const QString& gamemodeName)
{
    // Compatibility decomposition turns "é" into "e" and a mark, and "ﬁ" into "fi".
    const QString latin =
        transliterated(gamemodeName.toLower()).normalized(QString::NormalizationForm_KD);
    QString name;
    bool gap = false;
    for (QChar c : latin) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (!isLatinLetterOrDigit(c)) {
            gap = true;
            continue;
        }
        if (gap && !name.isEmpty())
            name += u'_';
        gap = false;
        name += c.toLower();
    }
    name.truncate(kLongestProposal);
    while (name.endsWith(u'_'))
        name.chop(1);
    return name.isEmpty() ? u"gamemode"_s : name;
}

ScriptNameTrouble scriptNameTrouble(const QString& name)
{
    ScriptNameTrouble trouble;
    // By code point, so that a character beyond the first plane is named whole.
    for (char32_t point : name.toUcs4()) {
        const QString c = QString::fromUcs4(&point, 1);
        if (QChar::isSpace(point))
            trouble.blanks = true;
        else if (!isSafe(c.front()) && !trouble.characters.contains(c))
            trouble.characters += c;
    }
    if (!name.isEmpty() && QStringView(u"-.").contains(name.front()))
        trouble.start = name.front();
    return trouble;
}

QString scriptNameNote(const QString& name)
{
    const ScriptNameTrouble trouble = scriptNameTrouble(name);
    if (!trouble.any())
        return {};
    QStringList parts;
    if (trouble.blanks)
        parts << QCoreApplication::translate("ScriptName", "blanks");
    for (char32_t point : trouble.characters.toUcs4())
        parts << quoted(QString::fromUcs4(&point, 1));
    if (!trouble.start.isNull())
        parts << QCoreApplication::translate("ScriptName", "%1 at the start")
                     .arg(quoted(trouble.start));
    return QCoreApplication::translate("ScriptName",
                                       "Servers and file systems may handle these badly in a name: "
                                       "%1. Latin letters, digits and _ are safe, as in %2.")
        .arg(parts.join(u", "_s), quoted(proposedScriptName(name)));
}

#include "CharacterNames.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

struct NamedCharacter
{
    char32_t code;
    const char* name;
};

constexpr NamedCharacter kNamedCharacters[] = {
    {0x0000, "NULL"},
    {0x0001, "START OF HEADING"},
    {0x0002, "START OF TEXT"},
    {0x0003, "END OF TEXT"},
    {0x0004, "END OF TRANSMISSION"},
    {0x0005, "ENQUIRY"},
    {0x0006, "ACKNOWLEDGE"},
    {0x0007, "BELL"},
    {0x0008, "BACKSPACE"},
    {0x0009, "CHARACTER TABULATION"},
    {0x000A, "LINE FEED"},
    {0x000B, "LINE TABULATION"},
    {0x000C, "FORM FEED"},
    {0x000D, "CARRIAGE RETURN"},
    {0x000E, "SHIFT OUT"},
    {0x000F, "SHIFT IN"},
    {0x0010, "DATA LINK ESCAPE"},
    {0x0011, "DEVICE CONTROL ONE"},
    {0x0012, "DEVICE CONTROL TWO"},
    {0x0013, "DEVICE CONTROL THREE"},
    {0x0014, "DEVICE CONTROL FOUR"},
    {0x0015, "NEGATIVE ACKNOWLEDGE"},
    {0x0016, "SYNCHRONOUS IDLE"},
    {0x0017, "END OF TRANSMISSION BLOCK"},
    {0x0018, "CANCEL"},
    {0x0019, "END OF MEDIUM"},
    {0x001A, "SUBSTITUTE"},
    {0x001B, "ESCAPE"},
    {0x001C, "INFORMATION SEPARATOR FOUR"},
    {0x001D, "INFORMATION SEPARATOR THREE"},
    {0x001E, "INFORMATION SEPARATOR TWO"},
    {0x001F, "INFORMATION SEPARATOR ONE"},
    {0x007F, "DELETE"},
    {0x0085, "NEXT LINE"},
    {0x00A0, "NO-BREAK SPACE"},
    {0x1680, "OGHAM SPACE MARK"},
    {0x180E, "MONGOLIAN VOWEL SEPARATOR"},
    {0x2000, "EN QUAD"},
    {0x2001, "EM QUAD"},
    {0x2002, "EN SPACE"},
    {0x2003, "EM SPACE"},
    {0x2004, "THREE-PER-EM SPACE"},
    {0x2005, "FOUR-PER-EM SPACE"},
    {0x2006, "SIX-PER-EM SPACE"},
    {0x2007, "FIGURE SPACE"},
    {0x2008, "PUNCTUATION SPACE"},
    {0x2009, "THIN SPACE"},
    {0x200A, "HAIR SPACE"},
    {0x200B, "ZERO WIDTH SPACE"},
    {0x200C, "ZERO WIDTH NON-JOINER"},
    {0x200D, "ZERO WIDTH JOINER"},
    {0x200E, "LEFT-TO-RIGHT MARK"},
    {0x200F, "RIGHT-TO-LEFT MARK"},
    {0x2028, "LINE SEPARATOR"},
    {0x2029, "PARAGRAPH SEPARATOR"},
    {0x202F, "NARROW NO-BREAK SPACE"},
    {0x205F, "MEDIUM MATHEMATICAL SPACE"},
    {0x2060, "WORD JOINER"},
    {0x3000, "IDEOGRAPHIC SPACE"},
    {0xFEFF, "ZERO WIDTH NO-BREAK SPACE"},
};

} // namespace

bool isUnicodeBlank(char32_t c)
{
    return c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000 ||
           c == 0xFEFF;
}

QString invisibleCharacterName(char32_t c)
{
    const auto* found = std::find_if(std::begin(kNamedCharacters), std::end(kNamedCharacters),
                                     [c](const NamedCharacter& n) { return n.code == c; });
    if (found == std::end(kNamedCharacters))
        return {};
    return u"U+%1 %2"_s.arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'),
                            QLatin1StringView(found->name));
}

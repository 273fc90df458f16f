#include "PlainBlanks.h"

namespace {

enum class Fate
{
    Kept,
    Blank,
    Removed
};

Fate fateOf(char16_t c)
{
    // Printable ASCII, nearly all of a spawn line, is decided first.
    if (c >= 0x20 && c < 0xA0)
        return Fate::Kept;
    if (c < 0x20)
        return c == 0 || c == u'\t' || c == u'\n' || c == u'\r' ? Fate::Kept : Fate::Blank;
    if (c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000)
        return Fate::Blank;
    if (c == 0x200B || c == 0xFEFF)
        return Fate::Removed;
    return Fate::Kept;
}

} // namespace

QString withPlainBlanks(QString text)
{
    // One pass that writes only when something changes: a paste of hundreds of thousands of
    // lines goes through here.
    const auto* begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* end = begin + text.size();
    const char16_t* first = begin;
    while (first != end && fateOf(*first) == Fate::Kept)
        ++first;
    if (first == end)
        return text;
    qsizetype from = first - begin;
    const qsizetype size = text.size();
    QChar* data = text.data();
    qsizetype to = from;
    for (; from < size; ++from) {
        switch (fateOf(data[from].unicode())) {
        case Fate::Kept:
            data[to++] = data[from];
            break;
        case Fate::Blank:
            data[to++] = u' ';
            break;
        case Fate::Removed:
            break;
        }
    }
    text.truncate(to);
    return text;
}

#pragma once

#include <algorithm>
#include <QStringView>

// True when `text` holds only ASCII characters, which every code page and the compiler's
// scanner read alike.
inline bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

#include "ColorLiteral.h"

QString TColorToHex(quint32 color)
{
    const auto component = [color](int shift) {
        return QStringLiteral("%1")
            .arg((color >> shift) & 0xFFu, 2, 16, QLatin1Char('0'))
            .toUpper();
    };
    return QStringLiteral("0x") + component(0) + component(8) + component(16) +
           QStringLiteral("AA");
}

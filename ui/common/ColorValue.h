#pragma once

#include <QColor>
#include <QtGlobal>

// Colour values keep red in the low byte, then green, then blue; QColor appears only here.
inline QColor toQColor(quint32 value)
{
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

inline quint32 toColorValue(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

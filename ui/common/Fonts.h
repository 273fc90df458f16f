#pragma once

#include <QFont>
#include <QString>

// The windows are designed with Windows faces ("System", "Tahoma", "MS Sans Serif"). Where
// those are missing, fall back to common sans faces that hold Cyrillic, at the same pixel
// height, so the layout keeps its size.
inline QFont designedFont(const QString& family, int pixelSize)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

// Whether every glyph of `font` that code shows (narrow, wide, punctuation, digits,
// Cyrillic) has the same advance, measured. Font databases flag some monospaced faces as
// proportional and could flag a proportional one as fixed, so the flag is not asked.
bool hasEvenAdvance(const QFont& font);

// A font for code, whose columns line up: the system's fixed font when it measures as
// such, else the first common fixed-pitch family that does, at the same size. The system's
// fixed font when none does.
QFont codeFont();

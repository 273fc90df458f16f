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

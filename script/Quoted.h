#pragma once

#include <QString>

// `text` in double quotes, as the warnings cite labels, what a field holds and what a line
// holds. Apart from the labels, so that a unit that only cites text needs no labels.
inline QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

/*
 * Picks a code font by measuring glyph advances: the system fixed font if it passes, otherwise the
 * first passing family from a preferred list extended by the database's fixed-pitch families.
 */
#include "common/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

using namespace Qt::StringLiterals;

bool hasEvenAdvance(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(u"iiii"_s);
    // A non-positive reference advance fails at once, since qFuzzyCompare cannot compare against
    // zero.
    if (advance <= 0)
        return false;
    for (const QString& sample : {u"MMMM"_s, u"WWWW"_s, u"...."_s, u"0000"_s, u"шшшш"_s}) {
        if (!qFuzzyCompare(metrics.horizontalAdvance(sample), advance))
            return false;
    }
    return true;
}

QFont codeFont()
{
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (hasEvenAdvance(system))
        return system;
    // Common monospaced faces first, then every family the database calls fixed-pitch.
    QStringList families = {u"DejaVu Sans Mono"_s, u"Liberation Mono"_s, u"Noto Mono"_s,
                            u"Noto Sans Mono"_s,   u"Consolas"_s,        u"Courier New"_s,
                            u"monospace"_s};
    for (const QString& family : QFontDatabase::families()) {
        // Skipping names already listed means each family is measured at most once.
        if (QFontDatabase::isFixedPitch(family) && !families.contains(family))
            families << family;
    }
    for (const QString& family : std::as_const(families)) {
        // Each candidate copies the system fixed font, keeping its size and style, and changes
        // only the family.
        QFont candidate = system;
        candidate.setFamilies({family});
        candidate.setStyleHint(QFont::Monospace);
        if (hasEvenAdvance(candidate))
            return candidate;
    }
    return system;
}

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace spawnline {

// The statements that the three line-list editors and the team editor collect.
inline constexpr QStringView kClassStatement = u"AddPlayerClass";
inline constexpr QStringView kVehicleStatement = u"AddStaticVehicle";
inline constexpr QStringView kPickupStatement = u"AddStaticPickup";

// A line passes when `statement` stands at its very first character (exact, case-sensitive).
bool passesSpawnLineFilter(QStringView line, QStringView statement);

// Splits `text` into lines at CR LF, LF or CR (an empty piece after a final line break is
// not a line) and keeps, whole and in order, the lines that pass the filter.
QStringList filterSpawnLines(QStringView text, QStringView statement);

// The text form of a line list: every line, the last one too, followed by CR LF.
QString textForm(const QStringList& lines);

} // namespace spawnline

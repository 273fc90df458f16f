#pragma once

// What the tests and measurements of the script ask of it that the program itself does not:
// the checks' warning alone, encoding and saving lines already collected.

#include "ScriptInput.h"
#include "SpawnData.h"

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

// The warning of findFailedCheck().
std::optional<QString> firstFailedCheck(const ScriptInput& input, const SpawnData& spawn);

// ScriptEncoder::unencodable() of `lines`.
QString unencodableCharacters(const QStringList& lines);

// The file's bytes for `lines`, as saveScript() writes them.
QByteArray encodeScript(const QStringList& lines);

// saveScript() of `lines`, with the same refusals.
void saveScript(const QString& path, const QStringList& lines);

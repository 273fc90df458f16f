/*
 * Thin wrappers that let tests reach the script checks, the encoder and `saveScript()` with a
 * plain list of lines. Each wrapper feeds the lines through the same code the program uses, so it
 * keeps the program's rules and refusals.
 */
#include "ScriptTesting.h"

#include "ScriptChecks.h"
#include "ScriptFile.h"

#include <QBuffer>

std::optional<QString> firstFailedCheck(const ScriptInput& input, const SpawnData& spawn)
{
    // Only the message of the failed check is kept. When no check fails, the result is empty.
    if (auto failed = findFailedCheck(input, spawn))
        return failed->message;
    return std::nullopt;
}

QString unencodableCharacters(const QStringList& lines)
{
    // The encoder here is built without a device. It is only asked which characters it could not
    // encode.
    ScriptEncoder encoder;
    for (const QString& line : lines)
        encoder << line;
    return encoder.unencodable();
}

QByteArray encodeScript(const QStringList& lines)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into `bytes`, so once `finish()` has run, `bytes` holds everything the
    // encoder wrote.
    buffer.open(QIODevice::WriteOnly);
    ScriptEncoder encoder(&buffer);
    for (const QString& line : lines)
        encoder << line;
    encoder.finish();
    return bytes;
}

void saveScript(const QString& path, const QStringList& lines)
{
    // The lines are passed on to the callback form of `saveScript()`, so the file is written by
    // the program's own saving path.
    saveScript(path, [&lines](ScriptSink& out) {
        for (const QString& line : lines)
            out << line;
    });
}

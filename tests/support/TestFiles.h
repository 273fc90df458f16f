#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes; empty when it cannot be read (a missing file among them).
QByteArray readAll(const QString& path);

// Writes `bytes` as the whole file; a file that cannot be written ends the test program.
void writeFile(const QString& path, const QByteArray& bytes);

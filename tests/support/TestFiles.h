#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file's bytes; empty when it cannot be read (a missing file among them).
QByteArray readAll(const QString& path);

// Writes `bytes` as the whole file; a file that cannot be written ends the test program.
void writeFile(const QString& path, const QByteArray& bytes);

// Makes each entry below `root`: a name ending in "/" is a folder, anything else an empty file
// (with the folders it is in). A folder that cannot be made ends the test program.
void makeEntries(const QString& root, const QStringList& entries);

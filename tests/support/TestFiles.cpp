/*
 * Small file helpers for tests. Reading is lenient and gives empty bytes on any failure. Writing,
 * and making entries, are strict: a failure ends the test program through `qFatal`.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, the same as a file that cannot be opened.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

void makeEntries(const QString& root, const QStringList& entries)
{
    const QDir dir(root);
    for (const QString& entry : entries) {
        // For "a/b.txt" the folder is "a". For a bare name such as "x.txt" it is ".", which
        // `mkpath` accepts because the folder already exists.
        const QString folder = entry.endsWith(u'/') ? entry : QFileInfo(entry).path();
        if (!dir.mkpath(folder))
            qFatal("Cannot make %s", qPrintable(dir.filePath(folder)));
        if (!entry.endsWith(u'/'))
            writeFile(dir.filePath(entry), {});
    }
}

#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// The path of a file below tests/fixtures. The build names that folder relative to the test
// program's own folder, so the same program finds it on Linux and on Windows (under Wine the
// build tree is reached through a drive letter, where a Linux absolute path means nothing).
inline QString fixturePath(const QString& relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" VANTRELO_FIXTURES "/") + relative);
}

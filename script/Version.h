#pragma once

#include <QString>

// The program's version, "major.minor", taken from project(VERSION) in the top-level
// CMakeLists.txt; every text that shows it is built from here.
inline QString appVersion()
{
    return QStringLiteral(VANTRELO_VERSION);
}

// The program's name and version as captions and the script's header show them.
inline QString appTitle()
{
    return QStringLiteral("Vantrelo ") + appVersion();
}

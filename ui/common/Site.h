#pragma once

#include <QString>

// Scheme and host of the maker's web site, without a trailing slash; a build setting.
inline QString siteRoot()
{
    return QStringLiteral(VANTRELO_SITE_ROOT);
}

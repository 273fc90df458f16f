#pragma once

#include <functional>
#include <QString>

class QUrl;

// Opens a page of the maker's web site in the default browser and returns at once, without
// looking at the outcome. `url` is passed on unchanged.
void openWebPage(const QString& url);

// Replaces the way pages are opened (tests record the URL instead of starting a browser).
// An empty function restores QDesktopServices::openUrl; the previous opener is returned.
using UrlOpener = std::function<void(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);

#include "mainwindow/WebPages.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

UrlOpener& urlOpener()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

void openWebPage(const QString& url)
{
    // Tolerant parsing keeps the text as written: query and fragment are not re-encoded.
    const QUrl page(url, QUrl::TolerantMode);
    if (urlOpener())
        urlOpener()(page);
    else
        QDesktopServices::openUrl(page);
}

UrlOpener setUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(urlOpener());
    urlOpener() = std::move(opener);
    return previous;
}

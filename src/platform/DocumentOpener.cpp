#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QDir>

namespace kavrel {

QUrl documentUrl(const QString& documentOrAddress) {
    const QUrl url(documentOrAddress, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto"))
        return url;
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(documentOrAddress));
}

void DesktopDocumentOpener::open(const QString& documentOrAddress) {
    QDesktopServices::openUrl(documentUrl(documentOrAddress));
}

}  // namespace kavrel

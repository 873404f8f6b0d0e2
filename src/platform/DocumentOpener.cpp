#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QDir>

namespace kavrel {

QUrl documentUrl(const QString& documentOrAddress, const QString& folder) {
    const QUrl url(documentOrAddress, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto"))
        return url;
    return QUrl::fromLocalFile(QDir(folder).absoluteFilePath(documentOrAddress));
}

DesktopDocumentOpener::DesktopDocumentOpener() : startFolder_(QDir::currentPath()) {}

QUrl DesktopDocumentOpener::urlFor(const QString& documentOrAddress) const {
    // A deleted working directory has no path: getcwd fails and Qt gives an
    // empty one, which would put the document at the root of the file system.
    const QString now = QDir::currentPath();
    return documentUrl(documentOrAddress, now.isEmpty() ? startFolder_ : now);
}

void DesktopDocumentOpener::open(const QString& documentOrAddress) {
    QDesktopServices::openUrl(urlFor(documentOrAddress));
}

}  // namespace kavrel

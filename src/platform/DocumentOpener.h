#pragma once
// Handing a document or a web address to the desktop, which opens it with
// the user's default viewer or browser. The result is not reported: the
// desktop shows its own complaint when it has no viewer.

#include <QString>
#include <QUrl>

namespace kavrel {

class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    // A web address ("https://…", "http://…", "mailto:…"), or the name of a
    // document, which is taken relative to the working directory.
    virtual void open(const QString& documentOrAddress) = 0;
};

// The URL that open() hands to the desktop for `documentOrAddress`.
QUrl documentUrl(const QString& documentOrAddress);

// The real opener: QDesktopServices::openUrl (xdg-open on Linux).
class DesktopDocumentOpener final : public DocumentOpener {
  public:
    void open(const QString& documentOrAddress) override;
};

}  // namespace kavrel

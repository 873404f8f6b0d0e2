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

// The URL that open() hands to the desktop for `documentOrAddress`: a web
// address as it is, a document name as the file of that name in `folder`
// (an absolute path).
QUrl documentUrl(const QString& documentOrAddress, const QString& folder);

// The real opener: QDesktopServices::openUrl (xdg-open on Linux).
class DesktopDocumentOpener final : public DocumentOpener {
  public:
    // Remembers the working directory, the folder the game started in.
    DesktopDocumentOpener();

    void open(const QString& documentOrAddress) override;

    // What open() hands on: a document in the working directory, or, once
    // the working directory has been deleted and has no path any more, in
    // the folder of that path at start. The viewer then finds the document
    // there or says it is missing, as for any missing document.
    QUrl urlFor(const QString& documentOrAddress) const;

  private:
    QString startFolder_;
};

}  // namespace kavrel

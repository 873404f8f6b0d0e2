#pragma once
// A DocumentOpener double for tests: remembers what it was asked to open.

#include <QStringList>

#include "platform/DocumentOpener.h"

namespace kavrel {

class RecordingDocumentOpener final : public DocumentOpener {
  public:
    void open(const QString& documentOrAddress) override { opened.append(documentOrAddress); }
    QStringList opened;
};

}  // namespace kavrel

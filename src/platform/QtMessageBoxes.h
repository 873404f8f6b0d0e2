#pragma once
// The real message box and input box: Qt's modal QMessageBox and QInputDialog.

#include "platform/MessageBoxes.h"

namespace kavrel {

class QtMessageBoxes final : public MessageBoxes {
  public:
    BoxAnswer message(QWidget* parent, const QString& text, BoxStyle style,
                      const QString& title) override;
    QString input(QWidget* parent, const QString& prompt, const QString& title) override;
};

// The game's texts break lines with CR, alone or followed by LF; Qt's boxes
// break them with LF.
QString withQtLineBreaks(const QString& text);

}  // namespace kavrel

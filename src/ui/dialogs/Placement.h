#pragma once
// Where a dialog opens and which buttons its title bar carries.

class QWidget;

namespace kavrel::dialogs {

// Moves `window` so that its centre lies on the centre of `over`; on the
// centre of the screen when `over` is null.
void centreOver(QWidget* window, const QWidget* over);

// A fixed dialog frame with a caption and no title bar buttons at all: no
// close box, no window menu, no minimise or maximise button.
void setCaptionOnlyFrame(QWidget* window);

}  // namespace kavrel::dialogs

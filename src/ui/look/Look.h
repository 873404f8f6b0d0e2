#pragma once
// Fonts and colours of the main window, the language dialog and the dialogs. The faces
// they were designed with are asked for first; where they are missing,
// fontconfig's metric twins (Liberation Serif, Liberation Sans) stand in, so
// captions keep the widths they were laid out for.

#include <QColor>
#include <QFont>

class QWidget;

namespace kavrel::look {

inline const QColor kTeal{0, 128, 128};
inline const QColor kDarkTeal{0, 64, 64};

QFont timesFont(qreal pointSize);
QFont arialFont(qreal pointSize, bool bold = false);

// "MS Sans Serif", a bitmap face of old desktops, has two stand-ins: the
// main window's counters take its nearest metric look-alike, Liberation
// Sans; the dialogs take the desktop's standard sans face.
QFont msSansSerifFont(qreal pointSize);
QFont sansFont(qreal pointSize, bool bold = false);

// The colour of a label's text, or of the text inside a text box.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace kavrel::look

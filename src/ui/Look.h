#pragma once
// Fonts and colours of the main window and Splash. The faces they were
// designed with are asked for first; where they are missing, fontconfig's
// metric twins (Liberation Serif, Liberation Sans) stand in.

#include <QColor>
#include <QFont>

class QWidget;

namespace kavrel::ui {

inline const QColor kTeal{0, 128, 128};

QFont timesFont(qreal pointSize);
QFont arialFont(qreal pointSize, bool bold = false);
// "MS Sans Serif", a bitmap face of old desktops: the nearest free sans face.
QFont msSansSerifFont(qreal pointSize);

// The colour of a label's text, or of the text inside a text box.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace kavrel::ui

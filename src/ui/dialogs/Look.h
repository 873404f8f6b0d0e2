#pragma once
// Fonts and colours of the dialogs. The faces they were designed with are
// mapped to free look-alikes: Arial to Liberation Sans, Times New Roman to
// Liberation Serif, MS Sans Serif to the desktop's standard sans face.

#include <QColor>
#include <QFont>

class QWidget;

namespace kavrel::dialogs {

inline const QColor kTeal{0, 128, 128};
inline const QColor kDarkTeal{0, 64, 64};

QFont arialFont(qreal pointSize, bool bold = false);
QFont timesFont(qreal pointSize);
QFont sansFont(qreal pointSize, bool bold = false);

// Sets the colour of a label's (or any widget's) text.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace kavrel::dialogs

#pragma once
// The three 32 x 32 window pictures: ARGB32 images whose pixels are either
// fully opaque or fully transparent, as a 16-colour icon with a mask.

#include <QImage>
#include <QPoint>

namespace kavrel::art {

inline constexpr int kIconSize = 32;
// Where the empty tile sits in the program icon.
inline constexpr QPoint kProgramIconTileOrigin{2, 3};

// The empty tile `Index` with its top left corner at (2, 3), the margin transparent.
QImage programIconImage();

// A white small letter i with serifs on a navy disc that fills the square.
QImage informationIconImage();

// A house: an olive roof across the whole width over a white wall with a navy
// outline and a teal door in the middle.
QImage houseImage();

}  // namespace kavrel::art

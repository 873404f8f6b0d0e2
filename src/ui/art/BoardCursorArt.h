#pragma once
// The board cursor of keyboard play, drawn into a tile: a frame two pixels
// wide over the tile's rim, and the sign in hand as the pointer shows it.
// Drawn at the tile's own 27 x 27 pixels, so it is enlarged by whole pixels
// like the tile and stays crisp on dense screens.

#include <QImage>

namespace kavrel::art {

// `tile` (27 x 27) with the cursor's frame on its two outermost rings: the
// outer ring yellow over the black edge; the ring inside it black over the
// light aqua of the raised bevel and yellow over its teal and its black
// corners. Every pixel of the frame thus stands out from the pixel it covers
// by a contrast of 3:1 or more, on the empty, the placed and the marked tiles
// alike, which share their rim. With handPicture 1..30, the cursor picture of
// that sign is drawn over it with its active point on the tile's centre pixel,
// as the mouse pointer shows the sign in hand over a cell; 0 draws none.
QImage cursorTile(const QImage& tile, int handPicture);

}  // namespace kavrel::art

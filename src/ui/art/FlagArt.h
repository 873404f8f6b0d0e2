#pragma once
// The two 84 x 48 flags of the language choice.

#include <QImage>
#include <QRgb>

namespace kavrel::art {

inline constexpr int kFlagWidth = 84;
inline constexpr int kFlagHeight = 48;

inline constexpr QRgb kFlagBlack = qRgb(0, 0, 0);
inline constexpr QRgb kFlagRed = qRgb(255, 36, 8);
inline constexpr QRgb kFlagGold = qRgb(255, 224, 32);

inline constexpr QRgb kJackRed = qRgb(220, 2, 4);
inline constexpr QRgb kJackBlue = qRgb(4, 2, 132);
inline constexpr QRgb kJackWhite = qRgb(255, 255, 255);

// Three horizontal bands of 16 rows each: black, red, gold.
QImage germanFlagImage();

// The Union Jack stretched to 84 x 48, its edges softened by area sampling.
QImage ukFlagImage();

}  // namespace kavrel::art

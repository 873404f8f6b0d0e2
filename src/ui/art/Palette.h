#pragma once
// The named colours of the standard 16-colour palette that the artwork uses.

#include <QRgb>

namespace kavrel::art {

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kNavy = qRgb(0, 0, 128);
inline constexpr QRgb kTeal = qRgb(0, 128, 128);
inline constexpr QRgb kOlive = qRgb(128, 128, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kAqua = qRgb(0, 255, 255);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kTransparent = qRgba(0, 0, 0, 0);

}  // namespace kavrel::art

#pragma once
// The desktop's own style, except for two things it would read from Qt's
// pictures through the image plugins: the arrow a menu bar keeps for menus
// that do not fit, painted here, and the Fusion style's frame of a group box,
// whose picture is read here with the built-in PNG reader and drawn as Fusion
// draws it. The first picture read the usual way makes Qt load every
// image-format plugin it can find (GIF, ICO, JPEG and the JPEG library) to ask
// each whether it knows the file; a menu bar asks for that arrow when it is
// made and the first screen shows two group boxes, so the game would pay for
// all of them before its first paint.

#include <QProxyStyle>

namespace kavrel::look {

class PaintedIconsStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace kavrel::look

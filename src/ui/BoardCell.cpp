#include "ui/BoardCell.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/art/BoardCursorArt.h"
#include "ui/art/CrispPaint.h"

namespace kavrel::ui {

BoardCell::BoardCell(int r, int c, QWidget* parent) : QWidget(parent), r_(r), c_(c) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void BoardCell::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void BoardCell::setCursorFrame(bool shown, int handPicture) {
    if (!shown) handPicture = 0;
    if (cursorFrame_ == shown && handPicture_ == handPicture) return;
    cursorFrame_ = shown;
    handPicture_ = handPicture;
    update();
}

void BoardCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Pixel for pixel, by whole factors: a tile must never blur on a
    // high-resolution screen.
    if (cursorFrame_ && !picture_.isNull()) {
        const QImage framed = art::cursorTile(picture_.toImage(), handPicture_);
        art::drawCrisp(painter, rect(), QPixmap::fromImage(framed));
    } else {
        art::drawCrisp(painter, rect(), picture_);
    }
}

// A click is a press and a release of the left button over the same cell, as
// with a push button.
void BoardCell::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void BoardCell::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked(r_, c_);
}

}  // namespace kavrel::ui

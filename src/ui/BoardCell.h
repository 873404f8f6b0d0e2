#pragma once
// One cell of the board: a borderless picture
// area that shows its tile and reports a left click. It repaints only itself.

#include <QPixmap>
#include <QWidget>

namespace kavrel::ui {

class BoardCell : public QWidget {
    Q_OBJECT
  public:
    // 1 <= r, c <= 13, a position that carries a cell.
    BoardCell(int r, int c, QWidget* parent);

    int row() const { return r_; }
    int column() const { return c_; }

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // The keyboard's board cursor: its frame drawn over the tile, and with
    // handPicture 1..30 the pointer picture of the sign in hand (0: none).
    void setCursorFrame(bool shown, int handPicture = 0);
    bool hasCursorFrame() const { return cursorFrame_; }

  signals:
    void clicked(int r, int c);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int r_;
    int c_;
    QPixmap picture_;
    bool cursorFrame_ = false;
    int handPicture_ = 0;
    bool pressed_ = false;
};

}  // namespace kavrel::ui

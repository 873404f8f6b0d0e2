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

    // The frame of the keyboard's board cursor, drawn over the tile.
    void setCursorFrame(bool shown);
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
    bool pressed_ = false;
};

}  // namespace kavrel::ui

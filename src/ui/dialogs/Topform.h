#pragma once
// Topform, the Top 10 view. Not modal: the game goes on while it is open. It
// shows the rows it was given when it was loaded and is never refreshed.

#include <QWidget>
#include <array>

#include "game/Sprache.h"
#include "topten/TopTen.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kavrel::dialogs {

class Topform : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kRows = 10;

    // A window of its own, owned by `main` and centred over it; deletes itself
    // when closed. Shows the first kRows entries of `table` exactly as read;
    // the other rows stay empty.
    Topform(QWidget* main, Sprache sprache, const TopTenTable& table);

  private:
    void fill(const TopTenTable& table);
    QLabel* header(const char* objectName, const QString& text, int left, int width,
                   Qt::Alignment alignment);

    // Label1(0) .. Label1(29): name, words and score of rank r at
    // 3 * (r - 1), 3 * (r - 1) + 1 and 3 * (r - 1) + 2.
    std::array<QLabel*, 3 * kRows> Label1{};
    // Nummer1 .. Nummer10
    std::array<QLabel*, kRows> Nummer{};
    QFrame* Line1;
    QPushButton* Command1;
};

}  // namespace kavrel::dialogs

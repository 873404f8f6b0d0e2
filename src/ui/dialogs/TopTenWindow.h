#pragma once
// The Top 10 view. Not modal: the game goes on while it is open. It
// shows the rows it was given when it was loaded and is never refreshed.

#include <QWidget>
#include <array>

#include "game/Language.h"
#include "topten/TopTen.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kavrel::dialogs {
struct TopTenTexts;
}

namespace kavrel::dialogs {

class TopTenWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kRows = 10;

    // A window of its own, owned by `main` and centred over it; deletes itself
    // when closed. Shows the first kRows entries of `table` exactly as read;
    // the other rows stay empty.
    TopTenWindow(QWidget* main, Language language, const TopTenTable& table);

    // The entries as shown, for a screen reader: "Platz 1: Anna, 3 Worte,
    // 120 Punkte. Plätze 2 bis 10 frei."
    const QString& spokenEntries() const { return spokenEntries_; }

  signals:
    // The view became the active window.
    void activated();

  protected:
    bool event(QEvent* event) override;

  private:
    void fill(const TopTenTable& table, const TopTenTexts& texts);
    QLabel* header(const char* objectName, const QString& text, int left, int width,
                   Qt::Alignment alignment);

    // entryLabels_[0] .. entryLabels_[29]: name, words and score of rank r at
    // 3 * (r - 1), 3 * (r - 1) + 1 and 3 * (r - 1) + 2.
    std::array<QLabel*, 3 * kRows> entryLabels_{};
    // the rank numbers "1." .. "10."
    std::array<QLabel*, kRows> rankLabels_{};
    QFrame* line_;
    QPushButton* okButton_;
    QString spokenEntries_;
};

}  // namespace kavrel::dialogs

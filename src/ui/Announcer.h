#pragma once
// Tells a screen reader what just happened (a letter taken, a drop, a word
// found, the end of the game, ...) without moving the focus: a notification
// whose name is the news, shown anew for each announcement.

#include <QWidget>
#include <cstdint>

namespace kavrel::ui {

class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& news);
    // The last news, "" before the first.
    QString lastNews() const { return accessibleName(); }
    // How many announcements were made so far.
    std::uint64_t newsCount() const { return newsCount_; }

  private:
    std::uint64_t newsCount_ = 0;
};

}  // namespace kavrel::ui

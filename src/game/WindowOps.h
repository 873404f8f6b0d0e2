#pragma once
// What the game logic needs of the main window, and nothing more. The real
// window implements it; a recording double implements it in tests, so a whole
// game can be played without a screen.
//
// All text is Windows-1252 bytes (see Signs.h). Rows, columns and buttons
// count from 1.

#include <string>
#include <string_view>

namespace kavrel {

enum class TileKind { Empty, Placed, Marked };
enum class TextBox { WordsCounter, ScoreCounter, LastWords };  // words, score, last found word(s)
enum class PointerKind { Arrow, Hourglass, Sign };

class WindowOps {
  public:
    virtual ~WindowOps() = default;

    // 1 <= r, c <= 13. Does nothing where the position has no cell.
    // picture: 1..29 for Placed and Marked, ignored for Empty.
    virtual void showTile(int r, int c, TileKind kind, int picture) = 0;

    // 1 <= k <= 9
    virtual std::string buttonCaption(int k) const = 0;
    virtual void setButtonCaption(int k, std::string_view sign) = 0;
    virtual void setButtonEnabled(int k, bool enabled) = 0;
    virtual void setButtonVisible(int k, bool visible) = 0;

    virtual void setText(TextBox box, std::string_view text) = 0;
    virtual std::string text(TextBox box) const = 0;

    // The pointer over the whole window. Sign shows the cursor picture last
    // given to setPointerPicture.
    virtual void setPointer(PointerKind kind) = 0;
    // 1 <= picture <= 30: the cursor picture I<picture>.
    virtual void setPointerPicture(int picture) = 0;

    // The two word-length options and the level menu together.
    virtual void setSettingsEnabled(bool enabled) = 0;
    // 1 <= level <= 3: checks the level item of `level` and unchecks the two others.
    virtual void setLevelChecked(int level) = 0;

    // clearTimer: one tick 2200 ms after start, unless stopped.
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;

    // Starts "welldone.wav" in the background; silent when it cannot play.
    virtual void playSound() = 0;

    // The rest of the end of a game, after the letter buttons were disabled:
    // compare with the Top 10, ask for the name or show the game-over dialog.
    virtual void recordResult(long score, long wordsFound) = 0;
};

}  // namespace kavrel

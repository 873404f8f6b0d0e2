#pragma once
// A started game on a recording window with a scripted draw, plus helpers to
// lay out a position and to play a sign.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "RecordingWindow.h"
#include "ScriptedRandom.h"
#include "WordLists.h"
#include "game/Game.h"
#include "game/Signs.h"

namespace kavrel::test {

enum class Along { Row, Column };

// Letters laid on the board before a move: from (r, c) to the right or down.
struct Placement {
    int r;
    int c;
    std::string letters;
    Along along;
};

class GameFixture : public ::testing::Test {
  protected:
    // Start-up as the main window runs it; every draw gives "E".
    void start(const std::vector<std::string>& words) {
        game.startUp();
        game.setVocabulary(vocabularyOf(words));
        game.dealRack();
    }

    GameState& st() { return game.mutableState(); }

    // Puts letters on the board model and their placed tiles on the window,
    // as earlier moves would have left them.
    void put(const Placement& p) {
        for (std::size_t k = 0; k < p.letters.size(); ++k) {
            const int step = static_cast<int>(k);
            const int r = p.along == Along::Row ? p.r : p.r + step;
            const int c = p.along == Along::Row ? p.c + step : p.c;
            st().board.set(r, c, p.letters[k]);
            window.showTile(r, c, TileKind::Placed, pictureNumber(p.letters.substr(k, 1)));
        }
    }
    void put(const std::vector<Placement>& placements) {
        for (const auto& p : placements) put(p);
    }

    // Offers `sign` on button k, picks it and drops it on (r, c).
    void play(char sign, int r, int c, int k = 1) {
        window.captions[k - 1] = std::string(1, sign);
        game.pick(k);
        game.drop(r, c);
    }

    std::string row(int r) const { return game.state().board.rowString(r); }
    std::string column(int c) const { return game.state().board.columnString(c); }

    RecordingWindow window;
    ScriptedRandom random;
    Game game{window, random};
};

}  // namespace kavrel::test

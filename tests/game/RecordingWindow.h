#pragma once
// A WindowOps that remembers what the game showed, so a whole game can be
// played and checked without a screen. Every call is also appended to `log`
// as one short line ("tile 1 4 Marked 19", "enable 3 0", "timer start" ...),
// for tests that care about the order of what happened.
//
// Reusable by any test: add this folder to the include path and include
// "RecordingWindow.h".

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Board.h"
#include "game/GameState.h"
#include "game/Signs.h"
#include "game/WindowOps.h"

namespace kavrel::test {

struct Tile {
    TileKind kind = TileKind::Empty;
    int picture = 0;
};

class RecordingWindow : public WindowOps {
  public:
    // The window as laid out before start-up runs: design captions, all
    // buttons enabled and visible, counters "0", nine buttons checked.
    std::array<std::array<Tile, kBoardSize>, kBoardSize> tiles{};  // [r - 1][c - 1]
    std::array<std::string, kButtonCount> captions{"A", "B", "C", "D", "*", "F", "G", "H", "I"};
    std::array<bool, kButtonCount> enabled{true, true, true, true, true, true, true, true, true};
    std::array<bool, kButtonCount> visible{true, true, true, true, true, true, true, true, true};
    std::array<std::string, 3> texts{"0", "0", ""};  // wordsCounter, scoreCounter, lastWordsBox
    PointerKind pointer = PointerKind::Arrow;
    int pointerPicture = 0;
    bool settingsEnabled = true;
    int levelChecked = 3;
    bool timerRunning = false;
    int sounds = 0;
    int tilesWithoutCell = 0;                    // showTile calls where the board has no cell
    std::vector<std::pair<long, long>> results;  // (score, wordsFound) per recordResult
    std::vector<std::string> log;

    // Runs inside recordResult, as the modal end-of-game dialogs would: a
    // test can let a pending tick of clearTimer arrive there.
    std::function<void()> onRecordResult;

    // ---- WindowOps --------------------------------------------------------
    void showTile(int r, int c, TileKind kind, int picture) override {
        note("tile " + std::to_string(r) + " " + std::to_string(c) + " " + kindName(kind) + " " +
             std::to_string(picture));
        if (!Board::hasCell(r, c)) {
            ++tilesWithoutCell;
            return;
        }
        tiles[r - 1][c - 1] = Tile{kind, kind == TileKind::Empty ? 0 : picture};
    }
    std::string buttonCaption(int k) const override { return captions[k - 1]; }
    void setButtonCaption(int k, std::string_view sign) override {
        note("caption " + std::to_string(k) + " " + std::string(sign));
        captions[k - 1] = sign;
    }
    void setButtonEnabled(int k, bool on) override {
        note("enable " + std::to_string(k) + (on ? " 1" : " 0"));
        enabled[k - 1] = on;
    }
    void setButtonVisible(int k, bool on) override {
        note("visible " + std::to_string(k) + (on ? " 1" : " 0"));
        visible[k - 1] = on;
    }
    void setText(TextBox box, std::string_view t) override {
        note("text " + std::to_string(static_cast<int>(box) + 1) + " " + std::string(t));
        texts[static_cast<int>(box)] = t;
    }
    std::string text(TextBox box) const override { return texts[static_cast<int>(box)]; }
    void setPointer(PointerKind kind) override {
        note(std::string("pointer ") + pointerName(kind));
        pointer = kind;
    }
    void setPointerPicture(int picture) override {
        note("pointer picture " + std::to_string(picture));
        pointerPicture = picture;
    }
    void setSettingsEnabled(bool on) override {
        note(on ? "settings 1" : "settings 0");
        settingsEnabled = on;
    }
    void setLevelChecked(int level) override {
        note("level " + std::to_string(level));
        levelChecked = level;
    }
    void startTimer() override {
        note("timer start");
        timerRunning = true;
    }
    void stopTimer() override {
        note("timer stop");
        timerRunning = false;
    }
    void playSound() override {
        note("sound");
        ++sounds;
    }
    void recordResult(long score, long wordsFound) override {
        note("result " + std::to_string(score) + " " + std::to_string(wordsFound));
        results.emplace_back(score, wordsFound);
        if (onRecordResult) onRecordResult();
    }

    // ---- reading back -----------------------------------------------------
    const Tile& tile(int r, int c) const { return tiles[r - 1][c - 1]; }
    const std::string& textOf(TextBox box) const { return texts[static_cast<int>(box)]; }

    // Row r as the player sees it: '.' an empty tile, the letter of a placed
    // tile, '#' a marked tile, ' ' a position without a cell.
    std::string tileRow(int r) const {
        std::string line;
        for (int c = 1; c <= kBoardSize; ++c) line += tileChar(r, c);
        return line;
    }
    std::string tileColumn(int c) const {
        std::string line;
        for (int r = 1; r <= kBoardSize; ++r) line += tileChar(r, c);
        return line;
    }

    // "1"/"0" per button 1..9.
    std::string enabledMask() const { return mask(enabled); }
    std::string visibleMask() const { return mask(visible); }

    // Index of the first log line at or after `from` that starts with
    // `prefix`; log.size() when there is none.
    std::size_t find(std::string_view prefix, std::size_t from = 0) const {
        for (std::size_t i = from; i < log.size(); ++i)
            if (std::string_view(log[i]).substr(0, prefix.size()) == prefix) return i;
        return log.size();
    }
    std::size_t count(std::string_view prefix) const {
        return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [&](const auto& l) {
            return std::string_view(l).substr(0, prefix.size()) == prefix;
        }));
    }

  private:
    void note(std::string line) { log.push_back(std::move(line)); }

    char tileChar(int r, int c) const {
        if (!Board::hasCell(r, c)) return ' ';
        const Tile& t = tile(r, c);
        switch (t.kind) {
            case TileKind::Empty:
                return '.';
            case TileKind::Placed:
                return signOfPicture(t.picture);
            case TileKind::Marked:
                return '#';
        }
        return '?';
    }
    static std::string mask(const std::array<bool, kButtonCount>& flags) {
        std::string m;
        for (bool f : flags) m += f ? '1' : '0';
        return m;
    }
    static const char* kindName(TileKind kind) {
        switch (kind) {
            case TileKind::Empty:
                return "Empty";
            case TileKind::Placed:
                return "Placed";
            case TileKind::Marked:
                return "Marked";
        }
        return "?";
    }
    static const char* pointerName(PointerKind kind) {
        switch (kind) {
            case PointerKind::Arrow:
                return "Arrow";
            case PointerKind::Hourglass:
                return "Hourglass";
            case PointerKind::Sign:
                return "Sign";
        }
        return "?";
    }
};

}  // namespace kavrel::test

#include "game/Game.h"

#include <string>
#include <system_error>
#include <utility>

#include "game/LetterDraw.h"
#include "game/Signs.h"
#include "game/WordIndex.h"

namespace kavrel {

namespace {

constexpr std::string_view kJokerText = "*";
constexpr std::string_view kLineBreak = "\r\n";

// The three score marks; each gives letters back once per game.
constexpr long kBonusMarks[] = {499, 999, 1499};
constexpr int kBonusLetters = 5;

bool isButton(int k) {
    return k >= 1 && k <= kButtonCount;
}
bool isPosition(int i) {
    return i >= 1 && i <= kBoardSize;
}

}  // namespace

Game::Game(WindowOps& window, RandomSource& random) : window_(window), random_(random) {}

// ---- start-up, vocabulary, new game ---------------------------------------

void Game::startUp() {
    s_.Reihen.clear();
    s_.MinLaenge = 3;
    s_.Faktor = 1;
    showCounter(TextBox::Text1, s_.Worte);
    showCounter(TextBox::Text2, s_.Punkte);
    s_.Bonus500 = s_.Bonus1000 = s_.Bonus1500 = false;
}

void Game::setVocabulary(Wortschatz words) {
    if (indexBuild_.valid()) indexBuild_.wait();
    indexBuild_ = {};
    s_.wortschatz = std::move(words);
    finder_.reset();
}

void Game::buildSearchInBackground(std::function<void()> whenBuilt) {
    if (finder_ || indexBuild_.valid()) return;
    auto build = [&words = s_.wortschatz, whenBuilt = std::move(whenBuilt)] {
        std::unique_ptr<WordFinder> index;
        try {
            index = std::make_unique<WordIndex>(words);
        } catch (...) {
            // Told of a failure too: it is taken with the index.
            if (whenBuilt) whenBuilt();
            throw;
        }
        if (whenBuilt) whenBuilt();
        return index;
    };
    try {
        indexBuild_ = std::async(std::launch::async, std::move(build));
    } catch (const std::system_error&) {
        // No thread to be had: prepareSearch builds it on this one.
    }
}

void Game::prepareSearch() {
    if (finder_) return;
    if (indexBuild_.valid()) {
        // get() leaves the future empty, so a failed build is not taken twice.
        finder_ = indexBuild_.get();
        return;
    }
    finder_ = std::make_unique<WordIndex>(s_.wortschatz);
}

void Game::newGame() {
    // A clearing still pending from the old game would blank cells of the new
    // board, so it is dropped. A sign still in hand was counted in the old
    // budget; it must not be dropped for free on the new board.
    window_.stopTimer();
    s_.Buchstabe.clear();
    s_.SpielVorbei = false;

    for (int c = 1; c <= kBoardSize; ++c)
        for (int r = 1; r <= kBoardSize; ++r)
            if (Board::hasCell(r, c)) window_.showTile(r, c, TileKind::Empty, 0);
    setAllButtonsEnabled(true);
    s_.Reihen.clear();
    window_.setSettingsEnabled(true);
    s_.Punkte = 0;
    s_.Worte = 0;
    s_.Verbraucht = 0;
    showCounter(TextBox::Text1, s_.Worte);
    showCounter(TextBox::Text2, s_.Punkte);
    window_.setText(TextBox::Text3, "");
    window_.setPointer(PointerKind::Arrow);
    s_.Bonus500 = s_.Bonus1000 = s_.Bonus1500 = false;
    NeueBuchstaben();
}

// ---- letter draw -----------------------------------------------------------

char Game::BuchstabeZiehen() {
    return kavrel::BuchstabeZiehen(s_.sprache, random_);
}

void Game::NeueBuchstaben() {
    random_.seedFromClock();
    // Hidden buttons are dealt too: a later level shows them with these signs.
    for (int k = 1; k <= kButtonCount; ++k)
        window_.setButtonCaption(k, std::string(1, BuchstabeZiehen()));
}

void Game::NeuerBuchstabe() {
    if (!isButton(s_.Knopf)) return;
    random_.seedFromClock();
    window_.setButtonCaption(s_.Knopf, std::string(1, BuchstabeZiehen()));
}

// ---- level and word length -------------------------------------------------

void Game::applyLevel(int level) {
    if (level < 1 || level > 3) return;
    s_.Faktor = 4 - level;
    for (int k = 1; k <= kButtonCount; ++k) {
        // Buttons are numbered row by row in three columns: level 1 offers the
        // middle column, level 2 the left and middle ones, level 3 all three.
        const int column = (k - 1) % 3 + 1;
        const bool visible = level == 3 || column == 2 || (level == 2 && column == 1);
        window_.setButtonVisible(k, visible);
    }
    window_.setLevelChecked(level);
}

void Game::setMinLaenge(int minLaenge) {
    if (minLaenge == 3 || minLaenge == 4) s_.MinLaenge = minLaenge;
}

// ---- pick and drop ---------------------------------------------------------

void Game::pick(int k) {
    if (!isButton(k)) return;
    // Nothing checks for a sign already in hand: a second pick replaces it and
    // is counted again.
    s_.Buchstabe = window_.buttonCaption(k);
    window_.setPointer(PointerKind::Sign);
    s_.Knopf = k;
    window_.setSettingsEnabled(false);
    ++s_.Verbraucht;
    const int n = BildIndex(s_.Buchstabe);
    if (n != 0) window_.setPointerPicture(n);
}

void Game::drop(int r, int c) {
    if (!isPosition(r) || !isPosition(c) || !Board::hasCell(r, c)) return;
    const bool joker = s_.Buchstabe == kJokerText;
    const bool occupied = s_.Reihen.at(r, c) != kBlank;
    // A letter goes only onto an empty cell, the joker only onto an occupied
    // one; a refused drop changes nothing at all.
    if (s_.Buchstabe.empty() || occupied != joker) return;

    window_.setPointer(PointerKind::Hourglass);
    s_.Spalte = c;
    s_.Reihe = r;
    if (joker) {
        window_.showTile(r, c, TileKind::Empty, 0);
        s_.Reihen.set(r, c, kBlank);
        --s_.Verbraucht;  // a joker that is used costs nothing
    } else {
        const int n = BildIndex(s_.Buchstabe);
        if (n >= 1 && n <= kLetterCount) window_.showTile(r, c, TileKind::Placed, n);
        s_.Reihen.set(r, c, s_.Buchstabe.front());
    }
    WortSuche();
    window_.setPointer(PointerKind::Arrow);
    s_.Buchstabe.clear();
    if (s_.Verbraucht > kLetterBudget) SpielEnde();
}

// ---- word search and scoring -----------------------------------------------

void Game::WortSuche() {
    s_.ReihenWort.clear();
    s_.SpaltenWort.clear();
    s_.PosReihe = 0;
    s_.PosSpalte = 0;
    NeuerBuchstabe();
    if (s_.Buchstabe == kJokerText) return;

    const int p = findWord(s_.Reihen.rowString(s_.Reihe), s_.ReihenWort);
    const int q = findWord(s_.Reihen.columnString(s_.Spalte), s_.SpaltenWort);
    if (p == 0 && q == 0) return;

    showCounter(TextBox::Text1, s_.Worte);
    window_.playSound();
    std::string text3;
    if (p > 0 && q > 0) --s_.Verbraucht;  // two words at once give one more back
    if (p > 0) {
        text3 = s_.ReihenWort;
        scoreWord(s_.ReihenWort);
        markWord(s_.ReihenWort, s_.Reihe, p, true);
    }
    if (q > 0) {
        if (!text3.empty()) text3 += kLineBreak;
        text3 += s_.SpaltenWort;
        scoreWord(s_.SpaltenWort);
        markWord(s_.SpaltenWort, q, s_.Spalte, false);
    }
    window_.setText(TextBox::Text3, text3);
    grantBonuses();

    s_.Buchstabe.clear();
    s_.PosReihe = p;
    s_.PosSpalte = q;
    window_.startTimer();
    setAllButtonsEnabled(false);
}

int Game::findWord(const std::string& line, std::string& word) {
    prepareSearch();
    const Fund fund = finder_->find(line, s_.MinLaenge);
    if (!fund) return 0;
    word = std::string(s_.wortschatz[fund.index]);
    ++s_.Worte;
    return fund.pos;
}

void Game::scoreWord(const std::string& word) {
    --s_.Verbraucht;
    const long length = static_cast<long>(word.size());
    s_.Punkte += length * length * s_.Faktor;
    showCounter(TextBox::Text2, s_.Punkte);
}

void Game::grantBonuses() {
    bool* const granted[] = {&s_.Bonus500, &s_.Bonus1000, &s_.Bonus1500};
    for (std::size_t i = 0; i < std::size(kBonusMarks); ++i) {
        if (*granted[i] || s_.Punkte <= kBonusMarks[i]) continue;
        *granted[i] = true;
        s_.Verbraucht -= kBonusLetters;
    }
}

void Game::markWord(const std::string& word, int r, int c, bool alongRow) {
    for (std::size_t k = 0; k < word.size(); ++k) {
        const int step = static_cast<int>(k);
        s_.MarkReihe = alongRow ? r : r + step;
        s_.MarkSpalte = alongRow ? c + step : c;
        s_.MarkBuchstabe = word.substr(k, 1);
        ZelleMarkieren();
    }
}

void Game::ZelleMarkieren() {
    const int n = BildIndex(s_.MarkBuchstabe);
    if (n >= 1 && n <= kLetterCount)
        window_.showTile(s_.MarkReihe, s_.MarkSpalte, TileKind::Marked, n);
}

// ---- clearing and end of game ----------------------------------------------

void Game::timerTick() {
    if (s_.PosReihe > 0) clearWord(s_.ReihenWort, s_.Reihe, s_.PosReihe, true);
    if (s_.PosSpalte > 0) clearWord(s_.SpaltenWort, s_.PosSpalte, s_.Spalte, false);
    // After the end of a game the buttons stay closed until a new game, or the
    // same game could end, and enter the Top 10, a second time.
    if (!s_.SpielVorbei) setAllButtonsEnabled(true);
    window_.stopTimer();
}

void Game::clearWord(const std::string& word, int r, int c, bool alongRow) {
    for (std::size_t k = 0; k < word.size(); ++k) {
        const int step = static_cast<int>(k);
        s_.MarkReihe = alongRow ? r : r + step;
        s_.MarkSpalte = alongRow ? c + step : c;
        // The record comes from a search of this board, so it always lies on
        // it; the test only keeps a hand-made record from writing past a line.
        if (!isPosition(s_.MarkReihe) || !isPosition(s_.MarkSpalte)) return;
        window_.showTile(s_.MarkReihe, s_.MarkSpalte, TileKind::Empty, 0);
        s_.Reihen.set(s_.MarkReihe, s_.MarkSpalte, kBlank);
    }
}

void Game::SpielEnde() {
    s_.SpielVorbei = true;
    setAllButtonsEnabled(false);
    window_.recordResult(s_.Punkte, s_.Worte);
}

// ---- window helpers --------------------------------------------------------

void Game::setAllButtonsEnabled(bool enabled) {
    for (int k = 1; k <= kButtonCount; ++k) window_.setButtonEnabled(k, enabled);
}

void Game::showCounter(TextBox box, long value) {
    window_.setText(box, std::to_string(value));
}

}  // namespace kavrel

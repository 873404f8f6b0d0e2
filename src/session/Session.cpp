/*
 * Turns each input into a Reply by calling the Game, then collecting news and effects in the order
 * they happened, with the game's view as it stands afterwards. Inputs that need the search index
 * go through withoutIndex: while the index is not ready the input is kept as a closure in waiting_
 * and replayed by awaitIndex. A failure to take the index is found by takeIndex and kept in
 * vocabularyFailed_, after which those inputs answer with vocabularyFailed.
 */
#include "session/Session.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "game/Signs.h"

namespace kavrel {

namespace {

// The letters of the buttons the player can use now.
std::vector<char> offeredLetters(const Game& game) {
    std::vector<char> letters;
    // An empty list tells ClearingEnded that the buttons stay closed.
    if (!game.lettersOpen()) return letters;
    for (int k = 1; k <= kButtonCount; ++k) {
        if (Game::buttonOffered(k, game.level()))
            letters.push_back(game.rack()[std::size_t(k - 1)]);
    }
    return letters;
}

news::NothingTaken nothingTaken(const Game& game, char sign) {
    const auto why = game.lettersOpen() ? news::NothingTaken::Why::NotOnRack
                                        : news::NothingTaken::Why::RackClosed;
    return news::NothingTaken{why, sign};
}

news::DropRefused::Why whyRefused(const Game& game, Cell cell) {
    if (game.hand().empty()) return news::DropRefused::Why::NothingInHand;
    // A cell off the board counts as unoccupied and is reported as CellEmpty.
    const bool occupied = Board::contains(cell) && game.board().at(cell) != kEmptyCell;
    return occupied ? news::DropRefused::Why::CellTaken : news::DropRefused::Why::CellEmpty;
}

}  // namespace

Session::Session(Language language, RandomSource& random, std::unique_ptr<Lexicon> lexicon,
                 const Position& start)
    : lexicon_(std::move(lexicon)), game_(language, random, start) {}

// ---- letters ---------------------------------------------------------------

Reply Session::take(int button) {
    const PickOutcome pick = game_.pick(button);
    Effects effects;
    if (pick.taken) {
        effects.news.push_back(news::LetterTaken{pick.sign, button});
    } else {
        effects.news.push_back(nothingTaken(game_, '\0'));
    }
    return reply(std::move(effects));
}

Reply Session::takeSign(char sign) {
    if (game_.lettersOpen()) {
        for (int k = 1; k <= kButtonCount; ++k) {
            // Buttons are searched from 1 up, so when two offered buttons show the same sign the
            // lower one is taken, through take so the news matches a button press.
            if (Game::buttonOffered(k, game_.level()) && game_.rack()[std::size_t(k - 1)] == sign) {
                return take(k);
            }
        }
    }
    Effects effects;
    effects.news.push_back(nothingTaken(game_, sign));
    return reply(std::move(effects));
}

// ---- drops and the clearing ------------------------------------------------

Reply Session::drop(Cell cell) {
    // While the index is not ready the drop is kept for awaitIndex to replay; the lambda holds the
    // cell by value.
    if (auto busy = withoutIndex([this, cell] { return dropNow(cell); })) return *std::move(busy);
    return dropNow(cell);
}

Reply Session::dropNow(Cell cell) {
    const DropOutcome drop = game_.drop(cell, lexicon_->index());
    Effects effects;
    switch (drop.kind) {
        case DropOutcome::Kind::Refused:
            effects.news.push_back(news::DropRefused{whyRefused(game_, cell), cell});
            // A refused drop returns at once, so it neither starts the timer nor tells the letters
            // left.
            return reply(std::move(effects));
        case DropOutcome::Kind::Placed:
            effects.news.push_back(news::LetterPlaced{cell, drop.sign});
            break;
        case DropOutcome::Kind::Erased:
            effects.news.push_back(news::LetterErased{cell});
            break;
    }
    if (!drop.found.empty()) {
        news::WordsFound found{{}, drop.points()};
        for (const FoundWord& word : drop.found) found.words.push_back(word.word);
        effects.news.push_back(std::move(found));
        effects.chime = true;
        // The timer's one tick arrives as clearingTick, which removes the found words.
        effects.clearingTimer = TimerOrder::Start;
    }
    if (drop.ended) {
        effects.news.push_back(news::GameOver{*drop.ended});
        effects.endOfGame = drop.ended;
    } else {
        tellFewLettersLeft(effects);
    }
    return reply(std::move(effects));
}

void Session::tellFewLettersLeft(Effects& effects) const {
    if (game_.lettersLeft() <= kFewLettersLeft) {
        effects.news.push_back(news::LettersLeft{game_.lettersLeft()});
    }
}

Reply Session::clearingTick() {
    // Counted before clearFoundWords runs, so the news carries the number of words that were
    // pending.
    const int words = static_cast<int>(game_.pendingClearing().size());
    const ClearOutcome clear = game_.clearFoundWords();
    Effects effects;
    // Every tick orders Stop, whether or not anything was cleared.
    effects.clearingTimer = TimerOrder::Stop;
    if (!clear.cleared.empty())
        effects.news.push_back(news::ClearingEnded{offeredLetters(game_), words});
    return reply(std::move(effects));
}

// ---- the game and its settings ---------------------------------------------

Reply Session::newGame() {
    // A clearing still pending from the old game would blank cells of the
    // new board: the game drops it, and its tick must not come.
    game_.newGame();
    Effects effects;
    effects.clearingTimer = TimerOrder::Stop;
    effects.news.push_back(news::GameStarted{offeredLetters(game_)});
    return reply(std::move(effects));
}

Reply Session::setLevel(int level) {
    Effects effects;
    if (game_.setLevel(level)) effects.news.push_back(news::LevelChanged{level});
    return reply(std::move(effects));
}

Reply Session::setMinWordLength(int length) {
    Effects effects;
    if (game_.setMinWordLength(length)) effects.news.push_back(news::WordLengthChanged{length});
    return reply(std::move(effects));
}

Reply Session::tellLettersLeft() {
    Effects effects;
    effects.news.push_back(news::LettersLeft{game_.lettersLeft()});
    return reply(std::move(effects));
}

// ---- the vocabulary and its index ------------------------------------------

Reply Session::addWord() {
    auto ask = [this] {
        Effects effects;
        effects.askForNewWord = true;
        return reply(std::move(effects));
    };
    // Asking for a word waits for the index too, since knows needs it to test the word.
    if (auto busy = withoutIndex(ask)) return *std::move(busy);
    return ask();
}

bool Session::knows(std::string_view word) {
    // A failed index makes every word unknown without touching the lexicon.
    return takeIndex() && lexicon_->contains(word);
}

void Session::buildIndexInBackground(std::function<void()> whenBuilt) {
    lexicon_->buildIndexInBackground(std::move(whenBuilt));
}

Reply Session::indexBuilt() {
    Effects effects;
    effects.vocabularyFailed = !takeIndex();
    return reply(std::move(effects));
}

Reply Session::awaitIndex() {
    if (!takeIndex()) return indexBuilt();
    // The waiting input is taken out of waiting_ before it runs, so it is answered once; with none
    // waiting the plain view is given.
    std::function<Reply()> input = std::exchange(waiting_, {});
    return input ? input() : reply();
}

std::optional<Reply> Session::withoutIndex(std::function<Reply()> input) {
    // The failed vocabulary is checked first, so it never leaves an input waiting.
    if (vocabularyFailed_) return indexBuilt();
    if (lexicon_->indexReady()) return std::nullopt;
    // An input arriving while another waits replaces it, so only the latest is answered.
    waiting_ = std::move(input);
    Effects effects;
    effects.waitForIndex = true;
    return reply(std::move(effects));
}

bool Session::takeIndex() {
    if (vocabularyFailed_) return false;
    try {
        // The index itself is not used here; the call only shows whether it throws bad_alloc or
        // length_error, and once either is caught the failure is kept and index() is not called
        // again.
        lexicon_->index();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    vocabularyFailed_ = true;
    return false;
}

}  // namespace kavrel

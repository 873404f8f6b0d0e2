// BM_Drop/<vocabulary>: one drop on the real main window, offscreen, from the
// click on a cell to the repainted window: the search of the row and the
// column, the marking of a found word, the counters and the paint.
//
// The game is played by a fixed-seed random player: it presses an enabled
// letter button (not timed), then clicks a random cell the sign may go on
// (timed, with the repaint). After a find, the clearing tick is run at once;
// before the letters run out, a new game is started (neither timed), so no
// drop ends a game and opens the Top 10 flow. Besides the mean, the counters
// give the slowest drop (max_ms) and how many drops found a word.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "BenchVocabularies.h"
#include "game/Board.h"
#include "game/RandomSource.h"
#include "platform/RecordingDocumentOpener.h"
#include "platform/RecordingSound.h"
#include "platform/ScriptedMessageBoxes.h"
#include "ui/BoardCell.h"
#include "ui/MainMenu.h"
#include "ui/MainWindow.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::bench {

namespace {

constexpr int kLettersBeforeNewGame = 120;  // the game ends past 124

class SeededRandom final : public RandomSource {
  public:
    void seedFromClock() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

  private:
    std::mt19937 random_{1234};
};

// A working directory holding the vocabulary as Deutsch.ix and a Kavrel.ini
// that says German, so the window starts without asking.
class GameFolder {
  public:
    explicit GameFolder(const std::string& vocabulary) : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        QFile::copy(QString::fromStdString(vocabulary), QStringLiteral("Deutsch.ix"));
        QFile ini(QStringLiteral("Kavrel.ini"));
        ok_ = ini.open(QIODevice::WriteOnly) && ini.write("deutsch\r\n") == 9;
    }
    ~GameFolder() { QDir::setCurrent(previous_); }
    bool ok() const { return ok_ && QFile::exists(QStringLiteral("Deutsch.ix")); }

  private:
    QTemporaryDir dir_;
    QString previous_;
    bool ok_ = false;
};

struct Player {
    ui::MainWindow& window;
    std::mt19937 random{99};

    // Presses a random enabled letter button; its sign, or 0 when none is.
    char pressButton() {
        std::vector<int> enabled;
        for (int k = 1; k <= kButtonCount; ++k)
            if (window.letterButton(k)->isVisible() && window.letterButton(k)->isEnabled())
                enabled.push_back(k);
        if (enabled.empty()) return 0;
        const int k =
            enabled[std::uniform_int_distribution<std::size_t>(0, enabled.size() - 1)(random)];
        QTest::mouseClick(window.letterButton(k), Qt::LeftButton);
        return window.game().hand().sign;
    }

    // A random cell the sign in hand may go on: an empty one for a letter,
    // an occupied one for the joker. Null when there is none.
    ui::BoardCell* pickCell(char sign) {
        std::vector<ui::BoardCell*> cells;
        const Board& board = window.game().board();
        for (int r = 1; r <= kBoardSize; ++r)
            for (int c = 1; c <= kBoardSize; ++c)
                if (Board::hasCell(r, c) && (board.at(r, c) == ' ') != (sign == '*'))
                    cells.push_back(window.cell(r, c));
        if (cells.empty()) return nullptr;
        return cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random)];
    }
};

void drop(benchmark::State& state, const std::string& name) {
    const std::string path = vocabularyPath(name);
    GameFolder folder(path);
    if (path.empty() || !folder.ok()) {
        state.SkipWithError(("no vocabulary file for " + name).c_str());
        return;
    }
    ScriptedMessageBoxes boxes;
    SeededRandom letters;
    RecordingSound sound;
    RecordingDocumentOpener opener;
    ui::MainWindowServices services;
    services.boxes = &boxes;
    services.random = &letters;
    services.sound = &sound;
    services.opener = &opener;
    services.showModal = [](QDialog&) {};
    services.endProgram = [](int) {};
    services.loadVocabulary = readVocabulary;
    ui::MainWindow window(services);
    if (!window.startUp(Language::German)) {
        state.SkipWithError(("vocabulary does not load: " + name).c_str());
        return;
    }
    window.showCentred();
    (void)window.session().awaitIndex();  // the index, built now
    // The clearing comes at the next turn of the event loop, between drops.
    window.clearTimer()->setInterval(0);
    QApplication::processEvents();

    Player player{window};
    double slowest = 0;
    long finds = 0;
    for (auto _ : state) {
        const Game& game = window.game();
        if (game.lettersUsed() >= kLettersBeforeNewGame) window.menu().newGameAction->trigger();
        const char sign = player.pressButton();
        ui::BoardCell* cell = sign ? player.pickCell(sign) : nullptr;
        if (!cell) {
            window.menu().newGameAction->trigger();
            state.SetIterationTime(0);
            continue;
        }
        const long wordsBefore = game.wordsFound();
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(cell, Qt::LeftButton);
        window.repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        slowest = std::max(slowest, took.count());
        if (game.wordsFound() > wordsBefore) {
            ++finds;
            while (window.clearTimer()->isActive()) QApplication::processEvents();
        }
    }
    state.counters["max_ms"] = slowest * 1e3;
    state.counters["finds"] = static_cast<double>(finds);
    state.counters["words"] = static_cast<double>(window.session().vocabularySize());
}

const bool registered = [] {
    for (const std::string& name : vocabularyNames())
        benchmark::RegisterBenchmark(("BM_Drop/" + name).c_str(), drop, name)
            ->UseManualTime()
            ->Iterations(3000)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

}  // namespace kavrel::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

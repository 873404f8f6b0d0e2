#pragma once
// The main window: the board of 105 cells, the rack of nine letter buttons,
// the words and score counters, the box of the last found word(s), the
// word-length options, the clearing timer and the menu tree. The session owns
// the game; the window forwards the player's inputs to it, draws the view of
// each reply and performs its effects. The program lives as long as this
// window.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/Board.h"
#include "game/Game.h"
#include "session/Session.h"
#include "ui/BoardCursor.h"
#include "ui/MainMenu.h"
#include "ui/MainWindowServices.h"
#include "ui/dialogs/FlowServices.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;

namespace kavrel::ui {

class Announcer;
class BoardCell;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window as designed (German captions, design letters, empty
    // tiles, three letters and nine buttons checked, the clearing timer
    // stopped). Nothing is read or shown yet.
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up of the window: settles the language (`stored`, as read
    // from "Kavrel.ini", or else the language dialog), puts the English
    // texts on in English runs, loads the vocabulary and starts the game.
    // False when the vocabulary could not be loaded: the fatal box has been
    // shown and the program must end without showing this window.
    bool startUp(std::optional<Language> stored);

    // Shows the window centred on the screen.
    void showCentred();

    Language language() const { return language_; }
    // The running session and its game; they exist once startUp succeeded.
    Session& session() { return *session_; }
    const Game& game() const { return session_->game(); }

    // The controls, for the keyboard layer and for tests.
    // 1 <= r, c <= 13; null where the position has no cell.
    BoardCell* cell(int r, int c) const { return cells_[GameView::tileNumber({r, c})]; }
    // 1 <= k <= 9
    QPushButton* letterButton(int k) const { return letterButtons_[k - 1]; }
    const MainMenu& menu() const { return menu_; }
    QTimer* clearTimer() const { return clearTimer_; }
    QRadioButton* minLength3Option() const { return minLength3Option_; }
    QRadioButton* minLength4Option() const { return minLength4Option_; }
    QLineEdit* wordsCounter() const { return wordsCounter_; }
    QLineEdit* scoreCounter() const { return scoreCounter_; }
    QTextEdit* lastWordsBox() const { return lastWordsBox_; }
    Announcer* announcer() const { return announcer_; }
    // The keyboard's board cursor; nothing until a key of keyboard play was used.
    std::optional<Cell> boardCursor() const { return boardCursor_.at(); }

  protected:
    // Every closing of the main window says goodbye and ends the program.
    void closeEvent(QCloseEvent* event) override;
    // Keyboard play, wherever the focus is inside this window.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildBoard(QWidget* client);
    void buildRack(QWidget* client);
    void buildSidePanel(QWidget* client);
    void connectMenu();

    // Start-up steps.
    void settleLanguage(std::optional<Language> stored);
    bool loadVocabulary();
    void vocabularyFailed();
    // Puts the English captions and check marks on the window.
    void applyEnglishTexts();

    // The player's moves, by mouse, keyboard or assistive technology, and
    // the tick of the clearing timer, all answered by perform().
    void pickAt(int k);
    void dropAt(Cell cell);
    void clearFoundWords();
    // Draws the reply's view and does what its effects say, in their order.
    void perform(Reply reply);
    // Waits for the search index under the hourglass; the reply to the input
    // that waited.
    Reply awaitIndex();
    void announce(const std::vector<News>& news);
    void askForNewWord();
    void endGame(const GameResult& result);

    // Draws what changed between the view last shown and `now`; everything
    // the first time.
    void showGame(const GameView& now);
    void showTile(Cell cell, const Tile& tile);
    void showLetterButton(int k, const GameView& now);
    void showCounters(const GameView& now);
    void showLastWords(const std::vector<std::string>& words);
    void showSettings(const GameView& now);
    void showPointer(char hand);

    // Keyboard play: 1..9 press a button, a letter the first button with that
    // sign, wherever the focus is; while the board has it (`onBoard`), the
    // arrows move the board cursor and Space and Enter drop there.
    bool handleKey(const QKeyEvent& key, bool onBoard);
    void pressLetterButton(int k);
    void pressButtonWith(const QString& sign);

    // Menu handlers.
    void onNewGame();
    void onLevel(int level);
    void onMinWordLength(int length);
    void onLettersLeft();
    void onShowTopTen();
    void onClearTopTen();
    void onLanguageChosen(Language chosen);
    void onAddWord();
    void onHelp();
    void onAbout();

    void showCheckedLanguage();
    dialogs::OpenDocument openDocument() const;

    MainWindowServices services_;
    Language language_ = Language::German;
    std::optional<Session> session_;
    std::optional<GameView> shown_;  // what the controls show, once the game is drawn
    MainMenu menu_;

    std::array<BoardCell*, kBoardSize * kBoardSize> cells_{};  // row by row
    std::array<QPushButton*, kButtonCount> letterButtons_{};
    QGroupBox* rackFrame_ = nullptr;
    QGroupBox* wordLengthFrame_ = nullptr;
    QLabel* wordsLabel_ = nullptr;
    QLabel* scoreLabel_ = nullptr;
    QLabel* lastWordsLabel_ = nullptr;
    QLabel* tagline_ = nullptr;
    QLineEdit* wordsCounter_ = nullptr;
    QLineEdit* scoreCounter_ = nullptr;
    QTextEdit* lastWordsBox_ = nullptr;
    QRadioButton* minLength3Option_ = nullptr;
    QRadioButton* minLength4Option_ = nullptr;
    QTimer* clearTimer_ = nullptr;
    Announcer* announcer_ = nullptr;
    BoardCursor boardCursor_;
    bool closing_ = false;
};

}  // namespace kavrel::ui

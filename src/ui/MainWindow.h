#pragma once
// The main window: the board of 105 cells, the rack of nine letter buttons,
// the words and score counters, the box of the last found word(s), the
// word-length options, the clearing timer and the menu tree. The game logic owns
// the state; the window shows it and reports clicks. The program lives as long as this window.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/Board.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/WindowOps.h"
#include "ui/BoardCursor.h"
#include "ui/MainMenu.h"
#include "ui/MainWindowServices.h"
#include "ui/dialogs/Seams.h"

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

class MainWindow : public QMainWindow, public WindowOps {
    Q_OBJECT
  public:
    // Builds the window as designed (German captions, design letters, empty
    // tiles, minLength3Option and level3Action selected, clearTimer stopped). Nothing is
    // read or shown yet.
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up of the window: settles the language (Kavrel.ini, or the
    // language dialog), applyEnglishTexts in English runs, the game's
    // start-up, the vocabulary and the deal. False when the vocabulary could not be loaded: the
    // fatal box has been shown and the program must end without showing this window.
    bool startUp();

    // Shows the window centred on the screen.
    void showCentred();

    Language language() const { return game_->state().language; }
    Game& game() { return *game_; }

    // The controls, for the keyboard layer and for tests.
    // 1 <= r, c <= 13; null where the position has no cell.
    BoardCell* cell(int r, int c) const { return cells_[index(r, c)]; }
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
    // The keyboard's board cursor; nothing until an arrow key was used.
    std::optional<CellPosition> boardCursor() const { return boardCursor_; }

    // WindowOps: how the game logic reaches this window.
    void showTile(int r, int c, TileKind kind, int picture) override;
    std::string buttonCaption(int k) const override;
    void setButtonCaption(int k, std::string_view sign) override;
    void setButtonEnabled(int k, bool enabled) override;
    void setButtonVisible(int k, bool visible) override;
    void setText(TextBox box, std::string_view text) override;
    std::string text(TextBox box) const override;
    void setPointer(PointerKind kind) override;
    void setPointerPicture(int picture) override;
    void setSettingsEnabled(bool enabled) override;
    void setLevelChecked(int level) override;
    void startTimer() override;
    void stopTimer() override;
    void playSound() override;
    void recordResult(long score, long wordsFound) override;

  protected:
    // Every closing of the main window says goodbye and ends the program.
    void closeEvent(QCloseEvent* event) override;
    // Keyboard play, wherever the focus is inside this window.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static constexpr std::size_t index(int r, int c) { return std::size_t((r - 1) * 13 + c - 1); }

    void buildBoard(QWidget* client);
    void buildRack(QWidget* client);
    void buildSidePanel(QWidget* client);
    void connectMenu();

    // Start-up steps.
    void settleLanguage();
    bool loadVocabulary();
    // Makes the search index ready (taking the one built in the background,
    // waiting for it if need be); out of memory, the fatal vocabulary
    // message and the end, and false.
    bool prepareSearch();
    void vocabularyFailed();
    // Puts the English captions and check marks on the window.
    void applyEnglishTexts();

    // A click on cell (r, c), by mouse, keyboard or assistive technology.
    void dropAt(int r, int c);
    void announceFinds();

    // Keyboard play: 1..9 press a button, a letter the first button with that
    // sign, the arrows move the board cursor, Space and Enter drop there.
    bool handleKey(const QKeyEvent& key);
    void pressLetterButton(int k);
    void pressButtonWith(const QString& sign);
    void moveBoardCursor(int dr, int dc);

    // Menu handlers.
    void onNewGame();
    void onLevel(int level);
    void onShowTopTen();
    void onClearTopTen();
    void onLanguageChosen(Language chosen);
    void onAddWord();
    void onHelp();
    void onAbout();

    void showCheckedLanguage();
    dialogs::OpenDocument openDocument() const;
    void updateCellName(int r, int c, TileKind kind, int picture);
    void updateButtonName(int k);

    MainWindowServices services_;
    std::unique_ptr<Game> game_;
    MainMenu menu_;

    std::array<BoardCell*, 13 * 13> cells_{};  // row by row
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
    std::optional<CellPosition> boardCursor_;
    // The counters when the running drop began, to tell what it found.
    long wordsBeforeDrop_ = 0;
    long scoreBeforeDrop_ = 0;

    // What the game last put into the three text boxes, byte for byte.
    std::array<std::string, 3> texts_;
    PointerKind pointerKind_ = PointerKind::Arrow;
    int pointerPicture_ = 0;  // the cursor picture of the Sign pointer, 0 before the first
    bool closing_ = false;
};

}  // namespace kavrel::ui

#pragma once
// The main window Form1: the board of 105 cells (PictA .. PictM), the letter
// rack Command(1) .. Command(9) in Frame1, the counters Text1 and Text2, the
// last found word(s) in Text3, the word-length options in Frame2, Timer1 and
// the menu tree. The game logic owns the state; the window shows it and
// reports clicks. The program lives as long as this window.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/Board.h"
#include "game/Form1State.h"
#include "game/Game.h"
#include "game/WindowOps.h"
#include "ui/BoardCursor.h"
#include "ui/Form1Menu.h"
#include "ui/Form1Services.h"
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

class Form1 : public QMainWindow, public WindowOps {
    Q_OBJECT
  public:
    // Builds the window as designed (German captions, design letters, empty
    // tiles, Option1 and UM_Level3 selected, Timer1 stopped). Nothing is
    // read or shown yet.
    explicit Form1(Form1Services services, QWidget* parent = nullptr);
    ~Form1() override;

    // The load of Form1: settles the language (Kavrel.ini, or Splash),
    // EnglischSetzen in English runs, the game's start-up, the vocabulary and
    // the deal. False when the vocabulary could not be loaded: the fatal box
    // has been shown and the program must end without showing this window.
    bool startUp();

    // Shows the window centred on the screen.
    void showCentred();

    Sprache sprache() const { return game_->state().sprache; }
    Game& game() { return *game_; }

    // The controls, for the keyboard layer and for tests.
    // 1 <= r, c <= 13; null where the position has no cell.
    BoardCell* cell(int r, int c) const { return cells_[index(r, c)]; }
    // 1 <= k <= 9
    QPushButton* Command(int k) const { return command_[k - 1]; }
    const Form1Menu& menu() const { return menu_; }
    QTimer* Timer1() const { return timer1_; }
    QRadioButton* Option1() const { return option1_; }
    QRadioButton* Option2() const { return option2_; }
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text2() const { return text2_; }
    QTextEdit* Text3() const { return text3_; }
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
    void recordResult(long punkte, long worte) override;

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
    void EnglischSetzen();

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
    void UM_Neues_Click();
    void UM_Level_Click(int level);
    void UM_TopOpen_Click();
    void UM_TopDel_Click();
    void UM_Sprache_Click(Sprache chosen);
    void UM_Wortbank_Click();
    void UM_Helpe_Click();
    void UM_About_Click();

    void showCheckedLanguage();
    dialogs::OpenDocument openDocument() const;
    void updateCellName(int r, int c, TileKind kind, int picture);
    void updateButtonName(int k);

    Form1Services services_;
    std::unique_ptr<Game> game_;
    Form1Menu menu_;

    std::array<BoardCell*, 13 * 13> cells_{};  // PictA .. PictM, row by row
    std::array<QPushButton*, kButtonCount> command_{};
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QTextEdit* text3_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QTimer* timer1_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::optional<CellPosition> boardCursor_;
    // The counters when the running drop began, to tell what it found.
    long worteBeforeDrop_ = 0;
    long punkteBeforeDrop_ = 0;

    // What the game last put into Text1..Text3, byte for byte.
    std::array<std::string, 3> texts_;
    PointerKind pointerKind_ = PointerKind::Arrow;
    int pointerPicture_ = 0;  // the cursor picture of the Sign pointer, 0 before the first
    bool closing_ = false;
};

}  // namespace kavrel::ui

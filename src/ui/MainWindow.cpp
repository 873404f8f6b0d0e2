/*
 * Constructs the main window's controls at fixed positions: the board cells, the rack of letter
 * buttons, and the side panel with its counters, last-words box and word-length options. It also
 * builds the menu and a single-shot clearing timer. The constructor keeps a fixed order:
 * accessibility, then the menu, then the client area and its three builders, then the timer, the
 * announcer and the menu connections. Only after that is the window fixed to its size hint. Cell
 * clicks, letter buttons, options and menu items are wired to the window's handlers. Key presses
 * of the whole application pass through an event filter that the window installs and removes
 * itself.
 */
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <cstdlib>

#include "platform/MessageBoxes.h"
#include "ui/Accessibility.h"
#include "ui/Announcer.h"
#include "ui/BoardCell.h"
#include "ui/CounterBox.h"
#include "ui/MainWindowLayout.h"
#include "ui/MainWindowTexts.h"
#include "ui/art/PictureStore.h"
#include "ui/look/Look.h"

namespace kavrel::ui {

using look::arialFont;
using look::kTeal;
using look::msSansSerifFont;
using look::setTextColour;
using look::timesFont;

namespace {

// Makes a read-only, centred, teal Arial box that starts at "0". It is created as a CounterBox and
// handed back through its QLineEdit base.
QLineEdit* counterBox(QWidget* parent, const char* name, const QRect& geometry) {
    auto* box = new CounterBox(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFont(arialFont(15.75));
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    // A read-only line edit brings its own arrow; the window's pointer (the
    // sign in hand) must show over it too.
    box->unsetCursor();
    setTextColour(box, kTeal);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    return l;
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      boardCursor_([this](Cell at) { return cell(at.row, at.column); }) {
    // Before any control exists: assistive technology may ask at once.
    installAccessibility();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QString::fromLatin1(kWindowTitle));
    setWindowIcon(pictures::programIcon());
    // Fixed single border: it can be minimized, but not resized or maximized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    menu_ = MainMenu::build(menuBar());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client's size is fixed, so the window's size hint, and with it the fixed size set at the
    // end, follows from the client and the menu bar.
    client->setFixedSize(clientSize());
    // The window's standard font for labels, frames and options: the small
    // sans face the layout was designed around, so every caption fits.
    client->setFont(msSansSerifFont(8.25));
    // The client area stands for the board: while it has the focus, the
    // arrows, Space and Enter are the board's. It is first in the tab chain;
    // a click on a cell leaves the focus where it is, as it always did.
    client->setFocusPolicy(Qt::TabFocus);
    setCentralWidget(client);
    buildBoard(client);
    buildRack(client);
    buildSidePanel(client);

    clearTimer_ = new QTimer(this);
    clearTimer_->setObjectName(QStringLiteral("clearTimer"));
    clearTimer_->setInterval(kClearingDelay);
    clearTimer_->setSingleShot(true);  // one tick per pause after a find
    // When the timer fires, once per start, the found words are cleared.
    connect(clearTimer_, &QTimer::timeout, this, [this] { clearFoundWords(); });

    announcer_ = new Announcer(client);
    connectMenu();
    // This runs only once the menu bar and client exist, so the hint covers both. The window
    // cannot be resized afterwards.
    setFixedSize(sizeHint());
    // The filter sits on the application, not on the window, so key presses sent to any child
    // widget reach eventFilter first. The destructor removes it again.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::buildBoard(QWidget* client) {
    for (int r = 1; r <= kBoardSize; ++r) {
        for (int c = 1; c <= kBoardSize; ++c) {
            // The loop walks the full kBoardSize square, but only positions accepted by
            // Board::hasCell get a widget; the others stay null in cells_.
            if (!Board::hasCell(r, c)) continue;
            auto* cell = new BoardCell(r, c, client);
            // "cellA1" .. "cellM13": row letter, then column.
            cell->setObjectName(QStringLiteral("cell%1%2").arg(QChar(Board::rowName(r))).arg(c));
            cell->setGeometry(cellRect(r, c));
            // cells_ is indexed by GameView::tileNumber, the same index that cell() reads, and
            // each new cell is drawn as an empty tile.
            cells_[GameView::tileNumber({r, c})] = cell;
            showTile({r, c}, Tile{});
            // The signal carries the cell's own row and column, so the same lambda body serves
            // every cell.
            connect(cell, &BoardCell::clicked, this, [this](int row, int column) {
                dropAt({row, column});
            });
        }
    }
}

void MainWindow::buildRack(QWidget* client) {
    rackFrame_ = new QGroupBox(captionsIn(Language::German).rackFrame, client);
    rackFrame_->setObjectName(QStringLiteral("rackFrame"));
    rackFrame_->setGeometry(rackFrameRect());
    // Buttons are numbered from 1 for names and handlers but stored from 0. Button 3, for example,
    // is letterButtons_[2], is named letterButton3, shows kDesignLetters[2] and calls pickAt(3).
    for (int k = 1; k <= kButtonCount; ++k) {
        auto* button = new QPushButton(QString::fromLatin1(kDesignLetters[k - 1]), rackFrame_);
        button->setObjectName(QStringLiteral("letterButton%1").arg(k));
        button->setGeometry(letterButtonRect(k));
        button->setFont(timesFont(14.25));
        button->setAutoDefault(false);
        letterButtons_[k - 1] = button;
        // The accessible name is built from language_, which is still German here, the position
        // and the design letter shown.
        button->setAccessibleName(letterButtonName(language_, k, button->text()));
        connect(button, &QPushButton::clicked, this, [this, k] { pickAt(k); });
    }
}

void MainWindow::buildSidePanel(QWidget* client) {
    const MainWindowCaptions de = captionsIn(Language::German);
    wordsLabel_ = label(client, "wordsLabel", de.wordsLabel, wordsLabelRect());
    wordsCounter_ = counterBox(client, "wordsCounter", wordsCounterRect());
    scoreLabel_ = label(client, "scoreLabel", QString::fromLatin1(kScoreLabel), scoreLabelRect());
    scoreCounter_ = counterBox(client, "scoreCounter", scoreCounterRect());
    lastWordsLabel_ = label(client, "lastWordsLabel", de.lastWordsLabel, lastWordsLabelRect());
    lastWordsLabel_->adjustSize();  // sized to its caption

    lastWordsBox_ = new QTextEdit(client);
    lastWordsBox_->setObjectName(QStringLiteral("lastWordsBox"));
    lastWordsBox_->setGeometry(lastWordsBoxRect());
    lastWordsBox_->setFont(msSansSerifFont(9.75));
    lastWordsBox_->setReadOnly(true);
    lastWordsBox_->setAcceptRichText(false);
    // As with the counters, the viewport's own pointer is removed so the window's pointer shows
    // over the box.
    lastWordsBox_->viewport()->unsetCursor();
    lastWordsBox_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    lastWordsBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextColour(lastWordsBox_, kTeal);

    wordLengthFrame_ = new QGroupBox(de.wordLengthFrame, client);
    wordLengthFrame_->setObjectName(QStringLiteral("wordLengthFrame"));
    wordLengthFrame_->setGeometry(wordLengthFrameRect());
    minLength3Option_ = new QRadioButton(de.minLength3Option, wordLengthFrame_);
    minLength3Option_->setObjectName(QStringLiteral("minLength3Option"));
    minLength3Option_->setGeometry(minLength3OptionRect());
    // Three letters is checked at start. Both options share one parent frame, so Qt's
    // auto-exclusive radio buttons keep exactly one of them checked.
    minLength3Option_->setChecked(true);
    minLength4Option_ = new QRadioButton(de.minLength4Option, wordLengthFrame_);
    minLength4Option_->setObjectName(QStringLiteral("minLength4Option"));
    minLength4Option_->setGeometry(minLength4OptionRect());
    // clicked, not toggled: only a player's click reaches onMinWordLength, never a setChecked from
    // code.
    connect(minLength3Option_, &QRadioButton::clicked, this, [this] { onMinWordLength(3); });
    connect(minLength4Option_, &QRadioButton::clicked, this, [this] { onMinWordLength(4); });

    tagline_ = label(client, "tagline", QString::fromLatin1(kTagline), taglineRect());
    tagline_->setFont(arialFont(11.25));
    setTextColour(tagline_, kTeal);
    tagline_->adjustSize();

    // The accessible names are taken from the texts as they stand now: the German captions and the
    // counters' "0". The last-words box is named with an empty value.
    wordsCounter_->setAccessibleName(labelledValue(wordsLabel_->text(), wordsCounter_->text()));
    scoreCounter_->setAccessibleName(labelledValue(scoreLabel_->text(), scoreCounter_->text()));
    lastWordsBox_->setAccessibleName(labelledValue(lastWordsLabel_->text(), QString()));
}

// The three level items share onLevel with their number. Quit goes through close() and so through
// closeEvent's goodbye.
void MainWindow::connectMenu() {
    connect(menu_.newGameAction, &QAction::triggered, this, [this] { onNewGame(); });
    connect(menu_.quitAction, &QAction::triggered, this, [this] { close(); });
    connect(menu_.level1Action, &QAction::triggered, this, [this] { onLevel(1); });
    connect(menu_.level2Action, &QAction::triggered, this, [this] { onLevel(2); });
    connect(menu_.level3Action, &QAction::triggered, this, [this] { onLevel(3); });
    connect(menu_.showTopTenAction, &QAction::triggered, this, [this] { onShowTopTen(); });
    connect(menu_.clearTopTenAction, &QAction::triggered, this, [this] { onClearTopTen(); });
    connect(menu_.germanAction, &QAction::triggered, this,
            [this] { onLanguageChosen(Language::German); });
    connect(menu_.englishAction, &QAction::triggered, this,
            [this] { onLanguageChosen(Language::English); });
    connect(menu_.addWordAction, &QAction::triggered, this, [this] { onAddWord(); });
    connect(menu_.helpAction, &QAction::triggered, this, [this] { onHelp(); });
    connect(menu_.aboutAction, &QAction::triggered, this, [this] { onAbout(); });
}

void MainWindow::showCentred() {
    // The outer frame, title bar included, is centred on the available area of the window's
    // current screen.
    const QScreen* screen = this->screen();
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
    show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The closing cannot be cancelled, and the goodbye comes once: ending the
    // program may close this window a second time.
    event->accept();
    if (closing_) return;
    closing_ = true;
    const MessageText goodbye = goodbyeMessage(language());
    // The goodbye box is shown before endProgram runs; without an endProgram, the window only
    // closes.
    services_.boxes->message(this, goodbye.text, BoxStyle::Information, goodbye.title);
    if (services_.endProgram) services_.endProgram(EXIT_SUCCESS);
}

}  // namespace kavrel::ui

// Playing without a mouse, and what a screen reader finds: letter keys and
// digits pick, the arrows move the board cursor along the lattice, Space and
// Enter drop; every cell, button and counter is named in the running language
// and every input's news is announced.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <cstdint>

#include "MainWindowFixture.h"
#include "pictures/Pixels.h"
#include "ui/Accessibility.h"
#include "ui/Announcer.h"
#include "ui/BoardCell.h"
#include "ui/BoardCursor.h"
#include "ui/art/BoardCursorArt.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::MainWindowFixture;
using kavrel::ui::testing::tickClearingTimer;

Q_DECLARE_METATYPE(kavrel::Cell)

namespace {

// Moves the board cursor to (r, c) with the arrow keys, down column 7 first.
void cursorTo(MainWindow& w, int r, int c) {
    if (!w.boardCursor()) QTest::keyClick(&w, Qt::Key_Up);  // appears at G7
    while (w.boardCursor()->column != 7 && w.boardCursor()->row != r) {
        QTest::keyClick(&w, w.boardCursor()->column < 7 ? Qt::Key_Right : Qt::Key_Left);
    }
    while (w.boardCursor()->row != r) {
        QTest::keyClick(&w, w.boardCursor()->row < r ? Qt::Key_Down : Qt::Key_Up);
    }
    while (w.boardCursor()->column != c) {
        QTest::keyClick(&w, w.boardCursor()->column < c ? Qt::Key_Right : Qt::Key_Left);
    }
}

QString accessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace

class MainWindowKeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void cellsAreButtonsWhileAScreenReaderListens();  // first: before any MainWindow exists
    void cursorMovesAlongTheLattice_data();
    void cursorMovesAlongTheLattice();
    void cursorAppearsWithTheFirstKeyOfKeyboardPlay_data();
    void cursorAppearsWithTheFirstKeyOfKeyboardPlay();
    void cursorFrameStandsOut();
    void cursorCellShowsTheSignInHand();
    void digitsPressVisibleEnabledButtons();
    void lettersPressTheFirstButtonWithTheSign();
    void focusedControlsKeepTheirKeys();
    void boardHasTheFocusAndAName_data();
    void boardHasTheFocusAndAName();
    void focusLeavesClosedButtonsForTheClientArea_data();
    void focusLeavesClosedButtonsForTheClientArea();
    void namesFollowTheBoard_data();
    void namesFollowTheBoard();
    void cellsArePressableByAssistiveTechnology();
    void countersReadAsLabelAndValue();
    void eachInputIsOneAnnouncement();
    void wholeGameByKeyboard();
};

// With a screen reader listening, every name given while the window is built
// asks for an accessible interface at once, and the first answer is kept.
void MainWindowKeyboardTest::cellsAreButtonsWhileAScreenReaderListens() {
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->object() != nullptr) (void)event->accessibleInterface();
    });
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.start();
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(w.cell(1, 1))->role(), QAccessible::Button);
    QCOMPARE(QAccessible::queryAccessibleInterface(w.announcer())->role(),
             QAccessible::Notification);
}

void MainWindowKeyboardTest::cursorMovesAlongTheLattice_data() {
    QTest::addColumn<Cell>("from");
    QTest::addColumn<int>("dr");
    QTest::addColumn<int>("dc");
    QTest::addColumn<Cell>("to");
    QTest::newRow("along a full row") << Cell{7, 7} << 0 << 1 << Cell{7, 8};
    QTest::newRow("along a full column") << Cell{7, 7} << 1 << 0 << Cell{8, 7};
    QTest::newRow("sparse row jumps to the next column") << Cell{2, 1} << 0 << 1 << Cell{2, 4};
    QTest::newRow("sparse column jumps to the next row") << Cell{1, 2} << 1 << 0 << Cell{4, 2};
    QTest::newRow("into a crossing") << Cell{3, 4} << 1 << 0 << Cell{4, 4};
    QTest::newRow("left edge stays") << Cell{5, 1} << 0 << -1 << Cell{5, 1};
    QTest::newRow("top edge stays") << Cell{1, 6} << -1 << 0 << Cell{1, 6};
    QTest::newRow("bottom right corner") << Cell{13, 13} << 1 << 0 << Cell{13, 13};
    QTest::newRow("last sparse cell of a row") << Cell{12, 13} << 0 << 1 << Cell{12, 13};
    QTest::newRow("sparse row leftwards") << Cell{11, 10} << 0 << -1 << Cell{11, 7};
}

void MainWindowKeyboardTest::cursorMovesAlongTheLattice() {
    QFETCH(Cell, from);
    QFETCH(int, dr);
    QFETCH(int, dc);
    QFETCH(Cell, to);
    const Cell got = nextCell(from, dr, dc);
    QCOMPARE(got.row, to.row);
    QCOMPARE(got.column, to.column);
}

void MainWindowKeyboardTest::cursorAppearsWithTheFirstKeyOfKeyboardPlay_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("takes");  // the key takes a letter into the hand
    QTest::newRow("an arrow") << int(Qt::Key_Left) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("a digit") << int(Qt::Key_3) << true;
    QTest::newRow("a letter") << int(Qt::Key_E) << true;
}

void MainWindowKeyboardTest::cursorAppearsWithTheFirstKeyOfKeyboardPlay() {
    QFETCH(int, key);
    QFETCH(bool, takes);
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.startShown();
    // Played with the mouse, the board never shows the cursor.
    w.letterButton(1)->click();
    emit w.cell(1, 1)->clicked(1, 1);
    for (BoardCell* cell : w.findChildren<BoardCell*>()) QVERIFY(!cell->hasCursorFrame());
    QVERIFY(!w.boardCursor());

    QTest::keyClick(&w, Qt::Key(key));
    QCOMPARE(w.boardCursor(), std::optional<Cell>(kCursorStart));
    QVERIFY(w.cell(7, 7)->hasCursorFrame());
    QCOMPARE(w.game().hand().sign != '\0', takes);
    QCOMPARE(w.game().board().at(7, 7), ' ');  // shown, nothing dropped
    QTest::keyClick(&w, Qt::Key_Left);
    QCOMPARE(w.boardCursor(), std::optional<Cell>(Cell{7, 6}));
    int framed = 0;
    for (BoardCell* cell : w.findChildren<BoardCell*>()) framed += cell->hasCursorFrame();
    QCOMPARE(framed, 1);
    // The frame is drawn over the tile; the tile itself stays as it was.
    QCOMPARE(w.cell(7, 6)->accessibleName(), QStringLiteral("G6 leer"));
}

// Measured as a focus indicator is: the window before and after an arrow
// key, pixel by pixel, in the cell the cursor comes to. A 2-pixel frame on a
// 27-pixel tile is 27 * 27 - 23 * 23 = 200 pixels.
void MainWindowKeyboardTest::cursorFrameStandsOut() {
    MainWindowFixture f;
    f.germanFiles();
    f.random.deal("HEEEEEEEE");
    MainWindow& w = f.startShown();
    w.letterButton(1)->click();
    emit w.cell(7, 7)->clicked(7, 7);  // G7: a placed tile; G6: an empty one
    const auto cellPixels = [&](const QImage& window, Cell at) {
        return window.copy(
            QRect(w.cell(at.row, at.column)->mapTo(&w, QPoint(0, 0)), QSize(27, 27)));
    };
    for (const auto& [key, at] : {std::pair{Qt::Key_Up, Cell{7, 7}}, {Qt::Key_Left, Cell{7, 6}}}) {
        const QImage before = w.grab().toImage();
        QTest::keyClick(&w, key);
        QCOMPARE(w.boardCursor(), std::optional<Cell>(at));
        const QImage after = w.grab().toImage();
        QCOMPARE(kavrel::test::changedAtContrast(cellPixels(before, at), cellPixels(after, at)),
                 200);
    }
}

// Without the mouse the sign in hand shows where the cursor is, as the
// pointer shows it over a cell.
void MainWindowKeyboardTest::cursorCellShowsTheSignInHand() {
    MainWindowFixture f;
    f.germanFiles();
    f.random.deal("HEEEEEEEE");
    MainWindow& w = f.startShown();
    QTest::keyClick(&w, Qt::Key_H);
    const QImage empty = pictures::tile(TileKind::Empty, 0).toImage();
    QCOMPARE(w.cell(7, 7)->grab().toImage().convertToFormat(QImage::Format_RGB32),
             art::cursorTile(empty, 8));  // H
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(w.cell(7, 8)->grab().toImage().convertToFormat(QImage::Format_RGB32),
             art::cursorTile(empty, 8));
    QCOMPARE(w.cell(7, 7)->grab().toImage().convertToFormat(QImage::Format_RGB32),
             empty.convertToFormat(QImage::Format_RGB32));
    QTest::keyClick(&w, Qt::Key_Space);  // dropped: the hand is empty
    QCOMPARE(w.game().board().at(7, 8), 'H');
    const QImage placed = pictures::tile(TileKind::Placed, 8).toImage();
    QCOMPARE(w.cell(7, 8)->grab().toImage().convertToFormat(QImage::Format_RGB32),
             art::cursorTile(placed, 0));
}

void MainWindowKeyboardTest::digitsPressVisibleEnabledButtons() {
    MainWindowFixture f;
    f.germanFiles();
    f.random.deal("ABCDEFGHI");
    MainWindow& w = f.startShown();
    w.menu().level1Action->trigger();  // only 2, 5 and 8 are offered
    QTest::keyClick(&w, Qt::Key_1);
    QCOMPARE(w.game().lettersUsed(), 0);
    QTest::keyClick(&w, Qt::Key_5);
    QCOMPARE(w.game().lettersUsed(), 1);
    QCOMPARE(w.game().hand().sign, 'E');
    QCOMPARE(w.game().hand().button, 5);
    QTest::keyClick(&w, Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(w.game().hand().button, 8);
}

void MainWindowKeyboardTest::lettersPressTheFirstButtonWithTheSign() {
    MainWindowFixture f;
    f.germanFiles();
    f.random.deal("EAE*\xC4QQQQ");  // E A E * Ä Q Q Q Q
    MainWindow& w = f.startShown();
    QTest::keyClick(&w, Qt::Key_E);  // lower case: the first E, button 1
    QCOMPARE(w.game().hand().button, 1);
    QTest::keyClick(&w, Qt::Key_E, Qt::ShiftModifier);  // upper case: the same
    QCOMPARE(w.game().hand().button, 1);
    QTest::keyClick(&w, Qt::Key_Plus);  // the joker
    QCOMPARE(w.game().hand().button, 4);
    QTest::sendKeyEvent(QTest::Click, &w, Qt::Key_Adiaeresis, QStringLiteral("ä"), Qt::NoModifier);
    QCOMPARE(w.game().hand().button, 5);
    const int used = w.game().lettersUsed();
    QTest::keyClick(&w, Qt::Key_Z);  // no button carries it
    QCOMPARE(w.game().lettersUsed(), used);
    QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);  // Alt: the menus' access keys
    QCOMPARE(w.game().lettersUsed(), used);
}

// The arrows and Space are the board's only while it has the focus: a radio
// group answers to the arrows, a button to Space, as everywhere else.
void MainWindowKeyboardTest::focusedControlsKeepTheirKeys() {
    MainWindowFixture f;
    f.germanFiles();
    f.random.deal("HEEEEEEEE");
    MainWindow& w = f.startShown();
    w.minLength3Option()->setFocus();
    QTest::keyClick(w.minLength3Option(), Qt::Key_Down);
    QVERIFY(w.minLength4Option()->isChecked());
    QVERIFY(w.minLength4Option()->hasFocus());
    QCOMPARE(w.game().minWordLength(), 4);
    QTest::keyClick(w.minLength4Option(), Qt::Key_Up);
    QCOMPARE(w.game().minWordLength(), 3);
    QVERIFY(!w.boardCursor());

    w.letterButton(2)->setFocus();
    QTest::keyClick(w.letterButton(2), Qt::Key_Space);  // presses button 2
    QCOMPARE(w.game().hand().button, 2);
    QVERIFY(!w.boardCursor());
    // Letter keys and digits take a letter wherever the focus is.
    QTest::keyClick(w.letterButton(2), Qt::Key_H);
    QCOMPARE(w.game().hand().button, 1);
    QVERIFY(w.boardCursor());
}

void MainWindowKeyboardTest::boardHasTheFocusAndAName_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

// The board takes the focus first, has a name, and gets the focus back after
// a trip through the menus and after the end of a game.
void MainWindowKeyboardTest::boardHasTheFocusAndAName() {
    QFETCH(bool, english);
    MainWindowFixture f;
    english ? f.englishFiles() : f.germanFiles();
    MainWindow& w = f.startShown();
    QCOMPARE(QApplication::focusWidget(), w.centralWidget());
    QCOMPARE(accessibleName(w.centralWidget()),
             english ? QStringLiteral("Board") : QStringLiteral("Spielbrett"));
    QVERIFY(!w.centralWidget()->accessibleDescription().isEmpty());
    QCOMPARE(QLocale().language(), english ? QLocale::English : QLocale::German);

    QTest::keyClick(&w, english ? Qt::Key_G : Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);  // the menu closes
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);  // the menu bar lets go
    QTRY_COMPARE(w.focusWidget(), w.centralWidget());
    QTest::keyClick(w.focusWidget(), Qt::Key_Down);
    QCOMPARE(w.boardCursor(), std::optional<Cell>(kCursorStart));
}

void MainWindowKeyboardTest::focusLeavesClosedButtonsForTheClientArea_data() {
    QTest::addColumn<bool>("gameOver");
    QTest::newRow("a word found") << false;
    QTest::newRow("the game over") << true;
}

// The letter buttons close while one of them has the focus. The focus must not
// run on along the tab chain to the words counter and select its number.
void MainWindowKeyboardTest::focusLeavesClosedButtonsForTheClientArea() {
    QFETCH(bool, gameOver);
    MainWindowFixture f;
    f.germanFiles("TEE\r\n");
    f.random.deal(gameOver ? "XEEEEEEEE" : "TEEEEEEEE");
    f.onModal = [](QDialog& nameEntry) { nameEntry.findChild<QPushButton*>("okButton")->click(); };
    MainWindow& w = f.startShown();
    // Picks that are never dropped count all the same: the budget is spent.
    if (gameOver) {
        for (int taken = 0; taken < 124; ++taken) w.letterButton(2)->click();
    }
    for (int k = 1; k <= (gameOver ? 1 : 3); ++k) {
        w.letterButton(k)->setFocus();
        QTest::keyClick(w.letterButton(k), Qt::Key_Space);  // presses the focused button
        emit w.cell(1, k)->clicked(1, k);
    }
    QCOMPARE(f.modalShown.size(), std::size_t(gameOver ? 1 : 0));
    QVERIFY(!w.letterButton(1)->isEnabled());

    QCOMPARE(w.focusWidget(), w.centralWidget());
    QVERIFY(!w.wordsCounter()->hasSelectedText());
    QVERIFY(!w.scoreCounter()->hasSelectedText());
    // Keyboard play goes on from there: a new game by F2, or the buttons
    // open again after the clearing.
    if (gameOver) {
        QTest::keyClick(&w, Qt::Key_F2);
    } else {
        QVERIFY(tickClearingTimer(w));
        QVERIFY(w.letterButton(1)->isEnabled());
    }
    const int used = gameOver ? 0 : w.game().lettersUsed();
    QTest::keyClick(w.focusWidget(), Qt::Key_1);
    QCOMPARE(w.game().lettersUsed(), used + 1);
    QCOMPARE(w.game().hand().button, 1);
}

void MainWindowKeyboardTest::namesFollowTheBoard_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void MainWindowKeyboardTest::namesFollowTheBoard() {
    QFETCH(bool, english);
    MainWindowFixture f;
    english ? f.englishFiles("TEA\r\n") : f.germanFiles("TEE\r\n");
    f.random.deal(english ? "TEA" : "TEE");
    MainWindow& w = f.startShown();
    QCOMPARE(accessibleName(w.cell(1, 1)),
             english ? QStringLiteral("A1 empty") : QStringLiteral("A1 leer"));
    QCOMPARE(accessibleName(w.letterButton(1)),
             english ? QStringLiteral("Letter 1: T") : QStringLiteral("Buchstabe 1: T"));
    QCOMPARE(accessibleName(w.wordsCounter()),
             english ? QStringLiteral("Words: 0") : QStringLiteral("Worte: 0"));
    for (int k = 1; k <= 3; ++k) {
        w.letterButton(k)->click();
        emit w.cell(1, k)->clicked(1, k);
        if (k == 1) {
            QCOMPARE(accessibleName(w.cell(1, 1)), QStringLiteral("A1 T"));
        }
    }
    QCOMPARE(accessibleName(w.cell(1, 2)),
             english ? QStringLiteral("A2 E marked") : QStringLiteral("A2 E markiert"));
    QCOMPARE(accessibleName(w.scoreCounter()), QStringLiteral("Score: 9"));
    QCOMPARE(accessibleName(w.lastWordsBox()),
             english ? QStringLiteral("Last found Word: TEA")
                     : QStringLiteral("Letztes gefundenes Wort: TEE"));
    QCOMPARE(w.announcer()->lastNews(),
             english ? QStringLiteral("A on A3. Word found: TEA, 9 points")
                     : QStringLiteral("E auf A3. Wort gefunden: TEE, 9 Punkte"));
    QAccessibleInterface* news = QAccessible::queryAccessibleInterface(w.announcer());
    QCOMPARE(news->role(), QAccessible::Notification);
    QCOMPARE(news->text(QAccessible::Name), w.announcer()->lastNews());
    QVERIFY(tickClearingTimer(w));
    QVERIFY(w.letterButton(1)->isEnabled());
    QCOMPARE(accessibleName(w.cell(1, 2)),
             english ? QStringLiteral("A2 empty") : QStringLiteral("A2 leer"));
}

void MainWindowKeyboardTest::cellsArePressableByAssistiveTechnology() {
    MainWindowFixture f;
    f.germanFiles();
    f.random.deal("HEEEEEEEE");
    MainWindow& w = f.start();
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w.cell(4, 10));
    QCOMPARE(cell->role(), QAccessible::Button);
    QVERIFY(cell->actionInterface());
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.letterButton(1));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(w.game().hand().button, 1);  // a pressed button clicks a moment later
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w.game().board().at(4, 10), 'H');
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("D10 H"));
}

// Reached by Tab, a counter is read as its label and value, its number not
// selected.
void MainWindowKeyboardTest::countersReadAsLabelAndValue() {
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.startShown();
    for (int i = 0; i < 20 && w.focusWidget() != w.wordsCounter(); ++i)
        QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), w.wordsCounter());
    QVERIFY(!w.wordsCounter()->hasSelectedText());
    QCOMPARE(accessibleName(w.wordsCounter()), QStringLiteral("Worte: 0"));
    QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), w.scoreCounter());
    QVERIFY(!w.scoreCounter()->hasSelectedText());
}

// Orca reads a notification's name when it comes to the event, after the
// input is done: each input is one announcement holding all its news, or its
// first pieces would be heard as the last. The cells the clearing empties
// under the cursor are told by the clearing's news, with the new letters.
void MainWindowKeyboardTest::eachInputIsOneAnnouncement() {
    MainWindowFixture f;
    f.germanFiles("HEE\r\n");
    f.random.deal("HEEEEEEEE");
    f.random.deal("XYZ");  // one sign per redraw
    MainWindow& w = f.startShown();
    const auto told = [&w](const auto& input) {
        const std::uint64_t before = w.announcer()->newsCount();
        input();
        return w.announcer()->newsCount() == before + 1 ? w.announcer()->lastNews()
                                                        : QStringLiteral("(not one)");
    };
    QCOMPARE(told([&] { QTest::keyClick(&w, Qt::Key_H); }), "Genommen: H");
    QCOMPARE(told([&] { QTest::keyClick(&w, Qt::Key_Space); }), "H auf G7");
    QTest::keyClick(&w, Qt::Key_E);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(told([&] { QTest::keyClick(&w, Qt::Key_Space); }), "E auf G8");
    QTest::keyClick(&w, Qt::Key_E);
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(told([&] { QTest::keyClick(&w, Qt::Key_Space); }),
             "E auf G9. Wort gefunden: HEE, 9 Punkte");
    QCOMPARE(told([&] { QVERIFY(tickClearingTimer(w)); }),
             "Wort entfernt. Buchstabenauswahl: X, Y, Z, E, E, E, E, E, E");
    QCOMPARE(accessibleName(w.cell(7, 9)), "G9 leer");
    // Moving the cursor is no news: the screen reader reads the cell itself.
    QCOMPARE(told([&] { QTest::keyClick(&w, Qt::Key_Left); }), "(not one)");
}

void MainWindowKeyboardTest::wholeGameByKeyboard() {
    MainWindowFixture f;
    f.germanFiles("HAUS\r\nBAUM\r\n");
    f.random.deal("HAUS*QQQQ");  // the deal
    f.random.deal("XXXXXE");     // one sign per redraw
    MainWindow& w = f.startShown();

    // HAUS in row M, by letter keys and the board cursor.
    const char* word = "HAUS";
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&w, Qt::Key(Qt::Key_A + (word[i] - 'A')));
        cursorTo(w, 13, 5 + i);
        QTest::keyClick(&w, i % 2 ? Qt::Key_Return : Qt::Key_Space);
    }
    QCOMPARE(w.lastWordsBox()->toPlainText(), QStringLiteral("HAUS"));
    QCOMPARE(w.scoreCounter()->text(), QStringLiteral("16"));
    QCOMPARE(w.announcer()->lastNews(), QStringLiteral("S auf M8. Wort gefunden: HAUS, 16 Punkte"));
    QVERIFY(tickClearingTimer(w));
    QVERIFY(w.letterButton(1)->isEnabled());
    QCOMPARE(w.game().board().at(13, 5), ' ');

    // A letter, and the joker that erases it.
    QTest::keyClick(&w, Qt::Key_1);  // X
    cursorTo(w, 2, 13);
    QTest::keyClick(&w, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.game().board().at(2, 13), 'X');
    QTest::keyClick(&w, Qt::Key_Asterisk);
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(w.game().board().at(2, 13), ' ');
    QCOMPARE(w.game().lettersUsed(), 4);

    // Spend the budget on one button and end the game with a drop.
    for (int i = 0; i < 121; ++i) QTest::keyClick(&w, Qt::Key_6);
    QCOMPARE(w.game().lettersUsed(), 125);
    f.onModal = [](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("nameField");
        QTest::keyClicks(name, QStringLiteral("Tastatur"));
        dialog.findChild<QPushButton*>("okButton")->click();
    };
    cursorTo(w, 7, 7);
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(f.modalShown, std::vector<QString>{QStringLiteral("nameEntryDialog")});
    QCOMPARE(f.read("Kavrel.top"), QByteArray(" 1 \r\nTastatur,1,16\r\n"));
    QCOMPARE(w.announcer()->lastNews(), QStringLiteral("Q auf G7. Spielende! 1 Wort, 16 Punkte"));
    // The keys work at once after the dialog: a new game by F2, a pick by key.
    QTest::keyClick(&w, Qt::Key_F2);
    QTest::keyClick(&w, Qt::Key_1);
    QCOMPARE(w.game().lettersUsed(), 1);
}

QTEST_MAIN(MainWindowKeyboardTest)
#include "MainWindowKeyboardTest.moc"

// A whole game played through the real main window with the mouse: picks,
// drops, a found word with its marked tiles, sound and clearing tick, a joker
// erase, the end of the game, the name entry and the Top 10 file.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "MainWindowFixture.h"
#include "ui/BoardCell.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::MainWindowFixture;
using kavrel::ui::testing::tickClearingTimer;

namespace {

bool shows(const BoardCell* cell, TileKind kind, int picture) {
    return cell->picture().toImage() == pictures::tile(kind, picture).toImage();
}

void pick(MainWindow& w, int k) {
    QTest::mouseClick(w.letterButton(k), Qt::LeftButton);
}
void drop(MainWindow& w, int r, int c) {
    QTest::mouseClick(w.cell(r, c), Qt::LeftButton);
}

}  // namespace

class MainWindowPlayTest : public QObject {
    Q_OBJECT
  private slots:
    void pointerFollowsTheHand();
    void refusedDropsChangeNothing();
    void wholeGameToTheTopTen();
};

void MainWindowPlayTest::pointerFollowsTheHand() {
    MainWindowFixture f;
    f.germanFiles();
    f.random.deal("HAUSEEEEE");
    MainWindow& w = f.start();
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    pick(w, 2);  // "A"
    QCOMPARE(w.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(w.cursor().hotSpot(), QPoint(16, 16));
    QCOMPARE(w.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             pictures::cursor(1, 1).pixmap().toImage().convertToFormat(QImage::Format_ARGB32));
    // Over the whole window: the board and the text boxes show it too.
    QCOMPARE(w.cell(7, 7)->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(w.wordsCounter()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(w.lastWordsBox()->viewport()->cursor().shape(), Qt::BitmapCursor);
    drop(w, 7, 7);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(shows(w.cell(7, 7), TileKind::Placed, 1));
    QCOMPARE(w.cell(7, 7)->accessibleName(), QStringLiteral("G7 A"));
}

void MainWindowPlayTest::refusedDropsChangeNothing() {
    MainWindowFixture f;
    f.germanFiles();
    f.random.deal("H*EEEEEEE");
    MainWindow& w = f.start();
    drop(w, 1, 1);  // empty hand
    QVERIFY(shows(w.cell(1, 1), TileKind::Empty, 0));
    pick(w, 2);     // the joker
    drop(w, 1, 1);  // the joker on an empty cell
    QVERIFY(shows(w.cell(1, 1), TileKind::Empty, 0));
    QCOMPARE(w.cursor().shape(), Qt::BitmapCursor);  // still in hand
    QCOMPARE(w.game().lettersUsed(), 1);
    QCOMPARE(w.letterButton(2)->text(), QStringLiteral("*"));
}

void MainWindowPlayTest::wholeGameToTheTopTen() {
    MainWindowFixture f;
    f.germanFiles("HAUS\r\nBAUM\r\n");
    // The deal, then one sign for each redraw after a drop.
    f.random.deal("HAUS*QQQQ");
    f.random.deal("XXXX");  // after H, A, U, S
    f.random.deal("X");     // after the X
    f.random.deal("E");     // after the joker
    MainWindow& w = f.start();
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // HAUS along row A.
    for (int k = 1; k <= 4; ++k) {
        pick(w, k);
        drop(w, 1, k);
    }
    QCOMPARE(w.wordsCounter()->text(), QStringLiteral("1"));
    QCOMPARE(w.scoreCounter()->text(), QStringLiteral("16"));
    QCOMPARE(w.lastWordsBox()->toPlainText(), QStringLiteral("HAUS"));
    QCOMPARE(f.sound.played, QStringList{QStringLiteral("welldone.wav")});
    const int haus[] = {8, 1, 21, 19};
    for (int c = 1; c <= 4; ++c) QVERIFY(shows(w.cell(1, c), TileKind::Marked, haus[c - 1]));
    QCOMPARE(w.cell(1, 1)->accessibleName(), QStringLiteral("A1 H markiert"));
    QCOMPARE(w.scoreCounter()->accessibleName(), QStringLiteral("Score: 16"));
    QVERIFY(w.clearTimer()->isActive());
    for (int k = 1; k <= 9; ++k) QVERIFY(!w.letterButton(k)->isEnabled());
    for (int k = 1; k <= 4; ++k) QCOMPARE(w.letterButton(k)->text(), QStringLiteral("X"));

    // The tick clears the word and opens the buttons.
    QVERIFY(tickClearingTimer(w));
    QVERIFY(w.letterButton(1)->isEnabled());
    QVERIFY(!w.clearTimer()->isActive());
    for (int c = 1; c <= 4; ++c) {
        QVERIFY(shows(w.cell(1, c), TileKind::Empty, 0));
        QCOMPARE(w.game().board().at(1, c), ' ');
    }
    QCOMPARE(w.cell(1, 1)->accessibleName(), QStringLiteral("A1 leer"));
    QCOMPARE(w.game().lettersUsed(), 3);

    // A letter, and the joker that erases it at no cost.
    pick(w, 1);
    drop(w, 4, 1);
    QVERIFY(shows(w.cell(4, 1), TileKind::Placed, 24));
    pick(w, 5);
    drop(w, 4, 1);
    QVERIFY(shows(w.cell(4, 1), TileKind::Empty, 0));
    QCOMPARE(w.game().lettersUsed(), 4);
    QCOMPARE(w.letterButton(5)->text(), QStringLiteral("E"));

    // Spend the budget: every press counts, dropped or not.
    for (int i = 0; i < 121; ++i) w.letterButton(6)->click();
    QCOMPARE(w.game().lettersUsed(), 125);

    // The drop that ends the game asks for the name and writes the table.
    QString typedInto;
    f.onModal = [&](QDialog& dialog) {
        typedInto = dialog.objectName();
        dialog.findChild<QLineEdit*>("nameField")->setText(QStringLiteral("Tester"));
        dialog.findChild<QPushButton*>("okButton")->click();
    };
    drop(w, 7, 7);
    QCOMPARE(typedInto, QStringLiteral("nameEntryDialog"));
    QCOMPARE(f.read("Kavrel.top"), QByteArray(" 1 \r\nTester,1,16\r\n"));
    for (int k = 1; k <= 9; ++k) QVERIFY(!w.letterButton(k)->isEnabled());
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);

    // A new game opens the rack again on an empty board.
    QTest::keyClick(&w, Qt::Key_F2);
    for (int k = 1; k <= 9; ++k) QVERIFY(w.letterButton(k)->isEnabled());
    QVERIFY(shows(w.cell(7, 7), TileKind::Empty, 0));
    QCOMPARE(w.scoreCounter()->text(), QStringLiteral("0"));
    QVERIFY(w.lastWordsBox()->toPlainText().isEmpty());
}

QTEST_MAIN(MainWindowPlayTest)
#include "MainWindowPlayTest.moc"

// The main window as designed: geometry in pixels of 15 twips, fonts, and the
// controls a screen reader finds.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "MainWindowFixture.h"
#include "game/Board.h"
#include "ui/BoardCell.h"

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::MainWindowFixture;

// Each slot builds its own window through a fresh MainWindowFixture and create(), so no state
// carries from one test to the next; each _data slot feeds rows to the slot of the same name.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void cellsLieOnTheLattice_data();
    void cellsLieOnTheLattice();
    void boardHas105Cells();
    void letterButtonsFormAThreeByThreeGrid_data();
    void letterButtonsFormAThreeByThreeGrid();
    void sidePanelLiesWhereDesigned();
    void clientAreaIsFixed();
    void fontsAreTheDesignedFaces();
};

// Positions relative to the client area, in pixels (twips / 15).
void MainWindowLayoutTest::cellsLieOnTheLattice_data() {
    // r is the board row and maps to y, c is the column and maps to x; each step is 27 pixels (405
    // twips) from the lattice origin.
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("c");
    QTest::addColumn<QPoint>("topLeft");
    // 375 / 15 = 25 and 240 / 15 = 16 give the origin of the lattice.
    QTest::newRow("A1 at 375,240 twips") << 1 << 1 << QPoint(25, 16);
    // The far corner follows the same lattice: 25 + 12 * 27 = 349 and 16 + 12 * 27 = 340.
    QTest::newRow("M13 at 5235,5100 twips") << 13 << 13 << QPoint(349, 340);
    // Row 2 is one step down and column 4 is three steps right, giving (106, 43).
    QTest::newRow("B4") << 2 << 4 << QPoint(25 + 3 * 27, 16 + 27);
    QTest::newRow("G7, the centre") << 7 << 7 << QPoint(25 + 6 * 27, 16 + 6 * 27);
    QTest::newRow("L13") << 12 << 13 << QPoint(349, 16 + 11 * 27);
}

void MainWindowLayoutTest::cellsLieOnTheLattice() {
    QFETCH(int, r);
    QFETCH(int, c);
    QFETCH(QPoint, topLeft);
    MainWindowFixture f;
    MainWindow& w = f.create();
    BoardCell* cell = w.cell(r, c);
    QVERIFY(cell);
    // Comparing the whole rectangle checks the position and the 27 by 27 size together, so
    // neighbouring cells share their edges.
    QCOMPARE(cell->geometry(), QRect(topLeft, QSize(27, 27)));
    // The cell must be a direct child of the central widget; otherwise its geometry would be
    // relative to another parent, and the lattice points would not be client-area positions.
    QCOMPARE(cell->parentWidget(), w.centralWidget());
}

void MainWindowLayoutTest::boardHas105Cells() {
    MainWindowFixture f;
    MainWindow& w = f.create();
    int cells = 0;
    for (int r = 1; r <= 13; ++r) {
        for (int c = 1; c <= 13; ++c) {
            // A cell widget must exist exactly where Board::hasCell says true, and cell() must
            // return null at every other one of the 169 positions.
            const bool expected = Board::hasCell(r, c);
            QCOMPARE(w.cell(r, c) != nullptr, expected);
            if (expected) ++cells;
        }
    }
    QCOMPARE(cells, 105);
    // Counting every BoardCell child also catches stray cells that cell(r, c) never returns.
    QCOMPARE(w.findChildren<BoardCell*>().size(), 105);
    // A few known holes are spelled out, so the test does not rest on hasCell alone.
    QVERIFY(!w.cell(2, 2) && !w.cell(2, 3) && !w.cell(3, 5));
    // The cells touch without gaps: the board covers x 375..5640, y 240..5505.
    QCOMPARE(w.cell(1, 13)->geometry().right() + 1, 5640 / 15);
    QCOMPARE(w.cell(13, 1)->geometry().bottom() + 1, 5505 / 15);
}

void MainWindowLayoutTest::letterButtonsFormAThreeByThreeGrid_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QPoint>("topLeft");  // in the client area
    // Button k lies in row (k - 1) / 3 and column (k - 1) % 3; the columns start at 410, 444 and
    // 478 and the rows at 25, 58 and 91, a 34-pixel step between 33-pixel buttons.
    QTest::newRow("1") << 1 << QPoint(6150 / 15, 375 / 15);
    QTest::newRow("3") << 3 << QPoint(7170 / 15, 375 / 15);
    QTest::newRow("5") << 5 << QPoint(6660 / 15, 870 / 15);
    QTest::newRow("7") << 7 << QPoint(6150 / 15, 1365 / 15);
    QTest::newRow("9") << 9 << QPoint(7170 / 15, 1365 / 15);
}

void MainWindowLayoutTest::letterButtonsFormAThreeByThreeGrid() {
    QFETCH(int, k);
    QFETCH(QPoint, topLeft);
    MainWindowFixture f;
    MainWindow& w = f.create();
    QPushButton* button = w.letterButton(k);
    QCOMPARE(button->objectName(), QStringLiteral("letterButton%1").arg(k));
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("rackFrame"));
    // The button's parent is the rack frame, so its origin is mapped up to the central widget
    // before it is compared.
    QCOMPARE(button->mapTo(w.centralWidget(), QPoint(0, 0)), topLeft);
    QCOMPARE(button->size(), QSize(33, 33));
    QCOMPARE(w.findChildren<QPushButton*>(QRegularExpression("^letterButton")).size(), 9);
}

void MainWindowLayoutTest::sidePanelLiesWhereDesigned() {
    MainWindowFixture f;
    MainWindow& w = f.create();
    // Finds a widget by object name anywhere below the window; a missing widget yields (-1, -1),
    // so the comparison fails instead of dereferencing null.
    auto at = [&](const char* name) {
        QWidget* widget = w.findChild<QWidget*>(QLatin1String(name));
        return widget ? widget->mapTo(w.centralWidget(), QPoint(0, 0)) : QPoint(-1, -1);
    };
    QCOMPARE(at("rackFrame"), QPoint(400, 8));
    QCOMPARE(at("wordsLabel"), QPoint(400, 152));
    QCOMPARE(at("wordsCounter"), QPoint(400, 168));
    QCOMPARE(at("scoreLabel"), QPoint(400, 216));
    QCOMPARE(at("scoreCounter"), QPoint(400, 232));
    QCOMPARE(at("lastWordsLabel"), QPoint(400, 280));
    QCOMPARE(at("lastWordsBox"), QPoint(400, 296));
    QCOMPARE(at("wordLengthFrame"), QPoint(400, 352));
    // The two options are offset from the word-length frame's origin at (400, 352), and their left
    // offsets differ by one pixel.
    QCOMPARE(at("minLength3Option"), QPoint(400 + 11, 352 + 19));
    QCOMPARE(at("minLength4Option"), QPoint(400 + 12, 352 + 42));
    // Unlike the side-panel widgets at x = 400, the tagline starts near the left edge, below the
    // board's bottom at y = 367.
    QCOMPARE(at("tagline"), QPoint(28, 398));
    QCOMPARE(w.wordsCounter()->size(), QSize(121, 33));
    QCOMPARE(w.lastWordsBox()->size(), QSize(121, 41));
    QCOMPARE(w.findChild<QGroupBox*>("rackFrame")->size(), QSize(121, 129));
    QCOMPARE(w.findChild<QGroupBox*>("wordLengthFrame")->size(), QSize(121, 65));
}

void MainWindowLayoutTest::clientAreaIsFixed() {
    MainWindowFixture f;
    MainWindow& w = f.create();
    // 550 by 436 pixels is 8250 by 6540 twips.
    QCOMPARE(w.centralWidget()->size(), QSize(550, 436));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w.windowTitle(), QStringLiteral("Kavrel"));
    QVERIFY(!w.windowIcon().isNull());
}

void MainWindowLayoutTest::fontsAreTheDesignedFaces() {
    MainWindowFixture f;
    MainWindow& w = f.create();
    const QFontInfo button(w.letterButton(1)->font());
    // QFontInfo reports the face actually resolved, so a metric-compatible substitute also passes;
    // on failure, the family that was found is printed.
    QVERIFY2(button.family() == "Times New Roman" || button.family() == "Liberation Serif",
             qPrintable(button.family()));
    // Point sizes are read from the requested QFont, not from the resolved face.
    QCOMPARE(w.letterButton(1)->font().pointSizeF(), 14.25);
    const QFontInfo counter(w.wordsCounter()->font());
    QVERIFY2(counter.family() == "Arial" || counter.family() == "Liberation Sans",
             qPrintable(counter.family()));
    QCOMPARE(w.scoreCounter()->font().pointSizeF(), 15.75);
    QCOMPARE(w.findChild<QLabel*>("tagline")->font().pointSizeF(), 11.25);
    const QColor teal(0, 128, 128);
    // The counters and the word list draw in the Text role, while the label draws its caption in
    // WindowText; both are compared with the same teal.
    QCOMPARE(w.wordsCounter()->palette().color(QPalette::Text), teal);
    QCOMPARE(w.lastWordsBox()->palette().color(QPalette::Text), teal);
    QCOMPARE(w.findChild<QLabel*>("tagline")->palette().color(QPalette::WindowText), teal);
    QVERIFY(w.wordsCounter()->isReadOnly() && w.scoreCounter()->isReadOnly() &&
            w.lastWordsBox()->isReadOnly());
    // Only the horizontal alignment bits are compared; the vertical alignment is free.
    QCOMPARE(w.wordsCounter()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"

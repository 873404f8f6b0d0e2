// Writes a picture of the real program, for the README and the help:
//   main_window_screenshot [german | english | topten | keyboard] <file.png>
// german (the default): the main window in a German game, BAUM just found;
// english: the main window in an English game, TREE just found;
// topten: the Top 10 view of an English run with a few entries;
// keyboard: the German game played by keys, the board cursor on G8 with
// the letter in hand.
// The real windows and rules, with a fixed deal, a small vocabulary and a
// fixed Top 10 file, so each picture is the same every time. Run it on a real
// display (or under xvfb-run) to see the desktop's fonts.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "MainWindowFixture.h"
#include "ui/BoardCell.h"
#include "ui/MainMenu.h"
#include "ui/art/CrispPaint.h"
#include "ui/dialogs/TopTenWindow.h"

using kavrel::ui::MainWindow;
using kavrel::ui::testing::MainWindowFixture;
using kavrel::ui::testing::tickClearingTimer;

namespace {

// Picks letter button k and drops its sign on (r, c), as a click would.
void move(MainWindow& w, int k, int r, int c) {
    w.letterButton(k)->click();
    emit w.cell(r, c)->clicked(r, c);
}

// A game in progress: a first word in row D found and cleared, four single
// letters, then a second word in row G, found by its last letter in G7 and
// still marked. The deals are the letter draw's, in order: the first nine,
// then one redraw per drop.
struct GameScene {
    bool english;
    const char* vocabulary;
    const char* deals;
    int firstWordLength;  // the first deal begins with the first word
};

const GameScene kGerman{false, "HAUS\r\nBAUM\r\n",
                        "HAUSBERGT"
                        "BAUMNKIEL"
                        "O*S",
                        4};
const GameScene kEnglish{true, "HOUSE\r\nTREE\r\n",
                         "HOUSEWINK"
                         "TREEAGOLD"
                         "PL*Y",
                         5};

std::optional<QPixmap> game(MainWindowFixture& f, const GameScene& scene) {
    scene.english ? f.englishFiles(scene.vocabulary) : f.germanFiles(scene.vocabulary);
    f.random.deal(scene.deals);
    MainWindow& w = f.start();
    w.showCentred();
    if (!QTest::qWaitForWindowExposed(&w)) return std::nullopt;

    for (int k = 1; k <= scene.firstWordLength; ++k) move(w, k, 4, k);  // HAUS, HOUSE
    if (!tickClearingTimer(w)) return std::nullopt;                     // cleared
    move(w, 6, 1, 7);
    move(w, 7, 10, 10);
    move(w, 8, 13, 13);
    move(w, 9, 4, 13);
    for (int k = 1; k <= 4; ++k) move(w, k, 7, 3 + k);  // BAUM, TREE: still marked
    QTest::qWait(100);
    return w.grab();
}

// The German game by keys: BAUM found and cleared, then a letter taken by
// its key and the board cursor moved one cell right of the centre.
std::optional<QPixmap> keyboard(MainWindowFixture& f) {
    std::optional<QPixmap> shown = game(f, kGerman);
    if (!shown) return shown;
    MainWindow& w = *f.window;
    if (!tickClearingTimer(w)) return std::nullopt;  // BAUM cleared
    QTest::keyClick(&w, Qt::Key_O);                  // O in hand, the cursor in G7
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::qWait(100);
    return w.grab();
}

// The Top 10 view as "View Top 10" opens it, over an English run.
std::optional<QPixmap> topTen(MainWindowFixture& f) {
    f.englishFiles();
    f.write(QStringLiteral("Kavrel.top"),
            " 5 \r\nAnna,14,412\r\nBen,11,305\r\nClara,9,248\r\nDavid,6,131\r\nEmma,3,45\r\n");
    MainWindow& w = f.start();
    w.showCentred();
    if (!QTest::qWaitForWindowExposed(&w)) return std::nullopt;
    w.menu().showTopTenAction->trigger();
    auto* view = w.findChild<kavrel::dialogs::TopTenWindow*>();
    if (!view || !QTest::qWaitForWindowExposed(view)) return std::nullopt;
    QTest::qWait(100);
    return view->grab();
}

}  // namespace

int main(int argc, char** argv) {
    kavrel::art::useWholeNumberScaling();
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString scene = args.size() == 2 ? args.front() : QStringLiteral("german");
    if (args.isEmpty() || args.size() > 2 ||
        !QStringList{"german", "english", "topten", "keyboard"}.contains(scene)) {
        qWarning("usage: main_window_screenshot [german | english | topten | keyboard] <file.png>");
        return 2;
    }
    const QString target = QDir::current().absoluteFilePath(args.back());

    MainWindowFixture f;
    const std::optional<QPixmap> picture = scene == "english"    ? game(f, kEnglish)
                                           : scene == "topten"   ? topTen(f)
                                           : scene == "keyboard" ? keyboard(f)
                                                                 : game(f, kGerman);
    return picture && picture->save(target) ? 0 : 1;
}

// Writes a picture of the real program, for the README and the help:
//   form1_screenshot [german | english | topten] <file.png>
// german (the default): the main window in a German game, BAUM just found;
// english: the main window in an English game, TREE just found;
// topten: the Top 10 view of an English run with a few entries.
// The real windows and rules, with a fixed deal, a small vocabulary and a
// fixed Top 10 file, so each picture is the same every time. Run it on a real
// display (or under xvfb-run) to see the desktop's fonts.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "Form1Fixture.h"
#include "ui/BoardCell.h"
#include "ui/Form1Menu.h"
#include "ui/art/CrispPaint.h"
#include "ui/dialogs/Topform.h"

using kavrel::ui::Form1;
using kavrel::ui::testing::Form1Fixture;

namespace {

// Picks letter button k and drops its sign on (r, c), as a click would.
void move(Form1& w, int k, int r, int c) {
    w.Command(k)->click();
    emit w.cell(r, c)->clicked(r, c);
}

// HAUS found and cleared, four single letters, then BAUM in row G, found by
// the M in G7 and still marked.
std::optional<QPixmap> germanGame(Form1Fixture& f) {
    f.germanFiles("HAUS\r\nBAUM\r\n");
    f.random.deal("HAUSBERGT");  // the first deal
    f.random.deal("BAUMNKIEL");  // the redraws, one per drop
    f.random.deal("O*S");
    Form1& w = f.start();
    w.showCentred();
    if (!QTest::qWaitForWindowExposed(&w)) return std::nullopt;

    for (int k = 1; k <= 4; ++k) move(w, k, 4, k);  // HAUS in row D
    QTest::qWait(2500);                             // cleared by Timer1
    move(w, 6, 1, 7);
    move(w, 7, 10, 10);
    move(w, 8, 13, 13);
    move(w, 9, 4, 13);
    for (int k = 1; k <= 4; ++k) move(w, k, 7, 3 + k);  // BAUM in row G, still marked
    QTest::qWait(100);
    return w.grab();
}

// The same game in English: HOUSE found and cleared, four single letters,
// then TREE in row G, found by the E in G7 and still marked.
std::optional<QPixmap> englishGame(Form1Fixture& f) {
    f.englishFiles("HOUSE\r\nTREE\r\n");
    f.random.deal("HOUSEWINK");  // the first deal
    f.random.deal("TREEAGOLD");  // the redraws, one per drop
    f.random.deal("PL*Y");
    Form1& w = f.start();
    w.showCentred();
    if (!QTest::qWaitForWindowExposed(&w)) return std::nullopt;

    for (int k = 1; k <= 5; ++k) move(w, k, 4, k);  // HOUSE in row D
    QTest::qWait(2500);                             // cleared by Timer1
    move(w, 6, 1, 7);
    move(w, 7, 10, 10);
    move(w, 8, 13, 13);
    move(w, 9, 4, 13);
    for (int k = 1; k <= 4; ++k) move(w, k, 7, 3 + k);  // TREE in row G, still marked
    QTest::qWait(100);
    return w.grab();
}

// The Top 10 view as "View Top 10" opens it, over an English run.
std::optional<QPixmap> topTen(Form1Fixture& f) {
    f.englishFiles();
    f.write(QStringLiteral("Kavrel.top"),
            " 5 \r\nAnna,14,412\r\nBen,11,305\r\nClara,9,248\r\nDavid,6,131\r\nEmma,3,45\r\n");
    Form1& w = f.start();
    w.showCentred();
    if (!QTest::qWaitForWindowExposed(&w)) return std::nullopt;
    w.menu().UM_TopOpen->trigger();
    auto* view = w.findChild<kavrel::dialogs::Topform*>();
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
        !QStringList{"german", "english", "topten"}.contains(scene)) {
        qWarning("usage: form1_screenshot [german | english | topten] <file.png>");
        return 2;
    }
    const QString target = QDir::current().absoluteFilePath(args.back());

    Form1Fixture f;
    const std::optional<QPixmap> picture = scene == "english"  ? englishGame(f)
                                           : scene == "topten" ? topTen(f)
                                                               : germanGame(f);
    return picture && picture->save(target) ? 0 : 1;
}

// Writes a picture of the main window in the middle of a game, for the
// README: form1_screenshot <file.png>. The real window and rules, with a
// fixed deal and a small vocabulary, so the picture is the same every time.
// Run it on a real display (or under xvfb-run) to see the desktop's fonts.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "Form1Fixture.h"
#include "ui/BoardCell.h"
#include "ui/art/CrispPaint.h"

using kavrel::ui::Form1;
using kavrel::ui::testing::Form1Fixture;

namespace {

void move(Form1& w, int k, int r, int c) {
    w.Command(k)->click();
    emit w.cell(r, c)->clicked(r, c);
}

}  // namespace

int main(int argc, char** argv) {
    kavrel::art::useWholeNumberScaling();
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: form1_screenshot <file.png>");
        return 2;
    }
    const QString target = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));

    Form1Fixture f;
    f.germanFiles("HAUS\r\nBAUM\r\n");
    f.random.deal("HAUSBERGT");  // the first deal
    f.random.deal("BAUMNKIEL");  // the redraws, one per drop
    f.random.deal("O*S");
    Form1& w = f.start();
    w.showCentred();
    if (!QTest::qWaitForWindowExposed(&w)) return 1;

    for (int k = 1; k <= 4; ++k) move(w, k, 4, k);  // HAUS in row D
    QTest::qWait(2500);                             // cleared by Timer1
    move(w, 6, 1, 7);
    move(w, 7, 10, 10);
    move(w, 8, 13, 13);
    move(w, 9, 4, 13);
    for (int k = 1; k <= 4; ++k) move(w, k, 7, 3 + k);  // BAUM in row G, still marked
    QTest::qWait(100);
    return w.grab().save(target) ? 0 : 1;
}

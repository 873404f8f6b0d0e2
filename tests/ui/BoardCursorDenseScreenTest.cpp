// The board cursor on a dense screen (ratio 2, as a 144 dpi screen is
// rounded): the frame is enlarged by whole pixels with its tile, every
// picture pixel one 2 x 2 block, and still stands out at 3:1 over the 800
// screen pixels of its 2-pixel frame.
#include <QApplication>
#include <QTest>

#include "pictures/Pixels.h"
#include "ui/BoardCell.h"
#include "ui/art/BoardCursorArt.h"
#include "ui/art/CrispPaint.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;

class BoardCursorDenseScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void frameIsCrispAndStandsOut_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("hand");
        QTest::newRow("empty tile") << int(TileKind::Empty) << 0;
        QTest::newRow("placed tile") << int(TileKind::Placed) << 0;
        QTest::newRow("marked tile") << int(TileKind::Marked) << 0;
        QTest::newRow("the sign in hand") << int(TileKind::Empty) << 30;
    }
    void frameIsCrispAndStandsOut() {
        QFETCH(int, kind);
        QFETCH(int, hand);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        ui::BoardCell cell(7, 7, nullptr);
        cell.resize(27, 27);
        cell.setPicture(pictures::tile(TileKind(kind), 23));  // W: a wide letter
        const auto screenPixels = [&] {
            QImage shown = cell.grab().toImage().convertToFormat(QImage::Format_RGB32);
            shown.setDevicePixelRatio(1.0);
            return shown;
        };
        const QImage without = screenPixels();
        cell.setCursorFrame(true, hand);
        const QImage with = screenPixels();
        QCOMPARE(with.size(), QSize(54, 54));
        const QImage expected = art::cursorTile(pictures::tile(TileKind(kind), 23).toImage(), hand)
                                    .scaled(54, 54, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(with, expected);
        if (hand == 0) QCOMPARE(test::changedAtContrast(without, with), 4 * 200);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "144");
    art::useWholeNumberScaling();
    QApplication app(argc, argv);
    BoardCursorDenseScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BoardCursorDenseScreenTest.moc"

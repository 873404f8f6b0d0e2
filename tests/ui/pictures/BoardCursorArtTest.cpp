// The board cursor drawn into a tile, measured as a focus indicator is: how
// many pixels change at a contrast of 3:1 or more against the tile beneath.
// A 2-pixel frame around a 27-pixel tile covers 27 * 27 - 23 * 23 = 200
// pixels; every one of them must stand out, on every kind of tile.

#include <QTest>

#include "Pixels.h"
#include "ui/art/BoardCursorArt.h"
#include "ui/art/CursorArt.h"
#include "ui/art/TileArt.h"

using namespace kavrel;
using kavrel::test::changedAtContrast;
using kavrel::test::contrastRatio;

namespace {

constexpr int kFrameArea = 27 * 27 - 23 * 23;

bool inFrame(int x, int y) {
    return x < 2 || y < 2 || x > 24 || y > 24;
}

}  // namespace

class BoardCursorArtTest : public QObject {
    Q_OBJECT

  private slots:
    void frameStandsOutOnEveryTile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("picture");
        QTest::newRow("Index") << int(TileKind::Empty) << 0;
        for (int n = 1; n <= 29; ++n) {
            QTest::newRow(qPrintable(QStringLiteral("B%1").arg(n))) << int(TileKind::Placed) << n;
            QTest::newRow(qPrintable(QStringLiteral("W%1").arg(n))) << int(TileKind::Marked) << n;
        }
    }
    void frameStandsOutOnEveryTile() {
        QFETCH(int, kind);
        QFETCH(int, picture);
        const QImage tile = art::letterTile(TileKind(kind), picture);
        const QImage framed = art::cursorTile(tile, 0);
        QCOMPARE(framed.size(), tile.size());
        QCOMPARE(changedAtContrast(tile, framed), kFrameArea);
        // The frame alone: the face and the glyph are untouched.
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x) {
                const bool changed = framed.pixel(x, y) != tile.pixel(x, y);
                QVERIFY2(changed == inFrame(x, y),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                QVERIFY(!changed || contrastRatio(framed.pixel(x, y), tile.pixel(x, y)) >= 3.0);
            }
    }

    // The sign in hand: its pointer picture over the tile, active point on
    // the centre pixel, as the pointer would show it there.
    void handShowsThePointerPicture_data() {
        QTest::addColumn<int>("hand");
        QTest::newRow("A") << 1;
        QTest::newRow("Ü") << 29;
        QTest::newRow("the joker") << 30;
    }
    void handShowsThePointerPicture() {
        QFETCH(int, hand);
        const QImage tile = art::emptyTile();
        const QImage framed = art::cursorTile(tile, 0);
        const QImage holding = art::cursorTile(tile, hand);
        const QImage pointer = art::cursorImage(hand);
        const QPoint origin = QPoint(13, 13) - art::kCursorHotSpot;
        int ink = 0;
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x) {
                const bool opaque = qAlpha(pointer.pixel(QPoint(x, y) - origin)) == 255;
                ink += opaque;
                QCOMPARE(holding.pixel(x, y), opaque ? art::kBlack : framed.pixel(x, y));
            }
        QVERIFY(ink > 10);
    }
};

QTEST_MAIN(BoardCursorArtTest)
#include "BoardCursorArtTest.moc"

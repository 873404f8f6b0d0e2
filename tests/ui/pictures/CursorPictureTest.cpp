// The cursor pictures I1 to I30 as pictures and as mouse pointers: opaque
// black or transparent, never inverting, active point at the centre.

#include <QBitmap>
#include <QTest>

#include "Pixels.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;
using kavrel::test::argb;
using kavrel::test::rgbText;

namespace {

void addCursors() {
    QTest::addColumn<int>("picture");
    for (int n = 1; n <= 30; ++n) QTest::newRow(qPrintable(QStringLiteral("I%1").arg(n))) << n;
}

// QBitmap pixels: colour1 (black) is a set bit.
bool maskSet(const QImage& bitmap, int x, int y) {
    return qGray(bitmap.pixel(x, y)) < 128;
}

}  // namespace

class CursorPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void opaqueBlackOrTransparent_data() { addCursors(); }
    void opaqueBlackOrTransparent() {
        QFETCH(int, picture);
        const QImage img = argb(pictures::cursorPicture(picture));
        QCOMPARE(img.size(), QSize(32, 32));
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = img.pixel(x, y);
                QVERIFY2(c == art::kBlack || qAlpha(c) == 0, qPrintable(rgbText(c)));
                opaque += qAlpha(c) != 0;
            }
        QVERIFY(opaque > 10);
    }

    // As a pointer: hot spot at the centre, drawn from the picture itself (an
    // ARGB pointer: opaque black or nothing, no pixel inverts the screen), and
    // for platforms that need one a mask covering exactly the glyph.
    void pointerFromThePicture_data() { addCursors(); }
    void pointerFromThePicture() {
        QFETCH(int, picture);
        const QCursor cursor = pictures::cursor(picture);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
        const QImage img = argb(pictures::cursorPicture(picture));
        QCOMPARE(argb(cursor.pixmap()), img);
        const QImage mask = cursor.mask().toImage();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(maskSet(mask, x, y), qAlpha(img.pixel(x, y)) != 0);
    }

    void pointerEnlargedForDenseScreens() {
        const QCursor cursor = pictures::cursor(1, 2);
        QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
        const QPixmap pm = cursor.pixmap();
        QCOMPARE(pm.size(), QSize(64, 64));
        QCOMPARE(pm.devicePixelRatio(), 2.0);
        const QImage big = argb(pm), small = argb(pictures::cursorPicture(1));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) QCOMPARE(big.pixel(x, y), small.pixel(x / 2, y / 2));
    }

    void noPointerPictureOutsideOneToThirty_data() {
        QTest::addColumn<int>("picture");
        QTest::newRow("0") << 0;
        QTest::newRow("31") << 31;
        QTest::newRow("-1") << -1;
    }
    void noPointerPictureOutsideOneToThirty() {
        QFETCH(int, picture);
        QVERIFY(pictures::cursorPicture(picture).isNull());
        QCOMPARE(pictures::cursor(picture).shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(CursorPictureTest)
#include "CursorPictureTest.moc"

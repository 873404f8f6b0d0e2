// High-density screens: the pictures are enlarged by whole pixels, never
// smoothed. The test runs as on a 144 dpi screen (ratio 1.5), which the game's
// rounding turns into ratio 2.

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include "Pixels.h"
#include "ui/art/CrispPaint.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;
using kavrel::test::argb;

namespace {

// Every picture pixel became one factor x factor block of its colour.
bool enlargedByWholePixels(const QImage& big, const QImage& small, int factor) {
    // The size check comes first, so every later pixel lookup in the small picture stays in range;
    // for example, a 27 x 27 picture at factor 2 must arrive as exactly 54 x 54.
    if (big.size() != small.size() * factor) return false;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (big.pixel(x, y) != small.pixel(x / factor, y / factor)) {
                qWarning("(%d, %d) differs", x, y);
                return false;
            }
    return true;
}

// One row per store name, so each picture gets its own pass or failure.
void addStorePictures() {
    QTest::addColumn<QString>("name");
    for (const QString& name : pictures::names()) QTest::newRow(qPrintable(name)) << name;
}

}  // namespace

class CrispScalingTest : public QObject {
    Q_OBJECT

  private slots:
    void screenRatioIsRoundedToAWholeNumber() {
        // This holds only because main sets the 144 dpi environment and the scaling mode before
        // the application is built.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QCOMPARE(art::wholeScale(qApp->devicePixelRatio()), 2);
    }

    // The rows pin the rounding: halves and above go up (1.5 to 2), below a half goes down (1.25
    // to 1), and nothing drops under 1 (0.5 stays 1).
    void wholeScale_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("scale");
        QTest::newRow("1") << 1.0 << 1;
        QTest::newRow("1.25") << 1.25 << 1;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("1.75") << 1.75 << 2;
        QTest::newRow("2") << 2.0 << 2;
        QTest::newRow("3") << 3.0 << 3;
        QTest::newRow("0.5") << 0.5 << 1;
    }
    void wholeScale() {
        QFETCH(qreal, ratio);
        QFETCH(int, scale);
        QCOMPARE(art::wholeScale(ratio), scale);
    }

    // A board cell paints its 27 x 27 logical rectangle on a ratio-2 surface,
    // even with a painter that had smoothing switched on.
    void cellPaintingStaysCrisp_data() { addStorePictures(); }
    void cellPaintingStaysCrisp() {
        QFETCH(QString, name);
        const QPixmap& pm = pictures::byName(name);
        const qreal ratio = qApp->devicePixelRatio();
        // The surface is sized in device pixels (27 x 27 at ratio 2 gives 54 x 54), while its
        // device pixel ratio lets the painter address it in logical units, so the 27 x 27
        // rectangle covers it fully.
        QImage surface(pm.size() * ratio, QImage::Format_ARGB32);
        surface.setDevicePixelRatio(ratio);
        // A transparent start makes any pixel the drawing missed show up as a difference.
        surface.fill(Qt::transparent);
        QPainter p(&surface);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        art::drawCrisp(p, QRect(QPoint(0, 0), pm.size()), pm);
        // drawCrisp may change the smoothing hint while it paints, but the caller's setting must
        // come back afterwards.
        QVERIFY(p.testRenderHint(QPainter::SmoothPixmapTransform));  // state restored
        p.end();
        surface.setDevicePixelRatio(1.0);
        // Factor 2 is fixed here because main makes the screen ratio 2.
        QVERIFY(enlargedByWholePixels(surface.convertToFormat(QImage::Format_ARGB32), argb(pm), 2));
    }

    void enlargedPixmapsKeepTheirLogicalSize_data() {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<int>("factor");
        for (int factor : {2, 3}) {
            QTest::addRow("UK flag x%d", factor) << pictures::ukFlag() << factor;
            QTest::addRow("house x%d", factor) << pictures::housePicture() << factor;
            QTest::addRow("W17 x%d", factor) << pictures::byName(u"W17") << factor;
        }
    }
    void enlargedPixmapsKeepTheirLogicalSize() {
        QFETCH(QPixmap, picture);
        QFETCH(int, factor);
        const QPixmap big = art::crispScaled(picture, factor);
        // The physical size grows and the ratio grows with it: factor 3 on the 84 x 48 flag gives
        // 252 x 144 pixels at ratio 3, still 84 x 48 logically.
        QCOMPARE(big.devicePixelRatio(), qreal(factor));
        QCOMPARE(big.deviceIndependentSize(), QSizeF(picture.size()));
        QVERIFY(enlargedByWholePixels(argb(big), argb(picture), factor));
    }

    void windowIconAtRatioTwo() {
        // Asking for 32 x 32 logical at ratio 2 must give 64 x 64 device pixels, built from the 32
        // x 32 icon picture.
        const QPixmap pm = pictures::programIcon().pixmap(QSize(32, 32), 2.0);
        QCOMPARE(pm.size(), QSize(64, 64));
        QVERIFY(enlargedByWholePixels(argb(pm), argb(pictures::programIconPixmap()), 2));
    }
};

int main(int argc, char** argv) {
    // The platform and dpi are read when the application starts, so they and the scaling mode are
    // set before it exists; QTEST_MAIN would build the application too early for that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "144");
    art::useWholeNumberScaling();
    QGuiApplication app(argc, argv);
    CrispScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CrispScalingTest.moc"

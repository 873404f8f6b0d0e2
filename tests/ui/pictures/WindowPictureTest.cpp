// The window pictures: program icon, information icon, house and the flags.

#include <QTest>

#include <cmath>

#include "Pixels.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;
using kavrel::test::argb;
using kavrel::test::rgbText;

namespace {

QRect boundsOf(const QImage& img, QRgb colour) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) r |= QRect(x, y, 1, 1);
    return r;
}

bool onlyColours(const QImage& img, std::initializer_list<QRgb> allowed) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) == 0) continue;
            if (std::find(allowed.begin(), allowed.end(), c) == allowed.end()) {
                qWarning("unexpected colour %s at (%d, %d)", qPrintable(rgbText(c)), x, y);
                return false;
            }
        }
    return true;
}

}  // namespace

class WindowPictureTest : public QObject {
    Q_OBJECT

  private slots:
    // The empty tile at (2, 3) on a transparent ground: a fresh board repeats it.
    void programIconIsTheEmptyTile() {
        const QImage icon = argb(pictures::programIconPixmap());
        const QImage emptyTile = argb(pictures::byName(u"Index"));
        QCOMPARE(icon.size(), QSize(32, 32));
        const QRect tile(2, 3, 27, 27);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb expected = tile.contains(x, y) ? emptyTile.pixel(x - 2, y - 3) : 0u;
                QCOMPARE(icon.pixel(x, y), expected);
            }
        const QIcon windowIcon = pictures::programIcon();
        QVERIFY(windowIcon.availableSizes().contains(QSize(32, 32)));
        QCOMPARE(argb(windowIcon.pixmap(QSize(32, 32), 1.0)), icon);
    }

    void informationIconIsAnIOnANavyDisc() {
        const QImage img = argb(pictures::informationIcon());
        QCOMPARE(img.size(), QSize(32, 32));
        QVERIFY(onlyColours(img, {art::kNavy, art::kWhite}));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const double r = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
                if (r > 16.0) QCOMPARE(qAlpha(img.pixel(x, y)), 0);
                if (r < 15.0) QVERIFY(qAlpha(img.pixel(x, y)) == 255);
            }
        // The disc reaches all four sides of the square.
        const QRect disc = boundsOf(img, art::kNavy);
        QCOMPARE(disc, QRect(0, 0, 32, 32));
        // The letter: a dot above a stem that stands on a wider foot.
        const QRect letter = boundsOf(img, art::kWhite);
        QVERIFY(letter.height() >= 16 && letter.width() <= 12);
        QVERIFY(std::abs(letter.center().x() - 15.5) <= 1.5);
        const int column = letter.center().x();
        QString runs;  // white / navy along the centre column, top to bottom
        for (int y = letter.top(); y <= letter.bottom(); ++y) {
            const QChar c = img.pixel(column, y) == art::kWhite ? u'w' : u'n';
            if (runs.isEmpty() || runs.back() != c) runs += c;
        }
        QCOMPARE(runs, QStringLiteral("wnw"));
    }

    void houseHasRoofWallAndDoor() {
        const QImage img = argb(pictures::housePicture());
        QCOMPARE(img.size(), QSize(32, 32));
        QVERIFY(onlyColours(img, {art::kOlive, art::kWhite, art::kNavy, art::kTeal}));
        const QRect roof = boundsOf(img, art::kOlive);
        QCOMPARE(roof.left(), 0);
        QCOMPARE(roof.right(), 31);
        int ridge = 0;
        for (int x = 0; x < 32; ++x) ridge += img.pixel(x, roof.top()) == art::kOlive;
        QVERIFY2(ridge <= 4, "the roof narrows to a ridge");
        const QRect outline = boundsOf(img, art::kNavy);
        QVERIFY(outline.top() > roof.bottom());
        for (int x = outline.left(); x <= outline.right(); ++x) {
            QCOMPARE(img.pixel(x, outline.top()), art::kNavy);
            QCOMPARE(img.pixel(x, outline.bottom()), art::kNavy);
        }
        const QRect wall = boundsOf(img, art::kWhite);
        QVERIFY(outline.adjusted(1, 1, -1, -1).contains(wall));
        const QRect door = boundsOf(img, art::kTeal);
        QVERIFY(outline.adjusted(1, 1, -1, -1).contains(door));
        QCOMPARE(door.bottom(), outline.bottom() - 1);
        QCOMPARE(door.left() + door.right(), 31);  // in the middle
    }

    void germanFlagHasThreeBands() {
        const QImage img = argb(pictures::germanFlag());
        QCOMPARE(img.size(), QSize(84, 48));
        const QRgb bands[] = {qRgb(0, 0, 0), qRgb(255, 36, 8), qRgb(255, 224, 32)};
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 84; ++x) QCOMPARE(img.pixel(x, y), bands[y / 16]);
    }

    // The Union Jack: its three colours pure inside the stripes, blended on
    // the edges, turned half round it is the same, mirrored it is not
    // (St Patrick's red is counterchanged: broad white uppermost at the hoist).
    void unionJack() {
        const QImage img = argb(pictures::ukFlag());
        QCOMPARE(img.size(), QSize(84, 48));
        const QRgb red = qRgb(220, 2, 4), blue = qRgb(4, 2, 132), white = qRgb(255, 255, 255);
        QCOMPARE(img.pixel(41, 23), red);   // the centre of St George's cross
        QCOMPARE(img.pixel(27, 2), blue);   // a field at the hoist top
        QCOMPARE(img.pixel(13, 9), red);    // hoist top: red below the diagonal
        QCOMPARE(img.pixel(13, 6), white);  //   and the broad white above it
        QCOMPARE(img.pixel(70, 9), white);  // fly top: the other way round
        QCOMPARE(img.pixel(70, 6), red);
        int pure = 0, blended = 0;
        bool mirrored = true;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 84; ++x) {
                const QRgb c = img.pixel(x, y);
                QCOMPARE(c, img.pixel(83 - x, 47 - y));
                mirrored &= c == img.pixel(83 - x, y);
                (c == red || c == blue || c == white ? pure : blended) += 1;
            }
        QVERIFY(!mirrored);
        QVERIFY2(blended > 100, "softened edges");
        QVERIFY(pure > 84 * 48 * 3 / 4);
    }
};

QTEST_MAIN(WindowPictureTest)
#include "WindowPictureTest.moc"

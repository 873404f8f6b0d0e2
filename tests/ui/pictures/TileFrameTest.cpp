// The frame rules on every tile the board shows: the rim shared by all 59
// tiles, the inner line, the faces, and the empty tile `Index` pixel for pixel.

#include <QTest>

#include "Pixels.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;
using kavrel::test::argb;
using kavrel::test::colourOf;
using kavrel::test::rgbText;

namespace {

// The empty tile drawn by hand from its rules: K black, A aqua, T teal. The
// outlines own their top right and bottom left corners with the dark side.
const char* const kEmptyTile[27] = {
    "KKKKKKKKKKKKKKKKKKKKKKKKKKK",  // 0  outer edge
    "KKAAAAAAAAAAAAAAAAAAAAAAAKK",  // 1  raised bevel
    "KATTTTTTTTTTTTTTTTTTTTTTATK",  // 2  sunken bevel
    "KATKKKKKKKKKKKKKKKKKKKKKATK",  // 3  inner line
    "KATKTTTTTTTTTTTTTTTTTTTKATK",  // 4
    "KATKTAAAAAAAAAAAAAAAAKTKATK",  // 5  outline (5,5)-(21,21)
    "KATKTATTTTTTTTTTTTTTTKTKATK",  // 6
    "KATKTATAAAAAAAAAAAAKTKTKATK",  // 7  outline (7,7)-(19,19)
    "KATKTATATTTTTTTTTTTKTKTKATK",  // 8
    "KATKTATATAAAAAAAAKTKTKTKATK",  // 9  outline (9,9)-(17,17)
    "KATKTATATATTTTTTTKTKTKTKATK",  // 10
    "KATKTATATATAAAAKTKTKTKTKATK",  // 11 outline (11,11)-(15,15)
    "KATKTATATATAATTKTKTKTKTKATK",  // 12 centre: top left aqua
    "KATKTATATATATTTKTKTKTKTKATK",  // 13
    "KATKTATATATATTKKTKTKTKTKATK",  // 14 centre: bottom right black
    "KATKTATATATKKKKKTKTKTKTKATK",  // 15
    "KATKTATATATTTTTTTKTKTKTKATK",  // 16
    "KATKTATATKKKKKKKKKTKTKTKATK",  // 17
    "KATKTATATTTTTTTTTTTKTKTKATK",  // 18
    "KATKTATKKKKKKKKKKKKKTKTKATK",  // 19
    "KATKTATTTTTTTTTTTTTTTKTKATK",  // 20
    "KATKTKKKKKKKKKKKKKKKKKTKATK",  // 21
    "KATKTTTTTTTTTTTTTTTTTTTKATK",  // 22
    "KATKKKKKKKKKKKKKKKKKKKKKATK",  // 23 inner line
    "KAAAAAAAAAAAAAAAAAAAAAAAATK",  // 24 sunken bevel
    "KKTTTTTTTTTTTTTTTTTTTTTTTKK",  // 25 raised bevel
    "KKKKKKKKKKKKKKKKKKKKKKKKKKK",  // 26 outer edge
};

bool inRim(int x, int y) {
    return x < 3 || y < 3 || x > 23 || y > 23;
}
bool onInnerLine(int x, int y) {
    return !inRim(x, y) && (x == 3 || y == 3 || x == 23 || y == 23);
}
bool inFace(int x, int y) {
    return x >= 4 && x <= 22 && y >= 4 && y <= 22;
}

void addAllTiles() {
    QTest::addColumn<QString>("name");
    for (const QString& name : pictures::names())
        if (!name.startsWith(u'I') || name == u"Index") QTest::newRow(qPrintable(name)) << name;
}

}  // namespace

class TileFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void handDrawnEmptyTileIsWellFormed() {
        for (const char* row : kEmptyTile) QCOMPARE(qstrlen(row), 27u);
    }

    void emptyTileMatchesItsRules() {
        const QImage img = argb(pictures::byName(u"Index"));
        QCOMPARE(img.size(), QSize(27, 27));
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x)
                QVERIFY2(img.pixel(x, y) == colourOf(kEmptyTile[y][x]),
                         qPrintable(QStringLiteral("Index (%1, %2) is %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(rgbText(img.pixel(x, y)))));
    }

    void rimIsTheSameOnEveryTile_data() { addAllTiles(); }
    void rimIsTheSameOnEveryTile() {
        QFETCH(QString, name);
        const QImage img = argb(pictures::byName(name));
        QCOMPARE(img.size(), QSize(27, 27));
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x)
                if (inRim(x, y))
                    QVERIFY2(img.pixel(x, y) == colourOf(kEmptyTile[y][x]),
                             qPrintable(QStringLiteral("rim (%1, %2)").arg(x).arg(y)));
    }

    void innerLineAndFaceColours_data() { addAllTiles(); }
    void innerLineAndFaceColours() {
        QFETCH(QString, name);
        const bool marked = name.startsWith(u'W');
        const QRgb line = marked ? art::kRed : art::kBlack;
        const QRgb face = marked ? art::kYellow : art::kAqua;
        const QImage img = argb(pictures::byName(name));
        int ink = 0;
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x) {
                const QRgb c = img.pixel(x, y);
                if (onInnerLine(x, y)) QVERIFY2(c == line, qPrintable(rgbText(c)));
                if (!inFace(x, y) || name == u"Index") continue;
                QVERIFY2(c == face || c == line, qPrintable(rgbText(c)));
                ink += c == line;
            }
        if (name != u"Index") QVERIFY2(ink > 20, "a letter tile needs its letter");
    }

    // B n and W n: same rim, same letter pixels; black becomes red, aqua yellow.
    void placedAndMarkedDifferOnlyInColours_data() {
        QTest::addColumn<int>("picture");
        for (int n = 1; n <= 29; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void placedAndMarkedDifferOnlyInColours() {
        QFETCH(int, picture);
        const QImage b = argb(pictures::tile(TileKind::Placed, picture));
        const QImage w = argb(pictures::tile(TileKind::Marked, picture));
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x) {
                QRgb expected = b.pixel(x, y);
                if (!inRim(x, y)) expected = expected == art::kBlack ? art::kRed : art::kYellow;
                QVERIFY2(w.pixel(x, y) == expected,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
    }
};

QTEST_MAIN(TileFrameTest)
#include "TileFrameTest.moc"

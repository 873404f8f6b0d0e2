// The letters: one pixel shape per sign in all three picture sets, where it
// sits on a tile and in a cursor picture, the umlaut dots and the asterisk.

#include <QTest>

#include <set>
#include <utility>

#include "Pixels.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;
using kavrel::test::argb;

namespace {

using Ink = std::set<std::pair<int, int>>;  // (x, y) in tile coordinates

// The letter pixels of a tile: the ink colour inside the face.
Ink tileInk(TileKind kind, int picture) {
    const QImage img = argb(pictures::tile(kind, picture));
    const QRgb ink = kind == TileKind::Marked ? art::kRed : art::kBlack;
    Ink out;
    for (int y = 4; y <= 22; ++y)
        for (int x = 4; x <= 22; ++x)
            if (img.pixel(x, y) == ink) out.insert({x, y});
    return out;
}

// The opaque pixels of a cursor picture, moved back by its (2, 3) offset.
Ink cursorInk(int picture) {
    const QImage img = argb(pictures::cursorPicture(picture));
    Ink out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) out.insert({x - 2, y - 3});
    return out;
}

struct Box {
    int left = 99, top = 99, right = -1, bottom = -1;
};

Box boxOf(const Ink& ink) {
    Box b;
    for (auto [x, y] : ink) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
    }
    return b;
}

Ink rowsFrom(const Ink& ink, int firstRow) {
    Ink out;
    for (auto p : ink)
        if (p.second >= firstRow) out.insert(p);
    return out;
}

const char* letterName(int n) {
    static const char* const names[] = {"A", "B", "C", "D", "E", "F", "G",  "H",  "I", "J",
                                        "K", "L", "M", "N", "O", "P", "Q",  "R",  "S", "T",
                                        "U", "V", "W", "X", "Y", "Z", "Ae", "Oe", "Ue"};
    return names[n - 1];
}

void addLetters() {
    QTest::addColumn<int>("picture");
    for (int n = 1; n <= 29; ++n) QTest::newRow(letterName(n)) << n;
}

}  // namespace

class GlyphTest : public QObject {
    Q_OBJECT

  private slots:
    void sameShapeInAllThreeSets_data() { addLetters(); }
    void sameShapeInAllThreeSets() {
        QFETCH(int, picture);
        const Ink placed = tileInk(TileKind::Placed, picture);
        QVERIFY(!placed.empty());
        QVERIFY(placed == tileInk(TileKind::Marked, picture));
        QVERIFY(placed == cursorInk(picture));
    }

    // Rows 6 to 19 on a tile (9 to 22 in a cursor picture); Q's tail to row
    // 22; Ä, Ö, Ü from their dots in row 5 to row 21. Centred on the face.
    void placeOnTheTile_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        for (int n = 1; n <= 29; ++n) {
            const int top = n >= 27 ? 5 : 6;
            const int bottom = n >= 27 ? 21 : n == 17 ? 22 : 19;
            QTest::newRow(letterName(n)) << n << top << bottom;
        }
    }
    void placeOnTheTile() {
        QFETCH(int, picture);
        QFETCH(int, top);
        QFETCH(int, bottom);
        const Box b = boxOf(tileInk(TileKind::Placed, picture));
        QCOMPARE(b.top, top);
        QCOMPARE(b.bottom, bottom);
        const double centre = (b.left + b.right) / 2.0;
        QVERIFY2(centre >= 12.0 && centre <= 13.5, qPrintable(QString::number(centre)));
    }

    void widestLettersReachTheFaceSides_data() {
        QTest::addColumn<int>("picture");
        QTest::newRow("M") << 13;
        QTest::newRow("W") << 23;
    }
    void widestLettersReachTheFaceSides() {
        QFETCH(int, picture);
        const Box b = boxOf(tileInk(TileKind::Placed, picture));
        QCOMPARE(b.left, 4);
        QCOMPARE(b.right, 22);
    }

    void umlautIsItsLetterTwoRowsLowerUnderTwoDots_data() {
        QTest::addColumn<int>("umlaut");
        QTest::addColumn<int>("plain");
        QTest::newRow("Ae") << 27 << 1;
        QTest::newRow("Oe") << 28 << 15;
        QTest::newRow("Ue") << 29 << 21;
    }
    void umlautIsItsLetterTwoRowsLowerUnderTwoDots() {
        QFETCH(int, umlaut);
        QFETCH(int, plain);
        Ink lowered;
        for (auto [x, y] : tileInk(TileKind::Placed, plain)) lowered.insert({x, y + 2});
        const Ink withDots = tileInk(TileKind::Placed, umlaut);
        QVERIFY(rowsFrom(withDots, 7) == lowered);

        Ink dots;
        for (auto p : withDots)
            if (p.second < 7) dots.insert(p);
        // Two 2 x 2 squares in rows 5 and 6, apart, over the letter.
        QCOMPARE(dots.size(), size_t(8));
        const Box d = boxOf(dots);
        QCOMPARE(d.top, 5);
        QCOMPARE(d.bottom, 6);
        const int l = d.left, r = d.right - 1;
        QVERIFY(r > l + 2);
        for (int y : {5, 6})
            for (int x : {l, l + 1, r, r + 1}) QVERIFY(dots.count({x, y}));
        const Box letter = boxOf(lowered);
        QVERIFY(letter.left < l && r + 1 < letter.right);
    }

    // The joker has only a cursor picture: rows 11 to 20 and columns 10 to 18,
    // a full-height vertical bar crossed by two diagonal strokes.
    void asteriskOfTheJoker() {
        QVERIFY(pictures::tile(TileKind::Placed, 30).isNull());
        const QImage img = argb(pictures::cursorPicture(30));
        Ink ink;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (qAlpha(img.pixel(x, y)) != 0) ink.insert({x, y});
        const Box b = boxOf(ink);
        QCOMPARE(b.left, 10);
        QCOMPARE(b.right, 18);
        QCOMPARE(b.top, 11);
        QCOMPARE(b.bottom, 20);
        bool fullBar = false;
        for (int x = 10; x <= 18; ++x) {
            int rows = 0;
            for (int y = 11; y <= 20; ++y) rows += int(ink.count({x, y}));
            fullBar |= rows == 10;
        }
        QVERIFY(fullBar);
        // An arm in each corner region: the two diagonals.
        for (auto [cx, cy] : {std::pair{10, 11}, {18, 11}, {10, 20}, {18, 20}}) {
            int near = 0;
            for (auto [x, y] : ink) near += std::abs(x - cx) <= 2 && std::abs(y - cy) <= 3;
            QVERIFY2(near > 0, qPrintable(QStringLiteral("no arm near (%1, %2)").arg(cx).arg(cy)));
        }
    }
};

QTEST_MAIN(GlyphTest)
#include "GlyphTest.moc"

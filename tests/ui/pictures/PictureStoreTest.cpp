// The picture store: every one of the 89 names finds its picture, built once;
// nothing else is found.

#include <QSet>
#include <QTest>

#include "Pixels.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;
using kavrel::test::pictureOf;

class PictureStoreTest : public QObject {
    Q_OBJECT

  private slots:
    // 89 is 29 placed tiles, 29 marked tiles, 30 cursor pictures and Index; matching the set's
    // size also rules out duplicates.
    void namesAreTheEightyNinePictures() {
        const QStringList names = pictures::names();
        QCOMPARE(names.size(), 89);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 89);
        QCOMPARE(names.first(), QStringLiteral("B1"));
        QVERIFY(names.contains(QStringLiteral("W29")));
        QVERIFY(names.contains(QStringLiteral("I30")));
        QCOMPARE(names.last(), QStringLiteral("Index"));
    }

    void eachNameFindsItsPicture_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : pictures::names()) QTest::newRow(qPrintable(name)) << name;
    }
    void eachNameFindsItsPicture() {
        QFETCH(QString, name);
        const QPixmap& pm = pictures::byName(name);
        QVERIFY(!pm.isNull());
        // For Index the digits part is "ndex", which toInt turns into 0, the number the empty tile
        // is asked for.
        const int n = pictureOf(name);
        const QChar set = name.front();
        // Index is checked before the first letter because it starts with 'I' like the cursor
        // names; comparing addresses requires byName to hand back the same stored object as tile
        // or cursorPicture.
        if (name == u"Index")
            QCOMPARE(&pm, &pictures::tile(TileKind::Empty, 0));
        else if (set == u'B')
            QCOMPARE(&pm, &pictures::tile(TileKind::Placed, n));
        else if (set == u'W')
            QCOMPARE(&pm, &pictures::tile(TileKind::Marked, n));
        else
            QCOMPARE(&pm, &pictures::cursorPicture(n));
        // Cursor pictures are 32 x 32, and every tile, Index included, is 27 x 27.
        const bool cursor = set == u'I' && name != u"Index";
        QCOMPARE(pm.size(), cursor ? QSize(32, 32) : QSize(27, 27));
        // Built once: asking again gives the very same picture.
        QCOMPARE(pictures::byName(name).cacheKey(), pm.cacheKey());
    }

    void otherNamesFindNothing_data() {
        QTest::addColumn<QString>("name");
        // Near misses: empty, out of range, leading zero, sign, wrong case, stray spaces, unknown
        // letter, extra digits.
        for (const char* name : {"", "B", "B0", "B30", "W0", "W30", "I0", "I31", "B01", "B+1", "b1",
                                 "index", "INDEX", "Index ", " B1", "B1 ", "X1", "I300"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void otherNamesFindNothing() {
        QFETCH(QString, name);
        QVERIFY(pictures::byName(name).isNull());
    }

    // The joker has a cursor picture but no tile; a drop shows Index instead.
    void tilesOnlyForLetters() {
        QVERIFY(pictures::tile(TileKind::Placed, 30).isNull());
        QVERIFY(pictures::tile(TileKind::Marked, 0).isNull());
        // The empty tile is found even for picture 30, so a dropped joker still has a tile to
        // show.
        QVERIFY(!pictures::tile(TileKind::Empty, 30).isNull());
    }
};

QTEST_MAIN(PictureStoreTest)
#include "PictureStoreTest.moc"

// The picture store: every one of the 89 names finds its picture, built once;
// nothing else is found.

#include <QSet>
#include <QTest>

#include "Pixels.h"
#include "ui/art/Bilder.h"

using namespace kavrel;
using kavrel::test::pictureOf;

class BilderStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void namesAreTheEightyNinePictures() {
        const QStringList names = Bilder::names();
        // The size is checked twice: the list holds 89 entries, and a set built from it also holds
        // 89, so no name appears twice. B1 to B29, W1 to W29, I1 to I30 and Index give 29 + 29 +
        // 30 + 1 = 89.
        QCOMPARE(names.size(), 89);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 89);
        QCOMPARE(names.first(), QStringLiteral("B1"));
        QVERIFY(names.contains(QStringLiteral("W29")));
        QVERIFY(names.contains(QStringLiteral("I30")));
        QCOMPARE(names.last(), QStringLiteral("Index"));
    }

    void eachNameFindsItsPicture_data() {
        QTest::addColumn<QString>("name");
        // Each name becomes one data row, tagged with the name itself, so a failing row reports
        // which picture broke.
        for (const QString& name : Bilder::names()) QTest::newRow(qPrintable(name)) << name;
    }
    void eachNameFindsItsPicture() {
        QFETCH(QString, name);
        const QPixmap& pm = Bilder::byName(name);
        QVERIFY(!pm.isNull());
        // The letter picks the kind of picture, and the number pictureOf derives from the name
        // picks which one of that kind to compare against.
        const int n = pictureOf(name);
        const QChar set = name.front();
        if (name == u"Index")
            QCOMPARE(&pm, &Bilder::tile(TileKind::Empty, 0));
        else if (set == u'B')
            QCOMPARE(&pm, &Bilder::tile(TileKind::Placed, n));
        else if (set == u'W')
            QCOMPARE(&pm, &Bilder::tile(TileKind::Marked, n));
        else
            QCOMPARE(&pm, &Bilder::cursorPicture(n));
        const bool cursor = set == u'I' && name != u"Index";
        QCOMPARE(pm.size(), cursor ? QSize(32, 32) : QSize(27, 27));
        // Built once: asking again gives the very same picture.
        QCOMPARE(Bilder::byName(name).cacheKey(), pm.cacheKey());
    }

    void otherNamesFindNothing_data() {
        QTest::addColumn<QString>("name");
        // These are near misses: a bare letter, numbers one past each end of the range, a leading
        // zero or sign, the wrong case, stray blanks, an unknown letter, and too many digits.
        for (const char* name : {"", "B", "B0", "B30", "W0", "W30", "I0", "I31", "B01", "B+1", "b1",
                                 "index", "INDEX", "Index ", " B1", "B1 ", "X1", "I300"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void otherNamesFindNothing() {
        QFETCH(QString, name);
        QVERIFY(Bilder::byName(name).isNull());
    }

    // The joker has a cursor picture but no tile; a drop shows Index instead.
    void tilesOnlyForLetters() {
        // Number 30 exists only as cursor I30, so placed tile 30 is null and marked tile 0 is null
        // too. The empty tile is asked with 30 and still gives a picture.
        QVERIFY(Bilder::tile(TileKind::Placed, 30).isNull());
        QVERIFY(Bilder::tile(TileKind::Marked, 0).isNull());
        QVERIFY(!Bilder::tile(TileKind::Empty, 30).isNull());
    }
};

QTEST_MAIN(BilderStoreTest)
#include "BilderStoreTest.moc"

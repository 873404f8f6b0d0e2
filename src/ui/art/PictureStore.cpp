#include "ui/art/PictureStore.h"

#include "ui/art/CrispPaint.h"
#include "ui/art/CursorArt.h"
#include "ui/art/FlagArt.h"
#include "ui/art/IconArt.h"
#include "ui/art/TileArt.h"

#include <QCoreApplication>

#include <array>
#include <memory>

namespace kavrel::pictures {

namespace {

// Each picture is drawn the first time it is asked for: the first frame of
// the main window needs only Index, and most games never show some letters.
struct Store {
    QPixmap emptyTile;                // Index
    std::array<QPixmap, 29> placed;   // B1..B29
    std::array<QPixmap, 29> marked;   // W1..W29
    std::array<QPixmap, 30> cursors;  // I1..I30
};

template <typename Draw>
const QPixmap& drawn(QPixmap& picture, Draw draw) {
    if (picture.isNull()) picture = QPixmap::fromImage(draw());
    return picture;
}

std::unique_ptr<Store>& storage() {
    static std::unique_ptr<Store> store;
    return store;
}

// Pixmaps belong to the window system connection, so the store must go before
// the application object does, not at static destruction after it.
Store& store() {
    std::unique_ptr<Store>& s = storage();
    if (!s) {
        s = std::make_unique<Store>();
        qAddPostRoutine([] { storage().reset(); });
    }
    return *s;
}

const QPixmap& nullPixmap() {
    static const QPixmap none;
    return none;
}

// "B12" -> 12 when the digits are a plain decimal 1..limit, else 0.
int numberAfter(QStringView name, QChar prefix, int limit) {
    if (name.size() < 2 || name.size() > 3 || name.front() != prefix) return 0;
    const QStringView digits = name.mid(1);
    if (digits.front() == u'0') return 0;
    for (QChar c : digits)
        if (c < u'0' || c > u'9') return 0;
    const int n = digits.toInt();
    return n <= limit ? n : 0;
}

}  // namespace

const QPixmap& tile(TileKind kind, int picture) {
    Store& s = store();
    if (kind == TileKind::Empty) return drawn(s.emptyTile, [] { return art::emptyTile(); });
    if (picture < 1 || picture > 29) return nullPixmap();
    auto& set = kind == TileKind::Placed ? s.placed : s.marked;
    return drawn(set[picture - 1], [&] { return art::letterTile(kind, picture); });
}

const QPixmap& cursorPicture(int picture) {
    if (picture < 1 || picture > 30) return nullPixmap();
    return drawn(store().cursors[picture - 1], [&] { return art::cursorImage(picture); });
}

QCursor cursor(int picture, int scale) {
    const QPixmap& pm = cursorPicture(picture);
    if (pm.isNull()) return QCursor(Qt::ArrowCursor);
    const QPoint hot = art::kCursorHotSpot;
    return QCursor(art::crispScaled(pm, scale), hot.x(), hot.y());
}

const QPixmap& byName(QStringView name) {
    if (name == u"Index") return tile(TileKind::Empty, 0);
    if (const int n = numberAfter(name, u'B', 29)) return tile(TileKind::Placed, n);
    if (const int n = numberAfter(name, u'W', 29)) return tile(TileKind::Marked, n);
    if (const int n = numberAfter(name, u'I', 30)) return cursorPicture(n);
    return nullPixmap();
}

QStringList names() {
    QStringList out;
    for (QChar set : {u'B', u'W'})
        for (int n = 1; n <= 29; ++n) out << set + QString::number(n);
    for (int n = 1; n <= 30; ++n) out << u'I' + QString::number(n);
    out << QStringLiteral("Index");
    return out;
}

QIcon programIcon() {
    return art::crispIcon(programIconPixmap());
}

QPixmap programIconPixmap() {
    return QPixmap::fromImage(art::programIconImage());
}

QPixmap informationIcon() {
    return QPixmap::fromImage(art::informationIconImage());
}

QPixmap housePicture() {
    return QPixmap::fromImage(art::houseImage());
}

QPixmap germanFlag() {
    return QPixmap::fromImage(art::germanFlagImage());
}

QPixmap ukFlag() {
    return QPixmap::fromImage(art::ukFlagImage());
}

}  // namespace kavrel::pictures

// Renders the letter glyphs of the tiles ONCE and writes them as a source table.
//
// The game never draws text into its tiles at run time: a player's fonts must
// not change the board. This tool takes a serif face (Liberation Serif, which
// has the metrics of Times New Roman), scales it to a cap height of exactly 14
// pixels, rasterises each capital with exact area coverage, thresholds it to
// one bit and writes the 19 x 19 tile face of every glyph as rows of '#' and
// '.'. Glyphs that thresholding spoils are drawn by hand in touchups.txt; the
// tool takes those verbatim, so running it again reproduces the committed table.
//
// Usage: kavrel_glyphgen <font.ttf> <touchups.txt> <out GlyphTable.inc> [sheet.png]

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace {

constexpr int kTile = 27;
constexpr int kFaceLeft = 4;  // the face is columns and rows 4..22 of a tile
constexpr int kFace = 19;
constexpr int kCapTop = 6;     // cap height 14: rows 6..19
constexpr int kBaseline = 20;  // bottom edge of row 19
constexpr int kSuper = 16;     // subsamples per pixel side for area coverage
constexpr double kCapHeight = 14.0;
// Coverage from which a pixel is ink. Below one half, so that the hairlines of
// a serif face (about 0.7 px at this size) survive where they fall on one pixel.
constexpr double kThreshold = 0.42;

using Face = std::array<std::array<bool, kFace>, kFace>;

struct Coverage {
    std::array<std::array<double, kTile>, kTile> c{};
};

// Exact-enough area coverage of a path in tile pixels, by supersampling.
Coverage rasterise(const QPainterPath& path) {
    QImage img(kTile * kSuper, kTile * kSuper, QImage::Format_Grayscale8);
    img.fill(0);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(kSuper, kSuper);
        p.fillPath(path, Qt::white);
    }
    Coverage cov;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            int sum = 0;
            for (int sy = 0; sy < kSuper; ++sy) {
                const uchar* line = img.constScanLine(y * kSuper + sy);
                for (int sx = 0; sx < kSuper; ++sx) sum += line[x * kSuper + sx];
            }
            cov.c[y][x] = sum / (255.0 * kSuper * kSuper);
        }
    return cov;
}

// How far a coverage map is from one bit: small when edges fall on pixel edges.
double blur(const Coverage& cov) {
    double b = 0;
    for (const auto& row : cov.c)
        for (double v : row) b += std::min(v, 1.0 - v);
    return b;
}

// The glyph path scaled to the cap height, baseline on the bottom of row 19,
// its ink centred on horizontal position centreX plus a trial offset.
QPainterPath placed(const QFont& font, QChar letter, double scale, double dx) {
    QPainterPath raw;
    raw.addText(0, 0, font, QString(letter));
    QTransform t;
    t.translate(0, kBaseline);
    t.scale(scale, scale);
    QPainterPath path = t.map(raw);
    const QRectF ink = path.boundingRect();
    // Face centre: column 13 spans x 13..14. Letters sit on 13.0 .. 13.5.
    const double centre = 13.25;
    return path.translated(centre - ink.center().x() + dx, 0);
}

Face faceFrom(const Coverage& cov) {
    Face f{};
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const bool ink = cov.c[y][x] >= kThreshold;
            const bool inFace =
                x >= kFaceLeft && x < kFaceLeft + kFace && y >= kFaceLeft && y < kFaceLeft + kFace;
            if (ink && !inFace) {
                std::fprintf(stderr, "glyph ink outside the face at (%d, %d)\n", x, y);
                continue;
            }
            if (ink) f[y - kFaceLeft][x - kFaceLeft] = true;
        }
    return f;
}

// Tries horizontal offsets within half a pixel and keeps the crispest.
Face renderLetter(const QFont& font, QChar letter, double scale) {
    std::optional<Coverage> best;
    double bestBlur = 0;
    for (int i = -4; i <= 4; ++i) {
        const Coverage cov = rasterise(placed(font, letter, scale, i / 8.0));
        const double b = blur(cov);
        if (!best || b < bestBlur - 1e-9) {
            best = cov;
            bestBlur = b;
        }
    }
    return faceFrom(*best);
}

// Ä, Ö, Ü: the plain letter two rows lower under two 2 x 2 dots in rows 5 and 6.
Face withDots(const Face& plain) {
    Face f{};
    for (int y = 0; y + 2 < kFace; ++y) f[y + 2] = plain[y];
    int left = kFace, right = -1;
    for (const auto& row : plain)
        for (int x = 0; x < kFace; ++x)
            if (row[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Dots stand symmetric over the ink centre with a gap of three or four columns,
    // whichever keeps them symmetric on whole pixels.
    const int mid2 = left + right;  // twice the ink centre
    const int gap = mid2 % 2 == 0 ? 3 : 4;
    const int l = (mid2 - 3 - gap) / 2;
    const int r = l + 2 + gap;
    for (int y : {5 - kFaceLeft, 6 - kFaceLeft})
        for (int x : {l, l + 1, r, r + 1}) f[y][x] = true;
    return f;
}

std::map<int, Face> readTouchups(const QString& path) {
    std::map<int, Face> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&file);
    int picture = 0, row = 0;
    Face face{};
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'/')) continue;
        if (line.startsWith(u'=')) {  // "= 17" starts glyph number 17
            picture = line.mid(1).trimmed().toInt();
            row = 0;
            face = {};
            continue;
        }
        if (picture == 0 || line.size() != kFace || row >= kFace) {
            std::fprintf(stderr, "touchups: bad line \"%s\"\n", qPrintable(line));
            std::exit(1);
        }
        for (int x = 0; x < kFace; ++x) face[row][x] = line[x] == u'#';
        if (++row == kFace) out[picture] = face;
    }
    return out;
}

QString signName(int picture) {
    static const char* const umlauts[] = {"\xC3\x84", "\xC3\x96", "\xC3\x9C", "*"};
    if (picture <= 26) return QString(QChar(u'A' + picture - 1));
    return QString::fromUtf8(umlauts[picture - 27]);
}

void writeTable(const QString& path, const std::map<int, Face>& glyphs) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    QTextStream out(&file);
    out << "// Generated by tools/glyphs (kavrel_glyphgen) from Liberation Serif at a cap\n"
           "// height of 14 pixels, with the hand-drawn glyphs of tools/glyphs/touchups.txt.\n"
           "// Edit touchups.txt and regenerate rather than editing this file.\n"
           "//\n"
           "// One entry per picture number: the 19 x 19 face of a tile (columns and rows\n"
           "// 4 to 22 of the 27 x 27 tile), '#' for ink and '.' for ground.\n";
    for (const auto& [picture, face] : glyphs) {
        out << "{" << picture << ", \"" << signName(picture) << "\",\n";
        for (const auto& row : face) {
            out << " \"";
            for (bool ink : row) out << (ink ? '#' : '.');
            out << "\"\n";
        }
        out << "},\n";
    }
}

// A contact sheet of all glyphs on their tile faces, magnified, for checking by eye.
void writeSheet(const QString& path, const std::map<int, Face>& glyphs) {
    constexpr int zoom = 10, cell = (kFace + 2) * zoom, across = 6;
    QImage sheet(cell * across, cell * 5, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (const auto& [picture, face] : glyphs) {
        const int ox = ((picture - 1) % across) * cell + zoom;
        const int oy = ((picture - 1) / across) * cell + zoom;
        for (int y = 0; y < kFace; ++y)
            for (int x = 0; x < kFace; ++x)
                p.fillRect(ox + x * zoom, oy + y * zoom, zoom - 1, zoom - 1,
                           face[y][x] ? QColor(0, 0, 0) : QColor(0, 255, 255));
    }
    p.end();
    sheet.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s font.ttf touchups.txt GlyphTable.inc [sheet.png]\n",
                     argv[0]);
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    if (id < 0) {
        std::fprintf(stderr, "cannot load font %s\n", argv[1]);
        return 1;
    }
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);

    QPainterPath capH;
    capH.addText(0, 0, font, QStringLiteral("H"));
    const double scale = kCapHeight / capH.boundingRect().height();

    const std::map<int, Face> touchups = readTouchups(QString::fromLocal8Bit(argv[2]));
    std::map<int, Face> glyphs;
    for (int n = 1; n <= 26; ++n) {
        const auto hand = touchups.find(n);
        glyphs[n] =
            hand != touchups.end() ? hand->second : renderLetter(font, QChar(u'A' + n - 1), scale);
    }
    const int plainOf[] = {1, 15, 21};  // Ä on A, Ö on O, Ü on U
    for (int n = 27; n <= 30; ++n) {
        const auto hand = touchups.find(n);
        if (hand != touchups.end())
            glyphs[n] = hand->second;
        else if (n < 30)
            glyphs[n] = withDots(glyphs[plainOf[n - 27]]);
        else
            std::fprintf(stderr, "the asterisk (30) must be drawn in touchups.txt\n");
    }
    writeTable(QString::fromLocal8Bit(argv[3]), glyphs);
    if (argc > 4) writeSheet(QString::fromLocal8Bit(argv[4]), glyphs);
    return 0;
}

// kavrel_art_export <folder>: writes every picture of the game as a PNG file,
// from the same drawing code the game uses, for packaging (desktop icon) and
// for checking the artwork by eye. The 89 store pictures keep their names
// (B1.png ... Index.png); the window pictures are ProgramIcon.png (also at
// 64, 128 and 256 pixels, enlarged without smoothing), Information.png,
// House.png, FlagGerman.png and FlagUK.png.

#include "ui/art/CrispPaint.h"
#include "ui/art/PictureStore.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QDir& dir, const QString& name, const QPixmap& pm) {
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (pm.toImage().save(path, "PNG")) return true;
    std::fprintf(stderr, "kavrel_art_export: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; a desktop session is not required.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kavrel_art_export <folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kavrel_art_export: cannot create %s\n", argv[1]);
        return 1;
    }
    namespace B = kavrel::pictures;
    bool ok = true;
    for (const QString& name : B::names()) ok &= save(dir, name, B::byName(name));
    ok &= save(dir, QStringLiteral("ProgramIcon"), B::programIconPixmap());
    for (int factor : {2, 4, 8}) {
        const QPixmap big = kavrel::art::crispScaled(B::programIconPixmap(), factor);
        ok &= save(dir, QStringLiteral("ProgramIcon-%1").arg(32 * factor), big);
    }
    ok &= save(dir, QStringLiteral("Information"), B::informationIcon());
    ok &= save(dir, QStringLiteral("House"), B::housePicture());
    ok &= save(dir, QStringLiteral("FlagGerman"), B::germanFlag());
    ok &= save(dir, QStringLiteral("FlagUK"), B::ukFlag());
    return ok ? 0 : 1;
}

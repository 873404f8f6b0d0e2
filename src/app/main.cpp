// Kavrel: the program lives as long as its main window. Its files lie in the
// working directory it is started in.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <optional>

#include "language/LanguageFile.h"
#include "platform/ClockRandomSource.h"
#include "platform/DocumentOpener.h"
#include "platform/LazySound.h"
#include "platform/Leftovers.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtTranslations.h"
#include "topten/TopTen.h"
#include "ui/MainWindow.h"
#include "ui/VocabularyPreload.h"
#include "ui/art/CrispPaint.h"
#include "ui/look/PaintedIconsStyle.h"
#include "vocabulary/VocabularyFile.h"

// The program's own file: its names are the game's.
using namespace kavrel;

namespace {

// What writes of an earlier run left behind when it was killed: the locks
// of the files that are written under a lock, and the temporary files
// recorded in them (those of the release markers in the vocabulary's).
// Called before the read ahead starts: that may take the vocabulary's lock
// to take in a new release, and a lock left behind must be gone by then, not
// removed while it is held.
void removeLeftoversOfKilledWrites() {
    removeLeftovers(QDir::current(), {vocabularyFileName(Language::German),
                                      vocabularyFileName(Language::English), topTenFileName()});
}

// The real desktop behind the main window's services.
struct DesktopServices {
    QtMessageBoxes boxes;
    ClockRandomSource random;
    LazySound sound{QCoreApplication::applicationDirPath()};
    DesktopDocumentOpener opener;

    ui::MainWindowServices wiredTo(ui::VocabularyPreload& vocabulary) {
        ui::MainWindowServices services;
        services.boxes = &boxes;
        services.random = &random;
        services.sound = &sound;
        services.opener = &opener;
        services.showModal = [](QDialog& dialog) { dialog.exec(); };
        services.endProgram = [](int status) { QCoreApplication::exit(status); };
        services.loadGermanTranslations = [] { installQtTranslations(Language::German); };
        services.loadVocabulary = [&vocabulary](Language language) {
            return vocabulary.take(language);
        };
        return services;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Scale by whole factors only, so the 27-pixel tiles are never blurred by
    // a fractional scale on a high-resolution screen.
    art::useWholeNumberScaling();
    QApplication app(argc, argv);
    // No image plugin loaded before the first paint.
    QApplication::setStyle(new look::PaintedIconsStyle);
    // The goodbye of the main window ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // The language file is read once; its vocabulary is read while the
    // window is being built.
    const std::optional<Language> stored = readLanguageFile(languageFileName());
    removeLeftoversOfKilledWrites();
    ui::VocabularyPreload vocabulary(stored);

    DesktopServices desktop;
    ui::MainWindow window(desktop.wiredTo(vocabulary));
    // The fatal box has been shown.
    if (!window.startUp(stored)) return ui::kVocabularyFailedStatus;
    window.showCentred();
    return QApplication::exec();
}

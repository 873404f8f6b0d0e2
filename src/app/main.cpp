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
#include "platform/QtDialogs.h"
#include "platform/QtTranslations.h"
#include "topten/TopTen.h"
#include "ui/MainWindow.h"
#include "ui/VocabularyPreload.h"
#include "ui/art/CrispPaint.h"
#include "ui/look/PaintedIconsStyle.h"
#include "vocabulary/ReleaseUpdate.h"
#include "vocabulary/VocabularyFile.h"

int main(int argc, char** argv) {
    // Scale by whole factors only, so the 27-pixel tiles are never blurred by
    // a fractional scale on a high-resolution screen.
    kavrel::art::useWholeNumberScaling();
    QApplication app(argc, argv);
    // No image plugin loaded before the first paint.
    QApplication::setStyle(new kavrel::look::PaintedIconsStyle);
    // The goodbye of the main window ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // The language file is read once; its vocabulary is read while the
    // window is being built.
    const std::optional<kavrel::Language> stored =
        kavrel::readLanguageFile(kavrel::languageFileName());
    // What writes of an earlier run left behind when it was killed. Before
    // the read ahead starts: it may take the vocabulary's lock to take in a
    // new release, and a lock left behind must be gone by then, not removed
    // while it is held.
    kavrel::removeLeftoverTemporaries(QDir::current(),
                                      {kavrel::vocabularyFileName(kavrel::Language::German),
                                       kavrel::vocabularyFileName(kavrel::Language::English),
                                       kavrel::releaseMarkerFileName(kavrel::Language::German),
                                       kavrel::releaseMarkerFileName(kavrel::Language::English),
                                       kavrel::topTenFileName(), kavrel::languageFileName()});
    kavrel::ui::VocabularyPreload vocabulary(stored);

    kavrel::QtDialogs dialogs;
    kavrel::ClockRandomSource random;
    kavrel::LazySound sound(QCoreApplication::applicationDirPath());
    kavrel::DesktopDocumentOpener opener;

    kavrel::ui::MainWindowServices services;
    services.dialogs = &dialogs;
    services.random = &random;
    services.sound = &sound;
    services.opener = &opener;
    services.showModal = [](QDialog& dialog) { dialog.exec(); };
    services.endProgram = [](int status) { QCoreApplication::exit(status); };
    services.loadGermanTranslations = [] {
        kavrel::installQtTranslations(kavrel::Language::German);
    };
    services.loadVocabulary = [&vocabulary](kavrel::Language language) {
        return vocabulary.take(language);
    };

    kavrel::ui::MainWindow window(services);
    // The fatal box has been shown.
    if (!window.startUp(stored)) return kavrel::ui::kVocabularyFailedStatus;
    window.showCentred();
    return QApplication::exec();
}

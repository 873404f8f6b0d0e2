// Kavrel: the program lives as long as its main window. Its files lie in the
// working directory it is started in.
#include <QApplication>

#include "platform/ClockRandomSource.h"
#include "platform/DocumentOpener.h"
#include "platform/LazySound.h"
#include "platform/QtDialogs.h"
#include "platform/QtTranslations.h"
#include "ui/MainWindow.h"
#include "ui/VocabularyPreload.h"
#include "ui/art/CrispPaint.h"
#include "ui/dialogs/Seams.h"

int main(int argc, char** argv) {
    // Scale by whole factors only, so the 27-pixel tiles are never blurred by
    // a fractional scale on a high-resolution screen.
    kavrel::art::useWholeNumberScaling();
    QApplication app(argc, argv);
    // The goodbye of the main window ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // Read while the window is being built.
    kavrel::ui::VocabularyPreload vocabulary;

    kavrel::QtDialogs dialogs;
    kavrel::ClockRandomSource random;
    kavrel::LazySound sound(QCoreApplication::applicationDirPath());
    kavrel::DesktopDocumentOpener opener;

    kavrel::ui::MainWindowServices services;
    services.dialogs = &dialogs;
    services.random = &random;
    services.sound = &sound;
    services.opener = &opener;
    services.showModal = kavrel::dialogs::execModal;
    services.endProgram = [](int status) { QCoreApplication::exit(status); };
    services.loadGermanTranslations = [] {
        kavrel::installQtTranslations(kavrel::Language::German);
    };
    services.loadVocabulary = [&vocabulary](kavrel::Language language) {
        return vocabulary.take(language);
    };

    kavrel::ui::MainWindow form(services);
    // The fatal box has been shown.
    if (!form.startUp()) return kavrel::ui::kVocabularyFailedStatus;
    form.showCentred();
    return QApplication::exec();
}

#pragma once
// The real main window, offscreen, in a working directory of its own, with
// scripted message boxes, a letter draw that deals the signs a test asks for,
// and recording sound and document opener. No test ever waits on a modal box.

#include <QByteArray>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "WorkDir.h"
#include "game/LetterDraw.h"
#include "game/RandomSource.h"
#include "language/LanguageFile.h"
#include "platform/RecordingDocumentOpener.h"
#include "platform/RecordingSound.h"
#include "platform/ScriptedMessageBoxes.h"
#include "ui/MainWindow.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::ui::testing {

// Deals the queued signs in order (Windows-1252 bytes, "*" the joker); "E"
// once the queue is empty. Knows the language through `language`.
class SignRandom final : public RandomSource {
  public:
    void deal(const std::string& signs) {
        for (char sign : signs) queue_.push_back(sign);
    }
    void seedFromClock() override { ++seeds; }
    double next() override {
        char sign = 'E';
        if (!queue_.empty()) {
            sign = queue_.front();
            queue_.pop_front();
        }
        const int range = drawRange(language);
        for (int n = 1; n <= range; ++n) {
            if (signOfDraw(language, n) == sign) return (n - 0.5) / range;
        }
        return 0.0;
    }

    Language language = Language::German;
    int seeds = 0;

  private:
    std::deque<char> queue_;
};

// The working directory outlives the window: it is the base, so the window
// goes first.
class MainWindowFixture : public kavrel::testing::WorkDir {
  public:
    // A German run with a small vocabulary: Kavrel.ini says "deutsch".
    void germanFiles(const QByteArray& vocabulary = "HAUS\r\nBAUM\r\n") {
        write(QStringLiteral("Kavrel.ini"), "deutsch\r\n");
        write(QStringLiteral("Deutsch.ix"), vocabulary);
    }
    void englishFiles(const QByteArray& vocabulary = "HOUSE\r\nTREE\r\n") {
        write(QStringLiteral("Kavrel.ini"), "english\r\n");
        write(QStringLiteral("English.ix"), vocabulary);
        random.language = Language::English;
    }

    // The window as designed, before its load.
    MainWindow& create() {
        MainWindowServices services;
        services.boxes = &boxes;
        services.random = &random;
        services.sound = &sound;
        services.opener = &opener;
        services.showModal = [this](QDialog& dialog) {
            modalShown.push_back(dialog.objectName());
            if (onModal) onModal(dialog);
        };
        services.endProgram = [this](int status) {
            ++programEnds;
            exitStatus = status;
        };
        services.loadGermanTranslations = [this] { ++translationLoads; };
        services.loadVocabulary = loadVocabulary ? loadVocabulary : readVocabulary;
        window = std::make_unique<MainWindow>(services);
        return *window;
    }

    // Created and loaded, with the language file read as the program reads
    // it; the result of the load in `loaded`.
    MainWindow& start() {
        create();
        loaded = window->startUp(readLanguageFile(languageFileName()));
        return *window;
    }

    // Started, shown and active, so that its shortcuts and keys reach it.
    MainWindow& startShown() {
        start();
        window->showCentred();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("main window not active");
        return *window;
    }

    ScriptedMessageBoxes boxes;
    SignRandom random;
    RecordingSound sound;
    RecordingDocumentOpener opener;
    std::function<void(QDialog&)> onModal;  // plays the player's part on a dialog
    // The program's vocabulary loader; empty: the file is read on the spot.
    std::function<std::optional<Vocabulary>(Language)> loadVocabulary;
    std::vector<QString> modalShown;  // object names, oldest first
    int programEnds = 0;
    int exitStatus = -1;  // of the last programEnds
    int translationLoads = 0;
    bool loaded = false;
    std::unique_ptr<MainWindow> window;
};

// The tick of the clearing timer, now rather than 2.2 seconds from now: the
// session keeps the schedule (its tests play it on a clock of their own), the
// window only starts the timer it is told to start and forwards its tick.
// True when the timer ran with the delay of the rules and has ticked.
inline bool tickClearingTimer(MainWindow& w) {
    QTimer* timer = w.clearTimer();
    if (!timer->isActive() || timer->intervalAsDuration() != kClearingDelay) return false;
    timer->setInterval(0);  // restarts it, to tick at the next turn
    const bool ticked = QTest::qWaitFor([timer] { return !timer->isActive(); });
    timer->setInterval(kClearingDelay);
    return ticked;
}

}  // namespace kavrel::ui::testing

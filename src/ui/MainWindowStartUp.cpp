// The start-up of the main window: everything that happens before the main window is shown.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>

#include "platform/Dialogs.h"
#include "ui/BoardCell.h"
#include "ui/GameFiles.h"
#include "ui/LanguageDialog.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"

namespace kavrel::ui {

namespace {

// Runs a task from the event loop once `window` has been painted for the
// first time, so the task never delays the window's first appearance.
class AfterFirstPaint final : public QObject {
  public:
    AfterFirstPaint(QWidget& window, std::function<void()> task)
        : QObject(&window), task_(std::move(task)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), task_);
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> task_;
};

}  // namespace

bool MainWindow::startUp() {
    settleLanguage();
    if (language() == Language::English) applyEnglishTexts();
    game_->startUp();
    if (!loadVocabulary()) return false;
    game_->dealRack();
    return true;
}

void MainWindow::settleLanguage() {
    std::optional<Language> language = readLanguageFile();
    if (!language) {
        LanguageDialog languageDialog;
        if (services_.showModal) services_.showModal(languageDialog);
        // Closed without a button: the running language stays German.
        language = languageDialog.chosen().value_or(Language::German);
    }
    game_->mutableState().language = *language;
    if (*language == Language::German && services_.loadGermanTranslations) {
        services_.loadGermanTranslations();
    }
    // The screen reader's names follow the running language.
    for (int r = 1; r <= kBoardSize; ++r) {
        for (int c = 1; c <= kBoardSize; ++c) {
            if (cell(r, c)) updateCellName(r, c, TileKind::Empty, 0);
        }
    }
    for (int k = 1; k <= kButtonCount; ++k) updateButtonName(k);
}

bool MainWindow::loadVocabulary() {
    std::optional<Vocabulary> words = services_.loadVocabulary
                                          ? services_.loadVocabulary(language())
                                          : loadVocabularyFile(language());
    if (!words) {
        vocabularyFailed();
        return false;
    }
    game_->setVocabulary(std::move(*words));
    // The index of a large vocabulary takes a while. It is built on a worker
    // thread once the window is on screen (before, it would only slow the
    // first paint down) and taken as soon as it is done, so that a failure
    // shows then, before any click; a drop before that waits for it.
    new AfterFirstPaint(*this, [this] {
        game_->buildSearchInBackground([this] {
            QMetaObject::invokeMethod(
                this, [this] { prepareSearch(); }, Qt::QueuedConnection);
        });
    });
    return true;
}

bool MainWindow::prepareSearch() {
    try {
        game_->prepareSearch();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    vocabularyFailed();
    if (services_.endProgram) services_.endProgram(kVocabularyFailedStatus);
    return false;
}

void MainWindow::vocabularyFailed() {
    const MessageText fatal = vocabularyFatalMessage(language());
    services_.dialogs->message(nullptr, fatal.text, MsgStyle::Warning, fatal.title);
}

void MainWindow::applyEnglishTexts() {
    const MainWindowCaptions& en = englishCaptions();
    menu_.germanAction->setChecked(false);
    menu_.englishAction->setChecked(true);
    rackFrame_->setTitle(en.rackFrame);
    wordLengthFrame_->setTitle(en.wordLengthFrame);
    minLength3Option_->setText(en.minLength3Option);
    minLength4Option_->setText(en.minLength4Option);
    wordsLabel_->setText(en.wordsLabel);
    lastWordsLabel_->setText(en.lastWordsLabel);
    lastWordsLabel_->adjustSize();
    menu_.setCaptions(en);
    lastWordsBox_->setAccessibleName(en.lastWordsLabel.chopped(1));
}

}  // namespace kavrel::ui

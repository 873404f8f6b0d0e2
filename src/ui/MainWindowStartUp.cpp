// The start-up of the main window: everything that happens before it is shown.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>

#include "language/LanguageFile.h"
#include "platform/MessageBoxes.h"
#include "ui/Accessibility.h"
#include "ui/BoardCell.h"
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

bool MainWindow::startUp(std::optional<Language> stored) {
    settleLanguage(stored);
    describeForAssistiveTools(*centralWidget(), language_);
    if (language_ == Language::English) applyEnglishTexts();
    if (!loadVocabulary()) return false;
    showGame(session_->view());
    return true;
}

void MainWindow::settleLanguage(std::optional<Language> stored) {
    if (!stored) {
        LanguageDialog dialog;
        if (services_.showModal) services_.showModal(dialog);
        stored = dialog.chosen();
        // The choice holds for this run even when it cannot be stored.
        if (stored) (void)writeLanguageFile(languageFileName(), *stored);
    }
    // Closed without a button: the running language stays German.
    language_ = stored.value_or(Language::German);
    if (language_ == Language::German && services_.loadGermanTranslations) {
        services_.loadGermanTranslations();
    }
}

bool MainWindow::loadVocabulary() {
    std::optional<Vocabulary> words = services_.loadVocabulary(language_);
    if (!words) {
        vocabularyFailed();
        return false;
    }
    session_.emplace(language_, *services_.random, std::make_unique<Lexicon>(std::move(*words)));
    // The index of a large vocabulary takes a while. It is built on a worker
    // thread once the window is on screen (before, it would only slow the
    // first paint down) and taken as soon as it is done, so that a failure
    // shows then, before any click; a drop before that waits for it.
    new AfterFirstPaint(*this, [this] {
        session_->buildIndexInBackground([this] {
            QMetaObject::invokeMethod(
                this, [this] { perform(session_->indexBuilt()); }, Qt::QueuedConnection);
        });
    });
    return true;
}

void MainWindow::vocabularyFailed() {
    const MessageText fatal = vocabularyFatalMessage(language_);
    services_.boxes->message(nullptr, fatal.text, BoxStyle::Warning, fatal.title);
}

void MainWindow::applyEnglishTexts() {
    const MainWindowCaptions en = captionsIn(Language::English);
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
}

}  // namespace kavrel::ui

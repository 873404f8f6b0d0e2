// The load of Form1: everything that happens before the main window is shown.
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
#include "ui/Form1.h"
#include "ui/Form1Files.h"
#include "ui/Form1Texts.h"
#include "ui/Splash.h"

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

bool Form1::startUp() {
    settleLanguage();
    if (sprache() == Sprache::English) EnglischSetzen();
    game_->startUp();
    if (!loadVocabulary()) return false;
    game_->NeueBuchstaben();
    return true;
}

void Form1::settleLanguage() {
    std::optional<Sprache> language = readLanguageFile();
    if (!language) {
        Splash splash;
        if (services_.showModal) services_.showModal(splash);
        // Closed without a button: the running language stays German.
        language = splash.chosen().value_or(Sprache::Deutsch);
    }
    game_->mutableState().sprache = *language;
    if (*language == Sprache::Deutsch && services_.loadGermanTranslations) {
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

bool Form1::loadVocabulary() {
    std::optional<Wortschatz> words = services_.loadVocabulary ? services_.loadVocabulary(sprache())
                                                               : loadVocabularyFile(sprache());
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

bool Form1::prepareSearch() {
    try {
        game_->prepareSearch();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    vocabularyFailed();
    if (services_.endProgram) services_.endProgram();
    return false;
}

void Form1::vocabularyFailed() {
    const MessageText fatal = vocabularyFatalMessage(sprache());
    services_.dialogs->message(nullptr, fatal.text, MsgStyle::Warning, fatal.title);
}

void Form1::EnglischSetzen() {
    const Form1Captions& en = englishCaptions();
    menu_.UM_Deutsch->setChecked(false);
    menu_.UM_English->setChecked(true);
    frame1_->setTitle(en.Frame1);
    frame2_->setTitle(en.Frame2);
    option1_->setText(en.Option1);
    option2_->setText(en.Option2);
    label1_->setText(en.Label1);
    label3_->setText(en.Label3);
    label3_->adjustSize();
    menu_.setCaptions(en);
    text3_->setAccessibleName(en.Label3.chopped(1));
}

}  // namespace kavrel::ui

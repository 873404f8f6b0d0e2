// The real main window under a storm of seeded random events, offscreen:
// letter picks and drops by mouse and keyboard, level and word length,
// new game, the clearing tick (also while an end-of-game dialog is open),
// the Top 10 view opened and closed, its deletion, adding a word and the
// language items, with every box and dialog answered by a script. After
// each event the window and the game must agree with a model of the game
// kept apart from them:
//
// - every cell holds one letter of the alphabet or a blank, and shows that
//   tile (marked while its word waits for the tick); positions without a
//   cell stay blank;
// - lettersUsed, wordsFound and score are what the picks, drops and finds so far
//   give, and wordsCounter and scoreCounter show them;
// - the letter buttons are enabled, visible and the settings open exactly
//   when the rules say; clearTimer runs exactly while a clearing is pending;
// - an ended game shows one dialog, and the Top 10 file then holds the
//   table it should; at most one Top 10 view is open.
//
// KAVREL_EVENTS sets the number of events (100,000 by default), KAVREL_SEED
// the seed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "StormModel.h"
#include "StormSeed.h"
#include "game/LetterDraw.h"
#include "game/RandomSource.h"
#include "game/Signs.h"
#include "language/LanguageFile.h"
#include "platform/Cp1252.h"
#include "platform/RecordingDocumentOpener.h"
#include "platform/RecordingSound.h"
#include "platform/ScriptedMessageBoxes.h"
#include "topten/TopTen.h"
#include "ui/BoardCell.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "ui/dialogs/TopTenWindow.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel::robust {
namespace {

using ui::MainWindow;

QByteArray stormVocabulary() {
    QByteArray text;
    for (const std::string& word : stormWords()) text += word + "\r\n";
    return text;
}

void putFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bytesOf(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MainWindowStorm : public ::testing::Test {
  protected:
    MainWindowStorm()
        : previous_(QDir::currentPath()),
          dir_(QDir(QStringLiteral("/dev/shm")).exists()
                   ? QStringLiteral("/dev/shm/kavrel-storm-XXXXXX")
                   : QDir::tempPath() + QStringLiteral("/kavrel-storm-XXXXXX")),
          seed_(envNumber("KAVREL_SEED", 20261213)),
          random_(seed_),
          dice_(seed_ + 1) {
        QDir::setCurrent(dir_.path());
    }
    ~MainWindowStorm() override { QDir::setCurrent(previous_); }

    void SetUp() override {
        putFile("Kavrel.ini", "deutsch\r\n");
        putFile("Deutsch.ix", stormVocabulary());
        // A full table, so that games end in GameOverDialog until it is deleted.
        TopTenTable full;
        for (int r = 1; r <= 10; ++r)
            full.push_back(makeTopTenEntry(QStringLiteral("R%1").arg(r), r, 1100 - 100 * r));
        ASSERT_TRUE(writeTopTen(topTenFileName(), full));
        ui::MainWindowServices services;
        services.boxes = &boxes_;
        services.random = &random_;
        services.sound = &sound_;
        services.opener = &opener_;
        services.showModal = [this](QDialog& dialog) { answerModal(dialog); };
        services.endProgram = [this](int) { ++programEnds_; };
        services.loadGermanTranslations = [] {};
        services.loadVocabulary = readVocabulary;
        window_ = std::make_unique<MainWindow>(services);
        ASSERT_TRUE(window_->startUp(readLanguageFile(languageFileName())));
        window_->showCentred();
        // The model reads the same file by itself: the window's words live in
        // its index.
        words_ = *readVocabulary(window_->language());
        model_ = std::make_unique<StormModel>(words_);
    }

    void TearDown() override {
        for (dialogs::TopTenWindow* view : openViews()) delete view;
        window_.reset();
    }

    // ---- the dice ----------------------------------------------------------
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }

  public:
    // ---- events ------------------------------------------------------------
    MainWindow& w() { return *window_; }

    void log(const std::string& event) {
        recent_.push_back(event);
        if (recent_.size() > 12) recent_.pop_front();
    }

    void pickByMouse() {
        const int k = 1 + roll(9);
        log("pick " + std::to_string(k));
        QPushButton* button = w().letterButton(k);
        const bool counts = button->isVisible() && button->isEnabled();
        const std::string sign = encodeCp1252(button->text()).value_or("");
        // A hidden button cannot be clicked; a disabled one takes no click.
        if (!button->isVisible()) return;
        click(button);
        if (counts) model_->pick(sign);
    }

    void dropByMouse() {
        int r = 1 + roll(13), c = 1 + roll(13);
        while (!Board::hasCell(r, c)) c = 1 + roll(13);
        // Mostly beside a letter on the board, where words grow.
        std::vector<std::pair<int, int>> letters;
        for (int r0 = 1; r0 <= 13; ++r0)
            for (int c0 = 1; c0 <= 13; ++c0)
                if (model_->at(r0, c0) != ' ') letters.emplace_back(r0, c0);
        if (!letters.empty() && roll(4)) {
            // Just past the end of the run of letters through a letter.
            auto [r1, c1] = letters[std::size_t(roll(int(letters.size())))];
            const int step = roll(2) ? 1 : -1;
            const bool alongRow = roll(2);
            while (r1 >= 1 && r1 <= 13 && c1 >= 1 && c1 <= 13 && model_->at(r1, c1) != ' ')
                (alongRow ? c1 : r1) += step;
            if (r1 >= 1 && r1 <= 13 && c1 >= 1 && c1 <= 13 && Board::hasCell(r1, c1)) {
                r = r1;
                c = c1;
            }
        }
        log("drop " + std::to_string(r) + "," + std::to_string(c));
        drop(r, c, [&] { click(w().cell(r, c)); });
    }

    void keyPress() {
        const int kind = roll(10);
        int key = 0;
        QString text;
        if (kind < 4) {
            key = Qt::Key_1 + roll(9);
            text = QString::number(key - Qt::Key_0);
        } else if (kind < 6) {
            const int k = 1 + roll(9);
            text = w().letterButton(k)->text().toLower();
            if (text == QLatin1String("*")) text = QStringLiteral("+");
            key = text.isEmpty() ? 0 : text.toUpper()[0].unicode();
        } else if (kind < 9) {
            key = std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}[roll(4)];
        } else {
            key = roll(2) ? Qt::Key_Space : Qt::Key_Return;
        }
        log("key " + std::to_string(key));
        // What the key should do, worked out before it is pressed.
        std::optional<int> pressed;
        if (key >= Qt::Key_1 && key <= Qt::Key_9) pressed = key - Qt::Key_0;
        if (kind >= 4 && kind < 6) {
            const QString sign = text == QLatin1String("+") ? QStringLiteral("*") : text.toUpper();
            for (int k = 1; k <= 9 && !pressed; ++k)
                if (w().letterButton(k)->isVisible() && w().letterButton(k)->isEnabled() &&
                    w().letterButton(k)->text() == sign)
                    pressed = k;
            if (!pressed) pressed = 0;  // no button shows it: nothing happens
        }
        const auto send = [&] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QApplication::sendEvent(&w(), &press);
            QApplication::sendEvent(&w(), &release);
        };
        if (key == Qt::Key_Space || key == Qt::Key_Return) {
            const auto at = w().boardCursor();
            if (at) return drop(at->row, at->column, send);
            return send();
        }
        if (pressed && *pressed > 0) {
            QPushButton* button = w().letterButton(*pressed);
            const std::string sign = encodeCp1252(button->text()).value_or("");
            const bool counts = button->isVisible() && button->isEnabled();
            send();
            if (counts) model_->pick(sign);
            return;
        }
        send();
        if (const auto at = w().boardCursor()) {
            ASSERT_TRUE(Board::hasCell(*at));
        }
    }

    // A drop through `act`; an ended game shows its dialog within it.
    template <typename Act>
    void drop(int r, int c, Act act) {
        const bool ends = wouldEnd(r, c);
        const TopTenTable before = ends ? readTopTen(topTenFileName()) : TopTenTable{};
        modalsInDrop_.clear();
        tickedInModal_ = false;
        act();
        const bool ended = model_->drop(r, c);
        ASSERT_EQ(ends, ended);
        if (!ended) {
            ASSERT_TRUE(modalsInDrop_.empty());
            return;
        }
        ++gamesEnded_;
        if (tickedInModal_) model_->tick();
        ASSERT_EQ(modalsInDrop_.size(), 1u);
        const bool qualifies = qualifiesForTopTen(before, model_->score());
        ASSERT_EQ(modalsInDrop_[0], qualifies ? "nameEntryDialog" : "gameOverDialog");
        if (!qualifies) {
            ++gameOverDialogs_;
            return;
        }
        const QString name = lastName_.isEmpty() ? QStringLiteral("Kavrel") : lastName_;
        ASSERT_EQ(
            readTopTen(topTenFileName()),
            withNewEntry(before, makeTopTenEntry(name, model_->wordsFound(), model_->score())));
    }

    bool wouldEnd(int r, int c) const {
        StormModel copy = *model_;
        return copy.drop(r, c);
    }

    // The modal end-of-game dialogs: a name for NameEntryDialog (sometimes none, or one
    // the file must quote), OK for GameOverDialog; now and then the clearing tick that
    // is due while the dialog is open.
    void answerModal(QDialog& dialog) {
        modalsInDrop_.push_back(dialog.objectName().toStdString());
        tickedInModal_ = false;
        if (w().clearTimer()->isActive() && roll(2)) {
            fireTimer();
            tickedInModal_ = true;
        }
        if (dialog.objectName() == QLatin1String("nameEntryDialog")) {
            static const char* const names[] = {"Spieler", "", "Meier, Hans", "  Ada",
                                                "J\xC3\xB6rg"};
            lastName_ = QString::fromUtf8(names[roll(5)]);
            if (lastName_ == QLatin1String("Spieler")) lastName_ += QString::number(gamesEnded_);
            dialog.findChild<QLineEdit*>("nameField")->setText(lastName_);
        }
        if (auto* ok = dialog.findChild<QPushButton*>("okButton")) ok->click();
    }

    void tick() {
        log("tick");
        if (!w().clearTimer()->isActive()) return;
        fireTimer();
        model_->tick();
    }

    // clearTimer fires now instead of 2.2 seconds later.
    void fireTimer() {
        QTimer* timer = w().clearTimer();
        const int interval = timer->interval();
        timer->setInterval(0);
        for (int i = 0; i < 100 && timer->isActive(); ++i) QApplication::processEvents();
        timer->setInterval(interval);
        ASSERT_FALSE(timer->isActive());
    }

    void level() {
        const int level = 1 + roll(3);
        log("level " + std::to_string(level));
        // A disabled menu cannot be opened.
        if (!w().menu().levelMenu->menuAction()->isEnabled()) return;
        QAction* items[] = {w().menu().level1Action, w().menu().level2Action,
                            w().menu().level3Action};
        items[level - 1]->trigger();
        model_->level(level);
    }

    void option() {
        const bool four = roll(2);
        log(four ? "option 4" : "option 3");
        QRadioButton* option = four ? w().minLength4Option() : w().minLength3Option();
        if (!option->isEnabled()) return;
        option->click();
        model_->minWordLength(four ? 4 : 3);
    }

    void newGame() {
        log("new game");
        w().menu().newGameAction->trigger();
        model_->newGame();
    }

    void openView() {
        log("view");
        w().menu().showTopTenAction->trigger();
        ++viewsOpened_;
    }

    void closeView() {
        log("close view");
        for (dialogs::TopTenWindow* view : openViews())
            view->findChild<QPushButton*>("okButton")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void deleteTable() {
        const bool yes = roll(2);
        log(yes ? "delete yes" : "delete no");
        const QByteArray before = bytesOf(topTenFileName());
        boxes_.answerMessage(yes ? BoxAnswer::Yes : BoxAnswer::No);
        w().menu().clearTopTenAction->trigger();
        if (yes) {
            ASSERT_FALSE(QFile::exists(topTenFileName()));
        } else {
            ASSERT_EQ(bytesOf(topTenFileName()), before);
        }
    }

    void addWord() {
        static const char* const answers[] = {"neu", " ast ", "RASEN", "x", "ab-cd", "stra\u00DFe"};
        log("add word");
        const std::size_t shown = boxes_.shown().size();
        boxes_.answerInput(QString::fromUtf8(answers[roll(6)]));
        w().menu().addWordAction->trigger();
        ASSERT_EQ(boxes_.shown().size(), shown + 2);  // the input box and its answer
        ASSERT_TRUE(loadVocabulary(vocabularyFileName(Language::German)).ok());
    }

    void language() {
        log("language");
        (roll(2) ? w().menu().englishAction : w().menu().germanAction)->trigger();
        ASSERT_EQ(w().language(), Language::German);
        const QByteArray ini = bytesOf("Kavrel.ini");
        ASSERT_TRUE(ini == "deutsch\r\n" || ini == "english\r\n");
    }

    // Clicks as the user does: press and release over the widget, handled at
    // once, without running the event loop (so clearTimer fires only when asked).
    static void click(QWidget* widget) {
        if (auto* button = qobject_cast<QPushButton*>(widget)) return button->click();
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        const QPointF global = widget->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }

    std::vector<dialogs::TopTenWindow*> openViews() {
        std::vector<dialogs::TopTenWindow*> views;
        for (auto* view : w().findChildren<dialogs::TopTenWindow*>())
            if (view->isVisible()) views.push_back(view);
        return views;
    }

  protected:
    // ---- the invariants ----------------------------------------------------
    void checkInvariants() {
        const Game& s = w().game();
        for (int r = 1; r <= kBoardSize; ++r) {
            for (int c = 1; c <= kBoardSize; ++c) {
                const char sign = s.board().at(r, c);
                ASSERT_EQ(sign, model_->at(r, c)) << "cell " << r << "," << c;
                if (!Board::hasCell(r, c)) {
                    ASSERT_EQ(sign, ' ');
                    continue;
                }
                const int picture = pictureNumber(std::string_view(&sign, 1));
                ASSERT_TRUE(sign == ' ' || (picture >= 1 && picture <= kLetterCount))
                    << "cell " << r << "," << c << " holds " << int(sign);
                const TileKind kind = model_->tileAt(r, c);
                ASSERT_EQ(w().cell(r, c)->accessibleName().toStdString(),
                          ui::cellName(Language::German, r, c, kind, sign == ' ' ? 0 : picture)
                              .toStdString());
            }
        }
        ASSERT_EQ(s.lettersUsed(), model_->lettersUsed());
        ASSERT_EQ(s.wordsFound(), model_->wordsFound());
        ASSERT_EQ(s.score(), model_->score());
        ASSERT_EQ(s.hand().empty() ? std::string() : std::string(1, s.hand().sign), model_->hand());
        ASSERT_EQ(s.levelFactor(), model_->levelFactor());
        ASSERT_EQ(s.minWordLength(), model_->minWordLength());
        ASSERT_EQ(w().wordsCounter()->text(), QString::number(model_->wordsFound()));
        ASSERT_EQ(w().scoreCounter()->text(), QString::number(model_->score()));
        ASSERT_EQ(w().clearTimer()->isActive(), model_->clearingPending());
        for (int k = 1; k <= kButtonCount; ++k) {
            ASSERT_EQ(w().letterButton(k)->isEnabled(), model_->buttonEnabled()) << "button " << k;
            ASSERT_EQ(w().letterButton(k)->isVisible(), model_->buttonVisible(k)) << "button " << k;
            const std::string sign = encodeCp1252(w().letterButton(k)->text()).value_or("?");
            ASSERT_TRUE(sign == "*" || (sign.size() == 1 && pictureNumber(sign) >= 1 &&
                                        pictureNumber(sign) <= kLetterCount))
                << "button " << k << " shows " << sign;
        }
        ASSERT_EQ(w().minLength3Option()->isEnabled(), model_->settingsEnabled());
        ASSERT_EQ(w().menu().levelMenu->menuAction()->isEnabled(), model_->settingsEnabled());
        ASSERT_LE(openViews().size(), 1u);
        ASSERT_EQ(programEnds_, 0);
    }

    std::string recentEvents() const {
        std::ostringstream out;
        for (const std::string& e : recent_) out << e << "; ";
        return out.str();
    }

    QString previous_;
    QTemporaryDir dir_;
    std::uint64_t seed_;
    SeededRandom random_;
    std::mt19937_64 dice_;
    ScriptedMessageBoxes boxes_;
    RecordingSound sound_;
    RecordingDocumentOpener opener_;
    std::unique_ptr<MainWindow> window_;
    Vocabulary words_;
    std::unique_ptr<StormModel> model_;
    std::vector<std::string> modalsInDrop_;
    QString lastName_;
    bool tickedInModal_ = false;
    int programEnds_ = 0;
    long gamesEnded_ = 0;
    long viewsOpened_ = 0;
    long gameOverDialogs_ = 0;
    std::deque<std::string> recent_;
};

TEST_F(MainWindowStorm, InvariantsHoldAfterEveryEvent) {
    const std::uint64_t events = envNumber("KAVREL_EVENTS", 100000);
    // Weights per thousand events.
    struct Weighted {
        int weight;
        void (MainWindowStorm::*event)();
    };
    const Weighted table[] = {
        {250, &MainWindowStorm::pickByMouse}, {450, &MainWindowStorm::dropByMouse},
        {120, &MainWindowStorm::keyPress},    {80, &MainWindowStorm::tick},
        {20, &MainWindowStorm::level},        {15, &MainWindowStorm::option},
        {1, &MainWindowStorm::newGame},       {10, &MainWindowStorm::openView},
        {10, &MainWindowStorm::closeView},    {1, &MainWindowStorm::deleteTable},
        {3, &MainWindowStorm::addWord},       {3, &MainWindowStorm::language},
    };
    int total = 0;
    for (const Weighted& w : table) total += w.weight;

    ASSERT_NO_FATAL_FAILURE(checkInvariants());
    for (std::uint64_t i = 0; i < events; ++i) {
        // A player whose game has ended starts a new one soon.
        if (model_->over() && roll(20) == 0) {
            newGame();
            checkInvariants();
            ASSERT_FALSE(HasFatalFailure())
                << "after event " << i << ", seed " << seed_ << ": " << recentEvents();
            continue;
        }
        int at = roll(total);
        for (const Weighted& w : table) {
            if (at < w.weight) {
                (this->*w.event)();
                break;
            }
            at -= w.weight;
        }
        ASSERT_FALSE(HasFatalFailure())
            << "event " << i << ", seed " << seed_ << ": " << recentEvents();
        checkInvariants();
        ASSERT_FALSE(HasFatalFailure())
            << "after event " << i << ", seed " << seed_ << ": " << recentEvents();
    }
    std::string board;
    for (int r = 1; r <= 13; ++r) {
        for (int c = 1; c <= 13; ++c) board += model_->at(r, c);
        board += '|';
    }
    std::cout << board << std::endl;
    std::cout << events << " events, seed " << seed_ << ": " << model_->placed()
              << " letters placed, " << model_->erased() << " erased by the joker, "
              << model_->finds() << " words found, " << model_->bonuses() << " bonuses, "
              << gamesEnded_ << " games ended (" << gameOverDialogs_
              << " without entering the Top 10), " << viewsOpened_ << " Top 10 views opened"
              << std::endl;
    RecordProperty("events", int(events));
    RecordProperty("games_ended", int(gamesEnded_));
}

}  // namespace
}  // namespace kavrel::robust

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says so at every view brought to the front.
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1String("does not support raise()")))
                standard(type, context, text);
        });
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

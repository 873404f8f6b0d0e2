// The menu tree of the main window: captions, access keys, shortcuts and
// check marks; the level items and options; the language items, which only
// store the choice for the next start; and the items that open the dialogs.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "MainWindowFixture.h"

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::MainWindowFixture;

namespace {

// Lists a menu's items in order and writes "-" for each separator, so the expected lists show
// where separators fall.
QStringList captionsOf(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return captions;
}

}  // namespace

class MainWindowMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void menuTreeAsDesigned();
    void shortcutsReachTheirItems_data();
    void shortcutsReachTheirItems();
    void levelsSetFactorButtonsAndChecks_data();
    void levelsSetFactorButtonsAndChecks();
    void firstPickLocksTheSettingsUntilNewGame();
    void optionsSetTheMinimalLength();
    void languageItemsOnlyStoreTheNextStart_data();
    void languageItemsOnlyStoreTheNextStart();
    void languageItemWithUnwritableFileSaysNothing();
    void topTenDeletionAsks();
};

void MainWindowMenuTest::menuTreeAsDesigned() {
    MainWindowFixture f;
    MainWindow& w = f.create();
    QStringList bar;
    for (const QAction* menu : w.menuBar()->actions()) bar << menu->text();
    // The captions keep their & markers, so these comparisons also fix the access keys.
    QCOMPARE(bar, (QStringList{"&Spiel", "&Level", "&Top 10", "&Optionen", "&Hilfe"}));
    const MainMenu& m = w.menu();
    QCOMPARE(captionsOf(m.gameMenu), (QStringList{"&Neues Spiel", "Spiel &beenden"}));
    // The two spaces between the digit and the word belong to the captions.
    QCOMPARE(captionsOf(m.levelMenu),
             (QStringList{"&3  Buchstaben", "&6  Buchstaben", "&9  Buchstaben"}));
    QCOMPARE(captionsOf(m.topTenMenu), (QStringList{"Top 10 &ansehen", "Top 10 &löschen"}));
    QCOMPARE(captionsOf(m.optionsMenu),
             (QStringList{"&Deutsch", "&English", "-", "neues &Wort dem Wortschatz hinzufügen"}));
    QCOMPARE(captionsOf(m.helpMenu), (QStringList{"&Hilfe", "Über dieses &Spiel"}));
    QCOMPARE(m.newGameAction->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(m.showTopTenAction->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(m.addWordAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(m.helpAction->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(m.aboutAction->shortcut(), QKeySequence(Qt::Key_F9));
    // Quitting and clearing the Top 10 have no shortcut.
    QVERIFY(m.quitAction->shortcut().isEmpty() && m.clearTopTenAction->shortcut().isEmpty());
    // On a fresh window, the nine-letter level and German are the checked items.
    QVERIFY(m.level3Action->isChecked() && m.germanAction->isChecked());
    QVERIFY(m.levelMenu->menuAction()->isEnabled());
}

void MainWindowMenuTest::shortcutsReachTheirItems_data() {
    QTest::addColumn<QKeySequence>("keys");
    // effect names what the shortcut must cause: a new deal, a visible window or dialog by object
    // name, an input box, or the help file handed to the opener.
    QTest::addColumn<QString>("effect");
    QTest::newRow("F2 new game") << QKeySequence(Qt::Key_F2) << "new game";
    QTest::newRow("F4 Top 10 view") << QKeySequence(Qt::Key_F4) << "topTenWindow";
    QTest::newRow("Ctrl+S add a word") << QKeySequence(Qt::CTRL | Qt::Key_S) << "input box";
    QTest::newRow("F1 help") << QKeySequence(Qt::Key_F1) << "KavrelD.html";
    QTest::newRow("F9 about") << QKeySequence(Qt::Key_F9) << "aboutDialog";
}

void MainWindowMenuTest::shortcutsReachTheirItems() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, effect);
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.startShown();
    // A new deal seeds the fixture's random source, so a count one above this shows that F2 dealt
    // again.
    const int seedsBefore = f.random.seeds;
    // Wherever the focus is inside the window.
    w.letterButton(5)->setFocus();
    QTest::keySequence(&w, keys);

    if (effect == "new game") {
        QCOMPARE(f.random.seeds, seedsBefore + 1);  // a new deal
    } else if (effect == "topTenWindow") {
        QWidget* view = nullptr;
        // The Top 10 view is a separate top-level window; it is found among the visible ones by
        // object name and closed so it does not outlive the test.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "topTenWindow" && top->isVisible()) view = top;
        }
        QVERIFY(view);
        view->close();
    } else if (effect == "input box") {
        // Ctrl+S must show exactly one box, and it must be of the input kind.
        QCOMPARE(f.boxes.shown().size(), std::size_t(1));
        QCOMPARE(f.boxes.shown().front().kind, ShownBox::Kind::Input);
    } else if (effect == "aboutDialog") {
        // The fixture records each modal dialog by object name, and the about dialog must be the
        // only one.
        QCOMPARE(f.modalShown, std::vector<QString>{effect});
    } else {
        // The remaining row, F1, expects the help file's name to be the only thing the opener was
        // asked to open.
        QCOMPARE(f.opener.opened, QStringList{effect});
    }
}

void MainWindowMenuTest::levelsSetFactorButtonsAndChecks_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("levelFactor");
    QTest::addColumn<QString>("visible");  // the visible buttons' numbers
    // Level 1 keeps only the middle column (2, 5, 8), level 2 the left two columns, and level 3
    // all nine buttons, with factors 3, 2 and 1.
    QTest::newRow("three letters") << 1 << 3 << "258";
    QTest::newRow("six letters") << 2 << 2 << "124578";
    QTest::newRow("nine letters") << 3 << 1 << "123456789";
}

void MainWindowMenuTest::levelsSetFactorButtonsAndChecks() {
    QFETCH(int, level);
    QFETCH(int, levelFactor);
    QFETCH(QString, visible);
    MainWindowFixture f;
    f.germanFiles();
    // A fixed deal gives button k the letter 'A' + k - 1, which is checked at the end.
    f.random.deal("ABCDEFGHI");
    MainWindow& w = f.start();
    const MainMenu& m = w.menu();
    QAction* items[] = {m.level1Action, m.level2Action, m.level3Action};
    items[level - 1]->trigger();
    items[level - 1]->trigger();  // choosing it again changes nothing
    // The factor is read from the game, so the menu item must reach the game and not only the
    // buttons.
    QCOMPARE(w.game().levelFactor(), levelFactor);
    for (int k = 1; k <= 9; ++k) {
        // A button must be shown exactly when its digit appears in the row's string; with "258",
        // for example, button 4 must be hidden.
        QCOMPARE(!w.letterButton(k)->isHidden(), visible.contains(QString::number(k)));
    }
    // Only the chosen item keeps its check mark; the other two lose theirs.
    for (int i = 1; i <= 3; ++i) QCOMPARE(items[i - 1]->isChecked(), i == level);
    // Back to nine: the hidden buttons show the signs they were dealt.
    m.level3Action->trigger();
    for (int k = 1; k <= 9; ++k) {
        QVERIFY(!w.letterButton(k)->isHidden());
        // Buttons 1 to 9 show A to I, the dealt letters in order, including those that were
        // hidden.
        QCOMPARE(w.letterButton(k)->text(), QString(QChar('A' + k - 1)));
    }
}

void MainWindowMenuTest::firstPickLocksTheSettingsUntilNewGame() {
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.start();
    // The level menu's own action stands for the whole menu; disabling it greys out the entry in
    // the menu bar.
    QAction* level = w.menu().levelMenu->menuAction();
    QVERIFY(level->isEnabled() && w.minLength3Option()->isEnabled() &&
            w.minLength4Option()->isEnabled());
    // Clicking a letter button picks its letter, and that pick alone, with no drop, locks the
    // level and the minimal length.
    w.letterButton(1)->click();  // picked, never dropped
    QVERIFY(!level->isEnabled());
    QVERIFY(!w.minLength3Option()->isEnabled() && !w.minLength4Option()->isEnabled());
    // Only a new game unlocks them again.
    w.menu().newGameAction->trigger();
    QVERIFY(level->isEnabled() && w.minLength3Option()->isEnabled() &&
            w.minLength4Option()->isEnabled());
}

void MainWindowMenuTest::optionsSetTheMinimalLength() {
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.start();
    // The click changes the game's minimal length and also moves the exclusive check mark.
    w.minLength4Option()->click();
    QCOMPARE(w.game().minWordLength(), 4);
    QVERIFY(w.minLength4Option()->isChecked() && !w.minLength3Option()->isChecked());
    w.menu().newGameAction->trigger();  // a new game keeps it
    QCOMPARE(w.game().minWordLength(), 4);
    QVERIFY(w.minLength4Option()->isChecked());
    // Switching back to 3 still works after the new game.
    w.minLength3Option()->click();
    QCOMPARE(w.game().minWordLength(), 3);
}

void MainWindowMenuTest::languageItemsOnlyStoreTheNextStart_data() {
    QTest::addColumn<bool>("englishRun");
    QTest::newRow("German run") << false;
    QTest::newRow("English run") << true;
}

void MainWindowMenuTest::languageItemsOnlyStoreTheNextStart() {
    QFETCH(bool, englishRun);
    MainWindowFixture f;
    // The files prepared here fix the language of the run, and the menu items are judged against
    // that run.
    englishRun ? f.englishFiles() : f.germanFiles();
    MainWindow& w = f.start();
    const MainMenu& m = w.menu();
    QAction* running = englishRun ? m.englishAction : m.germanAction;
    QAction* other = englishRun ? m.germanAction : m.englishAction;
    // The settings file must hold the other language's lowercase name, followed by a CRLF line
    // end.
    const QByteArray otherWord = englishRun ? "deutsch\r\n" : "english\r\n";
    // Kept so the end of the test can show that the running window was not retranslated.
    const QString label1 = w.findChild<QLabel*>("wordsLabel")->text();

    // Removed first, so any write caused by the next trigger can be seen.
    QFile::remove("Kavrel.ini");
    running->trigger();  // the running language's item does nothing
    QVERIFY(!QFile::exists("Kavrel.ini"));
    QVERIFY(f.boxes.shown().empty());
    QVERIFY(running->isChecked() && !other->isChecked());

    other->trigger();
    // f.read gives the raw bytes, so both the word and the line end are compared exactly.
    QCOMPARE(f.read("Kavrel.ini"), otherWord);
    QCOMPARE(f.boxes.shown().size(), std::size_t(1));
    const ShownBox& box = f.boxes.shown().back();
    // The message is written in the chosen language, not the running one, and ends with two
    // spaces; its title follows the same language.
    QCOMPARE(box.style, BoxStyle::Information);
    if (englishRun) {
        QCOMPARE(
            box.text,
            QStringLiteral("Beim nächsten Programmstart wird Deutsch als Sprache eingestellt.  "));
        QCOMPARE(box.title, QStringLiteral("Spracheinstellung"));
    } else {
        QCOMPARE(box.text,
                 QStringLiteral("English language will be set for the next program start.  "));
        QCOMPARE(box.title, QStringLiteral("Language Setup"));
    }
    // The running program stays as it is, check mark included.
    QVERIFY(running->isChecked() && !other->isChecked());
    // The running window keeps the language it started with.
    QCOMPARE(w.language(), englishRun ? Language::English : Language::German);
    QCOMPARE(w.findChild<QLabel*>("wordsLabel")->text(), label1);

    // The running language's item compares with the run, not with the file.
    running->trigger();
    // Even though the file now names the other language, the running item neither rewrites it nor
    // shows a box.
    QCOMPARE(f.read("Kavrel.ini"), otherWord);
    QCOMPARE(f.boxes.shown().size(), std::size_t(1));
    // The other item again: written and said again.
    other->trigger();
    // Each choice of the other language writes the file and shows the box again, so the count
    // reaches two.
    QCOMPARE(f.boxes.shown().size(), std::size_t(2));
}

void MainWindowMenuTest::languageItemWithUnwritableFileSaysNothing() {
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.start();
    // germanFiles wrote the settings file, so it must exist to be removed.
    QVERIFY(QFile::remove("Kavrel.ini"));
    QVERIFY(QDir().mkdir("Kavrel.ini"));  // cannot be replaced
    // When the write fails, the item shows no box and leaves the check marks as they were.
    w.menu().englishAction->trigger();
    QVERIFY(f.boxes.shown().empty());
    QVERIFY(w.menu().germanAction->isChecked() && !w.menu().englishAction->isChecked());
}

void MainWindowMenuTest::topTenDeletionAsks() {
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.start();
    // A Top 10 file with one entry, so that its deletion can be seen.
    f.write("Kavrel.top", " 1 \r\nGast,1,9\r\n");
    // The fixture answers the next question with No, and the file must stay.
    f.boxes.answerMessage(BoxAnswer::No);
    w.menu().clearTopTenAction->trigger();
    QVERIFY(QFile::exists("Kavrel.top"));
    // Answering Yes deletes the file.
    f.boxes.answerMessage(BoxAnswer::Yes);
    w.menu().clearTopTenAction->trigger();
    QVERIFY(!QFile::exists("Kavrel.top"));
    // Each trigger shows one box; the first is checked to be a question titled Frage.
    QCOMPARE(f.boxes.shown().size(), std::size_t(2));
    QCOMPARE(f.boxes.shown().front().style, BoxStyle::Question);
    QCOMPARE(f.boxes.shown().front().title, QStringLiteral("Frage"));
}

QTEST_MAIN(MainWindowMenuTest)
#include "MainWindowMenuTest.moc"

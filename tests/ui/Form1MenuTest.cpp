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

#include "Form1Fixture.h"

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::Form1Fixture;

namespace {

// Lists the menu's items in their order, with each separator written as "-", so that a whole menu
// can be compared with one literal list and a moved or missing separator shows up as a mismatch.
QStringList captionsOf(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return captions;
}

}  // namespace

class Form1MenuTest : public QObject {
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

// No language files are written here, so the window is checked as create() builds it: the German
// captions, the default checks on the nine-letter level and on Deutsch, and a Level menu that
// starts enabled.
void Form1MenuTest::menuTreeAsDesigned() {
    Form1Fixture f;
    Form1& w = f.create();
    QStringList bar;
    for (const QAction* menu : w.menuBar()->actions()) bar << menu->text();
    QCOMPARE(bar, (QStringList{"&Spiel", "&Level", "&Top 10", "&Optionen", "&Hilfe"}));
    const Form1Menu& m = w.menu();
    QCOMPARE(captionsOf(m.HM_Spiel), (QStringList{"&Neues Spiel", "Spiel &beenden"}));
    QCOMPARE(captionsOf(m.HM_Level),
             (QStringList{"&3  Buchstaben", "&6  Buchstaben", "&9  Buchstaben"}));
    QCOMPARE(captionsOf(m.HM_Top), (QStringList{"Top 10 &ansehen", "Top 10 &löschen"}));
    QCOMPARE(captionsOf(m.HM_Option),
             (QStringList{"&Deutsch", "&English", "-", "neues &Wort dem Wortschatz hinzufügen"}));
    QCOMPARE(captionsOf(m.HM_Help), (QStringList{"&Hilfe", "Über dieses &Spiel"}));
    // The five items with a key are checked here; the two checked next, ending the game and
    // deleting the Top 10, must have none.
    QCOMPARE(m.UM_Neues->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(m.UM_TopOpen->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(m.UM_Wortbank->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(m.UM_Helpe->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(m.UM_About->shortcut(), QKeySequence(Qt::Key_F9));
    QVERIFY(m.UM_Ende->shortcut().isEmpty() && m.UM_TopDel->shortcut().isEmpty());
    QVERIFY(m.UM_Level3->isChecked() && m.UM_Deutsch->isChecked());
    // Checked here because the first pick of a letter disables this menu; see
    // firstPickLocksTheSettingsUntilNewGame.
    QVERIFY(m.HM_Level->menuAction()->isEnabled());
}

// Each row pairs a key with a token that the test branches on: "new game" is checked through the
// deal count, "Topform" through a visible top-level window of that name, "input box" through the
// recorded dialogs, "Ueberfrm" through the recorded modal dialogs, and anything else as the one
// name the opener received.
void Form1MenuTest::shortcutsReachTheirItems_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("effect");
    QTest::newRow("F2 new game") << QKeySequence(Qt::Key_F2) << "new game";
    QTest::newRow("F4 Top 10 view") << QKeySequence(Qt::Key_F4) << "Topform";
    QTest::newRow("Ctrl+S add a word") << QKeySequence(Qt::CTRL | Qt::Key_S) << "input box";
    QTest::newRow("F1 help") << QKeySequence(Qt::Key_F1) << "KavrelD.html";
    QTest::newRow("F9 about") << QKeySequence(Qt::Key_F9) << "Ueberfrm";
}

void Form1MenuTest::shortcutsReachTheirItems() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, effect);
    Form1Fixture f;
    f.germanFiles();
    Form1& w = f.startShown();
    // A new game deals once from the fixture's random source, so the count must rise by exactly
    // one and by no more.
    const int seedsBefore = f.random.seeds;
    // Wherever the focus is inside the window.
    w.Command(5)->setFocus();
    QTest::keySequence(&w, keys);

    if (effect == "new game") {
        QCOMPARE(f.random.seeds, seedsBefore + 1);  // a new deal
    } else if (effect == "Topform") {
        // The Top 10 view is a separate top-level window, so it is found by object name among the
        // visible top-level widgets, then closed so that it does not stay open after this row.
        QWidget* view = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "Topform" && top->isVisible()) view = top;
        }
        QVERIFY(view);
        view->close();
    } else if (effect == "input box") {
        // Exactly one box, and of input kind, so no confirmation or message came before it.
        QCOMPARE(f.dialogs.shown().size(), std::size_t(1));
        QCOMPARE(f.dialogs.shown().front().kind, ShownBox::Kind::Input);
    } else if (effect == "Ueberfrm") {
        // The about dialog is the only modal that may appear for F9.
        QCOMPARE(f.modalShown, std::vector<QString>{effect});
    } else {
        // The only row left is F1: since germanFiles set up a German run, the opener must have
        // received just the German help file.
        QCOMPARE(f.opener.opened, QStringList{effect});
    }
}

// The level items map to Faktor 3, 2 and 1, and to the buttons left visible. With three letters
// only 2, 5 and 8 stay; with six letters 3, 6 and 9 are hidden.
void Form1MenuTest::levelsSetFactorButtonsAndChecks_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("faktor");
    QTest::addColumn<QString>("visible");  // the visible buttons' numbers
    QTest::newRow("three letters") << 1 << 3 << "258";
    QTest::newRow("six letters") << 2 << 2 << "124578";
    QTest::newRow("nine letters") << 3 << 1 << "123456789";
}

void Form1MenuTest::levelsSetFactorButtonsAndChecks() {
    QFETCH(int, level);
    QFETCH(int, faktor);
    QFETCH(QString, visible);
    Form1Fixture f;
    f.germanFiles();
    // A known deal puts letter 'A' + k - 1 on button k, so the checks further down can tell
    // whether a hidden button kept its sign.
    f.random.deal("ABCDEFGHI");
    Form1& w = f.start();
    const Form1Menu& m = w.menu();
    QAction* items[] = {m.UM_Level1, m.UM_Level2, m.UM_Level3};
    items[level - 1]->trigger();
    items[level - 1]->trigger();  // choosing it again changes nothing
    QCOMPARE(w.game().state().Faktor, faktor);
    for (int k = 1; k <= 9; ++k) {
        // The digits string acts as a set. For the six-letter row, k = 3 is not in "124578", so
        // button 3 must be hidden. This works because k never exceeds 9.
        QCOMPARE(!w.Command(k)->isHidden(), visible.contains(QString::number(k)));
    }
    // Exactly one level item is checked, the chosen one, even after it was triggered twice.
    for (int i = 1; i <= 3; ++i) QCOMPARE(items[i - 1]->isChecked(), i == level);
    // Back to nine: the hidden buttons show the signs they were dealt.
    m.UM_Level3->trigger();
    for (int k = 1; k <= 9; ++k) {
        QVERIFY(!w.Command(k)->isHidden());
        QCOMPARE(w.Command(k)->text(), QString(QChar('A' + k - 1)));
    }
}

// Clicking a letter button takes the settings out of reach: the Level menu and both length options
// stay disabled until a new game.
void Form1MenuTest::firstPickLocksTheSettingsUntilNewGame() {
    Form1Fixture f;
    f.germanFiles();
    Form1& w = f.start();
    QAction* level = w.menu().HM_Level->menuAction();
    QVERIFY(level->isEnabled() && w.Option1()->isEnabled() && w.Option2()->isEnabled());
    w.Command(1)->click();  // picked, never dropped
    QVERIFY(!level->isEnabled());
    QVERIFY(!w.Option1()->isEnabled() && !w.Option2()->isEnabled());
    w.menu().UM_Neues->trigger();
    QVERIFY(level->isEnabled() && w.Option1()->isEnabled() && w.Option2()->isEnabled());
}

// Option2 sets the minimal length to 4 and Option1 sets it to 3. The two are exclusive, and a new
// game keeps the choice.
void Form1MenuTest::optionsSetTheMinimalLength() {
    Form1Fixture f;
    f.germanFiles();
    Form1& w = f.start();
    w.Option2()->click();
    QCOMPARE(w.game().state().MinLaenge, 4);
    QVERIFY(w.Option2()->isChecked() && !w.Option1()->isChecked());
    w.menu().UM_Neues->trigger();  // a new game keeps it
    QCOMPARE(w.game().state().MinLaenge, 4);
    QVERIFY(w.Option2()->isChecked());
    w.Option1()->click();
    QCOMPARE(w.game().state().MinLaenge, 3);
}

void Form1MenuTest::languageItemsOnlyStoreTheNextStart_data() {
    QTest::addColumn<bool>("englishRun");
    QTest::newRow("German run") << false;
    QTest::newRow("English run") << true;
}

void Form1MenuTest::languageItemsOnlyStoreTheNextStart() {
    QFETCH(bool, englishRun);
    Form1Fixture f;
    englishRun ? f.englishFiles() : f.germanFiles();
    Form1& w = f.start();
    const Form1Menu& m = w.menu();
    QAction* running = englishRun ? m.UM_English : m.UM_Deutsch;
    QAction* other = englishRun ? m.UM_Deutsch : m.UM_English;
    // The file holds the other language's word in lower case with CRLF, the same form the start-up
    // tests read back.
    const QByteArray otherWord = englishRun ? "deutsch\r\n" : "english\r\n";
    // Kept so the end of the test can show that choosing the other language relabels nothing in
    // the running window.
    const QString label1 = w.findChild<QLabel*>("Label1")->text();

    // Removed first, so that the file's absence after the next trigger proves the running
    // language's item writes nothing.
    QFile::remove("Kavrel.ini");
    running->trigger();  // the running language's item does nothing
    QVERIFY(!QFile::exists("Kavrel.ini"));
    QVERIFY(f.dialogs.shown().empty());
    QVERIFY(running->isChecked() && !other->isChecked());

    other->trigger();
    QCOMPARE(f.read("Kavrel.ini"), otherWord);
    QCOMPARE(f.dialogs.shown().size(), std::size_t(1));
    const ShownBox& box = f.dialogs.shown().back();
    QCOMPARE(box.style, MsgStyle::Information);
    // The information box speaks the language just chosen: an English run gets a German text, and
    // a German run gets an English one. Both texts end in two spaces.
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
    QCOMPARE(w.sprache(), englishRun ? Sprache::English : Sprache::Deutsch);
    QCOMPARE(w.findChild<QLabel*>("Label1")->text(), label1);

    // The running language's item compares with the run, not with the file.
    running->trigger();
    // The file still names the other language, so the running item neither rewrites it nor shows a
    // second box.
    QCOMPARE(f.read("Kavrel.ini"), otherWord);
    QCOMPARE(f.dialogs.shown().size(), std::size_t(1));
    // The other item again: written and said again.
    other->trigger();
    // Triggering the other item a second time writes the file again and adds a second box.
    QCOMPARE(f.dialogs.shown().size(), std::size_t(2));
}

// QFile::remove must succeed, so the file existed after start. A directory then takes its name,
// and the English item must fail without any box, leaving the check marks as they were.
void Form1MenuTest::languageItemWithUnwritableFileSaysNothing() {
    Form1Fixture f;
    f.germanFiles();
    Form1& w = f.start();
    QVERIFY(QFile::remove("Kavrel.ini"));
    QVERIFY(QDir().mkdir("Kavrel.ini"));  // cannot be replaced
    w.menu().UM_English->trigger();
    QVERIFY(f.dialogs.shown().empty());
    QVERIFY(w.menu().UM_Deutsch->isChecked() && !w.menu().UM_English->isChecked());
}

// The top file holds a single entry. The queued answer decides each ask: No keeps the file and Yes
// deletes it. Both asks are recorded, the first being a Question titled "Frage".
void Form1MenuTest::topTenDeletionAsks() {
    Form1Fixture f;
    f.germanFiles();
    Form1& w = f.start();
    f.write("Kavrel.top", " 1 \r\nGast,1,9\r\n");
    f.dialogs.answerMessage(MsgResult::No);
    w.menu().UM_TopDel->trigger();
    QVERIFY(QFile::exists("Kavrel.top"));
    f.dialogs.answerMessage(MsgResult::Yes);
    w.menu().UM_TopDel->trigger();
    QVERIFY(!QFile::exists("Kavrel.top"));
    QCOMPARE(f.dialogs.shown().size(), std::size_t(2));
    QCOMPARE(f.dialogs.shown().front().style, MsgStyle::Question);
    QCOMPARE(f.dialogs.shown().front().title, QStringLiteral("Frage"));
}

QTEST_MAIN(Form1MenuTest)
#include "Form1MenuTest.moc"

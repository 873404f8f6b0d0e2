// Every setting and action of the main window, reached from the keyboard
// alone: the keys a player presses, in order, and what they must do. Keys go
// where a real key goes: to the open menu, else to what has the focus.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "MainWindowFixture.h"
#include "ui/Announcer.h"
#include "ui/dialogs/TopTenWindow.h"

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::MainWindowFixture;

namespace {

// One key, as QKeySequence writes it ("Alt+S", "Down", "F2"); "Tab to the
// options" presses Tab until a word-length option has the focus.
void press(MainWindow& w, const QString& key) {
    // The search stops after at most 20 Tab presses; if no word-length option ever gets the focus,
    // the keys that follow go to whatever has it, and the row fails at its own check.
    if (key == QLatin1String("Tab to the options")) {
        for (int i = 0; i < 20 && !qobject_cast<QRadioButton*>(w.focusWidget()); ++i)
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        return;
    }
    // Only the first combination of the sequence is pressed: "Alt+S" gives the key S with the Alt
    // modifier, and "F2" gives F2 with no modifier.
    const QKeyCombination combination = QKeySequence::fromString(key)[0];
    // An open menu takes the key before the focus widget, so in the row "Alt+S", "N" the N reaches
    // the menu that Alt+S opened. With no focus widget, the window itself gets the key.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = w.focusWidget() ? w.focusWidget() : &w;
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    // Lets the events that follow the key, such as a menu opening or an action firing, run before
    // the next key is pressed.
    QCoreApplication::processEvents();
}

// Looks through the top-level widgets for a visible Top 10 window and returns the first one found,
// or nullptr if none is open.
QWidget* openTopTenView() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<dialogs::TopTenWindow*>(top) && top->isVisible()) return top;
    return nullptr;
}

}  // namespace

class MainWindowKeyTableTest : public QObject {
    Q_OBJECT
  private slots:
    void everySettingAndAction_data();
    void everySettingAndAction();
};

// Each row is the keys, in order, and one effect word that everySettingAndAction checks against
// the game, the fixture's records or the announcer.
void MainWindowKeyTableTest::everySettingAndAction_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("effect");
    const auto row = [](const char* name, QStringList keys, const char* effect) {
        QTest::newRow(name) << keys << QString::fromLatin1(effect);
    };
    row("take a letter by its key", {"E"}, "hand");
    row("take a letter by the button's number", {"6"}, "hand");
    row("take the joker", {"+"}, "joker");
    row("take a letter by Tab and Space", {"Tab", "Space"}, "hand");
    row("drop on the cursor's cell", {"E", "Up", "Space"}, "dropped");
    row("drop by Enter", {"E", "Right", "Return"}, "dropped");
    row("letters left", {"F3"}, "letters left");
    row("letters left from a button", {"Tab", "F3"}, "letters left");
    row("new game", {"F2"}, "new game");
    row("new game from the menu", {"Alt+S", "N"}, "new game");
    row("quit from the menu", {"Alt+S", "B"}, "quit");
    row("three letters", {"Alt+L", "3"}, "level 1");
    row("six letters", {"Alt+L", "6"}, "level 2");
    row("nine letters", {"Alt+L", "3", "Alt+L", "9"}, "level 3");
    row("words from four letters", {"Tab to the options", "Down"}, "min 4");
    row("words from three letters", {"Tab to the options", "Down", "Up"}, "min 3");
    row("view the Top 10", {"F4"}, "Top 10 view");
    row("view the Top 10 from the menu", {"Alt+T", "A"}, "Top 10 view");
    row("delete the Top 10", {"Alt+T", "L"}, "delete question");
    row("German for the next start", {"Alt+O", "E"}, "language message");
    row("add a word", {"Ctrl+S"}, "input box");
    row("add a word from the menu", {"Alt+O", "W"}, "input box");
    row("help", {"F1"}, "help");
    row("help from the menu", {"Alt+H", "H"}, "help");
    row("about", {"F9"}, "about");
    row("about from the menu", {"Alt+H", "S"}, "about");
}

void MainWindowKeyTableTest::everySettingAndAction() {
    QFETCH(QStringList, keys);
    QFETCH(QString, effect);
    MainWindowFixture f;
    f.germanFiles();
    // Buttons 1 to 4 and 6 to 9 carry E and button 5 the joker, so "E", "6" and Tab with Space all
    // take an E, and "+" takes the joker.
    f.random.deal("EEEE*EEEE");
    MainWindow& w = f.startShown();
    // Taken after the start, so a new game shows up as exactly one more seed.
    const int seeds = f.random.seeds;
    for (const QString& key : keys) press(w, key);

    const Game& game = w.game();
    if (effect == "hand") {
        QCOMPARE(game.hand().sign, 'E');
    } else if (effect == "joker") {
        QCOMPARE(game.hand().sign, '*');
    } else if (effect == "dropped") {
        QCOMPARE(game.lettersUsed(), 1);
        QVERIFY(game.hand().sign == '\0');
        // The first key E only shows the cursor at G7 (7, 7) without moving it, so Up then lands
        // on (6, 7) and Right on (7, 8), one cell for each drop row.
        QVERIFY(game.board().at(6, 7) == 'E' || game.board().at(7, 8) == 'E');
    } else if (effect == "new game") {
        QCOMPARE(f.random.seeds, seeds + 1);
    } else if (effect == "quit") {
        QCOMPARE(f.programEnds, 1);
    } else if (effect.startsWith("level")) {
        // The last character is the expected number: "level 2" expects level 2, and "min 4"
        // expects a minimum length of 4.
        QCOMPARE(game.level(), effect.back().digitValue());
    } else if (effect.startsWith("min")) {
        QCOMPARE(game.minWordLength(), effect.back().digitValue());
        QCOMPARE(w.minLength4Option()->isChecked(), effect.back() == u'4');
    } else if (effect == "letters left") {
        // No letter has been taken yet, so the announcer reports the full count of 125.
        QCOMPARE(w.announcer()->lastNews(), "Noch 125 Buchstaben");
    } else if (effect == "Top 10 view") {
        QWidget* view = openTopTenView();
        QVERIFY(view);
        // Its entries are told once it is the active window.
        QTRY_COMPARE(w.announcer()->lastNews(), "Plätze 1 bis 10 frei.");
        view->close();
    } else if (effect == "delete question") {
        QCOMPARE(f.boxes.shown().size(), std::size_t(1));
        QCOMPARE(f.boxes.shown().front().title, "Frage");
    } else if (effect == "language message") {
        QCOMPARE(f.boxes.shown().size(), std::size_t(1));
        QCOMPARE(f.boxes.shown().front().title, "Language Setup");
    } else if (effect == "input box") {
        QCOMPARE(f.boxes.shown().size(), std::size_t(1));
        QCOMPARE(f.boxes.shown().front().kind, ShownBox::Kind::Input);
    } else if (effect == "help") {
        QCOMPARE(f.opener.opened, QStringList{"KavrelD.html"});
    } else if (effect == "about") {
        QCOMPARE(f.modalShown, std::vector<QString>{"aboutDialog"});
    } else {
        // Catches an effect word in the table that no branch handles.
        QFAIL("no such effect");
    }
    // Every row must end with no menu open; in the menu rows, choosing the item closes the menu.
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(MainWindowKeyTableTest)
#include "MainWindowKeyTableTest.moc"

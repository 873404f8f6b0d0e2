// The end of a game through the real flow: the Top 10 file in a folder of its
// own, the name entry and game-over dialogs driven by a script, the message
// boxes by the scripted double.

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMainWindow>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "ScriptedModal.h"
#include "TopTenFiles.h"
#include "WorkDir.h"
#include "platform/ScriptedMessageBoxes.h"
#include "topten/TopTen.h"
#include "ui/dialogs/Flows.h"

using namespace kavrel;
using namespace kavrel::dialogs;
using namespace kavrel::dialogs::testing;
using kavrel::testing::WorkDir;

namespace {

// This is the Top 10 file the flow reads and writes in the working directory. The lock file and
// the backups below are named after it.
const QString kTopFile = QStringLiteral("Kavrel.top");

// A step for NameEntryDialog: types each name in turn and presses OK after each, as a
// player does who is told a name cannot be stored.
ScriptedModal::Step enterNames(QStringList names, QStringList* refusedWhileOpen) {
    // The step keeps its own copy of the names, and the pointer may be null when refusals are not
    // collected. A name counts as refused when pressing OK leaves the dialog without the Accepted
    // result.
    return [names, refusedWhileOpen](QDialog& nameEntry) {
        for (const QString& name : names) {
            ScriptedModal::type(nameEntry, "nameField", name);
            ScriptedModal::click(nameEntry, "okButton");
            if (nameEntry.result() != QDialog::Accepted && refusedWhileOpen) {
                refusedWhileOpen->append(name);
            }
        }
    };
}

// This is tenEntries without its last line, which leaves one free place in the table.
QList<TopTenLine> nineEntries() {
    QList<TopTenLine> lines = tenEntries();
    lines.removeLast();
    return lines;
}

}  // namespace

class EndOfGameTest : public QObject {
    Q_OBJECT
  private slots:
    void qualification_data();
    void qualification();
    void refusesNameTheFileCannotCarry();
    void namesReadBackAsTyped_data();
    void namesReadBackAsTyped();
    void reportsFailedWrite_data();
    void reportsFailedWrite();
    void dialogTexts_data();
    void dialogTexts();
    void damagedFileStillGivesValidTable_data();
    void damagedFileStillGivesValidTable();
    void unreadableTableIsKeptBesideTheNewOne_data();
    void unreadableTableIsKeptBesideTheNewOne();
    void secondUnreadableTableGetsABackupOfItsOwn();
    void waitsWithTheHourglassWhileAnotherInstanceWrites();
};

void EndOfGameTest::qualification_data() {
    // A null before means no file. typed is what goes into the name field, dialog is the dialog
    // expected to open, and after is the whole file once the game ends.
    QTest::addColumn<QByteArray>("before");  // null: no file
    QTest::addColumn<long>("score");
    QTest::addColumn<long>("wordsFound");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QByteArray>("after");

    // With no file, any score enters the table, even 0.
    QTest::newRow("no file: score 0 enters") << QByteArray() << 0L << 0L << "Gast"
                                             << "nameEntryDialog" << topTenFile({{"Gast", 0, 0}});
    // An empty file is read as an empty table. It gets no backup, and the table starts with the
    // new entry alone.
    QTest::newRow("empty file counts as no table")
        << QByteArray("") << 512L << 14L << "Gast"
        << "nameEntryDialog" << topTenFile({{"Gast", 14, 512}});

    // The new 50 points rank lowest, so the entry is appended as the tenth line.
    QList<TopTenLine> nineAfter = nineEntries();
    nineAfter.append({"Neu", 3, 50});
    QTest::newRow("9 entries: any score enters, 10 after")
        << topTenFile(nineEntries()) << 50L << 3L << "Neu"
        << "nameEntryDialog" << topTenFile(nineAfter);

    // 1000 .. 200, then two entries of 100: a new 100 goes above both of them
    // and the former last entry is gone.
    QList<TopTenLine> tied = tenEntries();
    // Setting the entry at index 8 to 100 gives the two equal scores at the bottom of the table.
    tied[8] = {"Q9", 5, 100};
    // The expected table holds the first eight, then Neu, then Q9. The old tenth line drops off
    // the end.
    QList<TopTenLine> tiedAfter = tied.mid(0, 8);
    tiedAfter.append({"Neu", 4, 100});
    tiedAfter.append(tied[8]);
    QTest::newRow("10 entries, equal to the 10th: enters above the ties")
        << topTenFile(tied) << 100L << 4L << "Neu"
        << "nameEntryDialog" << topTenFile(tiedAfter);

    // A score equal to the best goes above it. Neu comes first, then the old top nine, and the old
    // tenth is gone.
    QList<TopTenLine> topAfter = tenEntries().mid(0, 9);
    topAfter.prepend({"Neu", 30, 1000});
    QTest::newRow("equal to the best score: enters first")
        << topTenFile(tenEntries()) << 1000L << 30L << "Neu"
        << "nameEntryDialog" << topTenFile(topAfter);

    // 99 is below the tenth entry, so the game-over dialog opens instead, no name is typed, and
    // the file keeps every byte.
    QTest::newRow("10 entries, below the 10th: game over, file unchanged")
        << topTenFile(tenEntries()) << 99L << 9L << ""
        << "gameOverDialog" << topTenFile(tenEntries());

    // A name left empty is stored as Kavrel.
    QTest::newRow("empty name is stored as Kavrel")
        << QByteArray() << 230L << 9L << ""
        << "nameEntryDialog" << topTenFile({{"Kavrel", 9, 230}});
    // Blanks inside a name are kept as typed.
    QTest::newRow("name kept as typed, blanks inside")
        << QByteArray() << 12L << 2L << "Anna Lena"
        << "nameEntryDialog" << topTenFile({{"Anna Lena", 2, 12}});
    // The expected bytes hold the name in Windows-1252, not UTF-8.
    QTest::newRow("German letters are written in Windows-1252")
        << QByteArray() << 12L << 2L << "Jürgen"
        << "nameEntryDialog" << topTenFile({{"J\xFCrgen", 2, 12}});
}

// Each row runs a whole end of game once. The checks cover which dialog opened, that no step went
// unscripted, that no box appeared, the file's bytes, and that no other file remains.
void EndOfGameTest::qualification() {
    QFETCH(QByteArray, before);
    QFETCH(long, score);
    QFETCH(long, wordsFound);
    QFETCH(QString, typed);
    QFETCH(QString, dialog);
    QFETCH(QByteArray, after);

    WorkDir dir;
    QVERIFY(dir.valid());
    if (!before.isNull()) QVERIFY(WorkDir::write(kTopFile, before));

    QMainWindow main;
    ScriptedMessageBoxes boxes;
    ScriptedModal modal;
    // The step depends on the dialog this row expects. It types the name and presses OK, or it
    // only presses OK on game over.
    modal.then(
        dialog == QLatin1String("nameEntryDialog")
            ? enterNames({typed}, nullptr)
            : [](QDialog& gameOverDialog) { ScriptedModal::click(gameOverDialog, "okButton"); });
    const GameResult result{score, wordsFound};

    runEndOfGame(&main, Language::German, result, boxes, modal.show());

    QCOMPARE(modal.shown(), std::vector<QString>{dialog});
    QCOMPARE(modal.unscripted(), 0);
    QVERIFY(boxes.shown().empty());
    QCOMPARE(WorkDir::read(kTopFile), after);
    QCOMPARE(dir.files(), QStringList{kTopFile});  // no temporary file left behind
}

void EndOfGameTest::refusesNameTheFileCannotCarry() {
    // Each of these would come back from the file as something else than was
    // typed (or not at all), or spread over lines and clipped in the view; the
    // dialog says so and stays open.
    const QStringList refused{QStringLiteral("\"Gast"),        QStringLiteral("Ga,st\""),
                              QStringLiteral("Gast\u4E00"),    QStringLiteral("Gast\U0001F600"),
                              QStringLiteral("Gast\nZweiter"), QStringLiteral("Gast\r\n"),
                              QStringLiteral("Ga\tst"),        QStringLiteral("Ga\u0081st")};
    // Each language gets a fresh folder, window and doubles, so the second pass starts with no
    // file.
    for (const Language language : {Language::German, Language::English}) {
        WorkDir dir;
        QMainWindow main;
        ScriptedMessageBoxes boxes;
        ScriptedModal modal;
        QStringList refusedWhileOpen;
        // Every refused name is tried first, then Gast, which the dialog accepts. The step records
        // each name that left the dialog open.
        modal.then(enterNames(refused + QStringList{"Gast"}, &refusedWhileOpen));
        const GameResult result{40, 2};

        runEndOfGame(&main, language, result, boxes, modal.show());

        QCOMPARE(refusedWhileOpen, refused);
        // There is one error box per refused name, all in the Information style with the
        // language's title and text.
        QCOMPARE(boxes.shown().size(), std::size_t(refused.size()));
        const bool english = language == Language::English;
        for (const ShownBox& box : boxes.shown()) {
            QCOMPARE(box.title, english ? "Error" : "Fehler");
            QCOMPARE(box.text,
                     english ? " This name cannot be stored in the Top 10 as typed.  \r\n"
                               " Please leave out double quotes, line breaks and special "
                               "characters.  "
                             : " Dieser Name kann so nicht in die Top 10 eingetragen werden.  \r\n"
                               " Bitte ohne Anführungszeichen, Zeilenumbrüche und "
                               "Sonderzeichen eingeben.  ");
            QCOMPARE(box.style, BoxStyle::Information);
        }
        // Only Gast reaches the file, with 2 words and 40 points.
        QCOMPARE(WorkDir::read(kTopFile), topTenFile({{"Gast", 2, 40}}));
    }
}

void EndOfGameTest::namesReadBackAsTyped_data() {
    // These names are stored and read back unchanged: a comma, blanks before or after, blanks only
    // (not turned into Kavrel), a quote inside, digits and punctuation.
    QTest::addColumn<QString>("typed");
    QTest::newRow("comma") << "Ga,st";
    QTest::newRow("blank before") << " Gast";
    QTest::newRow("blanks after") << "Gast  ";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("quote inside") << "Ga\"st";
    QTest::newRow("digits and punctuation") << "R2-D2 (Gast)!";
}

void EndOfGameTest::namesReadBackAsTyped() {
    QFETCH(QString, typed);

    WorkDir dir;
    QVERIFY(WorkDir::write(kTopFile, topTenFile({{"Alt", 1, 5}})));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    ScriptedModal modal;
    modal.then(enterNames({typed}, nullptr));
    const GameResult result{40, 2};

    runEndOfGame(&main, Language::German, result, boxes, modal.show());

    QVERIFY(boxes.shown().empty());
    // The new 40 points rank above the old 5. The table is read in both counting modes, and each
    // must return the typed name exactly, blanks included.
    const TopTenTable expected{{typed, "2", "40"}, {"Alt", "1", "5"}};
    QCOMPARE(readTopTen(kTopFile, CountFrom::FirstField), expected);
    QCOMPARE(readTopTen(kTopFile, CountFrom::FirstLine), expected);
}

void EndOfGameTest::reportsFailedWrite_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << Language::German << "Fataler Fehler !  "
                            << "Kavrel: Fataler Fehler";
    QTest::newRow("English") << Language::English << "Fatal Error !  "
                             << "Kavrel: Fatal Error";
}

void EndOfGameTest::reportsFailedWrite() {
    QFETCH(Language, language);
    QFETCH(QString, textStart);
    QFETCH(QString, title);

    WorkDir dir;
    // A folder where the file should be: it can be neither read nor replaced.
    QVERIFY(QDir().mkdir(kTopFile));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    ScriptedModal modal;
    modal.then(enterNames({"Gast"}, nullptr));
    const GameResult result{10, 0};

    runEndOfGame(&main, language, result, boxes, modal.show());

    // Exactly one box appears, a Warning whose text starts as the language says. The folder in the
    // file's place is left as it was.
    QCOMPARE(boxes.shown().size(), std::size_t(1));
    const ShownBox& box = boxes.shown().front();
    QVERIFY2(box.text.startsWith(textStart), qPrintable(box.text));
    QCOMPARE(box.title, title);
    QCOMPARE(box.style, BoxStyle::Warning);
    QVERIFY(QFileInfo(kTopFile).isDir());
}

// The score decides which dialog opens. Against a table whose tenth score is 5, a score of 10
// enters and 0 does not.
void EndOfGameTest::dialogTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<long>("score");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::newRow("nameEntryDialog German") << Language::German << 10L << "nameEntryDialog"
                                            << "Spielende"
                                            << "Bitte den Namen für die Top 10 eingeben.";
    QTest::newRow("nameEntryDialog English") << Language::English << 10L << "nameEntryDialog"
                                             << "End of Game"
                                             << "Please enter your name for the Top 10!";
    QTest::newRow("gameOverDialog German") << Language::German << 0L << "gameOverDialog"
                                           << "Spielende"
                                           << "Spielende!";
    QTest::newRow("gameOverDialog English") << Language::English << 0L << "gameOverDialog"
                                            << "End of Game"
                                            << "Game Over!";
}

void EndOfGameTest::dialogTexts() {
    QFETCH(Language, language);
    QFETCH(long, score);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QString, label);

    WorkDir dir;
    QList<TopTenLine> full = tenEntries();
    full.last().score = 5;  // 0 points do not enter, 10 do
    QVERIFY(WorkDir::write(kTopFile, topTenFile(full)));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    ScriptedModal modal;
    // The step checks the dialog's name, caption, label, window flags and accessible names, and
    // then how it can be closed.
    modal.then([&](QDialog& shown) {
        QCOMPARE(shown.objectName(), dialog);
        QCOMPARE(shown.windowTitle(), caption);
        QCOMPARE(shown.findChild<QLabel*>("messageLabel")->text(), label);
        // No close box, no window menu, no minimise or maximise button.
        const Qt::WindowFlags flags = shown.windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
        for (QWidget* child : shown.findChildren<QWidget*>()) {
            QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        }
        // Neither Escape nor the window manager's close request closes it:
        // its button is the one way out.
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QTest::keyClick(&shown, Qt::Key_Escape);
        // close() returns false when the dialog turns down the close request. The dialog must stay
        // visible with result 0 afterwards.
        QVERIFY(!shown.close());
        QVERIFY(shown.isVisible());
        QCOMPARE(shown.result(), 0);
        // Only the OK button closes the dialog, and it does so with Accepted.
        ScriptedModal::click(shown, "okButton");
        QVERIFY(!shown.isVisible());
        QCOMPARE(shown.result(), int(QDialog::Accepted));
    });
    const GameResult result{score, 0};

    runEndOfGame(&main, language, result, boxes, modal.show());
    QCOMPARE(modal.shown(), std::vector<QString>{dialog});
}

void EndOfGameTest::damagedFileStillGivesValidTable_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // mid(6) cuts the first six bytes of the ten-entry file, so " 12 " heads the lines that
    // follow, and two extra lines come last. The expected table has only ten lines: Neu at 150
    // takes the last place, and X and Y are dropped.
    QTest::newRow("count above 10, more lines")
        << QByteArray(" 12 \r\n") + topTenFile(tenEntries()).mid(6) + "X,1,1\r\nY,1,1\r\n"
        << topTenFile(tenEntries().mid(0, 9) + QList<TopTenLine>{{"Neu", 1, 150}});
    // The count promises five entries, but only two lines follow. Both are kept, and Neu goes
    // below B's 200.
    QTest::newRow("fewer entries than the count")
        << QByteArray(" 5 \r\nA,3,300\r\nB,2,200\r\n")
        << topTenFile({{"A", 3, 300}, {"B", 2, 200}, {"Neu", 1, 150}});
}

void EndOfGameTest::damagedFileStillGivesValidTable() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    WorkDir dir;
    QVERIFY(WorkDir::write(kTopFile, before));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    ScriptedModal modal;
    modal.then(enterNames({"Neu"}, nullptr));
    const GameResult result{150, 1};

    runEndOfGame(&main, Language::German, result, boxes, modal.show());

    // No box is shown for these damaged files. They are read as tables, not set aside.
    QVERIFY(boxes.shown().empty());
    QCOMPARE(WorkDir::read(kTopFile), after);
}

namespace {

// Ends a game of 150 points in the working directory, entering "Neu".
void enterNeu(std::size_t* boxesShown) {
    // Each call builds its own window and doubles, so it can run several times in one folder. The
    // box count is written through the pointer on every call, so only the last call's count is
    // left.
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    ScriptedModal modal;
    modal.then(enterNames({"Neu"}, nullptr));
    const GameResult result{150, 1};
    runEndOfGame(&main, Language::German, result, boxes, modal.show());
    *boxesShown = boxes.shown().size();
}

// This is the backup name for the first unreadable table. A later one gets a numbered name instead
// of replacing it.
const QString kBackup = QStringLiteral("Kavrel.top.bak");

}  // namespace

void EndOfGameTest::unreadableTableIsKeptBesideTheNewOne_data() {
    QTest::addColumn<QByteArray>("before");
    // Each file is non-empty, yet none of them holds a table that can be read.
    QTest::newRow("count without a number") << QByteArray("xyz\r\nAlt,1,5\r\n");
    QTest::newRow("no count line") << QByteArray("Gast,14,512\r\nKavrel,9,230\r\n");
    QTest::newRow("negative count") << QByteArray("-3\r\nA,3,300\r\n");
    QTest::newRow("binary garbage") << QByteArray("\x00\xFF\x01,\"\r\n\x7F", 8);
    const QString table = QStringLiteral(" 2 \r\nGast,14,512\r\nKavrel,9,230\r\n");
    // The text is written as its UTF-16 code units, two bytes each, after two leading bytes.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE") +
                                   QByteArray(reinterpret_cast<const char*>(table.utf16()),
                                              table.size() * 2);
}

// A file that holds something, but no table a person could read either, is
// neither read as a table nor lost: the new table takes its place, and the
// file itself is kept beside it.
void EndOfGameTest::unreadableTableIsKeptBesideTheNewOne() {
    QFETCH(QByteArray, before);
    WorkDir dir;
    QVERIFY(WorkDir::write(kTopFile, before));
    std::size_t boxesShown = 0;
    enterNeu(&boxesShown);
    // No box is shown, the new file holds only Neu, and the backup holds the old bytes unchanged.
    // These two are the only files in the folder.
    QCOMPARE(boxesShown, std::size_t(0));
    QCOMPARE(WorkDir::read(kTopFile), topTenFile({{"Neu", 1, 150}}));
    QCOMPARE(WorkDir::read(kBackup), before);
    QCOMPARE(dir.files(), (QStringList{kTopFile, kBackup}));
}

void EndOfGameTest::secondUnreadableTableGetsABackupOfItsOwn() {
    WorkDir dir;
    // Both the first and the second file are unreadable. The first backup keeps its name, and the
    // second is written to Kavrel.top.2.bak rather than over the first.
    QVERIFY(WorkDir::write(kTopFile, "first"));
    std::size_t boxesShown = 0;
    enterNeu(&boxesShown);
    QVERIFY(WorkDir::write(kTopFile, "second"));
    enterNeu(&boxesShown);
    QCOMPARE(boxesShown, std::size_t(0));
    QCOMPARE(WorkDir::read(kBackup), QByteArray("first"));
    QCOMPARE(WorkDir::read("Kavrel.top.2.bak"), QByteArray("second"));
    QCOMPARE(WorkDir::read(kTopFile), topTenFile({{"Neu", 1, 150}}));
    // A readable table is rewritten as ever, without a backup.
    enterNeu(&boxesShown);
    // The table now holds Neu twice with equal scores, and no third backup appears.
    QCOMPARE(WorkDir::read(kTopFile), topTenFile({{"Neu", 1, 150}, {"Neu", 1, 150}}));
    // files() is sorted, and the .2.bak name comes before .bak because '2' sorts ahead of 'b'.
    QCOMPARE(dir.files(), (QStringList{kTopFile, "Kavrel.top.2.bak", kBackup}));
}

// Another instance holds the table for a moment: the entry waits for it under
// the hourglass, while the event loop runs on, and then goes in.
void EndOfGameTest::waitsWithTheHourglassWhileAnotherInstanceWrites() {
    WorkDir dir;
    QVERIFY(WorkDir::write(kTopFile, topTenFile({{"Alt", 1, 5}})));
    // The lock on the table's lock file is held here, as a second instance holds it while writing.
    // tryLock(0) either takes it at once or fails.
    auto other = std::make_unique<QLockFile>(kTopFile + ".lock");
    QVERIFY(other->tryLock(0));
    std::optional<Qt::CursorShape> pointerWhileWaiting;
    // After 100 ms, while the flow is still waiting with the event loop running, the timer records
    // the override cursor and then releases the lock by destroying it.
    QTimer::singleShot(100, [&] {
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            pointerWhileWaiting = cursor->shape();
        other.reset();
    });

    std::size_t boxesShown = 0;
    enterNeu(&boxesShown);

    // The wait cursor was showing during the wait, and no override cursor is left once the flow
    // returns.
    QCOMPARE(pointerWhileWaiting, std::optional(Qt::WaitCursor));
    // The lock has been destroyed, which shows the timer fired before the flow finished.
    QVERIFY(!other);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(boxesShown, std::size_t(0));
    // After the wait, Neu ranks above Alt, and no lock or temporary file is left in the folder.
    QCOMPARE(WorkDir::read(kTopFile), topTenFile({{"Neu", 1, 150}, {"Alt", 1, 5}}));
    QCOMPARE(dir.files(), QStringList{kTopFile});
}

QTEST_MAIN(EndOfGameTest)
#include "EndOfGameTest.moc"

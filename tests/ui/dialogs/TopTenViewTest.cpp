// The Top 10 view and the deletion of the table, through the menu flows.

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "TopTenFiles.h"
#include "WorkDir.h"
#include "platform/ScriptedMessageBoxes.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/TopTenWindow.h"

using namespace kavrel;
using namespace kavrel::dialogs;
using namespace kavrel::dialogs::testing;
using kavrel::testing::WorkDir;

namespace {

// Tests the Top 10 view that showTopTen opens over a main window, and the table deletion that
// deleteTopTen asks about. Each test holds a WorkDir, writes the Kavrel.top bytes built by
// topTenFile (or writes nothing), calls the flow on a fresh QMainWindow and then finds the view
// among that window's children. The shown table is checked as one flat list of label texts, built
// by cells and compared with rowsOf. Deletion runs against ScriptedMessageBoxes, which supplies
// the player's answer and records every box shown.
const QString kTopFile = QStringLiteral("Kavrel.top");

// Gives null for both zero and several views, so a flow that opened a second view fails at the
// caller's QVERIFY instead of one view being picked at random.
TopTenWindow* openView(QMainWindow& main) {
    const QList<TopTenWindow*> views = main.findChildren<TopTenWindow*>();
    return views.size() == 1 ? views.front() : nullptr;
}

// entry0 .. entry29, row by row: name, words, score.
QStringList cells(TopTenWindow* view) {
    // Reads labels entry0 onward in the same row-major order that rowsOf produces, so the two
    // lists compare cell by cell.
    QStringList texts;
    for (int i = 0; i < 3 * TopTenWindow::kRows; ++i) {
        texts << view->findChild<QLabel*>(QStringLiteral("entry%1").arg(i))->text();
    }
    return texts;
}

// Flattens the given rows and pads them with empty strings to kRows rows of three cells, so an
// expectation names only the filled rows; one row gives three texts followed by empties.
QStringList rowsOf(const QList<QStringList>& rows) {
    QStringList texts;
    for (const QStringList& row : rows) texts << row;
    while (texts.size() < 3 * TopTenWindow::kRows) texts << QString();
    return texts;
}

// Closes the view as the player does and lets its deferred deletion run.
void closeView(TopTenWindow* view) {
    view->findChild<QPushButton*>("okButton")->click();
    // Without this the clicked view is still a child of the main window until the event loop runs,
    // so findChildren would still see it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TopTenViewTest : public QObject {
    Q_OBJECT
  private slots:
    void showsFile_data();
    void showsFile();
    void headersByLanguage_data();
    void headersByLanguage();
    void entriesReadAsShown();
    void entriesToldWhenTheViewIsActive_data();
    void entriesToldWhenTheViewIsActive();
    void toolWindowOfTheMainWindowClosedByEscape();
    void notRefreshedWhileOpenAndOneAtATime();
    void deletion_data();
    void deletion();
};

void TopTenViewTest::showsFile_data() {
    // QByteArray() is null and skips the write, while QByteArray("") is non-null and writes an
    // empty file, which separates the first two rows.
    QTest::addColumn<QByteArray>("file");  // null: no file
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("no file") << QByteArray() << rowsOf({});
    QTest::newRow("empty file") << QByteArray("") << rowsOf({});
    QTest::newRow("count 3")
        << topTenFile({{"Gast", 14, 512}, {"Kavrel", 9, 230}, {"Anna Lena", 1, 9}})
        << rowsOf({{"Gast", "14", "512"}, {"Kavrel", "9", "230"}, {"Anna Lena", "1", "9"}});
    QTest::newRow("shown as read, not as markup")
        << topTenFile({{"<b>Fett</b>", 1, 2}}) << rowsOf({{"<b>Fett</b>", "1", "2"}});
    // The byte 0xFC is written raw; the view must read it as Windows-1252 to show the umlaut.
    QTest::newRow("German letters from Windows-1252")
        << topTenFile({{"J\xFCrgen", 1, 2}}) << rowsOf({{"Jürgen", "1", "2"}});

    QList<QStringList> ten;
    for (const TopTenLine& line : tenEntries()) {
        ten.append({line.name, QString::number(line.wordsFound), QString::number(line.score)});
    }
    // The ten-entry file starts with the six bytes " 10 \r\n"; mid(6) drops them, " 12 " takes
    // their place and two more lines follow, yet only the first ten rows may appear.
    QTest::newRow("count above 10: ten rows")
        << QByteArray(" 12 \r\n") + topTenFile(tenEntries()).mid(6) + "X,1,1\r\nY,1,1\r\n"
        << rowsOf(ten);
    QTest::newRow("fewer entries than the count")
        << QByteArray(" 5 \r\nA,3,300\r\n") << rowsOf({{"A", "3", "300"}});
    // Without a numeric count between blanks, no rows are shown even though a valid line follows.
    QTest::newRow("count that is no number") << QByteArray("zwei\r\nA,3,300\r\n") << rowsOf({});
    // The explicit length of 8 keeps the leading zero byte, which the C-string constructor would
    // treat as the end.
    QTest::newRow("binary garbage") << QByteArray("\x00\xFF\x01,\"\r\n\x7F", 8) << rowsOf({});
}

void TopTenViewTest::showsFile() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, shown);

    WorkDir dir;
    if (!file.isNull()) QVERIFY(WorkDir::write(kTopFile, file));
    QMainWindow main;
    showTopTen(&main, Language::German);

    TopTenWindow* view = openView(main);
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QVERIFY(!view->isModal());
    QCOMPARE(view->windowTitle(), "Kavrel Top 10");
    for (int r = 1; r <= TopTenWindow::kRows; ++r) {
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("rank%1").arg(r))->text(),
                 QStringLiteral("%1.").arg(r));
    }
    QCOMPARE(cells(view), shown);
    // Plain text is what makes the markup row above show its tags literally.
    QCOMPARE(view->findChild<QLabel*>("entry0")->textFormat(), Qt::PlainText);
}

void TopTenViewTest::headersByLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("German") << Language::German << "Worte:"
                            << "Fenster schließen";
    QTest::newRow("English") << Language::English << "Words:"
                             << "Close";
}

void TopTenViewTest::headersByLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, words);
    QFETCH(QString, tooltip);

    WorkDir dir;
    QMainWindow main;
    showTopTen(&main, language);
    TopTenWindow* view = openView(main);
    QVERIFY(view);
    QCOMPARE(view->windowTitle(), "Kavrel Top 10");
    QVERIFY(!view->windowIcon().isNull());
    QCOMPARE(view->findChild<QLabel*>("Name")->text(), "Name:");
    QCOMPARE(view->findChild<QLabel*>("Words")->text(), words);
    QCOMPARE(view->findChild<QLabel*>("Score")->text(), "Score:");
    QCOMPARE(view->findChild<QPushButton*>("okButton")->toolTip(), tooltip);
    // Every other control can be told apart by assistive tools; the entries
    // are read as they are shown.
    for (QWidget* child : view->findChildren<QWidget*>()) {
        if (child->objectName().startsWith("entry")) continue;
        // The object name is passed as the failure message so a report names the unlabelled
        // control.
        QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
    }
}

// A screen reader reads each entry as the view shows it, and an empty row as
// empty: the rank, then nothing.
void TopTenViewTest::entriesReadAsShown() {
    WorkDir dir;
    QVERIFY(WorkDir::write(kTopFile, topTenFile({{"Anna", 0, 0}})));
    QMainWindow main;
    showTopTen(&main, Language::German);
    TopTenWindow* view = openView(main);
    QVERIFY(view);
    // Reads what assistive tools get as the accessible name, which may differ from the label's
    // visible text, as the rank labels show.
    const auto read = [&](const QString& name) {
        QAccessibleInterface* label =
            QAccessible::queryAccessibleInterface(view->findChild<QLabel*>(name));
        return label->text(QAccessible::Name);
    };
    QCOMPARE(read("rank1"), "Platz 1");
    QCOMPARE((QStringList{read("entry0"), read("entry1"), read("entry2")}),
             (QStringList{"Anna", "0", "0"}));
    QCOMPARE(read("rank2"), "Platz 2");
    QCOMPARE((QStringList{read("entry3"), read("entry4"), read("entry5")}),
             (QStringList{"", "", ""}));
}

void TopTenViewTest::entriesToldWhenTheViewIsActive_data() {
    QTest::addColumn<QByteArray>("file");  // null: no file
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("told");

    QTest::newRow("one entry") << topTenFile({{"Anna", 1, 9}}) << Language::German
                               << "Platz 1: Anna, 1 Wort, 9 Punkte. Plätze 2 bis 10 frei.";
    QTest::newRow("no file") << QByteArray() << Language::English << "Ranks 1 to 10 empty.";
    // A %2 inside a name must come out verbatim, not be replaced like a format placeholder.
    QTest::newRow("as shown, whatever the name holds")
        << topTenFile({{"%2 Max", 0, 1}, {"Ida", 2, 30}}) << Language::English
        << "Rank 1: %2 Max, 0 words, 1 point. Rank 2: Ida, 2 words, 30 points. "
           "Ranks 3 to 10 empty.";
    // Removing the last entry of tenEntries leaves P1 to P9, so only rank 10 is free.
    QList<TopTenLine> nine = tenEntries();
    nine.removeLast();
    QStringList ranks;
    for (int r = 1; r <= 9; ++r) {
        // tenEntries gives entry i the words 20 - i and the score 1000 - 100 * i; with rank r = i
        // + 1 that is 21 - r and 1100 - 100 * r, e.g. rank 9 with 12 words and 200 points.
        ranks << QStringLiteral("Platz %1: P%1, %2 Worte, %3 Punkte")
                     .arg(r)
                     .arg(21 - r)
                     .arg(1100 - 100 * r);
    }
    QTest::newRow("nine entries") << topTenFile(nine) << Language::German
                                  << ranks.join(". ") + ". Platz 10 frei.";
}

// A screen reader hears the entries once the view is the active window, after
// its title and focused button, and again each time F4 brings it back.
void TopTenViewTest::entriesToldWhenTheViewIsActive() {
    QFETCH(QByteArray, file);
    QFETCH(Language, language);
    QFETCH(QString, told);

    WorkDir dir;
    if (!file.isNull()) QVERIFY(WorkDir::write(kTopFile, file));
    QMainWindow main;
    main.show();
    // The main window is made active first so that the view becoming active is a real change of
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QStringList heard;
    const auto tell = [&heard](const QString& news) { heard << news; };
    showTopTen(&main, language, tell);
    TopTenWindow* view = openView(main);
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    // Telling follows activation events, so the comparison retries until they have been processed.
    QTRY_COMPARE(heard, QStringList{told});

    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Calling the flow again while the view is open brings that same view back, and its
    // reactivation must tell the entries a second time.
    showTopTen(&main, language, tell);
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTRY_COMPARE(heard, (QStringList{told, told}));
}

// The view stays above the main window, which owns it, opens centred over it,
// and Escape closes it as OK does.
void TopTenViewTest::toolWindowOfTheMainWindowClosedByEscape() {
    WorkDir dir;
    QMainWindow main;
    // A fixed, visible geometry gives the centring check a definite centre to compare against.
    main.setGeometry(100, 100, 550, 455);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    showTopTen(&main, Language::English);
    TopTenWindow* view = openView(main);
    QVERIFY(view);
    QCOMPARE(view->windowType(), Qt::Tool);
    QCOMPARE(view->parentWidget(), &main);
    QVERIFY(!view->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(view->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Centred to the pixel; two sizes of odd and even width may round apart.
    QVERIFY((view->frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <=
            4);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_Escape);
    // Escape closes through deferred deletion, so the posted delete must run before the view
    // disappears from the children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main.findChildren<TopTenWindow*>().isEmpty());
}

void TopTenViewTest::notRefreshedWhileOpenAndOneAtATime() {
    WorkDir dir;
    QVERIFY(WorkDir::write(kTopFile, topTenFile({{"Alt", 1, 10}})));
    QMainWindow main;
    showTopTen(&main, Language::German);
    TopTenWindow* first = openView(main);
    QVERIFY(first);

    // A game ends and writes a new table while the view is open.
    QVERIFY(WorkDir::write(kTopFile, topTenFile({{"Neu", 2, 20}})));
    // With a view open, the flow neither creates a second one nor reloads the file into the first,
    // which still shows "Alt".
    showTopTen(&main, Language::German);
    QCOMPARE(main.findChildren<TopTenWindow*>().size(), 1);
    QCOMPARE(openView(main), first);
    QCOMPARE(cells(first), rowsOf({{"Alt", "1", "10"}}));

    // Closed and opened again, it reads the file anew.
    closeView(first);
    QVERIFY(main.findChildren<TopTenWindow*>().isEmpty());
    showTopTen(&main, Language::German);
    QVERIFY(openView(main));
    QCOMPARE(cells(openView(main)), rowsOf({{"Neu", "2", "20"}}));

    // Closed but not yet deleted: a new view opens, the old one is not shown.
    TopTenWindow* second = openView(main);
    // close() alone leaves the view as a child awaiting deletion; the flow must not count it as
    // open.
    second->close();
    showTopTen(&main, Language::German);
    // Running the deferred deletion afterwards removes only the old view, leaving the newly opened
    // one as the single child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(main.findChildren<TopTenWindow*>().size(), 1);
    QVERIFY(openView(main)->isVisible());
}

void TopTenViewTest::deletion_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("fileBefore");
    QTest::addColumn<BoxAnswer>("answer");
    QTest::addColumn<bool>("fileAfter");

    QTest::newRow("Yes deletes") << Language::German << true << BoxAnswer::Yes << false;
    QTest::newRow("No keeps") << Language::German << true << BoxAnswer::No << true;
    QTest::newRow("Yes without a file") << Language::German << false << BoxAnswer::Yes << false;
    QTest::newRow("English Yes deletes") << Language::English << true << BoxAnswer::Yes << false;
    QTest::newRow("English No keeps") << Language::English << true << BoxAnswer::No << true;
}

void TopTenViewTest::deletion() {
    QFETCH(Language, language);
    QFETCH(bool, fileBefore);
    QFETCH(BoxAnswer, answer);
    QFETCH(bool, fileAfter);

    WorkDir dir;
    const QByteArray table = topTenFile({{"Gast", 14, 512}});
    if (fileBefore) QVERIFY(WorkDir::write(kTopFile, table));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    // The answer is queued before the flow runs, since the flow asks its question while
    // deleteTopTen is executing.
    boxes.answerMessage(answer);

    deleteTopTen(&main, language, boxes);

    // One question and nothing after it, whatever happened to the file.
    QCOMPARE(boxes.shown().size(), std::size_t(1));
    const ShownBox& box = boxes.shown().front();
    QCOMPARE(box.style, BoxStyle::Question);
    if (language == Language::English) {
        // The two trailing blanks belong to the expected text.
        QCOMPARE(box.text, "Do you really want to delete the Top 10 table?  ");
        QCOMPARE(box.title, "Question");
    } else {
        QCOMPARE(box.text, "Soll die Top-10-Liste tatsächlich gelöscht werden?  ");
        QCOMPARE(box.title, "Frage");
    }
    QCOMPARE(WorkDir::exists(kTopFile), fileAfter);
    // A No answer must leave the file byte for byte as written.
    if (fileAfter) QCOMPARE(WorkDir::read(kTopFile), table);
}

// Creates the application object that the widgets need and runs every private slot with each of
// its data rows.
QTEST_MAIN(TopTenViewTest)
#include "TopTenViewTest.moc"

// The start-up of the main window: language file or language dialog, English captions, the game's
// start state, the deal, and the fatal end when the vocabulary is missing.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "game/Board.h"
#include "ui/BoardCell.h"
#include "ui/LanguageDialog.h"
#include "ui/art/PictureStore.h"

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::MainWindowFixture;

namespace {

// Compares pixel content by converting both pictures to QImage, whose equality looks at size and
// pixels.
bool samePicture(const QPixmap& a, const QPixmap& b) {
    return a.toImage() == b.toImage();
}

// Presses one of the buttons of the language dialog.
std::function<void(QDialog&)> press(const char* button) {
    // Builds a handler for f.onModal that checks the modal really is the language dialog, then
    // clicks the named tool button. The pointer is captured as it stands, so the caller's text
    // must stay alive until the dialog opens. A failing QVERIFY returns from the lambda before the
    // click.
    return [button](QDialog& dialog) {
        QVERIFY(qobject_cast<LanguageDialog*>(&dialog));
        dialog.findChild<QToolButton*>(QLatin1String(button))->click();
    };
}

}  // namespace

// Qt Test runs each private slot as one test function; a slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class MainWindowStartUpTest : public QObject {
    Q_OBJECT
  private slots:
    void startStateIsAnEmptyBoardAndDealtLetters();
    void languageFileDecidesWithoutDialog_data();
    void languageFileDecidesWithoutDialog();
    void englishRunHasEveryEnglishCaption();
    void firstRunAsksForTheLanguage_data();
    void firstRunAsksForTheLanguage();
    void languageDialogLooksAsDesigned();
    void languageDialogClosedWithoutAButtonGivesGerman();
    void languageDialogIgnoresEscape();
    void unwritableLanguageFileStillStarts();
    void missingVocabularyEndsBeforeTheWindowIsShown_data();
    void missingVocabularyEndsBeforeTheWindowIsShown();
    void emptyVocabularyIsNoFailure();
    void searchIndexIsReadyWithoutAClick();
};

void MainWindowStartUpTest::startStateIsAnEmptyBoardAndDealtLetters() {
    MainWindowFixture f;
    f.germanFiles();
    f.random.deal("HAUSBERG*");
    MainWindow& w = f.start();
    QVERIFY(f.loaded);
    QVERIFY(f.modalShown.empty());
    QVERIFY(f.boxes.shown().empty());
    // A German run is expected to load a translation exactly once; the English run in
    // languageFileDecidesWithoutDialog expects none.
    QCOMPARE(f.translationLoads, 1);

    const QPixmap empty = pictures::tile(TileKind::Empty, 0);
    for (BoardCell* cell : w.findChildren<BoardCell*>()) {
        QVERIFY(samePicture(cell->picture(), empty));
    }
    // The board is addressed from 1 to 13 in both directions, and ' ' marks an empty cell; row 1
    // is named A and row 13 M, as the accessible names "A1" and "M13" show.
    for (int r = 1; r <= 13; ++r) {
        for (int c = 1; c <= 13; ++c) QCOMPARE(w.game().board().at(r, c), ' ');
    }
    QCOMPARE(w.wordsCounter()->text(), QStringLiteral("0"));
    QCOMPARE(w.scoreCounter()->text(), QStringLiteral("0"));
    QVERIFY(w.lastWordsBox()->toPlainText().isEmpty());
    QVERIFY(w.minLength3Option()->isChecked());
    QVERIFY(!w.minLength4Option()->isChecked());
    QVERIFY(w.menu().level3Action->isChecked());
    QVERIFY(!w.menu().level1Action->isChecked() && !w.menu().level2Action->isChecked());
    QVERIFY(w.menu().germanAction->isChecked());
    QVERIFY(!w.menu().englishAction->isChecked());
    QVERIFY(!w.clearTimer()->isActive());
    // Interval in milliseconds: the time a found word stays marked before the clearing tick
    // removes it.
    QCOMPARE(w.clearTimer()->interval(), 2200);
    QCOMPARE(w.game().minWordLength(), 3);
    // The checked default level is the one captioned "9 Letters" in English, and it is expected to
    // give factor 1.
    QCOMPARE(w.game().levelFactor(), 1);
    QCOMPARE(w.session().vocabularySize(), std::size_t(2));

    // All nine design captions ("A", "B", "C", "D", "*" ...) are dealt over.
    const QString dealt = QStringLiteral("HAUSBERG*");
    for (int k = 1; k <= 9; ++k) {
        // Button k holds the k-th sign of the deal: k = 1 takes mid(0, 1) = "H", and k = 9 takes
        // "*", which the button names "Joker".
        QCOMPARE(w.letterButton(k)->text(), dealt.mid(k - 1, 1));
        QVERIFY(w.letterButton(k)->isEnabled());
        QVERIFY(!w.letterButton(k)->isHidden());
    }
    QCOMPARE(w.cell(1, 1)->accessibleName(), QStringLiteral("A1 leer"));
    QCOMPARE(w.letterButton(9)->accessibleName(), QStringLiteral("Buchstabe 9: Joker"));
    QCOMPARE(w.scoreCounter()->accessibleName(), QStringLiteral("Score: 0"));
}

void MainWindowStartUpTest::languageFileDecidesWithoutDialog_data() {
    // The rows show the rules for the file's first item: "english" is matched case-sensitively, a
    // missing line end and surrounding quotes are accepted, and anything else, even "English" or
    // an empty item, means German.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("english");
    QTest::newRow("deutsch") << QByteArray("deutsch\r\n") << false;
    QTest::newRow("english") << QByteArray("english\r\n") << true;
    QTest::newRow("English with a capital") << QByteArray("English\r\n") << false;
    QTest::newRow("other text") << QByteArray("francais\r\n") << false;
    QTest::newRow("english without line end") << QByteArray("english") << true;
    QTest::newRow("quoted english") << QByteArray("\"english\"\r\n") << true;
    QTest::newRow("an empty item") << QByteArray("\r\n") << false;
}

void MainWindowStartUpTest::languageFileDecidesWithoutDialog() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, english);
    MainWindowFixture f;
    f.write("Deutsch.ix", "HAUS\r\n");
    f.write("English.ix", "HOUSE\r\n");
    f.write("Kavrel.ini", ini);
    if (english) f.random.language = Language::English;
    MainWindow& w = f.start();
    QVERIFY(f.loaded);
    QVERIFY(f.modalShown.empty());
    QCOMPARE(w.language(), english ? Language::English : Language::German);
    QCOMPARE(w.menu().englishAction->isChecked(), english);
    QCOMPARE(w.menu().germanAction->isChecked(), !english);
    // Only German runs load a translation; English uses the captions as built.
    QCOMPARE(f.translationLoads, english ? 0 : 1);
    // The vocabulary of the language was loaded.
    QVERIFY(w.session().knows(english ? "HOUSE" : "HAUS"));
    QVERIFY(!w.session().knows(english ? "HAUS" : "HOUSE"));
    // Compared byte for byte, so even unknown text such as "francais" is not rewritten on
    // start-up.
    QCOMPARE(f.read("Kavrel.ini"), ini);  // reading leaves the file alone
}

void MainWindowStartUpTest::englishRunHasEveryEnglishCaption() {
    MainWindowFixture f;
    f.englishFiles();
    MainWindow& w = f.start();
    QVERIFY(f.loaded);
    const MainMenu& m = w.menu();
    // Captions are looked up by object name; the second half of the test pins captions that stay
    // the same whatever the language.
    auto title = [&](const char* name) { return w.findChild<QGroupBox*>(name)->title(); };
    auto text = [&](const char* name) { return w.findChild<QLabel*>(name)->text(); };
    QCOMPARE(title("rackFrame"), QStringLiteral("Letter Selection"));
    QCOMPARE(title("wordLengthFrame"), QStringLiteral("Minimal Word Length"));
    QCOMPARE(w.minLength3Option()->text(), QStringLiteral("3  Letters"));
    QCOMPARE(w.minLength4Option()->text(), QStringLiteral("4  Letters"));
    QCOMPARE(text("wordsLabel"), QStringLiteral("Words:"));
    QCOMPARE(text("lastWordsLabel"), QStringLiteral("Last found Word:"));
    QCOMPARE(m.helpMenu->title(), QStringLiteral("&Help"));
    QCOMPARE(m.optionsMenu->title(), QStringLiteral("&Options"));
    QCOMPARE(m.gameMenu->title(), QStringLiteral("&Game"));
    QCOMPARE(m.quitAction->text(), QStringLiteral("&Exit"));
    QCOMPARE(m.newGameAction->text(), QStringLiteral("&New Game"));
    QCOMPARE(m.clearTopTenAction->text(), QStringLiteral("&Delete Top 10"));
    QCOMPARE(m.showTopTenAction->text(), QStringLiteral("&View Top 10"));
    QCOMPARE(m.level1Action->text(), QStringLiteral("&3  Letters"));
    QCOMPARE(m.level2Action->text(), QStringLiteral("&6  Letters"));
    QCOMPARE(m.level3Action->text(), QStringLiteral("&9  Letters"));
    QCOMPARE(m.addWordAction->text(), QStringLiteral("Add new &word to vocabulary"));
    QCOMPARE(m.helpAction->text(), QStringLiteral("&Help"));
    QCOMPARE(m.aboutAction->text(), QStringLiteral("&About this game"));
    QVERIFY(!m.germanAction->isChecked());
    QVERIFY(m.englishAction->isChecked());
    // Left as designed in both languages.
    QCOMPARE(w.windowTitle(), QStringLiteral("Kavrel"));
    QCOMPARE(text("scoreLabel"), QStringLiteral("Score:"));
    QCOMPARE(text("tagline"), QStringLiteral("Eine Fromselei"));
    QCOMPARE(m.levelMenu->title(), QStringLiteral("&Level"));
    QCOMPARE(m.topTenMenu->title(), QStringLiteral("&Top 10"));
    QCOMPARE(m.germanAction->text(), QStringLiteral("&Deutsch"));
    QCOMPARE(m.englishAction->text(), QStringLiteral("&English"));
    QCOMPARE(m.newGameAction->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w.cell(13, 13)->accessibleName(), QStringLiteral("M13 empty"));
    QCOMPARE(w.wordsCounter()->accessibleName(), QStringLiteral("Words: 0"));
    // English runs never offer Ä, Ö or Ü; the deal is from the English table.
    for (int k = 1; k <= 9; ++k) QCOMPARE(w.letterButton(k)->text(), QStringLiteral("E"));
}

void MainWindowStartUpTest::firstRunAsksForTheLanguage_data() {
    // QByteArray() is null and means no file is written, while QByteArray("") is non-null and
    // writes a file of zero bytes; both are expected to open the dialog.
    QTest::addColumn<QByteArray>("ini");  // null: no file at all
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("english");
    QTest::newRow("no file, English") << QByteArray() << QByteArray("englishButton") << true;
    QTest::newRow("no file, German") << QByteArray() << QByteArray("germanButton") << false;
    QTest::newRow("empty file, English") << QByteArray("") << QByteArray("englishButton") << true;
}

void MainWindowStartUpTest::firstRunAsksForTheLanguage() {
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, button);
    QFETCH(bool, english);
    MainWindowFixture f;
    if (!ini.isNull()) f.write("Kavrel.ini", ini);
    f.write("Deutsch.ix", "HAUS\r\n");
    f.write("English.ix", "HOUSE\r\n");
    f.random.language = english ? Language::English : Language::German;
    // constData points into button, which lives until the end of this function and so past
    // f.start().
    f.onModal = press(button.constData());
    MainWindow& w = f.start();
    QVERIFY(f.loaded);
    // Exactly one modal is expected, and it must be the one named "languageDialog".
    QCOMPARE(f.modalShown, std::vector<QString>{QStringLiteral("languageDialog")});
    QCOMPARE(w.language(), english ? Language::English : Language::German);
    QCOMPARE(w.menu().englishAction->isChecked(), english);
    QCOMPARE(w.findChild<QLabel*>("wordsLabel")->text(),
             english ? QStringLiteral("Words:") : QStringLiteral("Worte:"));
    // The choice is saved in lower case with a CRLF ending, the same form the language file is
    // read in.
    QCOMPARE(f.read("Kavrel.ini"), english ? QByteArray("english\r\n") : QByteArray("deutsch\r\n"));
}

void MainWindowStartUpTest::languageDialogLooksAsDesigned() {
    MainWindowFixture f;
    LanguageDialog dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // Integer division: 7335 / 15 = 489 and 4920 / 15 = 328, so the dialog must be exactly 489 by
    // 328.
    QCOMPARE(dialog.size(), QSize(7335 / 15, 4920 / 15));
    auto label = [&](const char* name) { return dialog.findChild<QLabel*>(name); };
    QCOMPARE(label("welcomeGerman")->text(), QStringLiteral("Willkommen zum Spiel:"));
    QCOMPARE(label("welcomeEnglish")->text(), QStringLiteral("Welcome to the Game:"));
    QCOMPARE(label("gameName")->text(), QStringLiteral("» Kavrel «"));
    QCOMPARE(label("chooseLanguage")->text(),
             QStringLiteral("Wählen Sie Ihre Sprache:        Select your language:"));
    QCOMPARE(label("gameName")->font().pointSizeF(), 32.25);
    QVERIFY(label("welcomeGerman")->font().bold());
    QCOMPARE(label("welcomeGerman")->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    QCOMPARE(label("logo")->size(), QSize(96, 96));
    QCOMPARE(dialog.germanButton()->text(), QStringLiteral("Deutsch"));
    QCOMPARE(dialog.englishButton()->text(), QStringLiteral("English"));
    QCOMPARE(dialog.germanButton()->iconSize(), QSize(84, 48));
    QVERIFY(!dialog.germanButton()->icon().isNull() && !dialog.englishButton()->icon().isNull());
    // mapTo gives each button's top-left corner in dialog coordinates; the two buttons sit one
    // pixel apart in height, at 220 and 219.
    QCOMPARE(dialog.germanButton()->mapTo(&dialog, QPoint(0, 0)), QPoint(8 + 87, 220));
    QCOMPARE(dialog.englishButton()->mapTo(&dialog, QPoint(0, 0)), QPoint(8 + 269, 219));
    QCOMPARE(dialog.germanButton()->size(), QSize(114, 74));
}

void MainWindowStartUpTest::languageDialogClosedWithoutAButtonGivesGerman() {
    MainWindowFixture f;
    f.write("Deutsch.ix", "HAUS\r\n");
    // Ends the dialog without either button, so no language is chosen.
    f.onModal = [](QDialog& dialog) { dialog.close(); };
    MainWindow& w = f.start();
    QVERIFY(f.loaded);
    QCOMPARE(w.language(), Language::German);
    QVERIFY(!QFile::exists("Kavrel.ini"));  // the next start asks again
}

void MainWindowStartUpTest::languageDialogIgnoresEscape() {
    MainWindowFixture f;
    LanguageDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Neither Escape nor Return may close the dialog or choose a language; only a language button
    // does both.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.chosen());
    dialog.englishButton()->click();
    QVERIFY(!dialog.isVisible());
    // chosen() is an optional that stays empty until a button is clicked.
    QCOMPARE(dialog.chosen(), std::optional<Language>(Language::English));
}

void MainWindowStartUpTest::unwritableLanguageFileStillStarts() {
    MainWindowFixture f;
    f.write("English.ix", "HOUSE\r\n");
    // A folder in the file's place: it can be neither read nor replaced.
    QVERIFY(QDir().mkdir("Kavrel.ini"));
    f.random.language = Language::English;
    f.onModal = press("englishButton");
    MainWindow& w = f.start();
    QVERIFY(f.loaded);
    // The dialog's choice still sets the language although it cannot be saved.
    QCOMPARE(w.language(), Language::English);  // the choice holds for this run
    QVERIFY(f.boxes.shown().empty());           // and nothing is said about the file
}

void MainWindowStartUpTest::missingVocabularyEndsBeforeTheWindowIsShown_data() {
    QTest::addColumn<QByteArray>("ini");
    // A sparse file too large to read, used to show that it ends the start in the same way as a
    // missing file.
    QTest::addColumn<bool>("giant");  // a file far larger than memory, not none
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString german =
        QStringLiteral("Fataler Fehler !  \r\nDer Wortschatz kann nicht geladen werden.  ");
    const QString english = QStringLiteral("Fatal Error !  \r\nCan't load the vocabulary.  ");
    QTest::newRow("German") << QByteArray("deutsch\r\n") << false << german
                            << QStringLiteral("Kavrel: Fataler Fehler");
    QTest::newRow("English") << QByteArray("english\r\n") << false << english
                             << QStringLiteral("Kavrel: Fatal Error");
    // qint64(64) << 30 is 68,719,476,736 bytes, which is 64 GiB.
    QTest::newRow("English, 64 GiB")
        << QByteArray("english\r\n") << true << english << QStringLiteral("Kavrel: Fatal Error");
}

void MainWindowStartUpTest::missingVocabularyEndsBeforeTheWindowIsShown() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, giant);
    QFETCH(QString, text);
    QFETCH(QString, title);
    MainWindowFixture f;
    f.write("Kavrel.ini", ini);
    // The other language's file does not stand in for the missing one.
    f.write("Deutsch.ix", "HAUS\r\n");
    // For the German row, Deutsch.ix with HAUS is removed again below and English.ix gets HOUSE;
    // for the English rows, Deutsch.ix is overwritten with HOUSE and English.ix is removed. Either
    // way only the other language's file remains.
    f.write(ini.startsWith("english") ? "Deutsch.ix" : "English.ix", "HOUSE\r\n");
    const QString own = ini.startsWith("english") ? "English.ix" : "Deutsch.ix";
    QFile::remove(own);
    if (giant) {
        // Sparse: it takes no room on the disk.
        QFile file(own);
        // resize grows the file without writing its bytes; the row is skipped where the file
        // system refuses that size.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(64) << 30))
            QSKIP("no sparse files of 64 GiB here");
    }
    MainWindow& w = f.start();
    QVERIFY(!f.loaded);
    QCOMPARE(f.boxes.shown().size(), std::size_t(1));
    const ShownBox& box = f.boxes.shown().front();
    // The text must match exactly, including the CRLF and the two trailing spaces on each line.
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.style, BoxStyle::Warning);
    // The start fails before the window is shown.
    QVERIFY(!w.isVisible());
    // The window is discarded unshown: no goodbye, and the program's end is main's.
    f.window.reset();
    QCOMPARE(f.boxes.shown().size(), std::size_t(1));
    QCOMPARE(f.programEnds, 0);
}

void MainWindowStartUpTest::emptyVocabularyIsNoFailure() {
    MainWindowFixture f;
    // An empty vocabulary file still counts as a successful load.
    f.germanFiles("");
    MainWindow& w = f.start();
    QVERIFY(f.loaded);
    QVERIFY(f.boxes.shown().empty());
    QCOMPARE(w.session().vocabularySize(), std::size_t(0));
}

void MainWindowStartUpTest::searchIndexIsReadyWithoutAClick() {
    MainWindowFixture f;
    f.germanFiles();
    MainWindow& w = f.start();
    // The index is built only once the window is shown; QTRY_VERIFY then polls while processing
    // events, for up to five seconds by default, until it is ready.
    QVERIFY(!w.session().indexReady());  // nothing is built before the window shows
    w.showCentred();
    QTRY_VERIFY(w.session().indexReady());
    QVERIFY(f.boxes.shown().empty());
}

QTEST_MAIN(MainWindowStartUpTest)
#include "MainWindowStartUpTest.moc"

// The load of Form1: language file or Splash, English captions, the game's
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

#include "Form1Fixture.h"
#include "game/Board.h"
#include "ui/BoardCell.h"
#include "ui/Pictures.h"
#include "ui/Splash.h"

using namespace kavrel;
using namespace kavrel::ui;
using kavrel::ui::testing::Form1Fixture;

namespace {

// QImage compares pixel by pixel, so pictures held as pixmaps are compared through it.
bool samePicture(const QPixmap& a, const QPixmap& b) {
    return a.toImage() == b.toImage();
}

// Presses one of the language buttons of the Splash dialog.
std::function<void(QDialog&)> press(const char* button) {
    // Used as the fixture's onModal handler. If the dialog is not the Splash, QVERIFY records the
    // failure and returns from the lambda before any click. "Command1" picks Deutsch and
    // "Command2" picks English.
    return [button](QDialog& dialog) {
        QVERIFY(qobject_cast<Splash*>(&dialog));
        dialog.findChild<QToolButton*>(QLatin1String(button))->click();
    };
}

}  // namespace

class Form1StartUpTest : public QObject {
    Q_OBJECT
  private slots:
    void startStateIsAnEmptyBoardAndDealtLetters();
    void languageFileDecidesWithoutDialog_data();
    void languageFileDecidesWithoutDialog();
    void englishRunHasEveryEnglishCaption();
    void firstRunAsksForTheLanguage_data();
    void firstRunAsksForTheLanguage();
    void splashLooksAsDesigned();
    void splashClosedWithoutAButtonGivesGerman();
    void splashIgnoresEscape();
    void unwritableLanguageFileStillStarts();
    void missingVocabularyEndsBeforeTheWindowIsShown_data();
    void missingVocabularyEndsBeforeTheWindowIsShown();
    void emptyVocabularyIsNoFailure();
    void searchIndexIsReadyWithoutAClick();
};

void Form1StartUpTest::startStateIsAnEmptyBoardAndDealtLetters() {
    Form1Fixture f;
    f.germanFiles();
    // Nine signs, one per letter button. The '*' is the joker, announced below as "Buchstabe 9:
    // Joker".
    f.random.deal("HAUSBERG*");
    Form1& w = f.start();
    // A German run with its files in place loads without any Splash or message, and loads the
    // translation once; the English run below loads it zero times.
    QVERIFY(f.loaded);
    QVERIFY(f.modalShown.empty());
    QVERIFY(f.dialogs.shown().empty());
    QCOMPARE(f.translationLoads, 1);

    const QPixmap empty = tilePicture(TileKind::Empty, 0);
    for (BoardCell* cell : w.findChildren<BoardCell*>()) {
        QVERIFY(samePicture(cell->picture(), empty));
    }
    // The board is 13 by 13 with indices from 1, and an empty square holds a space.
    for (int r = 1; r <= 13; ++r) {
        for (int c = 1; c <= 13; ++c) QCOMPARE(w.game().state().Reihen.at(r, c), ' ');
    }
    QCOMPARE(w.Text1()->text(), QStringLiteral("0"));
    QCOMPARE(w.Text2()->text(), QStringLiteral("0"));
    QVERIFY(w.Text3()->toPlainText().isEmpty());
    QVERIFY(w.Option1()->isChecked());
    QVERIFY(!w.Option2()->isChecked());
    QVERIFY(w.menu().UM_Level3->isChecked());
    QVERIFY(!w.menu().UM_Level1->isChecked() && !w.menu().UM_Level2->isChecked());
    QVERIFY(w.menu().UM_Deutsch->isChecked());
    QVERIFY(!w.menu().UM_English->isChecked());
    QVERIFY(!w.Timer1()->isActive());
    // Timer1 is idle at start with an interval of 2200 ms.
    QCOMPARE(w.Timer1()->interval(), 2200);
    QCOMPARE(w.game().state().MinLaenge, 3);
    QCOMPARE(w.game().state().Faktor, 1);
    // germanFiles' default vocabulary holds two words here.
    QCOMPARE(w.game().state().wortschatz.size(), std::size_t(2));

    // All nine design captions ("A", "B", "C", "D", "*" ...) are dealt over.
    const QString dealt = QStringLiteral("HAUSBERG*");
    // mid(k - 1, 1) takes the k-th dealt sign, so button 9 shows '*'.
    for (int k = 1; k <= 9; ++k) {
        QCOMPARE(w.Command(k)->text(), dealt.mid(k - 1, 1));
        QVERIFY(w.Command(k)->isEnabled());
        QVERIFY(!w.Command(k)->isHidden());
    }
    QCOMPARE(w.cell(1, 1)->accessibleName(), QStringLiteral("A1 leer"));
    QCOMPARE(w.Command(9)->accessibleName(), QStringLiteral("Buchstabe 9: Joker"));
    QCOMPARE(w.Text2()->accessibleName(), QStringLiteral("Score: 0"));
}

// Only "english" in lower case selects English, whether it stands without a line end or in quotes.
// A capital E, other text or an empty item all give German, and no row shows the Splash.
void Form1StartUpTest::languageFileDecidesWithoutDialog_data() {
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

void Form1StartUpTest::languageFileDecidesWithoutDialog() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, english);
    Form1Fixture f;
    f.write("Deutsch.ix", "HAUS\r\n");
    f.write("English.ix", "HOUSE\r\n");
    f.write("Kavrel.ini", ini);
    if (english) f.random.language = Sprache::English;
    Form1& w = f.start();
    QVERIFY(f.loaded);
    QVERIFY(f.modalShown.empty());
    QCOMPARE(w.sprache(), english ? Sprache::English : Sprache::Deutsch);
    QCOMPARE(w.menu().UM_English->isChecked(), english);
    QCOMPARE(w.menu().UM_Deutsch->isChecked(), !english);
    // The translation is loaded once for German and never for English.
    QCOMPARE(f.translationLoads, english ? 0 : 1);
    // The vocabulary of the language was loaded.
    const std::string first(w.game().state().wortschatz[0]);
    QCOMPARE(first, english ? std::string("HOUSE") : std::string("HAUS"));
    QCOMPARE(f.read("Kavrel.ini"), ini);  // reading leaves the file alone
}

void Form1StartUpTest::englishRunHasEveryEnglishCaption() {
    Form1Fixture f;
    f.englishFiles();
    Form1& w = f.start();
    QVERIFY(f.loaded);
    const Form1Menu& m = w.menu();
    // The group boxes and labels are looked up by object name, as they are named in the window.
    auto title = [&](const char* name) { return w.findChild<QGroupBox*>(name)->title(); };
    auto text = [&](const char* name) { return w.findChild<QLabel*>(name)->text(); };
    QCOMPARE(title("Frame1"), QStringLiteral("Letter Selection"));
    QCOMPARE(title("Frame2"), QStringLiteral("Minimal Word Length"));
    QCOMPARE(w.Option1()->text(), QStringLiteral("3  Letters"));
    QCOMPARE(w.Option2()->text(), QStringLiteral("4  Letters"));
    QCOMPARE(text("Label1"), QStringLiteral("Words:"));
    QCOMPARE(text("Label3"), QStringLiteral("Last found Word:"));
    QCOMPARE(m.HM_Help->title(), QStringLiteral("&Help"));
    QCOMPARE(m.HM_Option->title(), QStringLiteral("&Options"));
    QCOMPARE(m.HM_Spiel->title(), QStringLiteral("&Game"));
    QCOMPARE(m.UM_Ende->text(), QStringLiteral("&Exit"));
    QCOMPARE(m.UM_Neues->text(), QStringLiteral("&New Game"));
    QCOMPARE(m.UM_TopDel->text(), QStringLiteral("&Delete Top 10"));
    QCOMPARE(m.UM_TopOpen->text(), QStringLiteral("&View Top 10"));
    QCOMPARE(m.UM_Level1->text(), QStringLiteral("&3  Letters"));
    QCOMPARE(m.UM_Level2->text(), QStringLiteral("&6  Letters"));
    QCOMPARE(m.UM_Level3->text(), QStringLiteral("&9  Letters"));
    QCOMPARE(m.UM_Wortbank->text(), QStringLiteral("Add new &word to vocabulary"));
    QCOMPARE(m.UM_Helpe->text(), QStringLiteral("&Help"));
    QCOMPARE(m.UM_About->text(), QStringLiteral("&About this game"));
    QVERIFY(!m.UM_Deutsch->isChecked());
    QVERIFY(m.UM_English->isChecked());
    // Left as designed in both languages.
    QCOMPARE(w.windowTitle(), QStringLiteral("Kavrel"));
    QCOMPARE(text("Label2"), QStringLiteral("Score:"));
    QCOMPARE(text("Label4"), QStringLiteral("Eine Fromselei"));
    QCOMPARE(m.HM_Level->title(), QStringLiteral("&Level"));
    QCOMPARE(m.HM_Top->title(), QStringLiteral("&Top 10"));
    QCOMPARE(m.UM_Deutsch->text(), QStringLiteral("&Deutsch"));
    QCOMPARE(m.UM_English->text(), QStringLiteral("&English"));
    QCOMPARE(m.UM_Neues->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w.cell(13, 13)->accessibleName(), QStringLiteral("M13 empty"));
    QCOMPARE(w.Text1()->accessibleName(), QStringLiteral("Words: 0"));
    // English runs never offer Ä, Ö or Ü; the deal is from the English table.
    for (int k = 1; k <= 9; ++k) QCOMPARE(w.Command(k)->text(), QStringLiteral("E"));
}

// A null array means no file is written, while an empty one writes an empty file. Both lead to the
// Splash.
void Form1StartUpTest::firstRunAsksForTheLanguage_data() {
    QTest::addColumn<QByteArray>("ini");  // null: no file at all
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("english");
    QTest::newRow("no file, English") << QByteArray() << QByteArray("Command2") << true;
    QTest::newRow("no file, Deutsch") << QByteArray() << QByteArray("Command1") << false;
    QTest::newRow("empty file, English") << QByteArray("") << QByteArray("Command2") << true;
}

void Form1StartUpTest::firstRunAsksForTheLanguage() {
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, button);
    QFETCH(bool, english);
    Form1Fixture f;
    // QByteArray() is null, but QByteArray("") is empty and not null, so only the first row skips
    // the write.
    if (!ini.isNull()) f.write("Kavrel.ini", ini);
    f.write("Deutsch.ix", "HAUS\r\n");
    f.write("English.ix", "HOUSE\r\n");
    f.random.language = english ? Sprache::English : Sprache::Deutsch;
    f.onModal = press(button.constData());
    Form1& w = f.start();
    QVERIFY(f.loaded);
    // Exactly one modal dialog was shown before the window loaded, and it was the Splash.
    QCOMPARE(f.modalShown, std::vector<QString>{QStringLiteral("Splash")});
    QCOMPARE(w.sprache(), english ? Sprache::English : Sprache::Deutsch);
    QCOMPARE(w.menu().UM_English->isChecked(), english);
    QCOMPARE(w.findChild<QLabel*>("Label1")->text(),
             english ? QStringLiteral("Words:") : QStringLiteral("Worte:"));
    // The choice made in the Splash is stored in the form the language items write.
    QCOMPARE(f.read("Kavrel.ini"), english ? QByteArray("english\r\n") : QByteArray("deutsch\r\n"));
}

// With integer division the expected size is 489 by 328. The buttons are placed and sized exactly,
// with icons on both.
void Form1StartUpTest::splashLooksAsDesigned() {
    Form1Fixture f;
    Splash splash;
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.size(), QSize(7335 / 15, 4920 / 15));
    auto label = [&](const char* name) { return splash.findChild<QLabel*>(name); };
    QCOMPARE(label("Label1")->text(), QStringLiteral("Willkommen zum Spiel:"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("Welcome to the Game:"));
    QCOMPARE(label("Label3")->text(), QStringLiteral("» Kavrel «"));
    QCOMPARE(label("Label4")->text(),
             QStringLiteral("Wählen Sie Ihre Sprache:        Select your language:"));
    QCOMPARE(label("Label3")->font().pointSizeF(), 32.25);
    QVERIFY(label("Label1")->font().bold());
    QCOMPARE(label("Label1")->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    QCOMPARE(label("imgLogo")->size(), QSize(96, 96));
    QCOMPARE(splash.Command1()->text(), QStringLiteral("Deutsch"));
    QCOMPARE(splash.Command2()->text(), QStringLiteral("English"));
    QCOMPARE(splash.Command1()->iconSize(), QSize(84, 48));
    QVERIFY(!splash.Command1()->icon().isNull() && !splash.Command2()->icon().isNull());
    QCOMPARE(splash.Command1()->mapTo(&splash, QPoint(0, 0)), QPoint(8 + 87, 220));
    QCOMPARE(splash.Command2()->mapTo(&splash, QPoint(0, 0)), QPoint(8 + 269, 219));
    QCOMPARE(splash.Command1()->size(), QSize(114, 74));
}

// Closing the Splash without a choice falls back to German and writes no file.
void Form1StartUpTest::splashClosedWithoutAButtonGivesGerman() {
    Form1Fixture f;
    f.write("Deutsch.ix", "HAUS\r\n");
    f.onModal = [](QDialog& dialog) { dialog.close(); };
    Form1& w = f.start();
    QVERIFY(f.loaded);
    QCOMPARE(w.sprache(), Sprache::Deutsch);
    QVERIFY(!QFile::exists("Kavrel.ini"));  // the next start asks again
}

// Neither Escape nor Return closes the Splash or records a choice. Only a language button does
// both.
void Form1StartUpTest::splashIgnoresEscape() {
    Form1Fixture f;
    Splash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTest::keyClick(&splash, Qt::Key_Escape);
    QTest::keyClick(&splash, Qt::Key_Return);
    QVERIFY(splash.isVisible());
    QVERIFY(!splash.chosen());
    splash.Command2()->click();
    QVERIFY(!splash.isVisible());
    QCOMPARE(splash.chosen(), std::optional<Sprache>(Sprache::English));
}

// The Splash still asks, because the directory cannot be read as a language file. Failing to store
// the answer then shows nothing.
void Form1StartUpTest::unwritableLanguageFileStillStarts() {
    Form1Fixture f;
    f.write("English.ix", "HOUSE\r\n");
    // A folder in the file's place: it can be neither read nor replaced.
    QVERIFY(QDir().mkdir("Kavrel.ini"));
    f.random.language = Sprache::English;
    f.onModal = press("Command2");
    Form1& w = f.start();
    QVERIFY(f.loaded);
    QCOMPARE(w.sprache(), Sprache::English);  // the choice holds for this run
    QVERIFY(f.dialogs.shown().empty());       // and nothing is said about the file
}

// The texts contain CRLF and end in two spaces, as the program's boxes are compared exactly.
void Form1StartUpTest::missingVocabularyEndsBeforeTheWindowIsShown_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << QByteArray("deutsch\r\n")
                            << QStringLiteral(
                                   "Fataler Fehler !  \r\nDer Wortschatz kann nicht geladen "
                                   "werden.  ")
                            << QStringLiteral("Kavrel: Fataler Fehler");
    QTest::newRow("English") << QByteArray("english\r\n")
                             << QStringLiteral("Fatal Error !  \r\nCan't load the vocabulary.  ")
                             << QStringLiteral("Kavrel: Fatal Error");
}

void Form1StartUpTest::missingVocabularyEndsBeforeTheWindowIsShown() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Form1Fixture f;
    f.write("Kavrel.ini", ini);
    // The other language's file does not stand in for the missing one.
    f.write("Deutsch.ix", "HAUS\r\n");
    // For an English run, Deutsch.ix is rewritten with HOUSE and English.ix is removed. For a
    // German run, English.ix gets HOUSE and Deutsch.ix is removed. Either way, only the chosen
    // language's file is missing.
    f.write(ini.startsWith("english") ? "Deutsch.ix" : "English.ix", "HOUSE\r\n");
    QFile::remove(ini.startsWith("english") ? "English.ix" : "Deutsch.ix");
    Form1& w = f.start();
    // The load fails with exactly one Warning box, and the window is never shown.
    QVERIFY(!f.loaded);
    QCOMPARE(f.dialogs.shown().size(), std::size_t(1));
    const ShownBox& box = f.dialogs.shown().front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.style, MsgStyle::Warning);
    QVERIFY(!w.isVisible());
    // The window is discarded unshown: no goodbye, and the program's end is main's.
    f.window.reset();
    // Discarding the window adds no second box and ends nothing, so programEnds stays 0.
    QCOMPARE(f.dialogs.shown().size(), std::size_t(1));
    QCOMPARE(f.programEnds, 0);
}

// An empty index file loads as an empty vocabulary, without the fatal box that a missing file
// brings.
void Form1StartUpTest::emptyVocabularyIsNoFailure() {
    Form1Fixture f;
    f.germanFiles("");
    Form1& w = f.start();
    QVERIFY(f.loaded);
    QVERIFY(f.dialogs.shown().empty());
    QCOMPARE(w.game().state().wortschatz.size(), std::size_t(0));
}

void Form1StartUpTest::searchIndexIsReadyWithoutAClick() {
    Form1Fixture f;
    f.germanFiles();
    Form1& w = f.start();
    QVERIFY(!w.game().searchReady());  // nothing is built before the window shows
    w.showCentred();
    // QTRY_VERIFY polls while the event loop runs, so the index may be built after the window
    // shows without any click. Building it shows no dialog.
    QTRY_VERIFY(w.game().searchReady());
    QVERIFY(f.dialogs.shown().empty());
}

QTEST_MAIN(Form1StartUpTest)
#include "Form1StartUpTest.moc"

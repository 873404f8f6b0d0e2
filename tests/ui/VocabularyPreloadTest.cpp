// The vocabulary read ahead at start-up: the language file picks what is
// read, the language finally settled picks what is taken, a new release's
// word changes are in it, and the main window takes its vocabulary from the
// program's loader.
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "WordLists.h"
#include "WorkDir.h"
#include "language/LanguageFile.h"
#include "ui/VocabularyPreload.h"

using namespace kavrel;
using namespace kavrel::ui;

namespace {

// Nothing read gives no words.
std::vector<std::string> wordsOf(const std::optional<Vocabulary>& words) {
    // Maps a failed read (nullopt) to an empty list, so a row that expects nothing can be compared
    // like any other.
    return words ? kavrel::wordsOf(*words) : std::vector<std::string>{};
}

}  // namespace

class VocabularyPreloadTest : public QObject {
    Q_OBJECT
  private slots:
    void takesTheVocabularyOfTheSettledLanguage_data();
    void takesTheVocabularyOfTheSettledLanguage();
    void aSecondTakeReadsAgain();
    void takesInTheReleaseChangesBeforeReading_data();
    void takesInTheReleaseChangesBeforeReading();
    void mainWindowTakesItsVocabularyFromTheLoader();
};

void VocabularyPreloadTest::takesTheVocabularyOfTheSettledLanguage_data() {
    // The language file decides what is read ahead, and takeEnglish is the language finally
    // settled. The "changed by the dialog" row reads German ahead but still expects English words,
    // and a missing Deutsch.ix must give nothing at all.
    QTest::addColumn<QByteArray>("ini");  // null: no language file
    QTest::addColumn<bool>("germanFile");
    QTest::addColumn<bool>("takeEnglish");
    QTest::addColumn<QStringList>("expected");  // empty: nothing (the fatal path)
    const QStringList german{"HAUS", "BAUM"};
    const QStringList english{"HOUSE"};
    QTest::newRow("read ahead, same language")
        << QByteArray("deutsch\r\n") << true << false << german;
    QTest::newRow("read ahead, English") << QByteArray("english\r\n") << true << true << english;
    QTest::newRow("language changed by the dialog")
        << QByteArray("deutsch\r\n") << true << true << english;
    QTest::newRow("no language file") << QByteArray() << true << false << german;
    QTest::newRow("missing vocabulary")
        << QByteArray("deutsch\r\n") << false << false << QStringList();
}

void VocabularyPreloadTest::takesTheVocabularyOfTheSettledLanguage() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, germanFile);
    QFETCH(bool, takeEnglish);
    QFETCH(QStringList, expected);
    kavrel::testing::WorkDir dir;
    if (!ini.isNull()) dir.write(QStringLiteral("Kavrel.ini"), ini);
    if (germanFile) dir.write(QStringLiteral("Deutsch.ix"), "HAUS\r\nBAUM\r\n");
    dir.write(QStringLiteral("English.ix"), "HOUSE\r\n");

    VocabularyPreload preload(readLanguageFile(languageFileName()));
    const std::optional<Vocabulary> words =
        preload.take(takeEnglish ? Language::English : Language::German);
    // An empty expected list stands for no vocabulary at all, not an empty one, so has_value must
    // be false exactly then.
    QCOMPARE(words.has_value(), !expected.isEmpty());
    std::vector<std::string> want;
    // Each expected QString is converted to a std::string (UTF-8) to match what wordsOf returns.
    for (const QString& word : expected) want.push_back(word.toStdString());
    QCOMPARE(wordsOf(words), want);
}

void VocabularyPreloadTest::aSecondTakeReadsAgain() {
    kavrel::testing::WorkDir dir;
    dir.write(QStringLiteral("Kavrel.ini"), "deutsch\r\n");
    dir.write(QStringLiteral("Deutsch.ix"), "HAUS\r\n");
    VocabularyPreload preload(Language::German);
    QCOMPARE(wordsOf(preload.take(Language::German)), std::vector<std::string>{"HAUS"});
    // The file changes between the two takes; the second take must give BAUM, so a take does not
    // reuse the first result.
    dir.write(QStringLiteral("Deutsch.ix"), "BAUM\r\n");
    QCOMPARE(wordsOf(preload.take(Language::German)), std::vector<std::string>{"BAUM"});
}

void VocabularyPreloadTest::takesInTheReleaseChangesBeforeReading_data() {
    QTest::addColumn<QByteArray>("ini");  // null: no language file
    QTest::addColumn<bool>("english");
    QTest::newRow("read ahead") << QByteArray("deutsch\r\n") << false;
    QTest::newRow("read ahead, English") << QByteArray("english\r\n") << true;
    QTest::newRow("language chosen in the dialog") << QByteArray() << false;
}

// Only the vocabulary of the language played takes in its changes.
void VocabularyPreloadTest::takesInTheReleaseChangesBeforeReading() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, english);
    kavrel::testing::WorkDir dir;
    if (!ini.isNull()) dir.write(QStringLiteral("Kavrel.ini"), ini);
    for (const QString& name : {QStringLiteral("Deutsch"), QStringLiteral("English")}) {
        // Both languages get the same word list and changes file; section [1.1] removes ZELT and
        // adds BAUM.
        dir.write(name + QStringLiteral(".ix"), "HAUS\r\nZELT\r\n");
        dir.write(name + QStringLiteral(".changes"), "[1.1]\r\n-ZELT\r\n+BAUM\r\n");
    }

    VocabularyPreload preload(readLanguageFile(languageFileName()));
    const std::optional<Vocabulary> words =
        preload.take(english ? Language::English : Language::German);
    // The changes are applied before reading: ZELT is gone, BAUM is in, and the words come back as
    // BAUM, HAUS.
    QCOMPARE(wordsOf(words), (std::vector<std::string>{"BAUM", "HAUS"}));
    const QString played = english ? QStringLiteral("English") : QStringLiteral("Deutsch");
    const QString other = english ? QStringLiteral("Deutsch") : QStringLiteral("English");
    // Only the played language records release 1.1 with a CRLF ending; the other language's word
    // list is left as written and gets no .release file.
    QCOMPARE(dir.read(played + QStringLiteral(".release")), QByteArray("1.1\r\n"));
    QCOMPARE(dir.read(other + QStringLiteral(".ix")), QByteArray("HAUS\r\nZELT\r\n"));
    QVERIFY(!dir.exists(other + QStringLiteral(".release")));
}

void VocabularyPreloadTest::mainWindowTakesItsVocabularyFromTheLoader() {
    kavrel::ui::testing::MainWindowFixture f;
    f.englishFiles();
    std::vector<Language> asked;
    // Replaces the loader and records each language it is asked for; the window must ask exactly
    // once, for English.
    f.loadVocabulary = [&asked](Language language) {
        asked.push_back(language);
        return std::optional<Vocabulary>(Vocabulary{"TREE", "HOUSE"});
    };
    MainWindow& w = f.start();
    QVERIFY(f.loaded);
    QCOMPARE(asked, std::vector<Language>{Language::English});
    QCOMPARE(w.session().vocabularySize(), std::size_t(2));
    QVERIFY(w.session().knows("TREE"));

    kavrel::ui::testing::MainWindowFixture failing;
    failing.germanFiles();
    // A loader that returns nothing must leave the start unfinished and show one message box.
    failing.loadVocabulary = [](Language) { return std::optional<Vocabulary>(); };
    failing.start();
    QVERIFY(!failing.loaded);
    QCOMPARE(failing.boxes.shown().size(), std::size_t(1));
}

QTEST_MAIN(VocabularyPreloadTest)
#include "VocabularyPreloadTest.moc"

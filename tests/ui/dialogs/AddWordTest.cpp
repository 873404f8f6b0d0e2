// Adding a word through the real flow: the input box and messages scripted,
// the vocabulary file in a folder of its own.

#include <QMainWindow>
#include <QtTest>

#include "WorkDir.h"
#include "platform/ScriptedMessageBoxes.h"
#include "ui/dialogs/Flows.h"
#include "vocabulary/VocabularyFile.h"

using namespace kavrel;
using namespace kavrel::dialogs;
using kavrel::testing::WorkDir;

namespace {

// This is the vocabulary file as stored: one upper-case word per line with CRLF line ends, ordered
// by length first and alphabet second. AST comes first because it is the only three-letter word.
const QByteArray kVocabulary("AST\r\nBAUM\r\nHAUS\r\nZELT\r\n");
// These are the same words as a start holds them in memory. kLoaded answers whether a word is
// among them and never looks at the file.
const Vocabulary kLoadedWords{"AST", "BAUM", "HAUS", "ZELT"};
const KnownWord kLoaded = [](std::string_view word) { return kLoadedWords.contains(word); };

// Each language keeps its vocabulary under its own file name.
QString vocabularyFile(Language language) {
    return language == Language::English ? QStringLiteral("English.ix")
                                         : QStringLiteral("Deutsch.ix");
}

}  // namespace

class AddWordTest : public QObject {
    Q_OBJECT
  private slots:
    void inputBox_data();
    void inputBox();
    void answers_data();
    void answers();
    void failureLeavesFileAndReportsFatal_data();
    void failureLeavesFileAndReportsFatal();
    void sameNewWordTwiceInOneRun_data();
    void sameNewWordTwiceInOneRun();
};

// The prompt breaks its lines with CRLF and states the limits of 3 and 10 letters.
void AddWordTest::inputBox_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << Language::German
                            << "Geben Sie ein neues Wort ein:\r\n\r\nminimale Wortlänge: 3 "
                               "Buchstaben\r\nmaximale Wortlänge: 10 Buchstaben"
                            << "Neues Wort dem Wortschatz hinzufügen";
    QTest::newRow("English") << Language::English
                             << "Enter a new word:\r\n\r\nminimal word length: 3 letters\r\n"
                                "maximal word length: 10 letters"
                             << "Add new word to vocabulary";
}

// Answering the input box with an empty string stands for Cancel. Only the input box is shown, and
// the file keeps every byte.
void AddWordTest::inputBox() {
    QFETCH(Language, language);
    QFETCH(QString, prompt);
    QFETCH(QString, title);

    WorkDir dir;
    QVERIFY(WorkDir::write(vocabularyFile(language), kVocabulary));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    boxes.answerInput(QString());  // Cancel

    addWord(&main, language, kLoaded, boxes);

    QCOMPARE(boxes.shown().size(), std::size_t(1));
    QCOMPARE(boxes.shown().front().kind, ShownBox::Kind::Input);
    QCOMPARE(boxes.shown().front().text, prompt);
    QCOMPARE(boxes.shown().front().title, title);
    QCOMPARE(WorkDir::read(vocabularyFile(language)), kVocabulary);
}

// Each row gives the typed answer, the message expected after the input box (empty for none), that
// message's title, and the whole file afterwards.
void AddWordTest::answers_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");  // "" for none
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("after");  // the vocabulary file afterwards

    const QByteArray same = kVocabulary;
    const auto de = Language::German;
    const auto en = Language::English;
    // OK on an empty field acts like Cancel: no message is shown and the file is unchanged.
    QTest::newRow("OK on an empty field") << de << ""
                                          << ""
                                          << "" << same;
    // Blanks are trimmed before the length is checked, so three blanks leave zero letters and the
    // word is too short.
    QTest::newRow("blanks only: too short") << de << "   "
                                            << " Das Wort ist zu kurz...  "
                                            << "Fehler" << same;
    QTest::newRow("2 letters: too short") << de << "ab"
                                          << " Das Wort ist zu kurz...  "
                                          << "Fehler" << same;
    // The word has 11 characters and contains ß, and it is reported as too long. This shows the
    // length check comes before the ß check.
    QTest::newRow("11 letters with ß: too long first") << de << "abcdefghijß"
                                                       << " Das Wort ist zu lang...  "
                                                       << "Fehler" << same;
    // The blank is reported ahead of the hyphen here, and in the next row the hyphen ahead of ß.
    // Only the first failing check is reported.
    QTest::newRow("blank before hyphen") << de << "ab c-d"
                                         << " Das Wort darf kein Leerzeichen enthalten.  "
                                         << "Fehler" << same;
    QTest::newRow("hyphen before ß") << de << "ab-ß"
                                     << " Das Wort darf keinen Bindestrich enthalten.  "
                                     << "Fehler" << same;
    QTest::newRow("ß") << de << "straße"
                       << " Bitte ersetzen Sie den Buchstaben «ß» durch doppelt «S».  "
                       << "Fehler" << same;
    // The answer is trimmed and upper-cased before the lookup, so " Baum " matches BAUM in memory.
    // A known word is titled Wort einfügen rather than Fehler.
    QTest::newRow("already known after normalising")
        << de << " Baum "
        << " Das Wort existiert bereits im Datenbestand.  "
        << "Wort einfügen" << same;
    // MAUS has four letters, so it goes among the four-letter words, between HAUS and ZELT.
    QTest::newRow("trimmed and capitalised, placed by length and order")
        << de << " maus "
        << " Das Wort wurde eingefügt.\r\n Es wird beim nächsten Programmstart verwendet.  "
        << "Wort einfügen" << QByteArray("AST\r\nBAUM\r\nHAUS\r\nMAUS\r\nZELT\r\n");
    // ABER sorts before AST by alphabet, yet it goes after it, because the shorter word comes
    // first. Words are compared by alphabet only when their lengths are equal.
    QTest::newRow("other lengths are not compared")
        << de << "aber"
        << " Das Wort wurde eingefügt.\r\n Es wird beim nächsten Programmstart verwendet.  "
        << "Wort einfügen" << QByteArray("AST\r\nABER\r\nBAUM\r\nHAUS\r\nZELT\r\n");
    // The upper-cased umlaut word has three letters, so it follows AST, and the expected bytes
    // hold it in Windows-1252 rather than UTF-8.
    QTest::newRow("umlauts in capitals, written in Windows-1252")
        << de << "bär"
        << " Das Wort wurde eingefügt.\r\n Es wird beim nächsten Programmstart verwendet.  "
        << "Wort einfügen" << QByteArray("AST\r\nB\xC4R\r\nBAUM\r\nHAUS\r\nZELT\r\n");

    // One message covers every character the file cannot carry: letters outside the code page,
    // emoji, a double quote, line breaks and tabs.
    const QString cannotCarry = QStringLiteral(
        " Dieses Wort kann so nicht in den Wortschatz eingetragen werden.  \r\n"
        " Bitte ohne Anführungszeichen, Zeilenumbrüche und Sonderzeichen eingeben.  ");
    QTest::newRow("outside the code page") << de << "łódź" << cannotCarry << "Fehler" << same;
    QTest::newRow("emoji") << de << "baum\U0001F333" << cannotCarry << "Fehler" << same;
    QTest::newRow("double quote at the start") << de << "\"baum" << cannotCarry << "Fehler" << same;
    QTest::newRow("line break") << de << "ba\num" << cannotCarry << "Fehler" << same;
    QTest::newRow("tab") << de << "ba\tum" << cannotCarry << "Fehler" << same;
    // Digits and punctuation are neither refused nor altered by upper-casing, so A1.B goes in as a
    // four-character word.
    QTest::newRow("digits and punctuation pass")
        << de << "a1.b"
        << " Das Wort wurde eingefügt.\r\n Es wird beim nächsten Programmstart verwendet.  "
        << "Wort einfügen" << QByteArray("AST\r\nA1.B\r\nBAUM\r\nHAUS\r\nZELT\r\n");

    // The English rows run the same checks with English wording. Errors are titled Error, while a
    // known word and a success are titled Add Word.
    QTest::newRow("English too long") << en << "abcdefghijk"
                                      << " This word is too long...  "
                                      << "Error" << same;
    // The blanks around the answer are trimmed first, so "  ab  " counts as two letters.
    QTest::newRow("English too short") << en << "  ab  "
                                       << " This word is too short...  "
                                       << "Error" << same;
    QTest::newRow("English blank") << en << "ice cream"
                                   << " This is not one single word...  "
                                   << "Error" << same;
    QTest::newRow("English hyphen") << en << "x-ray"
                                    << " No hyphen, please...  "
                                    << "Error" << same;
    QTest::newRow("English ß") << en << "maß"
                               << " The sign «ß» is not supported...  "
                               << "Error" << same;
    QTest::newRow("English known") << en << "zelt"
                                   << " This word already exists in vocabulary.  "
                                   << "Add Word" << same;
    // A trailing CRLF is refused as a line break, unlike the blanks that other rows trim off.
    QTest::newRow("English line break")
        << en << "tree\r\n"
        << " This word cannot be added to the vocabulary as typed.  \r\n"
           " Please leave out double quotes, line breaks and special characters.  "
        << "Error" << same;
    // Ten letters is the longest word accepted. Being the only ten-letter word, it goes to the
    // very end, after the four-letter ones.
    QTest::newRow("English 10 letters accepted")
        << en << "abcdefghij"
        << " Done!\r\n The word will be available next program start.  "
        << "Add Word" << QByteArray("AST\r\nBAUM\r\nHAUS\r\nZELT\r\nABCDEFGHIJ\r\n");
}

// Each row runs the flow once in a fresh folder, then checks the boxes shown, the bytes of the
// file, and that the folder holds the vocabulary file alone.
void AddWordTest::answers() {
    QFETCH(Language, language);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QByteArray, after);

    WorkDir dir;
    QVERIFY(WorkDir::write(vocabularyFile(language), kVocabulary));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    boxes.answerInput(answer);

    addWord(&main, language, kLoaded, boxes);

    const std::vector<ShownBox>& shown = boxes.shown();
    // The input box is always shown[0]. An expected message is shown[1], and in every row here it
    // has the Information style.
    QCOMPARE(shown.size(), std::size_t(message.isEmpty() ? 1 : 2));
    if (!message.isEmpty()) {
        QCOMPARE(shown[1].kind, ShownBox::Kind::Message);
        QCOMPARE(shown[1].text, message);
        QCOMPARE(shown[1].title, title);
        QCOMPARE(shown[1].style, BoxStyle::Information);
    }
    QCOMPARE(WorkDir::read(vocabularyFile(language)), after);
    QCOMPARE(dir.files(), QStringList{vocabularyFile(language)});  // no temporary file left
}

// A list three bytes under the largest a start can load.
QByteArray fullVocabulary() {
    // The list is kMostVocabularyBytes - 3 bytes of 'A', with the last two turned into CRLF so it
    // ends on a line break. Adding MAUS and its CRLF, six bytes, would end three bytes past the
    // limit.
    QByteArray full(kMostVocabularyBytes - 3, 'A');
    full[full.size() - 2] = '\r';
    full[full.size() - 1] = '\n';
    return full;
}

// A null before means no file is written at all, and an empty array would not mean the same.
void AddWordTest::failureLeavesFileAndReportsFatal_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("before");  // null: no file
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<BoxStyle>("style");
    // No vocabulary file to read: the rewrite fails at its first step.
    QTest::newRow("German")
        << Language::German << QByteArray()
        << "Fataler Fehler !  \r\nDaten können nicht geladen oder gespeichert werden."
        << "Kavrel: Fataler Fehler" << BoxStyle::Warning;
    QTest::newRow("English") << Language::English << QByteArray()
                             << "Fatal Error !  \r\nCan't load or write the vocabulary.  "
                             << "Kavrel: Fatal Error" << BoxStyle::Warning;
    // The word would take the list past what a start can load: it is refused
    // before anything is written, instead of "Done" and a vocabulary no start
    // can load again.
    QTest::newRow("German, full") << Language::German << fullVocabulary()
                                  << " Der Wortschatz ist voll: er kann kein weiteres Wort "
                                     "aufnehmen.  "
                                  << "Fehler" << BoxStyle::Information;
    QTest::newRow("English, full") << Language::English << fullVocabulary()
                                   << " The vocabulary is full: it cannot take another word.  "
                                   << "Error" << BoxStyle::Information;
}

// With no file, the flow fails and the folder stays empty. With a full list, the word is refused
// and the file keeps its old size, with no other file beside it.
void AddWordTest::failureLeavesFileAndReportsFatal() {
    QFETCH(Language, language);
    QFETCH(QByteArray, before);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(BoxStyle, style);

    WorkDir dir;
    // The file is written only when the row supplies bytes for it.
    if (!before.isNull()) QVERIFY(WorkDir::write(vocabularyFile(language), before));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    boxes.answerInput(QStringLiteral("maus"));

    addWord(&main, language, kLoaded, boxes);

    QCOMPARE(boxes.shown().size(), std::size_t(2));
    const ShownBox& box = boxes.shown()[1];
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.style, style);
    if (before.isNull()) {
        QVERIFY(dir.files().isEmpty());
    } else {
        // Only the size is compared here, not the bytes.
        QCOMPARE(QFileInfo(vocabularyFile(language)).size(), before.size());
        QCOMPARE(dir.files(), QStringList{vocabularyFile(language)});
    }
}

void AddWordTest::sameNewWordTwiceInOneRun_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << Language::German << " Das Wort existiert bereits im Datenbestand.  "
                            << "Wort einfügen";
    QTest::newRow("English") << Language::English << " This word already exists in vocabulary.  "
                             << "Add Word";
}

// The row gives the known-word message and its title in the language under test.
void AddWordTest::sameNewWordTwiceInOneRun() {
    QFETCH(Language, language);
    QFETCH(QString, known);
    QFETCH(QString, title);

    // The vocabulary in memory stays the one loaded at start, so only the
    // file knows the word of the first time.
    WorkDir dir;
    QVERIFY(WorkDir::write(vocabularyFile(language), kVocabulary));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    // Two answers are queued for the two runs of the flow. The second differs only in case and
    // blanks, so it normalises to the same MAUS.
    boxes.answerInput(QStringLiteral("maus"));
    boxes.answerInput(QStringLiteral(" Maus "));

    addWord(&main, language, kLoaded, boxes);
    addWord(&main, language, kLoaded, boxes);

    // Each run shows an input box and then a message, four boxes in all. The fourth reports the
    // word as known, although kLoaded still lacks it.
    QCOMPARE(boxes.shown().size(), std::size_t(4));
    const ShownBox& second = boxes.shown()[3];
    QCOMPARE(second.text, known);
    QCOMPARE(second.title, title);
    QCOMPARE(second.style, BoxStyle::Information);
    // MAUS is in the file once, where the first run put it.
    QCOMPARE(WorkDir::read(vocabularyFile(language)),
             QByteArray("AST\r\nBAUM\r\nHAUS\r\nMAUS\r\nZELT\r\n"));
    QCOMPARE(dir.files(), QStringList{vocabularyFile(language)});
}

QTEST_MAIN(AddWordTest)
#include "AddWordTest.moc"

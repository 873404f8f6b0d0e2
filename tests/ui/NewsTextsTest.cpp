// What a screen reader says of the session's news, in both languages: the
// game's own words, singular and plural, the joker and the umlauts by name,
// cells as the board names them, and one input's pieces as one text.
#include <QTest>

#include "game/Signs.h"
#include "ui/NewsTexts.h"

using namespace kavrel;
using namespace kavrel::ui;

namespace {

// One row: the news that a single input produces, in order, and the one text expected for it in
// each language.
struct Case {
    std::vector<News> news;
    const char16_t* german;
    const char16_t* english;
};

using Why = news::NothingTaken::Why;
using Refused = news::DropRefused::Why;

const std::vector<Case>& cases() {
    // Built on the first call only. The rows show the rules: pieces are joined with ". ", row 7
    // column 13 is told as "G13" and row 13 as "M", a '\0' sign speaks of the key, and 1 letter
    // left is singular with its own warning. A list of no news gives an empty text.
    static const std::vector<Case> table{
        {{news::LetterTaken{'*', 3}}, u"Genommen: Joker", u"Taken: Joker"},
        {{news::NothingTaken{Why::NotOnRack, kAUmlaut}},
         u"Kein Ä in der Buchstabenauswahl",
         u"No Ä in the Letter Selection"},
        {{news::NothingTaken{Why::NotOnRack, '\0'}},
         u"Kein Buchstabe auf dieser Taste",
         u"No letter on this key"},
        {{news::NothingTaken{Why::RackClosed, 'Q'}},
         u"Jetzt ist kein Buchstabe zu nehmen",
         u"No letter can be taken now"},
        {{news::LetterPlaced{{7, 13}, 'H'}, news::WordsFound{{"HAUS"}, 16}},
         u"H auf G13. Wort gefunden: HAUS, 16 Punkte",
         u"H on G13. Word found: HAUS, 16 points"},
        {{news::DropRefused{Refused::CellTaken, {1, 4}}}, u"A4 ist besetzt", u"A4 is occupied"},
        {{news::DropRefused{Refused::CellEmpty, {13, 10}}},
         u"M10 ist leer: der Joker löscht nur Buchstaben",
         u"M10 is empty: the joker erases letters only"},
        {{news::DropRefused{Refused::NothingInHand, {7, 7}}},
         u"Kein Buchstabe in der Hand",
         u"No letter in hand"},
        {{news::LetterTaken{'*', 1}, news::LetterErased{{4, 1}}},
         u"Genommen: Joker. D1 gelöscht",
         u"Taken: Joker. D1 erased"},
        {{news::WordsFound{{"HAUS", "SEE"}, 25}},
         u"Worte gefunden: HAUS, SEE, 25 Punkte",
         u"Words found: HAUS, SEE, 25 points"},
        {{news::ClearingEnded{{'A', '*', kUUmlaut}, 1}},
         u"Wort entfernt. Buchstabenauswahl: A, Joker, Ü",
         u"Word cleared. Letter Selection: A, Joker, Ü"},
        {{news::ClearingEnded{{}, 2}}, u"Worte entfernt.", u"Words cleared."},
        {{news::GameStarted{{'E', 'R'}}},
         u"Neues Spiel. Buchstabenauswahl: E, R",
         u"New game. Letter Selection: E, R"},
        {{news::LevelChanged{1}}, u"Level: 3 Buchstaben", u"Level: 3 letters"},
        {{news::WordLengthChanged{4}},
         u"Minimale Wortlänge: 4 Buchstaben",
         u"Minimal word length: 4 letters"},
        {{news::LettersLeft{125}}, u"Noch 125 Buchstaben", u"125 letters left"},
        {{news::LettersLeft{1}},
         u"Noch 1 Buchstabe: er beendet das Spiel",
         u"1 letter left: it ends the game"},
        {{news::LettersLeft{0}},
         u"Keine Buchstaben mehr: das nächste Setzen beendet das Spiel",
         u"No letters left: the next drop ends the game"},
        {{news::LetterPlaced{{1, 4}, 'S'}, news::WordsFound{{"HAUS"}, 16}, news::GameOver{{16, 1}}},
         u"S auf A4. Wort gefunden: HAUS, 16 Punkte. Spielende! 1 Wort, 16 Punkte",
         u"S on A4. Word found: HAUS, 16 points. Game over! 1 word, 16 points"},
        {{news::GameOver{{0, 0}}},
         u"Spielende! 0 Worte, 0 Punkte",
         u"Game over! 0 words, 0 points"},
        {{}, u"", u""},
    };
    return table;
}

}  // namespace

class NewsTextsTest : public QObject {
    Q_OBJECT
  private slots:
    // A single slot walks every row; QCOMPARE returns at the first mismatch, so the rows after it
    // are not checked in that run.
    void eachInputIsToldInTheGamesWords();
};

void NewsTextsTest::eachInputIsToldInTheGamesWords() {
    for (const Case& c : cases()) {
        // Both texts come from the same news list, so each row checks German and English together.
        QCOMPARE(newsText(Language::German, c.news), QString::fromUtf16(c.german));
        QCOMPARE(newsText(Language::English, c.news), QString::fromUtf16(c.english));
    }
}

// Runs on a QCoreApplication: only text is built here, with no widgets.
QTEST_GUILESS_MAIN(NewsTextsTest)
#include "NewsTextsTest.moc"

/*
 * Turns the session's News items into one spoken sentence each, in the running language, and joins
 * an input's items into a single announcement. std::visit dispatches each News alternative either
 * to a lambda or to a helper in the anonymous namespace. Those helpers reuse signName and
 * cellPlace from MainWindowTexts, so the screen reader names signs and cells the way the window's
 * accessible names do.
 */
#include "ui/NewsTexts.h"

#include <QStringList>
#include <string_view>

#include "language/Bilingual.h"
#include "platform/Cp1252.h"
#include "ui/MainWindowTexts.h"

namespace kavrel::ui {

namespace {

// Merges the lambdas given to std::visit into one callable carrying all their call operators, one
// per News alternative. The deduction guide below lets it be built straight from the lambdas.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Decodes the single CP1252 byte to a QString first, so the joker "*" comes out as "Joker".
QString signName(char sign) {
    return ui::signName(decodeCp1252(std::string_view(&sign, 1)));
}

QString cellName(Cell cell) {
    return cellPlace(cell.row, cell.column);
}

// "A, B, C": the letters of the rack, the joker named.
QString rackLetters(const std::vector<char>& rack) {
    QStringList names;
    for (char sign : rack) names << signName(sign);
    return names.join(QStringLiteral(", "));
}

// "Buchstabenauswahl: A, B, C" after a sentence, named as the rack's frame
// is captioned, or the sentence alone when the rack is closed.
QString withRack(Language running, const QString& sentence, const std::vector<char>& rack) {
    // An empty rack stands for a closed rack, so nothing about the letters is added.
    if (rack.empty()) return sentence;
    return sentence + Bilingual{u" Buchstabenauswahl: ", u" Letter Selection: "}.in(running) +
           rackLetters(rack);
}

QString count(Language running, long n, Bilingual one, Bilingual many) {
    // Picks the singular only for exactly one: n = 1 gives "1 word", while 0 or 3 give "0 words"
    // or "3 words".
    return QString::number(n) + u' ' + (n == 1 ? one : many).in(running);
}

QString found(Language running, const news::WordsFound& news) {
    QStringList words;
    for (const std::string& word : news.words) words << decodeCp1252(word);
    const Bilingual one{u"Wort gefunden: ", u"Word found: "};
    const Bilingual more{u"Worte gefunden: ", u"Words found: "};
    const Bilingual points{u", %1 Punkte", u", %1 points"};
    // Singular or plural follows how many words were found. Two words worth 12 read "Words found:
    // X, Y, 12 points".
    return (words.size() == 1 ? one : more).in(running) + words.join(QStringLiteral(", ")) +
           points.in(running).arg(news.points);
}

QString gameOver(Language running, const GameResult& result) {
    const Bilingual news{u"Spielende! %1, %2 Punkte", u"Game over! %1, %2 points"};
    return news.in(running)
        .arg(count(running, result.wordsFound, {u"Wort", u"word"}, {u"Worte", u"words"}))
        .arg(result.score);
}

QString nothingTaken(Language running, const news::NothingTaken& news) {
    // Three cases: the rack is closed, the key has no letter (sign '\0'), or the wanted sign is
    // not in the rack.
    if (news.why == news::NothingTaken::Why::RackClosed) {
        return Bilingual{u"Jetzt ist kein Buchstabe zu nehmen", u"No letter can be taken now"}.in(
            running);
    }
    // A digit for a button the level does not offer.
    if (news.sign == '\0')
        return Bilingual{u"Kein Buchstabe auf dieser Taste", u"No letter on this key"}.in(running);
    return Bilingual{u"Kein %1 in der Buchstabenauswahl", u"No %1 in the Letter Selection"}
        .in(running)
        .arg(signName(news.sign));
}

QString dropRefused(Language running, const news::DropRefused& news) {
    switch (news.why) {
        case news::DropRefused::Why::NothingInHand:
            return Bilingual{u"Kein Buchstabe in der Hand", u"No letter in hand"}.in(running);
        case news::DropRefused::Why::CellTaken:
            // The refused cell is named by its place, e.g. "G7 is occupied".
            return Bilingual{u"%1 ist besetzt", u"%1 is occupied"}.in(running).arg(
                cellName(news.cell));
        case news::DropRefused::Why::CellEmpty:
            // CellEmpty leaves the switch and is answered by the return below it, as is any value
            // not listed above.
            break;
    }
    return Bilingual{u"%1 ist leer: der Joker löscht nur Buchstaben",
                     u"%1 is empty: the joker erases letters only"}
        .in(running)
        .arg(cellName(news.cell));
}

QString lettersLeft(Language running, int left) {
    // None left: the letter in hand, or one more taken, ends the game.
    if (left == 0) {
        return Bilingual{u"Keine Buchstaben mehr: das nächste Setzen beendet das Spiel",
                         u"No letters left: the next drop ends the game"}
            .in(running);
    }
    const Bilingual one{u"Noch 1 Buchstabe: er beendet das Spiel",
                        u"1 letter left: it ends the game"};
    // left counts the letters still to come. Both 1 and 0 warn that the game is about to end; any
    // other number is just counted.
    if (left == 1) return one.in(running);
    return Bilingual{u"Noch %1 Buchstaben", u"%1 letters left"}.in(running).arg(left);
}

}  // namespace

QString newsText(Language running, const News& news) {
    return std::visit(
        Overloaded{
            [&](const news::LetterTaken& n) {
                return Bilingual{u"Genommen: %1", u"Taken: %1"}.in(running).arg(signName(n.sign));
            },
            [&](const news::NothingTaken& n) { return nothingTaken(running, n); },
            [&](const news::LetterPlaced& n) {
                return Bilingual{u"%1 auf %2", u"%1 on %2"}.in(running).arg(signName(n.sign),
                                                                            cellName(n.cell));
            },
            [&](const news::DropRefused& n) { return dropRefused(running, n); },
            [&](const news::LetterErased& n) {
                return Bilingual{u"%1 gelöscht", u"%1 erased"}.in(running).arg(cellName(n.cell));
            },
            [&](const news::WordsFound& n) { return found(running, n); },
            [&](const news::ClearingEnded& n) {
                const Bilingual one{u"Wort entfernt.", u"Word cleared."};
                const Bilingual more{u"Worte entfernt.", u"Words cleared."};
                // One word or several decides the singular; the rack follows only when the session
                // sent a non-empty one.
                return withRack(running, (n.words == 1 ? one : more).in(running), n.rack);
            },
            [&](const news::GameStarted& n) {
                return withRack(running, Bilingual{u"Neues Spiel.", u"New game."}.in(running),
                                n.rack);
            },
            [&](const news::LevelChanged& n) {
                // "Level" is the menu's title in both languages.
                return QStringLiteral("Level: %1")
                    .arg(count(running, n.level * 3, {u"Buchstabe", u"letter"},
                               {u"Buchstaben", u"letters"}));
            },
            [&](const news::WordLengthChanged& n) {
                return Bilingual{u"Minimale Wortlänge: %1 Buchstaben",
                                 u"Minimal word length: %1 letters"}
                    .in(running)
                    .arg(n.minWordLength);
            },
            [&](const news::LettersLeft& n) { return lettersLeft(running, n.count); },
            [&](const news::GameOver& n) { return gameOver(running, n.result); },
        },
        news);
}

QString newsText(Language running, const std::vector<News>& news) {
    QStringList pieces;
    for (const News& piece : news) pieces << newsText(running, piece);
    // The pieces are joined with ". " into one string, e.g. "Taken: A. 3 letters left".
    return pieces.join(QStringLiteral(". "));
}

}  // namespace kavrel::ui

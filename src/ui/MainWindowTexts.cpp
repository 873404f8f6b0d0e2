/*
 * Builds the main window's user-facing strings, choosing the German or English half of each
 * Bilingual pair by the language passed in. Captions come back as one struct for
 * applyEnglishTexts, and message boxes as a text and a title. Accessible names for cells, letter
 * buttons and labelled values are composed from the board position, the sign and the label text.
 */
#include "ui/MainWindowTexts.h"

#include "game/Board.h"
#include "game/Signs.h"
#include "language/Bilingual.h"

namespace kavrel::ui {

namespace {
// Message boxes put their two sentences on separate lines with CR LF.
const QString kCrLf = QStringLiteral("\r\n");
}

MainWindowCaptions captionsIn(Language language) {
    // Each caption picks its half of the pair, so German and English stay side by side in one
    // entry.
    const auto in = [language](const Bilingual& text) { return text.in(language); };
    return {
        .rackFrame = in({u"Buchstabenauswahl", u"Letter Selection"}),
        .wordLengthFrame = in({u"minimale Wortlänge", u"Minimal Word Length"}),
        .minLength3Option = in({u"3  Buchstaben", u"3  Letters"}),
        .minLength4Option = in({u"4  Buchstaben", u"4  Letters"}),
        .wordsLabel = in({u"Worte:", u"Words:"}),
        .lastWordsLabel = in({u"Letztes gefundenes Wort:", u"Last found Word:"}),
        .helpMenu = in({u"&Hilfe", u"&Help"}),
        .optionsMenu = in({u"&Optionen", u"&Options"}),
        .gameMenu = in({u"&Spiel", u"&Game"}),
        .quitAction = in({u"Spiel &beenden", u"&Exit"}),
        .newGameAction = in({u"&Neues Spiel", u"&New Game"}),
        .clearTopTenAction = in({u"Top 10 &löschen", u"&Delete Top 10"}),
        .showTopTenAction = in({u"Top 10 &ansehen", u"&View Top 10"}),
        .level1Action = in({u"&3  Buchstaben", u"&3  Letters"}),
        .level2Action = in({u"&6  Buchstaben", u"&6  Letters"}),
        .level3Action = in({u"&9  Buchstaben", u"&9  Letters"}),
        .addWordAction =
            in({u"neues &Wort dem Wortschatz hinzufügen", u"Add new &word to vocabulary"}),
        .helpAction = in({u"&Hilfe", u"&Help"}),
        .aboutAction = in({u"Über dieses &Spiel", u"&About this game"}),
    };
}

MessageText goodbyeMessage(Language running) {
    const Bilingual thanks{u"Vielen Dank für die Benutzung dieses Spiels !  ",
                           u"Thank you for choosing this game !  "};
    const Bilingual postcard{u"Haben Sie mir eigentlich schon eine Postkarte geschrieben ?  ",
                             u"Have you already sent me a postcard ?  "};
    const Bilingual title{u"Und Tschüß!", u"So long!"};
    return {thanks.in(running) + kCrLf + postcard.in(running), title.in(running)};
}

MessageText vocabularyFatalMessage(Language running) {
    const Bilingual fatal{u"Fataler Fehler !  ", u"Fatal Error !  "};
    const Bilingual what{u"Der Wortschatz kann nicht geladen werden.  ",
                         u"Can't load the vocabulary.  "};
    const Bilingual title{u"Kavrel: Fataler Fehler", u"Kavrel: Fatal Error"};
    return {fatal.in(running) + kCrLf + what.in(running), title.in(running)};
}

// Both text and title follow the chosen language, so choosing English gives the English sentence
// under "Language Setup".
MessageText languageChosenMessage(Language chosen) {
    const Bilingual text{u"Beim nächsten Programmstart wird Deutsch als Sprache eingestellt.  ",
                         u"English language will be set for the next program start.  "};
    const Bilingual title{u"Spracheinstellung", u"Language Setup"};
    return {text.in(chosen), title.in(chosen)};
}

QString cellPlace(int r, int c) {
    // The row's letter from Board::rowName followed by the column number, as in "G7".
    return QString(QChar(Board::rowName(r))) + QString::number(c);
}

QString signName(const QString& sign) {
    // Only "*" is renamed; any other sign is spoken as itself.
    return sign == QLatin1String("*") ? QStringLiteral("Joker") : sign;
}

QString cellName(Language language, int r, int c, TileKind kind, int picture) {
    const QString where = cellPlace(r, c);
    if (kind == TileKind::Empty) return where + Bilingual{u" leer", u" empty"}.in(language);
    // The picture number maps back to its sign byte through signOfPicture, and that byte is used
    // directly as the character code.
    const QString letter = QString(QChar(uchar(signOfPicture(picture))));
    if (kind == TileKind::Marked) {
        return where + u' ' + letter + Bilingual{u" markiert", u" marked"}.in(language);
    }
    return where + u' ' + letter;
}

QString letterButtonName(Language language, int k, const QString& sign) {
    const QString what = Bilingual{u"Buchstabe ", u"Letter "}.in(language);
    return what + QString::number(k) + QStringLiteral(": ") + signName(sign);
}

QString labelledValue(const QString& label, const QString& value) {
    QString name = label;
    // The label's trailing colon is dropped so the separator is not doubled: "Worte:" with "3"
    // gives "Worte: 3", and with an empty value just "Worte".
    if (name.endsWith(u':')) name.chop(1);
    if (value.isEmpty()) return name;
    return name + QStringLiteral(": ") + value;
}

}  // namespace kavrel::ui

/*
 * Builds the end-of-game texts in German or English from side-by-side pairs, for the name entry,
 * the game-over dialog and their message boxes.
 */
#include "ui/dialogs/EndOfGameTexts.h"

#include "language/Bilingual.h"

namespace kavrel::dialogs {

EndOfGameTexts endOfGameTexts(Language language) {
    const auto in = [language](const Bilingual& text) { return text.in(language); };
    // The error and fatal-error titles match the add-word ones: "Fehler"/"Error" and "Kavrel:
    // Fataler Fehler"/"Kavrel: Fatal Error".
    return {
        .title = in({u"Spielende", u"End of Game"}),
        .namePrompt = in({u"Bitte den Namen für die Top 10 eingeben.",
                          u"Please enter your name for the Top 10!"}),
        .nameField = in({u"Ihr Name", u"Your name"}),
        .nameRefused =
            in({u" Dieser Name kann so nicht in die Top 10 eingetragen werden.  \r\n"
                u" Bitte ohne Anführungszeichen, Zeilenumbrüche und Sonderzeichen eingeben.  ",
                u" This name cannot be stored in the Top 10 as typed.  \r\n"
                u" Please leave out double quotes, line breaks and special characters.  "}),
        .nameRefusedTitle = in({u"Fehler", u"Error"}),
        .gameOver = in({u"Spielende!", u"Game Over!"}),
        .writeFailure =
            in({u"Fataler Fehler !  \r\nDie Top-10-Liste kann nicht gespeichert werden.",
                u"Fatal Error !  \r\nCan't write the Top 10 table.  "}),
        .writeFailureTitle = in({u"Kavrel: Fataler Fehler", u"Kavrel: Fatal Error"}),
    };
}

}  // namespace kavrel::dialogs

/*
 * Builds the add-word texts and the rule messages in German or English from side-by-side pairs.
 */
#include "ui/dialogs/AddWordTexts.h"

#include "language/Bilingual.h"

namespace kavrel::dialogs {

AddWordTexts addWordTexts(Language language) {
    const auto in = [language](const Bilingual& text) { return text.in(language); };
    // Line breaks in these texts are CR LF.
    return {
        .prompt = in({u"Geben Sie ein neues Wort ein:\r\n\r\nminimale Wortlänge: 3 Buchstaben\r\n"
                      u"maximale Wortlänge: 10 Buchstaben",
                      u"Enter a new word:\r\n\r\nminimal word length: 3 letters\r\n"
                      u"maximal word length: 10 letters"}),
        .title = in({u"Neues Wort dem Wortschatz hinzufügen", u"Add new word to vocabulary"}),
        .ruleTitle = in({u"Fehler", u"Error"}),
        .doneTitle = in({u"Wort einfügen", u"Add Word"}),
        .done =
            in({u" Das Wort wurde eingefügt.\r\n Es wird beim nächsten Programmstart verwendet.  ",
                u" Done!\r\n The word will be available next program start.  "}),
        .full = in({u" Der Wortschatz ist voll: er kann kein weiteres Wort aufnehmen.  ",
                    u" The vocabulary is full: it cannot take another word.  "}),
        .failure = in({u"Fataler Fehler !  \r\nDaten können nicht geladen oder gespeichert werden.",
                       u"Fatal Error !  \r\nCan't load or write the vocabulary.  "}),
        .failureTitle = in({u"Kavrel: Fataler Fehler", u"Kavrel: Fatal Error"}),
    };
}

// Maps each check result to its message in `language`.
QString checkMessage(Language language, WordCheck check) {
    switch (check) {
        case WordCheck::TooLong:
            return Bilingual{u" Das Wort ist zu lang...  ", u" This word is too long...  "}.in(
                language);
        case WordCheck::TooShort:
            return Bilingual{u" Das Wort ist zu kurz...  ", u" This word is too short...  "}.in(
                language);
        case WordCheck::HoldsBlank:
            return Bilingual{u" Das Wort darf kein Leerzeichen enthalten.  ",
                             u" This is not one single word...  "}
                .in(language);
        case WordCheck::HoldsHyphen:
            return Bilingual{u" Das Wort darf keinen Bindestrich enthalten.  ",
                             u" No hyphen, please...  "}
                .in(language);
        case WordCheck::HoldsSharpS:
            // The German text asks for double S in place of «ß». The English one only says «ß» is
            // not supported.
            return Bilingual{u" Bitte ersetzen Sie den Buchstaben «ß» durch doppelt «S».  ",
                             u" The sign «ß» is not supported...  "}
                .in(language);
        case WordCheck::Unwritable:
            // Two lines: what went wrong, then what to leave out.
            return Bilingual{
                u" Dieses Wort kann so nicht in den Wortschatz eingetragen werden.  \r\n"
                u" Bitte ohne Anführungszeichen, Zeilenumbrüche und Sonderzeichen eingeben.  ",
                u" This word cannot be added to the vocabulary as typed.  \r\n"
                u" Please leave out double quotes, line breaks and special characters.  "}
                .in(language);
        case WordCheck::AlreadyKnown:
            return Bilingual{u" Das Wort existiert bereits im Datenbestand.  ",
                             u" This word already exists in vocabulary.  "}
                .in(language);
        // Accepted, and any other check without a message, gives an empty string.
        default:
            return QString();
    }
}

}  // namespace kavrel::dialogs

#include "ui/dialogs/AddWordTexts.h"

namespace kavrel::dialogs {

namespace {

const AddWordTexts kGerman{
    QStringLiteral("Geben Sie ein neues Wort ein:\r\n\r\nminimale Wortlänge: 3 Buchstaben\r\n"
                   "maximale Wortlänge: 10 Buchstaben"),
    QStringLiteral("Neues Wort dem Wortschatz hinzufügen"),
    QStringLiteral("Fehler"),
    QStringLiteral("Wort einfügen"),
    QStringLiteral(
        " Das Wort wurde eingefügt.\r\n Es wird beim nächsten Programmstart verwendet.  "),
    QStringLiteral("Fataler Fehler !  \r\nDaten können nicht geladen oder gespeichert werden."),
    QStringLiteral("Kavrel: Fataler Fehler"),
};

const AddWordTexts kEnglish{
    QStringLiteral("Enter a new word:\r\n\r\nminimal word length: 3 letters\r\n"
                   "maximal word length: 10 letters"),
    QStringLiteral("Add new word to vocabulary"),
    QStringLiteral("Error"),
    QStringLiteral("Add Word"),
    QStringLiteral(" Done!\r\n The word will be available next program start.  "),
    QStringLiteral("Fatal Error !  \r\nCan't load or write the vocabulary.  "),
    QStringLiteral("Kavrel: Fatal Error"),
};

QString germanMessage(WordCheck check) {
    switch (check) {
        case WordCheck::TooLong:
            return QStringLiteral(" Das Wort ist zu lang...  ");
        case WordCheck::TooShort:
            return QStringLiteral(" Das Wort ist zu kurz...  ");
        case WordCheck::HoldsBlank:
            return QStringLiteral(" Das Wort darf kein Leerzeichen enthalten.  ");
        case WordCheck::HoldsHyphen:
            return QStringLiteral(" Das Wort darf keinen Bindestrich enthalten.  ");
        case WordCheck::HoldsSharpS:
            return QStringLiteral(" Bitte ersetzen Sie den Buchstaben «ß» durch doppelt «S».  ");
        case WordCheck::Unwritable:
            return QStringLiteral(
                " Dieses Wort kann so nicht in den Wortschatz eingetragen werden.  \r\n"
                " Bitte ohne Anführungszeichen, Zeilenumbrüche und Sonderzeichen eingeben.  ");
        case WordCheck::AlreadyKnown:
            return QStringLiteral(" Das Wort existiert bereits im Datenbestand.  ");
        default:
            return QString();
    }
}

QString englishMessage(WordCheck check) {
    switch (check) {
        case WordCheck::TooLong:
            return QStringLiteral(" This word is too long...  ");
        case WordCheck::TooShort:
            return QStringLiteral(" This word is too short...  ");
        case WordCheck::HoldsBlank:
            return QStringLiteral(" This is not one single word...  ");
        case WordCheck::HoldsHyphen:
            return QStringLiteral(" No hyphen, please...  ");
        case WordCheck::HoldsSharpS:
            return QStringLiteral(" The sign «ß» is not supported...  ");
        case WordCheck::Unwritable:
            return QStringLiteral(
                " This word cannot be added to the vocabulary as typed.  \r\n"
                " Please leave out double quotes, line breaks and special characters.  ");
        case WordCheck::AlreadyKnown:
            return QStringLiteral(" This word already exists in vocabulary.  ");
        default:
            return QString();
    }
}

}  // namespace

const AddWordTexts& addWordTexts(Language language) {
    return language == Language::English ? kEnglish : kGerman;
}

QString checkMessage(Language language, WordCheck check) {
    return language == Language::English ? englishMessage(check) : germanMessage(check);
}

}  // namespace kavrel::dialogs

/*
 * Builds what a screen reader says about the board, its name and its key help, as Bilingual pairs
 * whose in() picks the German or English text for the given language.
 */
#include "ui/ScreenReaderTexts.h"

#include "language/Bilingual.h"

namespace kavrel::ui {

QString boardName(Language language) {
    return Bilingual{u"Spielbrett", u"Board"}.in(language);
}

QString boardKeysHelp(Language language) {
    return Bilingual{
        u"Buchstabe oder 1 bis 9 nimmt einen Buchstaben, Pfeiltasten wählen das "
        u"Feld, Leertaste setzt. Tabulator führt zu den Knöpfen und zur "
        u"Wortlänge.",
        u"A letter or 1 to 9 takes a letter, the arrow keys choose the cell, Space "
        u"drops. Tab leads to the buttons and the word length."}
        .in(language);
}

}  // namespace kavrel::ui

/*
 * Builds TopTenTexts by picking one side of each Bilingual pair, written German first and English
 * second. spokenEntry and spokenFreeRanks fill those templates for a screen reader, using the
 * singular forms only when a count reads exactly "1".
 */
#include "ui/dialogs/TopTenTexts.h"

#include "language/Bilingual.h"

namespace kavrel::dialogs {

TopTenTexts topTenTexts(Language language) {
    // One shared lambda, so each field is picked with the same `language`.
    const auto in = [language](const Bilingual& text) { return text.in(language); };
    return {
        .wordsHeader = in({u"Worte", u"Words"}),
        .rank = in({u"Platz %1", u"Rank %1"}),
        .separator = in({u"Trennlinie", u"Separator"}),
        .spokenEntry = in({u"Platz %1: %2, %3, %4", u"Rank %1: %2, %3, %4"}),
        .oneWord = in({u"1 Wort", u"1 word"}),
        .words = in({u"%1 Worte", u"%1 words"}),
        .onePoint = in({u"1 Punkt", u"1 point"}),
        .points = in({u"%1 Punkte", u"%1 points"}),
        .freeRank = in({u"Platz %1 frei", u"Rank %1 empty"}),
        .freeRanks = in({u"Plätze %1 bis %2 frei", u"Ranks %1 to %2 empty"}),
        .closeTip = in({u"Fenster schließen", u"Close"}),
        .deleteQuestion = in({u"Soll die Top-10-Liste tatsächlich gelöscht werden?  ",
                              u"Do you really want to delete the Top 10 table?  "}),
        .deleteTitle = in({u"Frage", u"Question"}),
    };
}

QString spokenEntry(const TopTenTexts& texts, int rank, const TopTenEntry& entry) {
    // The numbers as the file holds them, which need not be numbers.
    const auto counted = [](const QString& shown, const QString& one, const QString& many) {
        // Only the exact text "1" is singular; "3" gives "3 words", while "01" or " 1" take the
        // plural form.
        return shown == QLatin1String("1") ? one : many.arg(shown);
    };
    // One call fills all four, so a name holding "%2" stays as it is.
    return texts.spokenEntry.arg(QString::number(rank), entry.name,
                                 counted(entry.wordsFound, texts.oneWord, texts.words),
                                 counted(entry.score, texts.onePoint, texts.points));
}

QString spokenFreeRanks(const TopTenTexts& texts, int first, int last) {
    // A single free rank uses the singular: first = last = 10 gives "Rank 10 empty", and first 2,
    // last 10 gives "Ranks 2 to 10 empty".
    if (first == last) return texts.freeRank.arg(first);
    return texts.freeRanks.arg(first).arg(last);
}

}  // namespace kavrel::dialogs

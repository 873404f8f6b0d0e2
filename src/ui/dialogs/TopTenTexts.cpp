#include "ui/dialogs/TopTenTexts.h"

#include "language/Bilingual.h"

namespace kavrel::dialogs {

TopTenTexts topTenTexts(Language language) {
    const auto in = [language](const Bilingual& text) { return text.in(language); };
    return {
        .wordsHeader = in({u"Worte", u"Words"}),
        .rank = in({u"Platz %1", u"Rank %1"}),
        .separator = in({u"Trennlinie", u"Separator"}),
        .closeTip = in({u"Fenster schließen", u"Close"}),
        .deleteQuestion = in({u"Soll die Top-10-Liste tatsächlich gelöscht werden?  ",
                              u"Do you really want to delete the Top 10 table?  "}),
        .deleteTitle = in({u"Frage", u"Question"}),
    };
}

}  // namespace kavrel::dialogs

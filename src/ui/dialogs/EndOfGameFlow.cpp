#include <QWidget>

#include "topten/TopTen.h"
#include "ui/dialogs/EndOfGameTexts.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/GameOverDialog.h"
#include "ui/dialogs/Hourglass.h"
#include "ui/dialogs/NameEntryDialog.h"

namespace kavrel::dialogs {

namespace {

void reportWriteFailure(QWidget* main, Language language, MessageBoxes& boxes) {
    const EndOfGameTexts texts = endOfGameTexts(language);
    boxes.message(main, texts.writeFailure, BoxStyle::Warning, texts.writeFailureTitle);
}

// NameEntryDialog: the name as typed, "Kavrel" for an empty field, never a name the
// file cannot carry.
QString askName(QWidget* main, Language language, MessageBoxes& boxes, const ShowModal& showModal) {
    NameEntryDialog nameEntry(main, language, boxes, nameFitsTopTen);
    showModal(nameEntry);
    return nameEntry.playerName();
}

}  // namespace

void runEndOfGame(QWidget* main, Language language, const GameResult& result, MessageBoxes& boxes,
                  const ShowModal& showModal) {
    const QString file = topTenFileName();
    if (!qualifiesForTopTen(readTopTen(file, CountFrom::FirstField), result.score)) {
        GameOverDialog gameOverDialog(main, language);
        showModal(gameOverDialog);
        return;
    }
    const QString name = askName(main, language, boxes, showModal);
    // The name may have taken a while, and another instance of the game may
    // have entered its result meanwhile: the entry goes into the table as it
    // is now. A table that could not be read is kept rather than replaced.
    const TopTenEntry entry = makeTopTenEntry(name, result.wordsFound, result.score);
    if (!withHourglass(
            [&](const WhileWaiting& wait) { return enterIntoTopTen(file, entry, wait); }))
        reportWriteFailure(main, language, boxes);
}

}  // namespace kavrel::dialogs

#include <QWidget>

#include "topten/TopTen.h"
#include "ui/dialogs/EndOfGameTexts.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/GameOverDialog.h"
#include "ui/dialogs/NameEntryDialog.h"

namespace kavrel::dialogs {

namespace {

void reportWriteFailure(QWidget* main, Language language, Dialogs& dialogs) {
    const EndOfGameTexts texts = endOfGameTexts(language);
    dialogs.message(main, texts.writeFailure, MsgStyle::Warning, texts.writeFailureTitle);
}

// NameEntryDialog: the name as typed, "Kavrel" for an empty field, never a name the
// file cannot carry.
QString askName(QWidget* main, Language language, Dialogs& dialogs, const ShowModal& showModal) {
    NameEntryDialog nameEntry(main, language, dialogs, nameFitsTopTen);
    showModal(nameEntry);
    return nameEntry.playerName();
}

}  // namespace

void runEndOfGame(QWidget* main, Language language, const GameResult& result, Dialogs& dialogs,
                  const ShowModal& showModal) {
    const QString file = topTenFileName();
    const TopTenRead read = readTopTenToUpdate(file, CountFrom::FirstField);
    const TopTenTable& table = read.table;
    if (!qualifiesForTopTen(table, result.score)) {
        GameOverDialog gameOverDialog(main, language);
        showModal(gameOverDialog);
        return;
    }
    const QString name = askName(main, language, dialogs, showModal);
    const TopTenTable entered =
        withNewEntry(table, makeTopTenEntry(name, result.wordsFound, result.score));
    // A table that could not be read is kept rather than replaced.
    if (!read.readable || !writeTopTen(file, entered)) reportWriteFailure(main, language, dialogs);
}

}  // namespace kavrel::dialogs

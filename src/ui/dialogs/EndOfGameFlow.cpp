#include <QWidget>

#include "platform/Cp1252.h"
#include "topten/TopTen.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/GameOverDialog.h"
#include "ui/dialogs/Hourglass.h"
#include "ui/dialogs/NameEntryDialog.h"

namespace kavrel::dialogs {

namespace {

void reportWriteFailure(QWidget* main, Language language, Dialogs& dialogs) {
    if (language == Language::English) {
        dialogs.message(main, QStringLiteral("Fatal Error !  \r\nCan't write the Top 10 table.  "),
                        MsgStyle::Warning, QStringLiteral("Kavrel: Fatal Error"));
    } else {
        dialogs.message(
            main,
            QStringLiteral("Fataler Fehler !  \r\nDie Top-10-Liste kann nicht gespeichert werden."),
            MsgStyle::Warning, QStringLiteral("Kavrel: Fataler Fehler"));
    }
}

// NameEntryDialog: the name as typed, "Kavrel" for an empty field, never a name the
// file cannot carry.
QString askName(QWidget* main, Language language, Dialogs& dialogs, const ShowModal& showModal) {
    NameEntryDialog nameEntry(main, language, dialogs, nameFitsTopTen);
    showModal(nameEntry);
    return nameEntry.playerName();
}

}  // namespace

void runEndOfGame(QWidget* main, GameState& state, Dialogs& dialogs, const ShowModal& showModal) {
    const QString file = topTenFileName();
    if (!qualifiesForTopTen(readTopTen(file, CountFrom::FirstField), state.score)) {
        GameOverDialog gameOverDialog(main, state.language);
        showModal(gameOverDialog);
        return;
    }
    const QString name = askName(main, state.language, dialogs, showModal);
    // NameEntryDialog lets only names through that the code page can carry.
    state.playerName = encodeCp1252(name).value_or(std::string("Kavrel"));
    // The name may have taken a while, and another instance of the game may
    // have entered its result meanwhile: the entry goes into the table as it
    // is now. A table that could not be read is kept rather than replaced.
    const TopTenEntry entry = makeTopTenEntry(name, state.wordsFound, state.score);
    if (!withHourglass(
            [&](const WhileWaiting& wait) { return enterIntoTopTen(file, entry, wait); }))
        reportWriteFailure(main, state.language, dialogs);
}

}  // namespace kavrel::dialogs

#include <QWidget>

#include "platform/Cp1252.h"
#include "topten/TopTen.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Form2.h"
#include "ui/dialogs/Form3.h"

namespace kavrel::dialogs {

namespace {

void reportWriteFailure(QWidget* main, Sprache sprache, Dialogs& dialogs) {
    if (sprache == Sprache::English) {
        dialogs.message(main, QStringLiteral("Fatal Error !  \r\nCan't write the Top 10 table.  "),
                        MsgStyle::Warning, QStringLiteral("Kavrel: Fatal Error"));
    } else {
        dialogs.message(
            main,
            QStringLiteral("Fataler Fehler !  \r\nDie Top-10-Liste kann nicht gespeichert werden."),
            MsgStyle::Warning, QStringLiteral("Kavrel: Fataler Fehler"));
    }
}

// Form2: the name as typed, "Kavrel" for an empty field, never a name the
// file cannot carry.
QString askName(QWidget* main, Sprache sprache, Dialogs& dialogs, const ShowModal& showModal) {
    Form2 form2(main, sprache, dialogs, nameFitsTopTen);
    showModal(form2);
    return form2.Spielername();
}

}  // namespace

void runEndOfGame(QWidget* main, Form1State& state, Dialogs& dialogs, const ShowModal& showModal) {
    const QString file = topTenFileName();
    const TopTenRead read = readTopTenToUpdate(file, CountFrom::FirstField);
    const TopTenTable& table = read.table;
    if (!qualifiesForTopTen(table, state.Punkte)) {
        Form3 form3(main, state.sprache);
        showModal(form3);
        return;
    }
    const QString name = askName(main, state.sprache, dialogs, showModal);
    // Form2 lets only names through that the code page can carry.
    state.Spielername = encodeCp1252(name).value_or(std::string("Kavrel"));
    const TopTenTable entered =
        withNewEntry(table, makeTopTenEntry(name, state.Worte, state.Punkte));
    // A table that could not be read is kept rather than replaced.
    if (!read.readable || !writeTopTen(file, entered))
        reportWriteFailure(main, state.sprache, dialogs);
}

}  // namespace kavrel::dialogs

#include <QWidget>

#include "topten/TopTen.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Topform.h"

namespace kavrel::dialogs {

void showTopTen(QWidget* main, Sprache sprache) {
    // The open view is a child of the main window: finding it is the
    // "at most one" rule, and it keeps showing the file as it was when it
    // was opened. A closed view may linger until its deferred deletion: it
    // does not count.
    for (Topform* open : main->findChildren<Topform*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!open->isVisible()) continue;
        open->raise();
        open->activateWindow();
        return;
    }
    const TopTenTable table = readTopTen(topTenFileName(), CountFrom::FirstLine);
    Topform* view = new Topform(main, sprache, table);
    view->show();
}

void deleteTopTen(QWidget* main, Sprache sprache, Dialogs& dialogs) {
    const bool english = sprache == Sprache::English;
    const MsgResult answer = dialogs.message(
        main,
        english ? QStringLiteral("Do you really want to delete the Top 10 table?  ")
                : QStringLiteral("Soll die Top-10-Liste tatsächlich gelöscht werden?  "),
        MsgStyle::Question, english ? QStringLiteral("Question") : QStringLiteral("Frage"));
    if (answer != MsgResult::Yes) return;
    kavrel::deleteTopTen(topTenFileName());  // failures are silent
}

}  // namespace kavrel::dialogs

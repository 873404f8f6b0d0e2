#include <QWidget>

#include "topten/TopTen.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Hourglass.h"
#include "ui/dialogs/TopTenTexts.h"
#include "ui/dialogs/TopTenWindow.h"

namespace kavrel::dialogs {

void showTopTen(QWidget* main, Language language, const TellScreenReader& tell) {
    // The open view is a child of the main window: finding it is the
    // "at most one" rule, and it keeps showing the file as it was when it
    // was opened. A closed view may linger until its deferred deletion: it
    // does not count.
    for (TopTenWindow* open :
         main->findChildren<TopTenWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!open->isVisible()) continue;
        open->raise();
        open->activateWindow();
        return;
    }
    const TopTenTable table = readTopTen(topTenFileName(), CountFrom::FirstLine);
    TopTenWindow* view = new TopTenWindow(main, language, table);
    // A screen reader says the window's title and its focused button when it
    // becomes active, not the table: the entries are told after that, so that
    // the change of window does not cut them off.
    if (tell) {
        QObject::connect(view, &TopTenWindow::activated, view,
                         [view, tell] { tell(view->spokenEntries()); });
    }
    view->show();
    // It takes the focus, as a dialog does, so its keys and a screen reader
    // are with it at once.
    view->activateWindow();
}

void deleteTopTen(QWidget* main, Language language, MessageBoxes& boxes) {
    const TopTenTexts texts = topTenTexts(language);
    const BoxAnswer answer =
        boxes.message(main, texts.deleteQuestion, BoxStyle::Question, texts.deleteTitle);
    if (answer != BoxAnswer::Yes) return;
    // Failures are silent.
    withHourglass([](const WhileWaiting& wait) { kavrel::deleteTopTen(topTenFileName(), wait); });
}

}  // namespace kavrel::dialogs

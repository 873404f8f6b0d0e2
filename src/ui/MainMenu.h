#pragma once
// The menu tree of the main window, under the names its items are known by.

class QAction;
class QMenu;
class QMenuBar;

namespace kavrel::ui {

struct MainWindowCaptions;

struct MainMenu {
    QMenu* gameMenu = nullptr;
    QAction* newGameAction = nullptr;  // F2
    QAction* quitAction = nullptr;
    QMenu* levelMenu = nullptr;
    QAction* level1Action = nullptr;  // three letter buttons
    QAction* level2Action = nullptr;  // six
    QAction* level3Action = nullptr;  // nine, checked at start
    QMenu* topTenMenu = nullptr;
    QAction* showTopTenAction = nullptr;  // F4
    QAction* clearTopTenAction = nullptr;
    QMenu* optionsMenu = nullptr;
    QAction* germanAction = nullptr;  // checked at start
    QAction* englishAction = nullptr;
    QAction* optionsSeparator = nullptr;  // separator
    QAction* addWordAction = nullptr;     // Ctrl+S
    QMenu* helpMenu = nullptr;
    QAction* helpAction = nullptr;   // F1
    QAction* aboutAction = nullptr;  // F9

    // Builds the tree into `bar` with the German design captions.
    static MainMenu build(QMenuBar* bar);

    // Puts the captions of one language on the menus and items that have them.
    void setCaptions(const MainWindowCaptions& captions);
};

}  // namespace kavrel::ui

#pragma once
// The menu tree of the main window, under the names its items are known by.

class QAction;
class QMenu;
class QMenuBar;

namespace kavrel::ui {

struct Form1Captions;

struct Form1Menu {
    QMenu* HM_Spiel = nullptr;
    QAction* UM_Neues = nullptr;  // F2
    QAction* UM_Ende = nullptr;
    QMenu* HM_Level = nullptr;
    QAction* UM_Level1 = nullptr;  // three letter buttons
    QAction* UM_Level2 = nullptr;  // six
    QAction* UM_Level3 = nullptr;  // nine, checked at start
    QMenu* HM_Top = nullptr;
    QAction* UM_TopOpen = nullptr;  // F4
    QAction* UM_TopDel = nullptr;
    QMenu* HM_Option = nullptr;
    QAction* UM_Deutsch = nullptr;  // checked at start
    QAction* UM_English = nullptr;
    QAction* Linie01 = nullptr;      // separator
    QAction* UM_Wortbank = nullptr;  // Ctrl+S
    QMenu* HM_Help = nullptr;
    QAction* UM_Helpe = nullptr;  // F1
    QAction* UM_About = nullptr;  // F9

    // Builds the tree into `bar` with the German design captions.
    static Form1Menu build(QMenuBar* bar);

    // Puts the captions of one language on the menus and items that have them.
    void setCaptions(const Form1Captions& captions);
};

}  // namespace kavrel::ui

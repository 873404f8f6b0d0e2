/*
 * Creates the five menus of the menu bar and their items in one pass, and keeps a pointer to each
 * in a MainMenu. Menus and items start without text. build then sets the fixed captions: the Level
 * and Top Ten titles and both language items. It finishes with the German captions through
 * setCaptions. setCaptions dereferences every pointer it touches, so it may run only after build
 * has filled them.
 */
#include "ui/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/MainWindowTexts.h"

namespace kavrel::ui {

namespace {

// Every item starts with empty text and gets an object name, so it can be found by that name. The
// default empty QKeySequence leaves an item without a shortcut.
QAction* addItem(QMenu* menu, const char* objectName, QKeySequence shortcut = {},
                 bool checkable = false) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(objectName));
    item->setShortcut(shortcut);
    // The shortcuts work wherever the focus is inside the main window.
    item->setShortcutContext(Qt::WindowShortcut);
    item->setCheckable(checkable);
    return item;
}

QMenu* addMenu(QMenuBar* bar, const char* objectName) {
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(objectName));
    return menu;
}

}  // namespace

MainMenu MainMenu::build(QMenuBar* bar) {
    MainMenu m;
    m.gameMenu = addMenu(bar, "gameMenu");
    m.newGameAction = addItem(m.gameMenu, "newGameAction", QKeySequence(Qt::Key_F2));
    m.quitAction = addItem(m.gameMenu, "quitAction");

    m.levelMenu = addMenu(bar, "levelMenu");
    m.levelMenu->setTitle(QString::fromLatin1(kLevelMenuTitle));
    m.level1Action = addItem(m.levelMenu, "level1Action", {}, true);
    m.level2Action = addItem(m.levelMenu, "level2Action", {}, true);
    m.level3Action = addItem(m.levelMenu, "level3Action", {}, true);
    // No action group is made here, so checking one level item does not uncheck the others by
    // itself.
    m.level3Action->setChecked(true);

    m.topTenMenu = addMenu(bar, "topTenMenu");
    m.topTenMenu->setTitle(QString::fromLatin1(kTopTenMenuTitle));
    m.showTopTenAction = addItem(m.topTenMenu, "showTopTenAction", QKeySequence(Qt::Key_F4));
    m.clearTopTenAction = addItem(m.topTenMenu, "clearTopTenAction");

    m.optionsMenu = addMenu(bar, "optionsMenu");
    m.germanAction = addItem(m.optionsMenu, "germanAction", {}, true);
    m.germanAction->setText(QString::fromLatin1(kGermanItemText));
    m.germanAction->setChecked(true);
    m.englishAction = addItem(m.optionsMenu, "englishAction", {}, true);
    m.englishAction->setText(QString::fromLatin1(kEnglishItemText));
    // The separator is an action too, and it is named so it can be found like the items.
    m.optionsSeparator = m.optionsMenu->addSeparator();
    m.optionsSeparator->setObjectName(QStringLiteral("optionsSeparator"));
    m.addWordAction = addItem(m.optionsMenu, "addWordAction", QKeySequence(Qt::CTRL | Qt::Key_S));

    m.helpMenu = addMenu(bar, "helpMenu");
    m.helpAction = addItem(m.helpMenu, "helpAction", QKeySequence(Qt::Key_F1));
    m.aboutAction = addItem(m.helpMenu, "aboutAction", QKeySequence(Qt::Key_F9));

    m.setCaptions(captionsIn(Language::German));
    return m;
}

// The Level and Top Ten titles and the two language items are left alone, so the captions build
// gave them stay through every call.
void MainMenu::setCaptions(const MainWindowCaptions& captions) {
    gameMenu->setTitle(captions.gameMenu);
    newGameAction->setText(captions.newGameAction);
    quitAction->setText(captions.quitAction);
    level1Action->setText(captions.level1Action);
    level2Action->setText(captions.level2Action);
    level3Action->setText(captions.level3Action);
    showTopTenAction->setText(captions.showTopTenAction);
    clearTopTenAction->setText(captions.clearTopTenAction);
    optionsMenu->setTitle(captions.optionsMenu);
    addWordAction->setText(captions.addWordAction);
    helpMenu->setTitle(captions.helpMenu);
    helpAction->setText(captions.helpAction);
    aboutAction->setText(captions.aboutAction);
}

}  // namespace kavrel::ui

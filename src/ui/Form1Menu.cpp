/*
 * Creates the main window's menu tree and then puts captions on it. Each menu and item is made
 * with empty text and only an object name. Its text then comes from setCaptions, or from the fixed
 * Level, Top 10 and language captions that build sets itself. build ends by calling setCaptions
 * with the German set. setCaptions dereferences every pointer it uses without a check, so it needs
 * a Form1Menu that came from build.
 */
#include "ui/Form1Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/Form1Texts.h"

namespace kavrel::ui {

namespace {

// Adds an item with no caption under its object name. The default empty QKeySequence means no
// shortcut.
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

// The order of the addMenu and addItem calls fixes the order of menus in the bar and of items in
// each menu. No action group is created, so the checked state of the Level and language items is
// kept by whoever toggles them.
Form1Menu Form1Menu::build(QMenuBar* bar) {
    Form1Menu m;
    m.HM_Spiel = addMenu(bar, "HM_Spiel");
    m.UM_Neues = addItem(m.HM_Spiel, "UM_Neues", QKeySequence(Qt::Key_F2));
    m.UM_Ende = addItem(m.HM_Spiel, "UM_Ende");

    m.HM_Level = addMenu(bar, "HM_Level");
    m.HM_Level->setTitle(QString::fromLatin1(kHM_Level));
    m.UM_Level1 = addItem(m.HM_Level, "UM_Level1", {}, true);
    m.UM_Level2 = addItem(m.HM_Level, "UM_Level2", {}, true);
    m.UM_Level3 = addItem(m.HM_Level, "UM_Level3", {}, true);
    // Level3 starts checked, matching all nine letter buttons.
    m.UM_Level3->setChecked(true);

    m.HM_Top = addMenu(bar, "HM_Top");
    m.HM_Top->setTitle(QString::fromLatin1(kHM_Top));
    m.UM_TopOpen = addItem(m.HM_Top, "UM_TopOpen", QKeySequence(Qt::Key_F4));
    m.UM_TopDel = addItem(m.HM_Top, "UM_TopDel");

    m.HM_Option = addMenu(bar, "HM_Option");
    m.UM_Deutsch = addItem(m.HM_Option, "UM_Deutsch", {}, true);
    m.UM_Deutsch->setText(QString::fromLatin1(kUM_Deutsch));
    m.UM_Deutsch->setChecked(true);
    m.UM_English = addItem(m.HM_Option, "UM_English", {}, true);
    m.UM_English->setText(QString::fromLatin1(kUM_English));
    // The separator is an action too and gets an object name like the items.
    m.Linie01 = m.HM_Option->addSeparator();
    m.Linie01->setObjectName(QStringLiteral("Linie01"));
    m.UM_Wortbank = addItem(m.HM_Option, "UM_Wortbank", QKeySequence(Qt::CTRL | Qt::Key_S));

    m.HM_Help = addMenu(bar, "HM_Help");
    m.UM_Helpe = addItem(m.HM_Help, "UM_Helpe", QKeySequence(Qt::Key_F1));
    m.UM_About = addItem(m.HM_Help, "UM_About", QKeySequence(Qt::Key_F9));

    // Runs last, because it dereferences every menu and item created above.
    m.setCaptions(germanCaptions());
    return m;
}

// Leaves the Level and Top 10 titles and the two language items as build set them, since
// Form1Captions has no field for them.
void Form1Menu::setCaptions(const Form1Captions& captions) {
    HM_Spiel->setTitle(captions.HM_Spiel);
    UM_Neues->setText(captions.UM_Neues);
    UM_Ende->setText(captions.UM_Ende);
    UM_Level1->setText(captions.UM_Level1);
    UM_Level2->setText(captions.UM_Level2);
    UM_Level3->setText(captions.UM_Level3);
    UM_TopOpen->setText(captions.UM_TopOpen);
    UM_TopDel->setText(captions.UM_TopDel);
    HM_Option->setTitle(captions.HM_Option);
    UM_Wortbank->setText(captions.UM_Wortbank);
    HM_Help->setTitle(captions.HM_Help);
    UM_Helpe->setText(captions.UM_Helpe);
    UM_About->setText(captions.UM_About);
}

}  // namespace kavrel::ui

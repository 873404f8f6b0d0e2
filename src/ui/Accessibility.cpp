/*
 * Gives Qt's accessibility layer interfaces for board cells and the announcer through a factory
 * matched on the object's class name and registered once, and sets the locale and board texts that
 * assistive tools read.
 */
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <QWidget>

#include "ui/BoardCell.h"
#include "ui/ScreenReaderTexts.h"

namespace kavrel::ui {

namespace {

class CellAccessible final : public QAccessibleWidget {
  public:
    explicit CellAccessible(BoardCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    // Only the press action is served and other names are ignored; emitting the cell's clicked
    // signal with its own row and column makes a press from assistive technology act exactly like
    // a mouse click.
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        auto* cell = static_cast<BoardCell*>(widget());
        emit cell->clicked(cell->row(), cell->column());
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("kavrel::ui::BoardCell")) {
        return new CellAccessible(static_cast<BoardCell*>(object));
    }
    if (className == QLatin1String("kavrel::ui::Announcer")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // The function-local static runs the lambda only once, so repeated calls never register the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void describeForAssistiveTools(QWidget& board, Language language) {
    // The application's locale is what the accessibility bridge reports as
    // its language.
    QLocale::setDefault(language == Language::English ? QLocale(QLocale::English)
                                                      : QLocale(QLocale::German));
    board.setAccessibleName(boardName(language));
    board.setAccessibleDescription(boardKeysHelp(language));
}

}  // namespace kavrel::ui

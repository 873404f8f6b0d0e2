#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <cstdint>

#include "ui/Announcer.h"
#include "ui/BoardCell.h"
#include "ui/ScreenReaderTexts.h"

namespace kavrel::ui {

namespace {

class CellAccessible final : public QAccessibleWidget {
  public:
    explicit CellAccessible(BoardCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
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

// What the relay of name changes knows: where the news goes, what has the
// focus as assistive technology was told, and the handler it stands in for.
struct NameRelay {
    QPointer<Announcer> announcer;
    QPointer<QObject> focused;
    QAccessible::UpdateHandler previous = nullptr;
    bool pending = false;
};

NameRelay& relay() {
    static NameRelay r;
    return r;
}

// Hands the event on to whoever would have had it without the relay.
void forward(QAccessibleEvent* event) {
    NameRelay& r = relay();
    if (r.previous) {
        r.previous(event);
        return;
    }
    // Qt delivers to the platform only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(observeAccessibilityUpdate);
}

void tellFocusedName(std::uint64_t newsBefore) {
    NameRelay& r = relay();
    r.pending = false;
    if (!r.announcer || !r.focused || r.announcer->newsCount() != newsBefore) return;
    if (QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(r.focused)) {
        r.announcer->announce(focused->text(QAccessible::Name));
    }
}

}  // namespace

void observeAccessibilityUpdate(QAccessibleEvent* event) {
    NameRelay& r = relay();
    QObject* object = event->object();
    if (event->type() == QAccessible::Focus) {
        r.focused = object;
    } else if (event->type() == QAccessible::NameChanged && object && object == r.focused &&
               r.announcer && object != r.announcer && !r.pending) {
        r.pending = true;
        const std::uint64_t newsBefore = r.announcer->newsCount();
        QTimer::singleShot(0, r.announcer, [newsBefore] { tellFocusedName(newsBefore); });
    }
    forward(event);
}

void installAccessibility() {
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

void relayFocusedNameChanges(Announcer* announcer) {
    if (QLibraryInfo::version() >= QVersionNumber(6, 5)) return;
    NameRelay& r = relay();
    r.announcer = announcer;
    r.pending = false;  // a relay due for an earlier window died with it
    const QAccessible::UpdateHandler before =
        QAccessible::installUpdateHandler(observeAccessibilityUpdate);
    if (before != observeAccessibilityUpdate)
        r.previous = before;  // the first call: events go on to it
}

}  // namespace kavrel::ui

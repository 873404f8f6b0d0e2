#include "ui/Announcer.h"

#include <QAccessible>

namespace kavrel::ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);  // heard, not seen
}

void Announcer::announce(const QString& news) {
    ++newsCount_;
    setAccessibleName(news);
    // Screen readers on Linux speak a notification when it starts showing;
    // others listen for an alert.
    if (isVisible()) {
        hide();
        show();
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace kavrel::ui

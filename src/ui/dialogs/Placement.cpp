/*
 * Window placement and frame helpers: centreOver moves a window's frame onto the centre of another
 * widget's frame, or of the primary screen's available area. setCaptionOnlyFrame sets the flags
 * for a title bar with no buttons.
 */
#include "ui/dialogs/Placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace kavrel::dialogs {

void centreOver(QWidget* window, const QWidget* over) {
    QRect area;
    // With no `over`, the primary screen's available area, which leaves out task bars, is the
    // target.
    if (over != nullptr) {
        area = over->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // The frame geometry includes the title bar, so the whole window is centred; the window's
    // final size must already be set.
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void setCaptionOnlyFrame(QWidget* window) {
    // CustomizeWindowHint drops every decoration that is not asked for.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

}  // namespace kavrel::dialogs

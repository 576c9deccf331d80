/*
 * Watches the parent through an event filter and calls place() each time the parent is resized.
 */
#include "map_overlay.h"

#include <QEvent>

namespace tarnwell {

MapOverlay::MapOverlay(QWidget* parent) : QWidget(parent) {
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
}

bool MapOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) {
        place();
    }
    // The base result lets the parent handle the resize as well.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarnwell

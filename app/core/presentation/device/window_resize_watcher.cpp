/*
 * Turns resize events of a view's window into a signal by event filters. One filter stays on the
 * view to notice a new parent or a show, upon which follow() moves the other to the current
 * window.
 */
#include "window_resize_watcher.h"

#include <QEvent>
#include <QWidget>

namespace tarnwell {

WindowResizeWatcher::WindowResizeWatcher(QWidget* view) : QObject(view), view_(view) {
    view_->installEventFilter(this);
    follow();
}

void WindowResizeWatcher::follow() {
    QWidget* window = view_->window();
    if (window == window_) {
        return;
    }
    // When the view was its own window, the filter is the view's own and must stay.
    if (window_ && window_ != view_) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    if (window_ != view_) {
        window_->installEventFilter(this);
    }
}

bool WindowResizeWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_) {
        if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
            const QPointer<QWidget> before = window_;
            follow();
            if (before != window_) {
                emit windowResized(window_->size());
            }
        }
    }
    // Tested apart from the branch above because the view can itself be the window.
    if (watched == window_ && event->type() == QEvent::Resize) {
        emit windowResized(window_->size());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarnwell

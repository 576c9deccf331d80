/*
 * Makes a plain widget tappable by filtering its mouse events; the handler is a child of the view
 * and is deleted with it.
 */
#include "tap_handler.h"

#include <QMouseEvent>
#include <QWidget>

namespace tarnwell {

TapHandler* TapHandler::install(QWidget* view, std::function<void()> onTap) {
    return new TapHandler(view, std::move(onTap));
}

TapHandler::TapHandler(QWidget* view, std::function<void()> onTap)
    : QObject(view), view_(view), onTap_(std::move(onTap)) {
    view_->installEventFilter(this);
}

bool TapHandler::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        // Presses and releases of any button stop here, so the view's own mouse handlers don't get
        // them.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        // A left press released outside the view is no tap.
        const bool tapped = pressed_ && release->button() == Qt::LeftButton
                            && view_->rect().contains(release->position().toPoint());
        // Cleared before the callback, so each tap needs a new press.
        pressed_ = false;
        if (tapped && onTap_) {
            onTap_();
        }
        return true;
    }
    return false;
}

}  // namespace tarnwell

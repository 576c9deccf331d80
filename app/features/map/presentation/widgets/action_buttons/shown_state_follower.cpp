/*
 * Turns a view's show and hide events into connecting to a state holder and letting go of it
 * again.
 */
#include "shown_state_follower.h"

#include <QEvent>
#include <QWidget>

#include "core/presentation/state/state_holder_base.h"

namespace tarnwell {

ShownStateFollower::ShownStateFollower(QWidget* view, FindHolder findHolder, React react)
    : QObject(view), view_(view), findHolder_(std::move(findHolder)), react_(std::move(react)) {
    view->installEventFilter(this);
}

bool ShownStateFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_) {
        if (event->type() == QEvent::Show) {
            follow();
        } else if (event->type() == QEvent::Hide) {
            stop();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ShownStateFollower::follow() {
    // A repeated show keeps the existing connection, so react_ runs once per change.
    if (following_) {
        return;
    }
    std::shared_ptr<StateHolderBase> holder = findHolder_(view_);
    if (holder == nullptr) {
        return;
    }
    // The lambda's copy of the pointer keeps the holder alive while connected; the disconnect in
    // stop() releases it.
    following_ = connect(holder.get(), &StateHolderBase::stateChanged, this,
                         [this, holder] { react_(holder); });
}

void ShownStateFollower::stop() {
    disconnect(following_);
    following_ = {};
}

}  // namespace tarnwell

/*
 * Ties a listener's place in a broadcast to the lifetime of a move-only handle, which holds the
 * broadcast weakly and uses id 0 for having nothing to end.
 */
#include "quillmere/src/registry/change_subscription.h"

#include "quillmere/src/registry/change_broadcast.h"

namespace quillmere {

ChangeSubscription::ChangeSubscription(std::weak_ptr<ChangeBroadcast> broadcast, quint64 id)
    : broadcast_(std::move(broadcast)), id_(id) {
}

// Leaves id 0 in the source, so its destructor cancels nothing and the listener stays subscribed.
ChangeSubscription::ChangeSubscription(ChangeSubscription&& other) noexcept
    : broadcast_(std::move(other.broadcast_)), id_(std::exchange(other.id_, 0)) {
}

ChangeSubscription& ChangeSubscription::operator=(ChangeSubscription&& other) noexcept {
    if (this != &other) {
        // Must come before the overwrite, or the old listener would stay subscribed with no handle
        // to remove it.
        cancel();
        broadcast_ = std::move(other.broadcast_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ChangeSubscription::~ChangeSubscription() {
    cancel();
}

void ChangeSubscription::cancel() {
    if (id_ == 0) {
        return;
    }
    if (const std::shared_ptr<ChangeBroadcast> broadcast = broadcast_.lock()) {
        broadcast->unsubscribe(id_);
    }
    broadcast_.reset();
    id_ = 0;
}

bool ChangeSubscription::isActive() const {
    return id_ != 0 && !broadcast_.expired();
}

}  // namespace quillmere

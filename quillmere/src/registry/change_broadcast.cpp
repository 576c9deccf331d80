#include "quillmere/src/registry/change_broadcast.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>

namespace quillmere {

std::shared_ptr<ChangeBroadcast> ChangeBroadcast::create() {
    return std::shared_ptr<ChangeBroadcast>(new ChangeBroadcast());
}

ChangeSubscription ChangeBroadcast::subscribe(Listener listener) {
    const quint64 id = ++lastId_;
    subscribers_.push_back({id, std::make_shared<const Listener>(std::move(listener))});
    return ChangeSubscription(weak_from_this(), id);
}

void ChangeBroadcast::send(ValueChangeEvent event) {
    pending_.push_back(std::move(event));
    if (scheduled_ || delivering_) {
        return;
    }
    scheduled_ = true;
    // Queued on the application's thread; a broadcast that is gone by then delivers nothing.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak = weak_from_this()] {
            if (const std::shared_ptr<ChangeBroadcast> self = weak.lock()) {
                self->deliver();
            }
        },
        Qt::QueuedConnection);
}

qsizetype ChangeBroadcast::subscriberCount() const {
    return std::ranges::count_if(
        subscribers_, [](const Subscriber& subscriber) { return subscriber.listener != nullptr; });
}

void ChangeBroadcast::unsubscribe(quint64 id) {
    const auto found = std::ranges::find(subscribers_, id, &Subscriber::id);
    if (found == subscribers_.end()) {
        return;
    }
    if (delivering_) {
        // The delivery loop walks the list by position; it drops the entry when it is done.
        found->listener.reset();
    } else {
        subscribers_.erase(found);
    }
}

void ChangeBroadcast::deliver() {
    scheduled_ = false;
    // A listener that spins a nested event loop must not start a second delivery: that one
    // would overtake the event in hand and break the write order.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    while (!pending_.empty()) {
        const ValueChangeEvent event = std::move(pending_.front());
        pending_.pop_front();
        deliverToEach(event);
    }
    delivering_ = false;
    dropCancelled();
}

void ChangeBroadcast::deliverToEach(const ValueChangeEvent& event) {
    // Subscribers added while this event is delivered hear only later events.
    const std::size_t count = subscribers_.size();
    for (std::size_t position = 0; position < count; ++position) {
        const std::shared_ptr<const Listener> listener = subscribers_[position].listener;
        if (listener) {
            (*listener)(event);
        }
    }
}

void ChangeBroadcast::dropCancelled() {
    std::erase_if(subscribers_, [](const Subscriber& subscriber) { return !subscriber.listener; });
}

}  // namespace quillmere

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "quillmere/src/registry/change_subscription.h"
#include "quillmere/src/registry/value_change_event.h"

namespace quillmere {

// The change events of one registry. Events are queued on the UI thread and delivered after the
// write that caused them has returned, in write order, to every subscriber present at delivery.
class ChangeBroadcast final : public std::enable_shared_from_this<ChangeBroadcast> {
public:
    using Listener = std::function<void(const ValueChangeEvent&)>;

    static std::shared_ptr<ChangeBroadcast> create();

    ChangeSubscription subscribe(Listener listener);
    void send(ValueChangeEvent event);
    // Subscribers whose subscription has not ended.
    qsizetype subscriberCount() const;

private:
    friend class ChangeSubscription;

    struct Subscriber {
        quint64 id;
        std::shared_ptr<const Listener> listener;
    };

    ChangeBroadcast() = default;
    void unsubscribe(quint64 id);
    void deliver();
    void deliverToEach(const ValueChangeEvent& event);
    void dropCancelled();

    std::vector<Subscriber> subscribers_;
    std::deque<ValueChangeEvent> pending_;
    bool scheduled_ = false;
    bool delivering_ = false;
    quint64 lastId_ = 0;
};

}  // namespace quillmere

#pragma once

#include <QtGlobal>
#include <memory>

namespace quillmere {

class ChangeBroadcast;

// A subscriber's place in a registry's change events; it ends when this goes away, so no event
// reaches an owner that is gone. The registry may go first.
class ChangeSubscription {
public:
    ChangeSubscription() = default;
    ChangeSubscription(std::weak_ptr<ChangeBroadcast> broadcast, quint64 id);
    ChangeSubscription(ChangeSubscription&& other) noexcept;
    ChangeSubscription& operator=(ChangeSubscription&& other) noexcept;
    ChangeSubscription(const ChangeSubscription&) = delete;
    ChangeSubscription& operator=(const ChangeSubscription&) = delete;
    ~ChangeSubscription();

    void cancel();
    bool isActive() const;

private:
    std::weak_ptr<ChangeBroadcast> broadcast_;
    quint64 id_ = 0;
};

}  // namespace quillmere

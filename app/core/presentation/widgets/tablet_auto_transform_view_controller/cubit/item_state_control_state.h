#pragma once

namespace tarnwell {

// Tells item views to refresh; the states carry nothing.
class ItemStateControlState {
public:
    enum class Kind { initial, refreshing, refreshed };

    Kind kind() const { return kind_; }

protected:
    explicit ItemStateControlState(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

}  // namespace tarnwell

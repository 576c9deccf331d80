#pragma once

#include <cstdint>

namespace tarnwell {

// Which layer was switched last; states compare by kind and layer id.
class LayerVisibilityState {
public:
    enum class Kind { initial, startChange, change };

    Kind kind() const { return kind_; }
    std::int64_t layerId() const { return layerId_; }

    bool operator==(const LayerVisibilityState&) const = default;

protected:
    LayerVisibilityState(Kind kind, std::int64_t layerId) : kind_(kind), layerId_(layerId) {}

private:
    Kind kind_;
    std::int64_t layerId_;
};

// No layer switched yet: layer id -1.
class MapLayerVisibilityInitialState : public LayerVisibilityState {
public:
    MapLayerVisibilityInitialState() : LayerVisibilityState(Kind::initial, -1) {}
};

// The first state of each switch.
class MapLayerStartVisibilityChangeState : public LayerVisibilityState {
public:
    explicit MapLayerStartVisibilityChangeState(std::int64_t layerId)
        : LayerVisibilityState(Kind::startChange, layerId) {}
};

// The second state of each switch.
class MapLayerVisibilityChangeState : public LayerVisibilityState {
public:
    explicit MapLayerVisibilityChangeState(std::int64_t layerId)
        : LayerVisibilityState(Kind::change, layerId) {}
};

}  // namespace tarnwell

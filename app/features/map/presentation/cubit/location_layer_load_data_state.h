#pragma once

#include <optional>

#include "core/domain/models/geometry_extent.h"

namespace tarnwell {

// The reload trigger of one map screen's location layers. The refresh states are kinds of this
// type, so a test for it admits all three. States compare by kind alone: an extent has no
// equality, and a refresh always passes through the start state.
class LocationLayerLoadDataState {
public:
    enum class Kind { loadData, refreshStart, refresh };

    LocationLayerLoadDataState() : LocationLayerLoadDataState(Kind::loadData) {}

    Kind kind() const { return kind_; }
    // The box to load; only the refresh state has one.
    const std::optional<GeometryExtent>& extent() const { return extent_; }

    bool operator==(const LocationLayerLoadDataState& other) const { return kind_ == other.kind_; }

protected:
    explicit LocationLayerLoadDataState(Kind kind, std::optional<GeometryExtent> extent = {})
        : kind_(kind), extent_(extent) {}

private:
    Kind kind_;
    std::optional<GeometryExtent> extent_;
};

// A reload begins.
class LocationLayerRefreshStartState : public LocationLayerLoadDataState {
public:
    LocationLayerRefreshStartState() : LocationLayerLoadDataState(Kind::refreshStart) {}
};

// The layers load this box.
class LocationLayerRefreshState : public LocationLayerLoadDataState {
public:
    explicit LocationLayerRefreshState(GeometryExtent extent)
        : LocationLayerLoadDataState(Kind::refresh, extent) {}
};

}  // namespace tarnwell

#pragma once

#include <optional>

#include "mapview/position_source.h"

namespace tarnwell::mapview::testing {

// A position source the test feeds: each feed() is the last known position and one update.
class HandFedPositionSource : public PositionSource {
public:
    std::optional<DevicePosition> lastKnownPosition() const override { return last_; }

    void feed(const DevicePosition& position) {
        last_ = position;
        emit positionUpdated(position);
    }
    void feed(LatLng position, double accuracy = DevicePosition::kUnknown,
              double heading = DevicePosition::kUnknown) {
        feed(DevicePosition{.position = position, .accuracy = accuracy, .heading = heading});
    }
    // Known before anyone listens, without an update.
    void setLastKnown(std::optional<DevicePosition> position) { last_ = std::move(position); }

private:
    std::optional<DevicePosition> last_;
};

}  // namespace tarnwell::mapview::testing

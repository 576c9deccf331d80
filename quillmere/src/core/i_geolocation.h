#pragma once

#include <QCoroTask>
#include <chrono>
#include <memory>
#include <optional>

#include "quillmere/src/core/i_position_stream.h"
#include "quillmere/src/core/position.h"

namespace quillmere {

// The device's position service; the application gives the engine one over its geolocation
// plug-in.
class IGeolocation {
public:
    virtual ~IGeolocation() = default;

    [[nodiscard]] virtual QCoro::Task<bool> isLocationServiceEnabled() = 0;
    // The last position the platform knows of, nothing when it knows none.
    [[nodiscard]] virtual QCoro::Task<std::optional<Position>> getLastKnownPosition() = 0;
    // A new position. Throws DeviceServiceError: "timeout" when none came within the time
    // limit, "permission_denied", "location_services_disabled".
    [[nodiscard]] virtual QCoro::Task<Position> getCurrentPosition(
        LocationAccuracy accuracy, std::chrono::milliseconds timeLimit) = 0;
    // Starts a stream of positions with the settings.
    virtual std::unique_ptr<IPositionStream> positionStream(LocationSettings settings) = 0;
};

}  // namespace quillmere

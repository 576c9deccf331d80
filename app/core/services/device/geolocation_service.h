#pragma once

#include "quillmere/src/core/i_geolocation.h"

namespace tarnwell {

// The device's position from the geolocation plug-in ("tarnwell/location"). Failures of the
// plug-in come as quillmere::DeviceServiceError with its code; no plug-in as
// "not_implemented".
class GeolocationService final : public quillmere::IGeolocation {
public:
    [[nodiscard]] QCoro::Task<bool> isLocationServiceEnabled() override;
    [[nodiscard]] QCoro::Task<std::optional<quillmere::Position>> getLastKnownPosition() override;
    [[nodiscard]] QCoro::Task<quillmere::Position> getCurrentPosition(
        quillmere::LocationAccuracy accuracy, std::chrono::milliseconds timeLimit) override;
    std::unique_ptr<quillmere::IPositionStream> positionStream(
        quillmere::LocationSettings settings) override;
};

}  // namespace tarnwell

#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "mapview/position_source.h"
#include "quillmere/src/core/i_geolocation.h"

namespace tarnwell {

// The device's position for a map, from the module's geolocation service: its last known
// position, asked for once when made, and every position of its stream at best accuracy, which
// runs while this source lives. A failing stream or service leaves the source silent, and the
// map without a position; an answer that arrives after the source has gone is dropped.
//
// The service gives 0.0 for what the device does not know: a heading of 0.0 while the device
// stands still (speed 0.0) is no heading, since a course needs movement.
class GeolocationPositionSource final : public mapview::PositionSource {
    Q_OBJECT
public:
    explicit GeolocationPositionSource(std::shared_ptr<quillmere::IGeolocation> geolocation,
                                       QObject* parent = nullptr);
    ~GeolocationPositionSource() override;

    std::optional<mapview::DevicePosition> lastKnownPosition() const override { return last_; }

    static mapview::DevicePosition toDevicePosition(const quillmere::Position& position);
    // The service's last known position; nothing when it cannot tell, for whatever reason.
    [[nodiscard]] static QCoro::Task<std::optional<quillmere::Position>> lastKnownOrNone(
        std::shared_ptr<quillmere::IGeolocation> geolocation);

private:
    void take(const quillmere::Position& position);
    void lastKnownAnswered(std::optional<quillmere::Position> position);

    std::unique_ptr<quillmere::IPositionStream> stream_;
    std::optional<mapview::DevicePosition> last_;
};

}  // namespace tarnwell

#pragma once

#include <memory>
#include <optional>

#include "mapview/position_source.h"
#include "quillmere/src/core/i_position_stream.h"
#include "quillmere/src/core/position.h"

namespace quillmere {

class IGeolocation;

// The device's position on the capture screen's map: what the screen learns (the last known or
// the current position) and, while it lives, every position of the engine's stream at best
// accuracy. Positions that cannot be used are dropped. Without a geolocation service only what
// the screen gives arrives.
class CapturePositionSource final : public tarnwell::mapview::PositionSource {
    Q_OBJECT

public:
    explicit CapturePositionSource(std::shared_ptr<IGeolocation> geolocation,
                                   QObject* parent = nullptr);
    ~CapturePositionSource() override;

    std::optional<tarnwell::mapview::DevicePosition> lastKnownPosition() const override {
        return last_;
    }
    void give(const Position& position);

private:
    std::unique_ptr<IPositionStream> stream_;
    std::optional<tarnwell::mapview::DevicePosition> last_;
};

}  // namespace quillmere

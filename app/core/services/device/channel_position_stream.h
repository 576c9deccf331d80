#pragma once

#include "core/platform/platform_event_stream.h"
#include "quillmere/src/core/i_position_stream.h"

namespace tarnwell {

// Positions from the geolocation plug-in's stream "tarnwell/location/positions". Positions that
// cannot be read are dropped.
class ChannelPositionStream final : public quillmere::IPositionStream {
public:
    // Listens at once. Throws std::logic_error when the module has no messenger.
    explicit ChannelPositionStream(quillmere::LocationSettings settings, QObject* parent = nullptr);

private:
    PlatformEventStream events_;
};

}  // namespace tarnwell

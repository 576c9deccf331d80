/*
 * Turns the raw events of one platform stream into position signals, and its errors into failed
 * signals.
 */
#include "channel_position_stream.h"

#include "position_codec.h"

namespace tarnwell {

// The handlers are connected before listen is called, so an event that comes at once is not lost.
ChannelPositionStream::ChannelPositionStream(quillmere::LocationSettings settings, QObject* parent)
    : IPositionStream(parent), events_("tarnwell/location/positions") {
    connect(&events_, &PlatformEventStream::event, this, [this](const Json& value) {
        if (const std::optional<quillmere::Position> position = PositionCodec::decode(value)) {
            emit positionChanged(*position);
        }
    });
    connect(&events_, &PlatformEventStream::error, this,
            [this](const QString& code, const QString& message) { emit failed(code, message); });
    // The accuracy travels as its name, the distance filter as it stands.
    events_.listen(Json{{"accuracy", PositionCodec::accuracyName(settings.accuracy)},
                        {"distanceFilter", settings.distanceFilter}});
}

}  // namespace tarnwell

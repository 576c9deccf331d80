/*
 * Answers position requests in two ways: single questions go through callDevicePlugin, while
 * continuous positions come from a new ChannelPositionStream. Both paths share PositionCodec for
 * reading positions and naming accuracies, so they accept the same shapes.
 */
#include "geolocation_service.h"

#include "channel_position_stream.h"
#include "device_plugin_call.h"
#include "position_codec.h"
#include "quillmere/src/core/device_service_error.h"

namespace tarnwell {

namespace {

const std::string kLocationChannel = "tarnwell/location";

}  // namespace

QCoro::Task<bool> GeolocationService::isLocationServiceEnabled() {
    const std::string method = "isLocationServiceEnabled";
    const Json enabled = co_await callDevicePlugin(kLocationChannel, method);
    // An answer that is not a boolean counts as disabled.
    co_return enabled.is_boolean() && enabled.get<bool>();
}

// An unreadable answer gives nothing here, while getCurrentPosition throws for the same answer.
QCoro::Task<std::optional<quillmere::Position>> GeolocationService::getLastKnownPosition() {
    const std::string method = "getLastKnownPosition";
    const Json position = co_await callDevicePlugin(kLocationChannel, method);
    co_return PositionCodec::decode(position);
}

QCoro::Task<quillmere::Position> GeolocationService::getCurrentPosition(
    quillmere::LocationAccuracy accuracy, std::chrono::milliseconds timeLimit) {
    const std::string method = "getCurrentPosition";
    // The limit travels as a count of milliseconds: 5 seconds are sent as 5000.
    Json arguments{{"accuracy", PositionCodec::accuracyName(accuracy)},
                   {"timeLimit", timeLimit.count()}};
    const Json answer = co_await callDevicePlugin(kLocationChannel, method, std::move(arguments));
    const std::optional<quillmere::Position> position = PositionCodec::decode(answer);
    // The return type has no empty state, so an unreadable answer has to become an error.
    if (!position) {
        throw quillmere::DeviceServiceError(QStringLiteral("position_unavailable"),
                                            QStringLiteral("The position cannot be read"));
    }
    co_return *position;
}

// The caller owns the stream, which already listens when it is returned; destroying it also
// destroys its event subscription.
std::unique_ptr<quillmere::IPositionStream> GeolocationService::positionStream(
    quillmere::LocationSettings settings) {
    return std::make_unique<ChannelPositionStream>(settings);
}

}  // namespace tarnwell

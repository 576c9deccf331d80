/*
 * Feeds a map from two origins, the position stream and a single query for the last known
 * position. Both end in take, which converts, filters, stores and announces a position, so
 * listeners and lastKnownPosition see the same values. The query's answer counts only while
 * nothing has been stored.
 */
#include "geolocation_position_source.h"

#include <exception>

#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

// Takes the pointer by value so that the service outlives the suspension, and uses no member, so
// it does not depend on the source still existing.
QCoro::Task<std::optional<quillmere::Position>> GeolocationPositionSource::lastKnownOrNone(
    std::shared_ptr<quillmere::IGeolocation> geolocation) {
    std::optional<quillmere::Position> position;
    try {
        position = co_await geolocation->getLastKnownPosition();
    } catch (const std::exception&) {
        position.reset();
    }
    co_return position;
}

GeolocationPositionSource::GeolocationPositionSource(
    std::shared_ptr<quillmere::IGeolocation> geolocation, QObject* parent)
    : PositionSource(parent),
      stream_(geolocation->positionStream(
          quillmere::LocationSettings{.accuracy = quillmere::LocationAccuracy::best})) {
    connect(stream_.get(), &quillmere::IPositionStream::positionChanged, this,
            &GeolocationPositionSource::take);
    runDetached(this, lastKnownOrNone(std::move(geolocation)),
                [this](std::optional<quillmere::Position> position) {
                    lastKnownAnswered(std::move(position));
                });
}

GeolocationPositionSource::~GeolocationPositionSource() = default;

mapview::DevicePosition GeolocationPositionSource::toDevicePosition(
    const quillmere::Position& position) {
    // Heading 0.0 at speed 1.5 is a real course due north, and heading 90.0 at speed 0.0 is kept;
    // only both at zero mean unknown.
    const bool headingKnown = position.heading != 0.0 || position.speed != 0.0;
    // Whole milliseconds are kept: 1500999 microseconds become 1500.
    return {.position = {position.latitude, position.longitude},
            .accuracy = position.accuracy,
            .heading = headingKnown ? position.heading : mapview::DevicePosition::kUnknown,
            .timestamp = QDateTime::fromMSecsSinceEpoch(
                position.timestamp.microsecondsSinceEpoch() / 1000, Qt::UTC)};
}

void GeolocationPositionSource::take(const quillmere::Position& position) {
    const mapview::DevicePosition converted = toDevicePosition(position);
    // An unusable position leaves the last good one in place and is not announced.
    if (!converted.isUsable()) {
        return;
    }
    last_ = converted;
    emit positionUpdated(converted);
}

void GeolocationPositionSource::lastKnownAnswered(std::optional<quillmere::Position> position) {
    // A position of the stream is newer than whatever the platform knew before.
    if (position && !last_) {
        take(*position);
    }
}

}  // namespace tarnwell

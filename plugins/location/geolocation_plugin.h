#pragma once

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QObject>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>

#include "distance_filter.h"
#include "position_sources.h"
#include "tarnwell_channel/event_channel.h"
#include "tarnwell_channel/method_call.h"
#include "tarnwell_channel/method_result.h"

class QTimer;

namespace tarnwell::plugins {

// The geolocation plug-in: the methods of "tarnwell/location" ("isLocationServiceEnabled",
// "getLastKnownPosition", "getCurrentPosition" with "accuracy" and "timeLimit" in milliseconds)
// and the stream "tarnwell/location/positions" ("accuracy", "distanceFilter" in metres), over one
// position source made at first use. The source runs only while the stream listens or a current
// position is awaited. A denied location permission fails the current position and the stream
// with "permission_denied"; no source fails them with "location_services_disabled".
// Positions are never logged.
class GeolocationPlugin : public QObject {
public:
    explicit GeolocationPlugin(PositionSourceFactory factory);
    ~GeolocationPlugin() override;

    // Answers both channels on the messenger with one plug-in, which their handlers own.
    static void registerOn(const TwMessenger* messenger, PositionSourceFactory factory);

    void handle(const channel::MethodCall& call, channel::MethodResult result);
    std::optional<channel::EventChannel::Error> listen(const channel::Json& arguments,
                                                       channel::EventSink sink);
    void cancel();

private:
    struct PendingRequest {
        std::uint64_t id;
        channel::MethodResult result;
        QTimer* timer;
    };
    struct Stream {
        channel::EventSink sink;
        DistanceFilter filter;
    };

    QGeoPositionInfoSource* source();
    std::optional<channel::EventChannel::Error> refusal();
    void currentPosition(const channel::Json& arguments, channel::MethodResult result);
    void lastKnownPosition(channel::MethodResult result);
    void positionUpdated(const QGeoPositionInfo& position);
    void sourceFailed(QGeoPositionInfoSource::Error error);
    void timedOut(std::uint64_t id);
    void runWhileWanted();

    PositionSourceFactory factory_;
    bool sourceMade_ = false;
    std::unique_ptr<QGeoPositionInfoSource> source_;
    std::optional<QGeoPositionInfo> lastSeen_;
    std::list<PendingRequest> pending_;
    std::optional<Stream> stream_;
    bool running_ = false;
    std::uint64_t lastRequest_ = 0;
};

}  // namespace tarnwell::plugins

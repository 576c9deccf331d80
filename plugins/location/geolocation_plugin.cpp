/*
 * Serves one-off position requests and a position stream from a single shared position source.
 * Calls arrive through handle, and the stream's listener through listen and cancel; both check the
 * arguments first, then refusal, before they touch the source. The source's signals then drive the
 * answers: positionUpdated settles all the pending requests and feeds the stream, sourceFailed
 * reports errors to them, and timedOut ends a single request. Whatever changes the pending list or
 * the stream must call runWhileWanted afterwards, since that alone starts the source and, apart
 * from the destructor, stops it.
 */
#include "geolocation_plugin.h"

#include <QTimer>
#include <array>
#include <string_view>

#include "denied_permissions.h"
#include "position_json.h"
#include "tarnwell_channel/method_channel.h"

namespace tarnwell::plugins {

namespace {

using channel::EventChannel;
using channel::Json;

constexpr char kChannel[] = "tarnwell/location";
constexpr char kPositionsChannel[] = "tarnwell/location/positions";

struct AccuracyName {
    std::string_view name;
    QGeoPositionInfoSource::PositioningMethods methods;
};

// Several names share the same methods, so "high" and "best" ask the source for the same thing.
// Names are matched exactly, case included.
constexpr std::array<AccuracyName, 6> kAccuracies = {{
    {"lowest", QGeoPositionInfoSource::NonSatellitePositioningMethods},
    {"low", QGeoPositionInfoSource::NonSatellitePositioningMethods},
    {"medium", QGeoPositionInfoSource::AllPositioningMethods},
    {"high", QGeoPositionInfoSource::SatellitePositioningMethods},
    {"best", QGeoPositionInfoSource::SatellitePositioningMethods},
    {"bestForNavigation", QGeoPositionInfoSource::SatellitePositioningMethods},
}};

EventChannel::Error badArguments(std::string message) {
    return {"bad_arguments", std::move(message), nullptr};
}

// The positioning methods of the "accuracy" argument; the best when it is absent.
std::optional<QGeoPositionInfoSource::PositioningMethods> methodsOf(const Json& arguments) {
    if (!arguments.is_object() || !arguments.contains("accuracy")
        || arguments["accuracy"].is_null()) {
        return QGeoPositionInfoSource::SatellitePositioningMethods;
    }
    if (!arguments["accuracy"].is_string()) {
        return std::nullopt;
    }
    const std::string name = arguments["accuracy"].get<std::string>();
    for (const AccuracyName& accuracy : kAccuracies) {
        if (accuracy.name == name) {
            return accuracy.methods;
        }
    }
    // Nothing means a wrong value, which callers turn into "bad_arguments"; an absent value was
    // already given its default above.
    return std::nullopt;
}

// A non-negative number of the arguments, the fallback when absent.
std::optional<double> numberOf(const Json& arguments, const char* key, double fallback) {
    if (!arguments.is_object() || !arguments.contains(key) || arguments[key].is_null()) {
        return fallback;
    }
    // Zero is accepted: it stands for no time limit in currentPosition and for no filtering in
    // listen.
    if (!arguments[key].is_number() || arguments[key].get<double>() < 0) {
        return std::nullopt;
    }
    return arguments[key].get<double>();
}

// One denied permission of the two is enough to refuse.
bool isLocationDenied() {
    return isPermissionDenied("location") || isPermissionDenied("locationWhenInUse");
}

std::string codeOf(QGeoPositionInfoSource::Error error) {
    switch (error) {
        case QGeoPositionInfoSource::AccessError:
            return "permission_denied";
        case QGeoPositionInfoSource::ClosedError:
            return "location_services_disabled";
        default:
            return "position_unavailable";
    }
}

// The stream's side of the plug-in; the plug-in outlives neither channel handler.
class PositionStreamHandler final : public EventChannel::StreamHandler {
public:
    explicit PositionStreamHandler(std::shared_ptr<GeolocationPlugin> plugin)
        : plugin_(std::move(plugin)) {}

    std::optional<EventChannel::Error> onListen(const Json& arguments,
                                                channel::EventSink sink) override {
        return plugin_->listen(arguments, std::move(sink));
    }
    void onCancel() override { plugin_->cancel(); }

private:
    // Shared with the method handler, so the plug-in lives until both channels have let go of it.
    std::shared_ptr<GeolocationPlugin> plugin_;
};

}  // namespace

GeolocationPlugin::GeolocationPlugin(PositionSourceFactory factory) : factory_(std::move(factory)) {
}

GeolocationPlugin::~GeolocationPlugin() {
    if (source_ && running_) {
        source_->stopUpdates();
    }
}

void GeolocationPlugin::registerOn(const TwMessenger* messenger, PositionSourceFactory factory) {
    auto plugin = std::make_shared<GeolocationPlugin>(std::move(factory));
    channel::MethodChannel(messenger, kChannel)
        .setMethodCallHandler(
            [plugin](const channel::MethodCall& call, channel::MethodResult result) {
                plugin->handle(call, std::move(result));
            });
    EventChannel(messenger, kPositionsChannel)
        .setStreamHandler(std::make_shared<PositionStreamHandler>(plugin));
}

void GeolocationPlugin::handle(const channel::MethodCall& call, channel::MethodResult result) {
    if (call.method == "isLocationServiceEnabled") {
        const QGeoPositionInfoSource* made = source();
        result.success(made != nullptr && made->error() != QGeoPositionInfoSource::ClosedError);
    } else if (call.method == "getLastKnownPosition") {
        lastKnownPosition(std::move(result));
    } else if (call.method == "getCurrentPosition") {
        currentPosition(call.arguments, std::move(result));
    } else {
        result.notImplemented();
    }
}

QGeoPositionInfoSource* GeolocationPlugin::source() {
    if (!sourceMade_) {
        // Set before the factory runs, so a factory that gives nothing is not asked again: later
        // calls keep returning null. It also means the signals are connected only once.
        sourceMade_ = true;
        source_ = factory_();
        if (source_) {
            connect(source_.get(), &QGeoPositionInfoSource::positionUpdated, this,
                    &GeolocationPlugin::positionUpdated);
            connect(source_.get(), &QGeoPositionInfoSource::errorOccurred, this,
                    &GeolocationPlugin::sourceFailed);
        }
    }
    return source_.get();
}

// Why no position can be given now, if anything stands in the way.
std::optional<EventChannel::Error> GeolocationPlugin::refusal() {
    // The permission comes first, so a denied one returns before a source is made. When this
    // returns nothing, source_ is set, and callers rely on that to use it without a check.
    if (isLocationDenied()) {
        return EventChannel::Error{"permission_denied", "The location permission is denied",
                                   nullptr};
    }
    if (source() == nullptr) {
        return EventChannel::Error{"location_services_disabled",
                                   "The location services are disabled", nullptr};
    }
    return std::nullopt;
}

void GeolocationPlugin::lastKnownPosition(channel::MethodResult result) {
    std::optional<Json> known;
    // A position already received wins over the source's own record. Without a usable position
    // from either, the answer is a successful null, not an error.
    if (lastSeen_) {
        known = positionJson(*lastSeen_);
    } else if (QGeoPositionInfoSource* made = source()) {
        known = positionJson(made->lastKnownPosition());
    }
    result.success(known.value_or(Json()));
}

void GeolocationPlugin::currentPosition(const Json& arguments, channel::MethodResult result) {
    const auto methods = methodsOf(arguments);
    const auto timeLimit = numberOf(arguments, "timeLimit", 0);
    if (!methods || !timeLimit) {
        const EventChannel::Error error =
            badArguments("\"accuracy\" is an accuracy name, \"timeLimit\" milliseconds");
        result.error(error.code, error.message);
        return;
    }
    if (const std::optional<EventChannel::Error> refused = refusal()) {
        result.error(refused->code, refused->message);
        return;
    }
    source_->setPreferredPositioningMethods(*methods);
    // The id lets the timer find its request later, when others may have been added to or removed
    // from the list. The first id is 1.
    const std::uint64_t id = ++lastRequest_;
    QTimer* timer = nullptr;
    // Without a limit the timer stays null, and deleting a null pointer later does nothing.
    if (*timeLimit > 0) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, id] { timedOut(id); });
        timer->start(static_cast<int>(*timeLimit));
    }
    pending_.push_back({id, std::move(result), timer});
    runWhileWanted();
}

std::optional<EventChannel::Error> GeolocationPlugin::listen(const Json& arguments,
                                                             channel::EventSink sink) {
    const auto methods = methodsOf(arguments);
    const auto distance = numberOf(arguments, "distanceFilter", 0);
    if (!methods || !distance) {
        return badArguments("\"accuracy\" is an accuracy name, \"distanceFilter\" metres");
    }
    if (std::optional<EventChannel::Error> refused = refusal()) {
        return refused;
    }
    source_->setPreferredPositioningMethods(*methods);
    // A new listener replaces the former one and gets a fresh filter, so its first position passes
    // whatever the former one had seen.
    stream_.emplace(Stream{std::move(sink), DistanceFilter(*distance)});
    runWhileWanted();
    return std::nullopt;
}

void GeolocationPlugin::cancel() {
    stream_.reset();
    runWhileWanted();
}

void GeolocationPlugin::positionUpdated(const QGeoPositionInfo& position) {
    // An unusable position is dropped whole: the requests keep waiting, and lastSeen_ keeps the
    // last good one.
    const std::optional<Json> json = positionJson(position);
    if (!json) {
        return;
    }
    lastSeen_ = position;
    for (PendingRequest& request : pending_) {
        // Deleting the timer keeps it from firing for a request that is already answered.
        delete request.timer;
        request.result.success(*json);
    }
    pending_.clear();
    // The filter applies to the stream alone; the pending requests above were answered however
    // short the move was.
    if (stream_ && stream_->filter.passes(position.coordinate())) {
        stream_->sink.success(*json);
    }
    runWhileWanted();
}

void GeolocationPlugin::sourceFailed(QGeoPositionInfoSource::Error error) {
    // The source's own update timeout is not a failure here: each request has its own limit, and
    // the stream goes on waiting.
    if (error == QGeoPositionInfoSource::NoError
        || error == QGeoPositionInfoSource::UpdateTimeoutError) {
        return;
    }
    const std::string code = codeOf(error);
    const std::string message = "The position source failed";
    for (PendingRequest& request : pending_) {
        delete request.timer;
        request.result.error(code, message);
    }
    pending_.clear();
    if (stream_) {
        // The stream stays in place after an error, so the source remains wanted and later
        // positions can still reach the listener.
        stream_->sink.error(code, message);
    }
    runWhileWanted();
}

void GeolocationPlugin::timedOut(std::uint64_t id) {
    for (auto request = pending_.begin(); request != pending_.end(); ++request) {
        if (request->id == id) {
            // This runs inside the timer's own timeout signal, so the timer may only be deleted
            // once control is back in the event loop.
            request->timer->deleteLater();
            request->result.error("timeout", "No position came within the time limit");
            pending_.erase(request);
            break;
        }
    }
    runWhileWanted();
}

// Acts only on a change. If a request is answered while the stream listens, the source stays
// wanted and is left alone; once the stream is cancelled too, wanted turns false and the source
// stops.
void GeolocationPlugin::runWhileWanted() {
    const bool wanted = stream_.has_value() || !pending_.empty();
    if (!source_ || wanted == running_) {
        return;
    }
    running_ = wanted;
    if (wanted) {
        source_->startUpdates();
    } else {
        source_->stopUpdates();
    }
}

}  // namespace tarnwell::plugins

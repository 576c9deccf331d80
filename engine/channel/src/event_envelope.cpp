/*
 * Turns one message of an event stream into JSON bytes and back. A message names its subscription
 * and carries an event, an error or the end mark. The factory functions build an envelope, encode
 * picks the JSON key from its kind, and decode looks for those keys and goes back through the same
 * factories. Malformed input gives nullopt instead of an exception.
 */
#include "tarnwell_channel/event_envelope.h"

namespace tarnwell::channel {

// Sets no kind and so relies on the default being Kind::Event, because encode chooses the key by
// kind alone.
EventEnvelope EventEnvelope::ofEvent(std::int64_t subscription, Json event) {
    EventEnvelope envelope;
    envelope.subscription = subscription;
    envelope.event = std::move(event);
    return envelope;
}

EventEnvelope EventEnvelope::ofError(std::int64_t subscription, std::string code,
                                     std::string message, Json details) {
    EventEnvelope envelope;
    envelope.subscription = subscription;
    envelope.kind = Kind::Error;
    envelope.errorCode = std::move(code);
    envelope.errorMessage = std::move(message);
    envelope.errorDetails = std::move(details);
    return envelope;
}

EventEnvelope EventEnvelope::ofEnd(std::int64_t subscription) {
    EventEnvelope envelope;
    envelope.subscription = subscription;
    envelope.kind = Kind::End;
    return envelope;
}

std::vector<uint8_t> EventEnvelope::encode() const {
    Json message{{"subscription", subscription}};
    switch (kind) {
        case Kind::Event:
            message["event"] = event;
            break;
        case Kind::Error:
            message["error"] =
                Json{{"code", errorCode}, {"message", errorMessage}, {"details", errorDetails}};
            break;
        case Kind::End:
            message["end"] = true;
            break;
    }
    const std::string text = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    return {text.begin(), text.end()};
}

std::optional<EventEnvelope> EventEnvelope::decode(std::span<const uint8_t> message) {
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so
    // fails the check below.
    const Json value = Json::parse(message.begin(), message.end(), nullptr, false);
    if (!value.is_object() || !value.contains("subscription")
        || !value["subscription"].is_number_integer()) {
        return std::nullopt;
    }
    const std::int64_t subscription = value["subscription"].get<std::int64_t>();
    // The keys are tried in order, so an event wins over an error or end in the same message.
    // Presence alone counts: {"subscription":7,"event":null} is an event whose value is null.
    if (value.contains("event")) {
        return ofEvent(subscription, value["event"]);
    }
    if (value.contains("error") && value["error"].is_object()) {
        const Json& error = value["error"];
        if (!error.contains("code") || !error["code"].is_string()) {
            return std::nullopt;
        }
        // Only the code is required: a missing or non-string message becomes empty, and missing
        // details become null.
        const Json message = error.value("message", Json());
        return ofError(subscription, error["code"].get<std::string>(),
                       message.is_string() ? message.get<std::string>() : std::string(),
                       error.value("details", Json()));
    }
    if (value.contains("end") && value["end"].is_boolean() && value["end"].get<bool>()) {
        return ofEnd(subscription);
    }
    return std::nullopt;
}

std::string eventsChannelOf(const std::string& streamName) {
    return streamName + "/events";
}

}  // namespace tarnwell::channel

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tarnwell_channel/json.h"

namespace tarnwell::channel {

// One message of an event stream on "<name>/events": an event, an error or the end, each with
// the number of the subscription it belongs to, so that a listener can drop what an earlier
// subscription still had on its way.
//   {"subscription": n, "event": value}
//   {"subscription": n, "error": {"code": text, "message": text, "details": value}}
//   {"subscription": n, "end": true}
struct EventEnvelope {
    enum class Kind { Event, Error, End };

    std::int64_t subscription = 0;
    Kind kind = Kind::Event;
    Json event;
    std::string errorCode;
    std::string errorMessage;
    Json errorDetails;

    static EventEnvelope ofEvent(std::int64_t subscription, Json event);
    static EventEnvelope ofError(std::int64_t subscription, std::string code, std::string message,
                                 Json details);
    static EventEnvelope ofEnd(std::int64_t subscription);

    std::vector<uint8_t> encode() const;
    // Nothing when the bytes are not an envelope.
    static std::optional<EventEnvelope> decode(std::span<const uint8_t> message);

    bool operator==(const EventEnvelope&) const = default;
};

// The channel on which a stream's envelopes travel.
std::string eventsChannelOf(const std::string& streamName);

}  // namespace tarnwell::channel

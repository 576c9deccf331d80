#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tarnwell_channel/event_sink.h"
#include "tarnwell_channel/json.h"
#include "tarnwell_engine/messenger.h"

namespace tarnwell::channel {

// A plug-in's stream of events. The listener calls "listen" (with the stream's arguments) and
// "cancel" on the channel's name; "listen" answers {"subscription": n} and the subscription's
// envelopes then follow on "<name>/events" (EventEnvelope). One subscription at a time: a second
// "listen" cancels the first. "cancel" with {"subscription": n} cancels only that one; without a
// number, whichever is active; either succeeds when nothing is active.
class EventChannel {
public:
    struct Error {
        std::string code;
        std::string message;
        Json details;
    };

    // Runs on the engine's thread.
    class StreamHandler {
    public:
        virtual ~StreamHandler() = default;
        // Starts the events of a new subscription. An error returned goes to the listener as the
        // subscription's error envelope; the sink is then not used.
        virtual std::optional<Error> onListen(const Json& arguments, EventSink sink) = 0;
        // Stops them: the listener cancelled, or a second listen replaces the subscription.
        virtual void onCancel() = 0;
    };

    EventChannel(const TwMessenger* messenger, std::string name);

    const std::string& name() const { return name_; }

    // A null handler removes the channel's handler. Note: the handler lives as long as the
    // messenger keeps the channel's handler, so it must not own the messenger's engine.
    void setStreamHandler(std::shared_ptr<StreamHandler> handler) const;

private:
    class Subscriptions;

    const TwMessenger* messenger_;
    std::string name_;
};

}  // namespace tarnwell::channel

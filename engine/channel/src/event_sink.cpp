/*
 * Sends the events of one subscription over the messenger until the stream is closed. The active
 * flag lies in shared state, so copies of a sink close together: success and error send only while
 * it is set, and endOfStream or deactivate clears it for good. An error leaves the stream open.
 */
#include "tarnwell_channel/event_sink.h"

#include <atomic>

#include "tarnwell_channel/event_envelope.h"

namespace tarnwell::channel {

struct EventSink::State {
    State(const TwMessenger* messenger, std::string channel, std::int64_t subscription)
        : messenger(messenger), channel(std::move(channel)), subscription(subscription) {}

    void send(const EventEnvelope& envelope) const {
        const std::vector<uint8_t> bytes = envelope.encode();
        messenger->send(messenger->self, channel.c_str(), bytes.data(), bytes.size(), nullptr,
                        nullptr);
    }

    // Not owned; it must outlive the sinks that share this state.
    const TwMessenger* messenger;
    const std::string channel;
    const std::int64_t subscription;
    std::atomic<bool> active{true};
};

EventSink EventSink::open(const TwMessenger* messenger, std::string channel,
                          std::int64_t subscription) {
    return EventSink(std::make_shared<State>(messenger, std::move(channel), subscription));
}

void EventSink::success(Json event) const {
    if (state_->active.load()) {
        state_->send(EventEnvelope::ofEvent(state_->subscription, std::move(event)));
    }
}

void EventSink::error(std::string code, std::string message, Json details) const {
    if (state_->active.load()) {
        state_->send(EventEnvelope::ofError(state_->subscription, std::move(code),
                                            std::move(message), std::move(details)));
    }
}

void EventSink::endOfStream() const {
    // The exchange lets just one caller see true, so the end goes out at most once, even when
    // several threads close the stream, and not at all after deactivate.
    if (state_->active.exchange(false)) {
        state_->send(EventEnvelope::ofEnd(state_->subscription));
    }
}

bool EventSink::isActive() const {
    return state_->active.load();
}

std::int64_t EventSink::subscription() const {
    return state_->subscription;
}

// Closes without sending an end message. The result tells whether this call was the one that
// closed the stream.
bool EventSink::deactivate() const {
    return state_->active.exchange(false);
}

}  // namespace tarnwell::channel

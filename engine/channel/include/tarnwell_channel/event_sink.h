#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tarnwell_channel/json.h"
#include "tarnwell_engine/messenger.h"

namespace tarnwell::channel {

// Where a plug-in sends the events of one subscription of its event stream. Copies share the
// subscription, and every member may be called from any thread. Once the listener has cancelled,
// a second listen has replaced the subscription, or the end has been sent, the calls send
// nothing.
class EventSink {
public:
    void success(Json event) const;
    void error(std::string code, std::string message = {}, Json details = nullptr) const;
    // The last envelope of the subscription.
    void endOfStream() const;

    bool isActive() const;
    std::int64_t subscription() const;

private:
    friend class EventChannel;
    struct State;

    explicit EventSink(std::shared_ptr<State> state) : state_(std::move(state)) {}
    static EventSink open(const TwMessenger* messenger, std::string channel,
                          std::int64_t subscription);
    // Stops the subscription's envelopes; true when it was still active.
    bool deactivate() const;

    std::shared_ptr<State> state_;
};

}  // namespace tarnwell::channel

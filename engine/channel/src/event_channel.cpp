/*
 * Turns "listen" and "cancel" calls on a stream's channel into the life of one numbered
 * subscription. Each listen stops the active subscription, opens a sink under the next number,
 * answers with that number and then starts the handler. The state lives in an object held by the
 * registered method handler, so it ends, and stops the stream, when that handler is released.
 */
#include "tarnwell_channel/event_channel.h"

#include "tarnwell_channel/event_envelope.h"
#include "tarnwell_channel/method_channel.h"

namespace tarnwell::channel {

// One stream's subscriptions, owned by the channel's handler on the messenger.
class EventChannel::Subscriptions {
public:
    Subscriptions(const TwMessenger* messenger, std::string eventsChannel,
                  std::shared_ptr<StreamHandler> handler)
        : messenger_(messenger),
          eventsChannel_(std::move(eventsChannel)),
          handler_(std::move(handler)) {}
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    // The engine is going: nothing more may be sent on its messenger.
    ~Subscriptions() { stop(); }

    void handle(const MethodCall& call, MethodResult result) {
        if (call.method == "listen") {
            listen(call.arguments, std::move(result));
        } else if (call.method == "cancel") {
            cancel(call.arguments);
            result.success();
        } else {
            result.notImplemented();
        }
    }

private:
    void listen(const Json& arguments, MethodResult result) {
        stop();
        // Numbers start at 1 and are not reused while this object lives.
        const std::int64_t subscription = ++lastSubscription_;
        active_.emplace(EventSink::open(messenger_, eventsChannel_, subscription));
        // Answered first, so that the listener knows the number before the first envelope.
        result.success(Json{{"subscription", subscription}});
        // A copy that shares the subscription's state: it stays usable even if active_ is reset
        // while onListen() runs.
        const EventSink sink = *active_;
        if (std::optional<Error> error = handler_->onListen(arguments, sink)) {
            sink.error(std::move(error->code), std::move(error->message),
                       std::move(error->details));
        }
    }

    void cancel(const Json& arguments) {
        if (!active_) {
            return;
        }
        // With 3 active, a cancel for 2 is ignored, while 3, no number or the text "3" stops it.
        if (arguments.is_object() && arguments.contains("subscription")
            && arguments["subscription"].is_number_integer()
            && arguments["subscription"].get<std::int64_t>() != active_->subscription()) {
            return;
        }
        stop();
    }

    void stop() {
        if (!active_) {
            return;
        }
        // Deactivated and reset before the handler is told, so events sent from onCancel() go
        // nowhere and a nested stop() returns at once.
        active_->deactivate();
        active_.reset();
        handler_->onCancel();
    }

    const TwMessenger* messenger_;
    const std::string eventsChannel_;
    std::shared_ptr<StreamHandler> handler_;
    std::int64_t lastSubscription_ = 0;
    std::optional<EventSink> active_;
};

EventChannel::EventChannel(const TwMessenger* messenger, std::string name)
    : messenger_(messenger), name_(std::move(name)) {
}

void EventChannel::setStreamHandler(std::shared_ptr<StreamHandler> handler) const {
    const MethodChannel channel(messenger_, name_);
    if (!handler) {
        channel.setMethodCallHandler({});
        return;
    }
    // Shared because std::function needs a callable that can be copied, and Subscriptions cannot
    // be.
    auto subscriptions =
        std::make_shared<Subscriptions>(messenger_, eventsChannelOf(name_), std::move(handler));
    channel.setMethodCallHandler([subscriptions](const MethodCall& call, MethodResult result) {
        subscriptions->handle(call, std::move(result));
    });
}

}  // namespace tarnwell::channel

/*
 * Carries method calls over a named messenger channel in both directions. Incoming bytes are
 * decoded into a call and passed to the handler with a result object for the answer. Outgoing
 * calls are encoded, and the reply is decoded for a callback or a waiting coroutine.
 */
#include "tarnwell_channel/method_channel.h"

#include "tarnwell_channel/json_method_codec.h"

namespace tarnwell::channel {

MethodChannel::MethodChannel(const TwMessenger* messenger, std::string name)
    : messenger_(messenger), name_(std::move(name)) {
}

void MethodChannel::setMethodCallHandler(Handler handler) const {
    // An empty handler is passed on as empty; wrapped in the lambda below it would look valid and
    // fail on the first call.
    if (!handler) {
        messenger_.setHandler(name_, {});
        return;
    }
    messenger_.setHandler(name_, [handler = std::move(handler)](std::vector<uint8_t> message,
                                                                BinaryResponder responder) {
        MethodResult result(std::move(responder));
        auto call = JsonMethodCodec::decodeMethodCall(message);
        // A message must be answered, so an undecodable one gets an error here. Otherwise the duty
        // to answer moves to the handler along with result.
        if (!call) {
            result.error("malformed_call", "The message is not a method call");
            return;
        }
        handler(*call, std::move(result));
    });
}

void MethodChannel::invokeMethod(const std::string& method, Json arguments,
                                 std::function<void(MethodResponse)> onResponse) const {
    const auto message = JsonMethodCodec::encodeMethodCall({method, std::move(arguments)});
    if (!onResponse) {
        messenger_.send(name_, message, {});
        return;
    }
    messenger_.send(name_, message,
                    [onResponse = std::move(onResponse)](std::vector<uint8_t> reply) {
                        onResponse(JsonMethodCodec::decodeResponse(reply));
                    });
}

MethodChannel::CallAwaiter::CallAwaiter(const MethodChannel& channel, MethodCall call)
    : messenger_(channel.messenger_), channel_(channel.name_), call_(std::move(call)) {
}

// The reply callback captures this, so the awaiter, which lives in the suspended coroutine's
// frame, must survive until the reply comes.
void MethodChannel::CallAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    // The messenger always answers later from the event loop, never inside this call.
    messenger_.send(channel_, JsonMethodCodec::encodeMethodCall(call_),
                    [this, awaiting](std::vector<uint8_t> reply) {
                        // Stored before resuming: the coroutine may run on and destroy this
                        // awaiter, so nothing may touch it after resume.
                        response_ = JsonMethodCodec::decodeResponse(reply);
                        awaiting.resume();
                    });
}

// Only builds the awaiter; the message goes out in await_suspend.
MethodChannel::CallAwaiter MethodChannel::call(std::string method, Json arguments) const {
    return CallAwaiter(*this, MethodCall{std::move(method), std::move(arguments)});
}

}  // namespace tarnwell::channel

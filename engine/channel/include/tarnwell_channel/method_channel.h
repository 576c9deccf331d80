#pragma once

#include <coroutine>
#include <functional>
#include <string>

#include "tarnwell_channel/binary_messenger.h"
#include "tarnwell_channel/method_call.h"
#include "tarnwell_channel/method_response.h"
#include "tarnwell_channel/method_result.h"

namespace tarnwell::channel {

// A named channel of method calls over the messenger, with the JSON method codec.
class MethodChannel {
public:
    using Handler = std::function<void(const MethodCall&, MethodResult)>;

    MethodChannel(const TwMessenger* messenger, std::string name);

    const std::string& name() const { return name_; }

    // An empty handler removes the channel's handler.
    void setMethodCallHandler(Handler handler) const;
    void invokeMethod(const std::string& method, Json arguments = nullptr,
                      std::function<void(MethodResponse)> onResponse = {}) const;

    // co_await channel.call("method", args) gives the MethodResponse.
    class CallAwaiter {
    public:
        CallAwaiter(const MethodChannel& channel, MethodCall call);
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> awaiting);
        MethodResponse await_resume() { return std::move(response_); }

    private:
        BinaryMessenger messenger_;
        std::string channel_;
        MethodCall call_;
        MethodResponse response_;
    };
    CallAwaiter call(std::string method, Json arguments = nullptr) const;

private:
    BinaryMessenger messenger_;
    std::string name_;
};

}  // namespace tarnwell::channel

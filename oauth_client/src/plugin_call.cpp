/*
 * Sends one method call over a plug-in channel and turns the answer into a result or an exception.
 * The texts are taken by value, so the coroutine still has its own copies for the error message
 * after the wait.
 */
#include "oauth_client/plugin_call.h"

#include <stdexcept>

#include "oauth_client/plugin_call_exception.h"
#include "tarnwell_channel/method_channel.h"

namespace tarnwell::oauth {

[[nodiscard]] QCoro::Task<Json> callPlugin(const TwMessenger* messenger, std::string channel,
                                           std::string method, Json arguments) {
    // A logic_error and not a PluginCallException, so code that handles plug-in failures does not
    // catch it. Like the others, it surfaces when the task is awaited.
    if (messenger == nullptr) {
        throw std::logic_error("The sign-in client has no messenger to reach its plug-ins");
    }
    const channel::MethodChannel methodChannel(messenger, channel);
    const channel::MethodResponse response =
        co_await methodChannel.call(method, std::move(arguments));
    switch (response.kind()) {
        case channel::MethodResponse::Kind::Success:
            co_return response.result();
        case channel::MethodResponse::Kind::Error:
            throw PluginCallException(response.errorCode(), method + " on " + channel + " failed: "
                                                                + response.errorMessage());
        // Leaves the switch for the throw below, which also covers a kind that no case names.
        case channel::MethodResponse::Kind::NotImplemented:
            break;
    }
    throw PluginCallException("not_implemented", "No implementation found for method " + method
                                                     + " on channel " + channel);
}

}  // namespace tarnwell::oauth

/*
 * Registration makes one DetachedWebWindowChannel and hands each call on the channel to it, so a
 * window opened by one call can be found by the next.
 */
#include "detached_web_window/detached_web_window_plugin.h"

#include <memory>

#include "detached_web_window_channel.h"
#include "tarnwell_channel/method_channel.h"

extern "C" void DetachedWebWindowPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    using tarnwell::plugins::DetachedWebWindowChannel;
    // Owned by the handler: released, with its windows, when the engine shuts down.
    auto windows = std::make_shared<DetachedWebWindowChannel>(registrar->messenger);
    // Captured by value: the local pointer ends with this function, the handler's copy goes on.
    tarnwell::channel::MethodChannel(registrar->messenger, DetachedWebWindowChannel::kChannel)
        .setMethodCallHandler([windows](const tarnwell::channel::MethodCall& call,
                                        tarnwell::channel::MethodResult result) {
            windows->handle(call, std::move(result));
        });
}

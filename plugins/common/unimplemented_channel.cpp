/*
 * Sets the handler through a temporary MethodChannel, so the registration has to outlast that
 * object; the handler looks at neither method nor arguments.
 */
#include "unimplemented_channel.h"

#include "tarnwell_channel/method_channel.h"

namespace tarnwell::plugins {

void registerUnimplementedChannel(const TwPluginRegistrar& registrar, const char* channelName) {
    channel::MethodChannel(registrar.messenger, channelName)
        .setMethodCallHandler([](const channel::MethodCall&, channel::MethodResult result) {
            result.notImplemented();
        });
}

}  // namespace tarnwell::plugins

#include "firebase_core/firebase_core_plugin.h"

#include "tarnwell_channel/method_channel.h"

using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResult;

// There is no Firebase desktop kit here: initialisation is accepted so that start-up goes on,
// and nothing else happens.
extern "C" void FirebaseCorePluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    MethodChannel(registrar->messenger, "tarnwell/firebase_core")
        .setMethodCallHandler([](const MethodCall& call, MethodResult result) {
            if (call.method == "initializeApp") {
                result.success(call.arguments);
                return;
            }
            result.notImplemented();
        });
}

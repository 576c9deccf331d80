#include "detached_web_window/detached_web_window_plugin.h"

#include "unimplemented_channel.h"

extern "C" void DetachedWebWindowPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/detached_web_window");
}

#include "inline_web_view/inline_web_view_plugin.h"

#include "unimplemented_channel.h"

extern "C" void InlineWebViewPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/inline_web_view");
}

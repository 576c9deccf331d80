#include "url_opener/url_opener_plugin.h"

#include "unimplemented_channel.h"

extern "C" void UrlOpenerPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/url_opener");
}

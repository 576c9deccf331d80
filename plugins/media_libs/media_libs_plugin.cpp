#include "media_libs/media_libs_plugin.h"

#include "unimplemented_channel.h"

extern "C" void MediaLibsPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/media_libs");
}

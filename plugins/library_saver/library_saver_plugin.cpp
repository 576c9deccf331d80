#include "library_saver/library_saver_plugin.h"

#include "unimplemented_channel.h"

extern "C" void LibrarySaverPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/library_saver");
}

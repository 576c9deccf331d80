/*
 * Registers the plug-in's channel through the shared helper for unimplemented channels.
 */
#include "sqlcipher_libs/sqlcipher_libs_plugin.h"

#include "unimplemented_channel.h"

extern "C" void SqlcipherLibsPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/sqlcipher_libs");
}

/*
 * Registers the volume channel through the shared helper for unimplemented channels.
 */
#include "volume/volume_plugin.h"

#include "unimplemented_channel.h"

extern "C" void VolumePluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/volume");
}

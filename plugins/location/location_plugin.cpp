#include "location/location_plugin.h"

#include "unimplemented_channel.h"

extern "C" void LocationPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/location");
}

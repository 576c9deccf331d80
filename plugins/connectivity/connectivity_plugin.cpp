#include "connectivity/connectivity_plugin.h"

#include "unimplemented_channel.h"

extern "C" void ConnectivityPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/connectivity");
}

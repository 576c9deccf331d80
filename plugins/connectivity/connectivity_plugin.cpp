/*
 * Joins the platform's network source to the plug-in's channels; create() may give null, which the
 * channels accept.
 */
#include "connectivity/connectivity_plugin.h"

#include "connectivity_plugin_channels.h"
#include "network_information_reachability.h"

extern "C" void ConnectivityPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    using namespace tarnwell::plugins;
    registerConnectivityChannels(registrar->messenger, NetworkInformationReachability::create());
}

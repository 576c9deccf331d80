#include "permissions/permissions_plugin.h"

#include "unimplemented_channel.h"

extern "C" void PermissionsPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/permissions");
}

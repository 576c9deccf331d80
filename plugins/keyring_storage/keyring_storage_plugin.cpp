#include "keyring_storage/keyring_storage_plugin.h"

#include "unimplemented_channel.h"

extern "C" void KeyringStoragePluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/keyring_storage");
}

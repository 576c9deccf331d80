/*
 * Gives C and C++ callers the entry point that puts the secure storage channel's handler in place.
 */
#ifndef TARNWELL_PLUGIN_KEYRING_STORAGE_H
#define TARNWELL_PLUGIN_KEYRING_STORAGE_H

/* The secure key-value storage plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void KeyringStoragePluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

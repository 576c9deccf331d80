/*
 * Declares the C entry point that puts the permission status and request calls on an engine's
 * channel.
 */
#ifndef TARNWELL_PLUGIN_PERMISSIONS_H
#define TARNWELL_PLUGIN_PERMISSIONS_H

/* The permissions plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void PermissionsPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Declares the entry point, with C linkage, through which a host registers the geolocation
 * plug-in's channels.
 */
#ifndef TARNWELL_PLUGIN_LOCATION_H
#define TARNWELL_PLUGIN_LOCATION_H

/* The geolocation plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void LocationPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

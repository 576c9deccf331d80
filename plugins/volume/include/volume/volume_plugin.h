/*
 * Declares the C entry point that registers the volume plug-in's channel with the given
 * registrar's engine.
 */
#ifndef TARNWELL_PLUGIN_VOLUME_H
#define TARNWELL_PLUGIN_VOLUME_H

/* The system volume plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void VolumePluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Exports one C-linkage function that takes the engine's registrar, the way into the camera
 * plug-in.
 */
#ifndef TARNWELL_PLUGIN_CAMERA_H
#define TARNWELL_PLUGIN_CAMERA_H

/* The camera plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void CameraPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

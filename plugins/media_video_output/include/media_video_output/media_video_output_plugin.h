/*
 * Declares the entry point, with C linkage, through which a host registers the video output
 * plug-in's method channel.
 */
#ifndef TARNWELL_PLUGIN_MEDIA_VIDEO_OUTPUT_H
#define TARNWELL_PLUGIN_MEDIA_VIDEO_OUTPUT_H

/* The video output plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void MediaVideoOutputPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

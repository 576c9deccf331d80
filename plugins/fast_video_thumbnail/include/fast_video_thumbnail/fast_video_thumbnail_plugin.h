/*
 * Declares the entry point that puts the thumbnail channel's handler in place, with C linkage so
 * its name stays unmangled.
 */
#ifndef TARNWELL_PLUGIN_FAST_VIDEO_THUMBNAIL_H
#define TARNWELL_PLUGIN_FAST_VIDEO_THUMBNAIL_H

/* The video thumbnails plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void FastVideoThumbnailPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

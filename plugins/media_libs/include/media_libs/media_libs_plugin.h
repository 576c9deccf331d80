#ifndef TARNWELL_PLUGIN_MEDIA_LIBS_H
#define TARNWELL_PLUGIN_MEDIA_LIBS_H

/* The native media libraries for video playback plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void MediaLibsPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

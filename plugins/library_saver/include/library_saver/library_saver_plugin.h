#ifndef TARNWELL_PLUGIN_LIBRARY_SAVER_H
#define TARNWELL_PLUGIN_LIBRARY_SAVER_H

/* The saving images and videos to the gallery plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void LibrarySaverPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

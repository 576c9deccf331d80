#ifndef TARNWELL_PLUGIN_DETACHED_WEB_WINDOW_H
#define TARNWELL_PLUGIN_DETACHED_WEB_WINDOW_H

/* The separate web-view window plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void DetachedWebWindowPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

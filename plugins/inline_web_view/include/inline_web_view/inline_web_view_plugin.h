#ifndef TARNWELL_PLUGIN_INLINE_WEB_VIEW_H
#define TARNWELL_PLUGIN_INLINE_WEB_VIEW_H

/* The embedded system web view plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void InlineWebViewPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

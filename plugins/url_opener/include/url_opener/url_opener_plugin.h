#ifndef TARNWELL_PLUGIN_URL_OPENER_H
#define TARNWELL_PLUGIN_URL_OPENER_H

/* The opening addresses with the system's handler plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void UrlOpenerPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

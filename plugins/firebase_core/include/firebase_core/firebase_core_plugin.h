#ifndef TARNWELL_PLUGIN_FIREBASE_CORE_H
#define TARNWELL_PLUGIN_FIREBASE_CORE_H

/* The Firebase core plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void FirebaseCorePluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

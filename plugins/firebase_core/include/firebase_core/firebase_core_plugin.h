#ifndef TARNWELL_PLUGIN_FIREBASE_CORE_H
#define TARNWELL_PLUGIN_FIREBASE_CORE_H

/* The Firebase core plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

/* On Windows the plug-in is a static library of the program: nothing to import. */
#if defined(_WIN32)
#define TW_FIREBASE_CORE_PLUGIN_EXPORT
#else
#define TW_FIREBASE_CORE_PLUGIN_EXPORT TW_PLUGIN_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

TW_FIREBASE_CORE_PLUGIN_EXPORT void FirebaseCorePluginRegisterWithRegistrar(
    TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Declares the C entry point that registers the SQLCipher plug-in's channel with the engine of the
 * given registrar.
 */
#ifndef TARNWELL_PLUGIN_SQLCIPHER_LIBS_H
#define TARNWELL_PLUGIN_SQLCIPHER_LIBS_H

/* The SQLite with SQLCipher plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void SqlcipherLibsPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

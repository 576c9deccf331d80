/*
 * Declares the plug-in's one entry point, with C linkage so that its exported name is not mangled
 * by C++.
 */
#ifndef TARNWELL_PLUGIN_CONNECTIVITY_H
#define TARNWELL_PLUGIN_CONNECTIVITY_H

/* The network connectivity status plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void ConnectivityPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

/*
 * Declares the plug-in's registration function with C linkage, so that C and C++ callers find it
 * under an unmangled name.
 */
#ifndef TARNWELL_PLUGIN_AUDIO_PLAYBACK_H
#define TARNWELL_PLUGIN_AUDIO_PLAYBACK_H

/* The audio playback plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void AudioPlaybackPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

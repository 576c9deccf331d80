#ifndef TARNWELL_ENGINE_PLUGIN_REGISTRAR_H
#define TARNWELL_ENGINE_PLUGIN_REGISTRAR_H

#include "tarnwell_engine/messenger.h"
#include "tarnwell_engine/texture_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What a plug-in gets from the engine when it registers: its name, the messenger on which it
 * answers its channels and the table of its frame textures (NULL from an engine without
 * textures). Owned by the engine and valid until the engine shuts down. */
typedef struct TwPluginRegistrar {
    const char* plugin_name;
    const TwMessenger* messenger;
    const TwTextureRegistrar* textures;
} TwPluginRegistrar;

#ifdef __cplusplus
}
#endif

#endif

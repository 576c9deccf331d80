#ifndef TARNWELL_ENGINE_MODULE_H
#define TARNWELL_ENGINE_MODULE_H

/* The contract between the engine and the application module it loads. */

#include "tarnwell_engine/messenger.h"
#include "tarnwell_engine/texture_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TW_MODULE_DEFAULT_ENTRY_POINT "tarnwell_module_main"
#define TW_MODULE_SHUTDOWN "tarnwell_module_shutdown"

/* Valid from the entry point's call until the module's shutdown function returns. */
typedef struct TwModuleContext {
    int argument_count;
    const char* const* arguments; /* UTF-8 */
    const char* asset_folder;     /* UTF-8, absolute */
    const TwMessenger* messenger;
    void* host;
    /* Hands the module's root view (a QWidget) to the engine, which owns it from then on. */
    void (*set_root_view)(void* host, void* widget);
    /* Asks the host to end the process with the exit code, once its event loop runs. */
    void (*request_exit)(void* host, int exit_code);
    /* The plug-ins' frame textures. */
    const TwTextureRegistrar* textures;
} TwModuleContext;

/* Returns 0 when the module has started; anything else makes the engine's creation fail. */
typedef int (*TwModuleEntryPoint)(const TwModuleContext* context);

/* Optional: called before the engine releases the root view and the messenger. */
typedef void (*TwModuleShutdown)(void);

#ifdef __cplusplus
}
#endif

#endif

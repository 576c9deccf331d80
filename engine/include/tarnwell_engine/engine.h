#ifndef TARNWELL_ENGINE_ENGINE_H
#define TARNWELL_ENGINE_ENGINE_H

/* The desktop engine's C API that the hosts call. It carries no toolkit types, so that the
 * Windows host can be built against it with any compiler. */

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/messenger.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TwViewController TwViewController;
typedef struct TwEngine TwEngine;
typedef struct TwView TwView;

/* Where the engine's files and the application module lie. Relative paths are taken from the
 * folder of the running executable. */
typedef struct TwProjectSettings {
    const wchar_t* asset_folder;
    const wchar_t* icu_data_file;
    const wchar_t* module_file;
    const char* entry_point; /* NULL or empty: the module's default entry point */
    int argument_count;
    const char* const* arguments; /* UTF-8 */
} TwProjectSettings;

typedef void (*TwVoidCallback)(void* user_data);

/* Creates and starts the engine with the module, and its view at the given size in pixels.
 * Always returns a controller; its engine and view are NULL when creation failed, and the reason
 * has been written to standard error. */
TW_ENGINE_EXPORT TwViewController* TwViewControllerCreate(int width, int height,
                                                          const TwProjectSettings* settings);
/* Shuts the engine down and releases the view. */
TW_ENGINE_EXPORT void TwViewControllerDestroy(TwViewController* controller);
TW_ENGINE_EXPORT TwEngine* TwViewControllerGetEngine(TwViewController* controller);
TW_ENGINE_EXPORT TwView* TwViewControllerGetView(TwViewController* controller);
TW_ENGINE_EXPORT void TwViewControllerForceRedraw(TwViewController* controller);

/* Offers a top-level window message to the engine. Returns true, with the result written, when
 * the engine handled it. */
TW_ENGINE_EXPORT bool TwViewControllerHandleTopLevelWindowMessage(TwViewController* controller,
                                                                  void* window, uint32_t message,
                                                                  uintptr_t wparam, intptr_t lparam,
                                                                  intptr_t* result);

/* The view's native window: an HWND on Windows, a QWidget* in the Qt implementation. */
TW_ENGINE_EXPORT void* TwViewGetNativeWindow(TwView* view);

TW_ENGINE_EXPORT TwPluginRegistrar* TwEngineGetPluginRegistrar(TwEngine* engine,
                                                               const char* plugin_name);
TW_ENGINE_EXPORT const TwMessenger* TwEngineGetMessenger(TwEngine* engine);
/* Called once, after the next frame has been drawn; replaces an earlier callback. */
TW_ENGINE_EXPORT void TwEngineSetNextFrameCallback(TwEngine* engine, TwVoidCallback callback,
                                                   void* user_data);
TW_ENGINE_EXPORT void TwEngineReloadSystemFonts(TwEngine* engine);

/* DPI of a monitor (an HMONITOR on Windows, a QScreen* or NULL for the primary screen here). */
TW_ENGINE_EXPORT unsigned int TwGetDpiForMonitor(void* monitor);
/* Re-synchronises the engine's output streams after the host has reopened them. */
TW_ENGINE_EXPORT void TwResyncOutputStreams(void);

#ifdef __cplusplus
}
#endif

#endif

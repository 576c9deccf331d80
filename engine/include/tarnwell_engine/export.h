/*
 * Defines the export marks for the engine's C API and for plug-ins. On Windows a library defines
 * its BUILDING macro to export its symbols, while its users import them; elsewhere the symbols get
 * default visibility.
 */
#ifndef TARNWELL_ENGINE_EXPORT_H
#define TARNWELL_ENGINE_EXPORT_H

#if defined(_WIN32)
#if defined(TARNWELL_ENGINE_BUILDING)
#define TW_ENGINE_EXPORT __declspec(dllexport)
#else
#define TW_ENGINE_EXPORT __declspec(dllimport)
#endif
#else
#define TW_ENGINE_EXPORT __attribute__((visibility("default")))
#endif

/* Plug-in libraries export their registration functions the same way. */
#if defined(_WIN32)
#if defined(TARNWELL_PLUGIN_BUILDING)
#define TW_PLUGIN_EXPORT __declspec(dllexport)
#else
#define TW_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define TW_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#endif

#ifndef TARNWELL_PLUGIN_METADATA_EXIF_H
#define TARNWELL_PLUGIN_METADATA_EXIF_H

/* The EXIF metadata read and write plug-in. */

#include "tarnwell_engine/export.h"
#include "tarnwell_engine/plugin_registrar.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_PLUGIN_EXPORT void MetadataExifPluginRegisterWithRegistrar(TwPluginRegistrar* registrar);

#ifdef __cplusplus
}
#endif

#endif

#include "metadata_exif/metadata_exif_plugin.h"

#include "unimplemented_channel.h"

extern "C" void MetadataExifPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/metadata_exif");
}

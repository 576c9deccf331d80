#include "fast_video_thumbnail/fast_video_thumbnail_plugin.h"

#include "unimplemented_channel.h"

extern "C" void FastVideoThumbnailPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/fast_video_thumbnail");
}

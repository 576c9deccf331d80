#include "media_video_output/media_video_output_plugin.h"

#include "unimplemented_channel.h"

extern "C" void MediaVideoOutputPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/media_video_output");
}

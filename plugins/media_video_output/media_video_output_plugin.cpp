/*
 * Hands the registrar to VideoOutputs, which sets up the plug-in's method channel.
 */
#include "media_video_output/media_video_output_plugin.h"

#include "video_outputs.h"

extern "C" void MediaVideoOutputPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::VideoOutputs::registerOn(*registrar);
}

/*
 * Hands the channel's name to registerUnimplementedChannel; nothing else is set up here.
 */
#include "audio_playback/audio_playback_plugin.h"

#include "unimplemented_channel.h"

extern "C" void AudioPlaybackPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/audio_playback");
}

#pragma once

#include "tarnwell_engine/plugin_registrar.h"

namespace tarnwell::plugins {

// Registers a plug-in's channel with a handler that answers every call "not implemented", for a
// plug-in whose native side this system does not provide yet.
void registerUnimplementedChannel(const TwPluginRegistrar& registrar, const char* channelName);

}  // namespace tarnwell::plugins

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reachability.h"
#include "tarnwell_channel/event_channel.h"
#include "tarnwell_engine/messenger.h"

namespace tarnwell::plugins {

// The results the module knows: "wifi", "ethernet", "mobile", "vpn", "bluetooth", "other", "none".
std::vector<std::string> connectivityResults(const NetworkState& state);

// The connectivity plug-in's channels: "check" on "tarnwell/connectivity" answers the current
// results, and the stream "tarnwell/connectivity/changes" gives them at once and at each change.
// Without a source (no backend), "check" answers the error "unavailable" and the stream stays
// silent.
void registerConnectivityChannels(const TwMessenger* messenger,
                                  std::shared_ptr<Reachability> reachability);

}  // namespace tarnwell::plugins

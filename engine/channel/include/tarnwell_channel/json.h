#pragma once

#include <nlohmann/json.hpp>

namespace tarnwell::channel {

// Keeps key order and tells 174.0 from 174, as the peers on a channel expect.
using Json = nlohmann::ordered_json;

}  // namespace tarnwell::channel

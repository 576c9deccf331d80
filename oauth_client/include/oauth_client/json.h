#pragma once

#include <nlohmann/json.hpp>

namespace tarnwell::oauth {

// Keeps key order, which the cached token record is written in.
using Json = nlohmann::ordered_json;

}  // namespace tarnwell::oauth

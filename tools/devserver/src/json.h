#pragma once

#include <nlohmann/json.hpp>

namespace tarnwell::devserver {

// Ordered, so that what the server sends keeps the field order it was written or loaded with.
using Json = nlohmann::ordered_json;

}  // namespace tarnwell::devserver

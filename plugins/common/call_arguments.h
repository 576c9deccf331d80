#pragma once

#include <optional>
#include <string>

#include "tarnwell_channel/json.h"

namespace tarnwell::plugins {

// The text a call's arguments hold under the key; none when they hold no text there.
std::optional<std::string> textArgument(const channel::Json& arguments, const char* key);

}  // namespace tarnwell::plugins

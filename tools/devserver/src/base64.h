#pragma once

#include <optional>
#include <string>

namespace tarnwell::devserver {

// Standard base64 with padding.
std::string base64Encoded(const std::string& bytes);
// None for text that is not standard base64 with padding.
std::optional<std::string> base64Decoded(const std::string& text);

}  // namespace tarnwell::devserver

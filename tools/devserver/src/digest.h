#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwell::devserver {

// Lower-case hexadecimal, two digits a byte.
std::string hexOf(std::string_view bytes);

std::string sha256Hex(std::string_view bytes);
std::string md5Hex(std::string_view bytes);
// The raw 32 bytes of HMAC-SHA256.
std::string hmacSha256(std::string_view key, std::string_view message);

// Compares in a time that does not depend on where the texts differ, for signatures and tokens.
bool sameSecret(std::string_view a, std::string_view b);

// Hexadecimal text of that many bytes from the system's random source.
std::string randomHex(std::size_t bytes);

}  // namespace tarnwell::devserver

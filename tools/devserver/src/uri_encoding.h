#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::devserver {

// Percent-encodes every byte but the unreserved letters, digits and "-._~", with upper-case
// hexadecimal, as AWS Signature Version 4 asks; a "/" stays as it is when keepSlash is set (an
// object key's segments).
std::string uriEncoded(std::string_view text, bool keepSlash);

// Every "%XY" turned back into its byte; a "+" stays a "+". None when a "%" is not followed by
// two hexadecimal digits.
std::optional<std::string> percentDecoded(std::string_view text);

}  // namespace tarnwell::devserver

#pragma once

#include <string>
#include <string_view>

namespace tarnwell::devserver {

// Case changes of ASCII letters only: header names, methods and protocol words are ASCII, and
// other bytes of UTF-8 text stay as they are.
std::string lowerCase(std::string text);
std::string upperCase(std::string text);

// Without the blanks and tabs at either end.
std::string_view trimmed(std::string_view text);

// "&", "<", ">", '"' and "'" as the entities that XML and HTML both read.
std::string xmlEscaped(std::string_view text);

}  // namespace tarnwell::devserver

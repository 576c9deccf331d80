#pragma once

#include <string>

namespace tarnwell::devserver {

// The bytes as one gzip member, for answers sent with "Content-Encoding: gzip".
std::string gzipped(const std::string& bytes);

}  // namespace tarnwell::devserver

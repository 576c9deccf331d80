#pragma once

#include <string>

#include "json.h"

namespace tarnwell::devserver {

// 32 random bytes as base64url: codes, refresh tokens, sessions.
std::string randomToken();
std::string base64Url(const std::string& bytes);
// The S256 code challenge of a PKCE verifier.
std::string s256Challenge(const std::string& verifier);
// A token shaped like a JSON Web Token: header, claims and a signature nobody checks.
std::string jwtShaped(const Json& claims);

}  // namespace tarnwell::devserver

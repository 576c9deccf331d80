#pragma once

#include <expected>

#include "oauth_client/failure.h"
#include "oauth_client/token.h"

namespace tarnwell::oauth {

// Either a failure (the error) or the token record (the value).
using TokenResult = std::expected<Token, Failure>;

}  // namespace tarnwell::oauth

#pragma once

#include "oauth_client/failure.h"

namespace tarnwell::oauth {

// A failure of the authorization step in the sign-in window.
class AadOauthFailure : public Failure {
public:
    using Failure::Failure;
};

}  // namespace tarnwell::oauth

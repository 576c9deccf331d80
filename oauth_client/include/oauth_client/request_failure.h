#pragma once

#include "oauth_client/failure.h"

namespace tarnwell::oauth {

// A failure of a request to the token endpoint.
class RequestFailure : public Failure {
public:
    using Failure::Failure;
};

}  // namespace tarnwell::oauth

#pragma once

#include "core/data/i_stream_manager.h"
#include "features/authentication/domain/entities/authentication_status.h"

namespace tarnwell {

// The sign-in statuses on their way from the repository to the sign-in state holder.
class AuthenticationStatusStreamManager final : public IStreamManager<AuthenticationStatus> {};

}  // namespace tarnwell

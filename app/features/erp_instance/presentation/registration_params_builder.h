#pragma once

#include <optional>

#include "features/authentication/features/registration/domain/params/registration_api_params.h"
#include "features/authentication/presentation/bloc/authentication_state_holder.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

// The registration of an instance for the signed-in account: its oid and name, no id. None
// while nobody is signed in.
std::optional<RegistrationApiParams> registrationParamsFor(const ErpInstance& instance,
                                                           const AuthenticationState& signIn);

}  // namespace tarnwell

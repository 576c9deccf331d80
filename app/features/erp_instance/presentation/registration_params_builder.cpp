/*
 * Combines an instance's code with the signed-in user into registration parameters, or gives
 * nothing when the sign-in state has no user.
 */
#include "registration_params_builder.h"

namespace tarnwell {

std::optional<RegistrationApiParams> registrationParamsFor(const ErpInstance& instance,
                                                           const AuthenticationState& signIn) {
    if (!signIn.user) {
        return std::nullopt;
    }
    return RegistrationApiParams{instance.code(),
                                 User(std::nullopt, signIn.user->oid(), signIn.user->name())};
}

}  // namespace tarnwell

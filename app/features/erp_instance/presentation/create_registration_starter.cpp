/*
 * Runs a registration on the shared cubit and reads the outcome back from its state.
 */
#include "create_registration_starter.h"

#include "features/authentication/features/registration/presentation/cubit/create_registration_cubit.h"

namespace tarnwell {

CreateRegistrationStarter::CreateRegistrationStarter(std::shared_ptr<CreateRegistrationCubit> cubit)
    : cubit_(std::move(cubit)) {
}

QCoro::Task<std::optional<QString>> CreateRegistrationStarter::registerUser(
    RegistrationApiParams params) {
    // The holder stays while the registration runs, whatever happens to the picker.
    const std::shared_ptr<CreateRegistrationCubit> cubit = cubit_;
    co_await cubit->registerUser(std::move(params));
    std::optional<QString> failure;
    // Read after the await, since the outcome is left in the state: a failed state yields its
    // message, and any other state yields an empty optional.
    if (const auto* failed = std::get_if<RegistrationFailedState>(&cubit->state())) {
        failure = failed->message;
    }
    co_return failure;
}

}  // namespace tarnwell

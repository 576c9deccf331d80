#include "create_registration_starter.h"

#include "features/authentication/features/registration/presentation/cubit/create_registration_cubit.h"

namespace tarnwell {

CreateRegistrationStarter::CreateRegistrationStarter(std::shared_ptr<CreateRegistrationCubit> cubit)
    : cubit_(std::move(cubit)) {
}

QCoro::Task<void> CreateRegistrationStarter::registerUser(RegistrationApiParams params) {
    co_await cubit_->registerUser(std::move(params));
}

}  // namespace tarnwell

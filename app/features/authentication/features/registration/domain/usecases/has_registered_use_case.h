#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

class RegistrationRepository;

// Whether the device holds a registration with the code of the given one.
class HasRegisteredUseCase final : public UseCase<bool, Registration> {
public:
    explicit HasRegisteredUseCase(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(Registration params) override;

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell

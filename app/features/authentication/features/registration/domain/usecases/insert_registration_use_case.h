#pragma once

#include <memory>

#include "core/domain/usecases/single_entity_params.h"
#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

class RegistrationRepository;

// A new registration row; a conflict with any unique key is a failure.
class InsertRegistrationUseCase final
    : public UseCase<std::int64_t, SingleEntityParams<Registration>> {
public:
    explicit InsertRegistrationUseCase(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(SingleEntityParams<Registration> params) override;

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell

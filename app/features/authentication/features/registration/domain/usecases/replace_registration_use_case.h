#pragma once

#include <memory>

#include "core/domain/usecases/single_entity_params.h"
#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

class RegistrationRepository;

// Stores a registration in place of every row it conflicts with; the new row gets a new id
// and the latest-sign-in mark.
class ReplaceRegistrationUseCase final
    : public UseCase<std::int64_t, SingleEntityParams<Registration>> {
public:
    explicit ReplaceRegistrationUseCase(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(SingleEntityParams<Registration> params) override;

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell

/*
 * Declares the lookup of a registration by code, whose result keeps three outcomes apart: a
 * failure, an empty optional and a found registration.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"

#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

// Declared only, since the shared_ptr member needs no complete type here.
class RegistrationRepository;

// The stored registration of a code, if any.
class GetOptionalRegistrationByCodeUseCase final
    : public UseCase<std::optional<Registration>, QString> {
public:
    explicit GetOptionalRegistrationByCodeUseCase(
        std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(QString params) override;

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell

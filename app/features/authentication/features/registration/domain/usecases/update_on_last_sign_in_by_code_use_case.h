#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"

namespace tarnwell {

class RegistrationRepository;

// Marks the registration of a code as its user's latest sign-in.
class UpdateOnLastSignInByCodeUseCase final : public UseCase<Unit, QString> {
public:
    explicit UpdateOnLastSignInByCodeUseCase(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(QString params) override;

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell

#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

// Asks the server for a registration of the device with the ERP instance of that code.
class ApiCreateRegistrationUseCase final : public UseCase<Registration, QString> {
public:
    explicit ApiCreateRegistrationUseCase(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(QString params) override {
        return repository_->apiCreateRegistration(std::move(params));
    }

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell

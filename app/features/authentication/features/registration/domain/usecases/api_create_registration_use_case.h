#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"

#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

class RegistrationRepository;

// Asks the server for a registration of the device with the ERP instance of that code.
class ApiCreateRegistrationUseCase final : public UseCase<Registration, QString> {
public:
    explicit ApiCreateRegistrationUseCase(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(QString params) override;

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell

/*
 * Declares the lookup of a registration by user and ERP instance, which
 * RegisterRegistrationUseCase runs to choose between inserting a row and renewing the stored one.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/registration/domain/entities/registration.h"
#include "features/authentication/features/registration/domain/params/get_by_user_erp_instance_params.h"

namespace tarnwell {

class RegistrationRepository;

// The stored registration of a user with an ERP instance, if any.
class GetOptionalRegistrationByUserIdErpInstanceId final
    : public UseCase<std::optional<Registration>, GetByUserErpInstanceParams> {
public:
    // The repository given here decides what is read: one built over a transaction's executor
    // reads inside that transaction.
    explicit GetOptionalRegistrationByUserIdErpInstanceId(
        std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(GetByUserErpInstanceParams params) override;

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell

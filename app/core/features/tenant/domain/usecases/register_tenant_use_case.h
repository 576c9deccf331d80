#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/registration/domain/entities/registration.h"
#include "get_optional_tenant_by_code_use_case.h"
#include "insert_tenant_use_case.h"

namespace tarnwell {

// The row id of the registration's tenant: the stored one of its code, unchanged, or a new row.
// Never a Left: a registration without tenant code or name and every failure on the way throw,
// so that the registration's transaction rolls back.
class RegisterTenantUseCase final : public UseCase<std::int64_t, Registration> {
public:
    RegisterTenantUseCase(std::shared_ptr<GetOptionalTenantByCodeUseCase> getByCode,
                          std::shared_ptr<InsertTenantUseCase> insert)
        : getByCode_(std::move(getByCode)), insert_(std::move(insert)) {}

    QCoro::Task<Result> call(Registration registration) override;

private:
    std::shared_ptr<GetOptionalTenantByCodeUseCase> getByCode_;
    std::shared_ptr<InsertTenantUseCase> insert_;
};

}  // namespace tarnwell

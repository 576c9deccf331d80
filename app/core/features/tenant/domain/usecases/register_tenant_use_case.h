#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "get_optional_tenant_by_code_use_case.h"
#include "insert_tenant_use_case.h"
#include "register_tenant_params.h"

namespace tarnwell {

// The row id of the registration's tenant: the stored one of its code, unchanged, or a new row.
// Never a Left: a registration without tenant code or name and every failure on the way throw,
// so that the registration's transaction rolls back.
class RegisterTenantUseCase final : public UseCase<std::int64_t, RegisterTenantParams> {
public:
    RegisterTenantUseCase(std::shared_ptr<GetOptionalTenantByCodeUseCase> getByCode,
                          std::shared_ptr<InsertTenantUseCase> insert)
        : getByCode_(std::move(getByCode)), insert_(std::move(insert)) {}

    [[nodiscard]] QCoro::Task<Result> call(RegisterTenantParams registration) override;

private:
    std::shared_ptr<GetOptionalTenantByCodeUseCase> getByCode_;
    std::shared_ptr<InsertTenantUseCase> insert_;
};

}  // namespace tarnwell

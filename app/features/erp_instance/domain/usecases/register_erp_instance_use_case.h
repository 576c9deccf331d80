#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/registration/domain/params/register_erp_instance_params.h"
#include "get_optional_erp_instance_by_code_use_case.h"
#include "insert_erp_instance_use_case.h"

namespace tarnwell {

// The row id of the registration's ERP instance: the stored one of its code, unchanged, or a
// new row under the given tenant. Never a Left: a registration without a safe ERP instance code
// or without its name, and every failure on the way, throw, so that the registration's
// transaction rolls back.
class RegisterErpInstanceUseCase final : public UseCase<std::int64_t, RegisterErpInstanceParams> {
public:
    RegisterErpInstanceUseCase(std::shared_ptr<GetOptionalErpInstanceByCodeUseCase> getByCode,
                               std::shared_ptr<InsertErpInstanceUseCase> insert)
        : getByCode_(std::move(getByCode)), insert_(std::move(insert)) {}

    [[nodiscard]] QCoro::Task<Result> call(RegisterErpInstanceParams params) override;

private:
    std::shared_ptr<GetOptionalErpInstanceByCodeUseCase> getByCode_;
    std::shared_ptr<InsertErpInstanceUseCase> insert_;
};

}  // namespace tarnwell

/*
 * Passes the code on and returns the repository's task directly, without a coroutine of its own.
 */
#include "get_optional_tenant_by_code_use_case.h"

#include "core/features/tenant/data/repositories/tenant_repository.h"

namespace tarnwell {

QCoro::Task<GetOptionalTenantByCodeUseCase::Result> GetOptionalTenantByCodeUseCase::call(
    QString code) {
    return repository_->getOptionalByCode(std::move(code));
}

}  // namespace tarnwell

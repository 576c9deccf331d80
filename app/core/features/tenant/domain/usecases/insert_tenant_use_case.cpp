/*
 * Moves the tenant out of the parameters and inserts it with insertOrRollback, returning the
 * repository's task directly.
 */
#include "insert_tenant_use_case.h"

#include "core/features/tenant/data/repositories/tenant_repository.h"

namespace tarnwell {

QCoro::Task<InsertTenantUseCase::Result> InsertTenantUseCase::call(
    SingleEntityParams<Tenant> params) {
    return repository_->insert(std::move(params.entity), InsertMode::insertOrRollback);
}

}  // namespace tarnwell

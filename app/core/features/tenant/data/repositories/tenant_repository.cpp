/*
 * Awaits the manager's row, lets the mapper turn it into an entity or none, and wraps that in a
 * Right.
 */
#include "tenant_repository.h"

namespace tarnwell {

QCoro::Task<Either<AnyFailure, std::optional<Tenant>>> TenantRepository::getOptionalByCode(
    QString code) {
    const std::optional<DB_Tenant> row = co_await tenants_->getOptionalByCode(std::move(code));
    std::optional<Tenant> tenant = mapper_->toEntityOrNull(row);
    co_return Right(std::move(tenant));
}

}  // namespace tarnwell

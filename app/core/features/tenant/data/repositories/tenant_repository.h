/*
 * Joins the tenant table's manager and mapper into a repository that adds a look-up by code to
 * what its base class offers.
 */
#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "core/data/i_simplified_repository.h"
#include "core/features/tenant/data/datasources/tenant_db_manager.h"
#include "core/features/tenant/data/mappers/tenant_mapper.h"

namespace tarnwell {

class TenantRepository : public ISimplifiedRepository<Tenant, DB_Tenant, TenantSchemaCompanion> {
public:
    // The base is initialised before tenants_, so manager is passed on as it is first and moved
    // from only afterwards.
    TenantRepository(std::shared_ptr<TenantDBManager> manager,
                     std::shared_ptr<TenantEntityMapper> mapper)
        : ISimplifiedRepository(manager, mapper), tenants_(std::move(manager)) {}

    // Never a Left: a database error is thrown.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, std::optional<Tenant>>> getOptionalByCode(
        QString code);

private:
    // Kept under its concrete type for the look-up by code.
    std::shared_ptr<TenantDBManager> tenants_;
};

}  // namespace tarnwell

#pragma once

#include "core/data/entity_mapper.h"
#include "core/features/tenant/domain/entities/tenant.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

using TenantEntityMapper = EntityMapper<Tenant, DB_Tenant, TenantSchemaCompanion>;

// A tenant row and its entity; a stored tenant always gets its id from the table.
class TenantMapper final : public TenantEntityMapper {
public:
    Tenant toEntity(const DB_Tenant& row) const override {
        return Tenant(row.id, row.code, row.name);
    }
    TenantSchemaCompanion toUpdateCompanion(const Tenant& tenant) const override {
        return TenantSchemaCompanion::insert(tenant.code(), tenant.name());
    }
};

}  // namespace tarnwell

#pragma once

#include <stdexcept>

#include "core/data/entity_mapper.h"
#include "features/erp_instance/domain/entities/erp_instance.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

using ErpInstanceMapper = EntityMapper<ErpInstance, DB_ErpInstance, ErpInstanceSchemaCompanion>;

// An ERP instance row and its entity; the tenant's name is not stored.
class ErpInstanceEntityMapper final : public ErpInstanceMapper {
public:
    ErpInstance toEntity(const DB_ErpInstance& row) const override {
        return ErpInstance(row.id, row.tenantId, row.code, row.name);
    }
    // An instance is stored only under its tenant's row: without a tenant id this throws.
    ErpInstanceSchemaCompanion toUpdateCompanion(const ErpInstance& instance) const override {
        if (!instance.tenantId()) {
            throw std::invalid_argument("An ERP instance is stored only with its tenant id");
        }
        return ErpInstanceSchemaCompanion::insert(*instance.tenantId(), instance.code(),
                                                  instance.name());
    }
};

}  // namespace tarnwell

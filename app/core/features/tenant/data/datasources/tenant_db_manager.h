#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "core/data/datasource/db/offline/drift_db_manager.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// The rows of tenant_schema, on the database or on an open transaction.
class TenantDBManager : public DriftDBManager<TenantSchemaCompanion> {
public:
    explicit TenantDBManager(std::shared_ptr<IQueryExecutor> database)
        : DriftDBManager(std::move(database), $TenantSchemaTable::declaration()) {}

    // The tenant of that code; nothing is caught.
    [[nodiscard]] QCoro::Task<std::optional<DB_Tenant>> getOptionalByCode(QString code);
};

}  // namespace tarnwell

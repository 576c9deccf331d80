#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "core/data/datasource/db/offline/drift_db_manager.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// The rows of erp_instance_schema, on the database or on an open transaction.
class ErpInstanceDbManager : public DriftDBManager<ErpInstanceSchemaCompanion> {
public:
    explicit ErpInstanceDbManager(std::shared_ptr<IQueryExecutor> database)
        : DriftDBManager(std::move(database), $ErpInstanceSchemaTable::declaration()) {}

    // The instance of that code; nothing is caught.
    [[nodiscard]] QCoro::Task<std::optional<DB_ErpInstance>> getOptionalByCode(QString code);
};

}  // namespace tarnwell

#pragma once

#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"
#include "features/data_synchronisation_management/data/business_data_access.h"

namespace tarnwell {

// The adhoc form dataset's tables on the download engine. The database must outlive every task
// started.
class AdhocFormBusinessDataAccess final
    : public BusinessDataAccess<DB_Adhoc_Form, DB_Staging_Adhoc_Form> {
public:
    explicit AdhocFormBusinessDataAccess(std::shared_ptr<OfflineDatabase> database)
        : database_(std::move(database)) {}

    DatasetName datasetName() const override { return DatasetName::adhocForm; }
    const PrimaryTable& primaryTable() const override { return database_->adhocFormSchema(); }
    const StagingTable& stagingTable() const override {
        return database_->stagingAdhocFormSchema();
    }
    IQueryExecutor& database() const override { return *database_; }

private:
    std::shared_ptr<OfflineDatabase> database_;
};

}  // namespace tarnwell

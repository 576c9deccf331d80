/*
 * Binds the generic dataset engine to the live table of contact-property links and its staging
 * twin. The inherited operations reach both tables and the connection through these overrides, and
 * all of them are served from the one OfflineDatabase given at construction.
 */
#pragma once

#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The property contacts dataset's tables on the download engine. The database must outlive
// every task started.
class ContactPropertyBusinessDataAccess final
    : public BusinessDataAccess<DB_Contact_Property, DB_StagingContactProperty> {
public:
    explicit ContactPropertyBusinessDataAccess(std::shared_ptr<OfflineDatabase> database)
        : database_(std::move(database)) {}

    DatasetName datasetName() const override { return DatasetName::contactProperty; }
    const PrimaryTable& primaryTable() const override { return database_->contactPropertySchema(); }
    const StagingTable& stagingTable() const override {
        return database_->stagingContactPropertySchema();
    }
    // Replaces the base's application-wide DB::db(), so statements outside a transaction run on
    // the same database that supplies the two table objects.
    IQueryExecutor& database() const override { return *database_; }

private:
    std::shared_ptr<OfflineDatabase> database_;
};

}  // namespace tarnwell

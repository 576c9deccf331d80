#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The record-classification dataset's tables in the application's database. Holds nothing: every
// instance behaves alike.
class RecordClassificationBusinessDataAccess
    : public BusinessDataAccess<DB_RecordClassification, DB_StagingRecordClassification> {
public:
    DatasetName datasetName() const override { return DatasetName::recordClassification; }
    const PrimaryTable& primaryTable() const override { return DB::record_classification(); }
    const StagingTable& stagingTable() const override {
        return DB::staging_record_classification();
    }
};

}  // namespace tarnwell

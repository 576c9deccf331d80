/*
 * Ties the job location link record to its primary and staging tables, so the generic access and
 * service templates can work with it through static members alone. Unlike the name-list datasets,
 * it fills its staging row by hand.
 */
#pragma once

#include <QString>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "features/enterprise_job_feature/enterprise_job_location/domain/models/enterprise_job_location_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The enterprise job locations dataset: its record, its tables, its name and its path.
struct EnterpriseJobLocationDataset {
    using Model = EnterpriseJobLocationModel;
    using Primary = DB_EnterpriseJobLocation;
    using Staging = DB_StagingEnterpriseJobLocation;

    static constexpr DatasetName::Value kDatasetName = DatasetName::enterpriseJobLocation;
    static QString path() { return QStringLiteral("enterprise-job-locations"); }
    static const auto& primaryTable() { return DB::enterprise_job_location(); }
    static const auto& stagingTable() { return DB::staging_enterprise_job_location(); }
    // A field added to the model reaches staging only once it is copied here too. The record's id
    // is not set in this companion; only the active flag and the two ids that form the link are.
    static Staging::Companion stagingFields(const Model& model) {
        Staging::Companion values;
        values.isActive = model.isActive;
        values.enterpriseJobId = model.enterpriseJobId;
        values.locationId = model.locationId;
        return values;
    }
};

}  // namespace tarnwell

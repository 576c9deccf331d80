/*
 * Describes the job types dataset to the generic table access and download service templates,
 * which read its types, name, path and tables from this struct as static members. Primary and
 * staging tables are kept apart as two row types with a getter each.
 */
#pragma once

#include <QString>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "features/enterprise_job_feature/enterprise_job_type/domain/models/enterprise_job_type_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The enterprise job types dataset: its record, its tables, its name and its path.
struct EnterpriseJobTypeDataset {
    using Model = EnterpriseJobTypeModel;
    using Primary = DB_EnterpriseJobType;
    using Staging = DB_StagingEnterpriseJobType;

    static constexpr DatasetName::Value kDatasetName = DatasetName::enterpriseJobType;
    static QString path() { return QStringLiteral("enterprise-job-types"); }
    static const auto& primaryTable() { return DB::enterprise_job_type(); }
    static const auto& stagingTable() { return DB::staging_enterprise_job_type(); }
    // Uses the copying template inherited from the name-list record, with this dataset's staging
    // companion as the target.
    static Staging::Companion stagingFields(const Model& model) {
        return model.stagingFields<Staging::Companion>();
    }
};

}  // namespace tarnwell

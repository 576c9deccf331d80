/*
 * Describes the job sub types dataset to the generic table access and download service templates,
 * which take this struct as their type parameter. It needs no instance: the types, the name, the
 * path and the table getters are all reached through the struct itself.
 */
#pragma once

#include <QString>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "features/enterprise_job_feature/enterprise_job_sub_type/domain/models/enterprise_job_sub_type_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The enterprise job sub types dataset: its record, its tables, its name and its path.
struct EnterpriseJobSubTypeDataset {
    using Model = EnterpriseJobSubTypeModel;
    using Primary = DB_EnterpriseJobSubType;
    using Staging = DB_StagingEnterpriseJobSubType;

    static constexpr DatasetName::Value kDatasetName = DatasetName::enterpriseJobSubType;
    static QString path() { return QStringLiteral("enterprise-job-sub-types"); }
    static const auto& primaryTable() { return DB::enterprise_job_sub_type(); }
    static const auto& stagingTable() { return DB::staging_enterprise_job_sub_type(); }
    // Delegates to the template inherited from the name-list record, so a field added only to this
    // dataset would need its own copying here.
    static Staging::Companion stagingFields(const Model& model) {
        return model.stagingFields<Staging::Companion>();
    }
};

}  // namespace tarnwell

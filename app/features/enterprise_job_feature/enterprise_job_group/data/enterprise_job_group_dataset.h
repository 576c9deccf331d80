/*
 * A compile-time description of one dataset, handed to the generic table access and download
 * service templates as their type parameter. Those templates can then reach the record type, both
 * tables, the name and the path through this struct, without an object of it, since its members
 * are types or static.
 */
#pragma once

#include <QString>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "features/enterprise_job_feature/enterprise_job_group/domain/models/enterprise_job_group_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The enterprise job groups dataset: its record, its tables, its name and its path.
struct EnterpriseJobGroupDataset {
    using Model = EnterpriseJobGroupModel;
    using Primary = DB_EnterpriseJobGroup;
    using Staging = DB_StagingEnterpriseJobGroup;

    static constexpr DatasetName::Value kDatasetName = DatasetName::enterpriseJobGroup;
    static QString path() { return QStringLiteral("enterprise-job-groups"); }
    static const auto& primaryTable() { return DB::enterprise_job_group(); }
    static const auto& stagingTable() { return DB::staging_enterprise_job_group(); }
    // The copying is done by a template inherited from the shared name-list record; only the
    // target companion type is chosen here.
    static Staging::Companion stagingFields(const Model& model) {
        return model.stagingFields<Staging::Companion>();
    }
};

}  // namespace tarnwell

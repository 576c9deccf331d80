/*
 * Describes the enterprise jobs dataset to the shared templates, which take the struct as a type
 * argument. EnterpriseJobDatasetAccess answers with its name and tables, while
 * EnterpriseJobDatasetService takes the path and builds each staged row from stagingFields.
 */
#pragma once

#include <QString>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The enterprise jobs dataset: its record, its tables, its name and its path.
struct EnterpriseJobDataset {
    using Model = EnterpriseJobModel;
    using Primary = DB_EnterpriseJob;
    using Staging = DB_StagingEnterpriseJob;

    static constexpr DatasetName::Value kDatasetName = DatasetName::enterpriseJob;
    // Fills the service's static kPath, possibly before other static objects are built, so it must
    // not depend on any of them.
    static QString path() { return QStringLiteral("enterprise-jobs"); }
    static const auto& primaryTable() { return DB::enterprise_job(); }
    static const auto& stagingTable() { return DB::staging_enterprise_job(); }
    // Leaves id and erpInstanceId unset, because toStagingUpdateCompanion adds both to the
    // returned values. A field added to the model must also be added here, or it is read from the
    // server but not staged.
    static Staging::Companion stagingFields(const Model& model) {
        Staging::Companion values;
        values.isActive = model.isActive;
        values.enterpriseJobGroupId = model.enterpriseJobGroupId;
        values.enterpriseJobTypeId = model.enterpriseJobTypeId;
        values.enterpriseJobSubTypeId = model.enterpriseJobSubTypeId;
        values.recordClassificationId = model.recordClassificationId;
        values.name = model.name;
        values.description = model.description;
        values.issuedDate = model.issuedDate;
        values.expiryDate = model.expiryDate;
        values.surrenderedDate = model.surrenderedDate;
        return values;
    }
};

}  // namespace tarnwell

/*
 * Describes the links between contacts and enterprise jobs to the shared dataset templates. The
 * access template uses the name and tables, and the service template uses the path and
 * stagingFields.
 */
#pragma once

#include <QString>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "features/enterprise_job_feature/enterprise_job_contact/domain/models/enterprise_job_contact_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The enterprise job contacts dataset: its record, its tables, its name and its path.
struct EnterpriseJobContactDataset {
    using Model = EnterpriseJobContactModel;
    using Primary = DB_EnterpriseJobContact;
    using Staging = DB_StagingEnterpriseJobContact;

    static constexpr DatasetName::Value kDatasetName = DatasetName::enterpriseJobContact;
    // Read once to fill the service's static kPath, so it builds its text without relying on other
    // static objects.
    static QString path() { return QStringLiteral("enterprise-job-contacts"); }
    static const auto& primaryTable() { return DB::enterprise_job_contact(); }
    static const auto& stagingTable() { return DB::staging_enterprise_job_contact(); }
    // Copies the link's own columns only; the service adds the record's id and the ERP instance
    // afterwards. An absent contactType is staged as NULL.
    static Staging::Companion stagingFields(const Model& model) {
        Staging::Companion values;
        values.isActive = model.isActive;
        values.enterpriseJobId = model.enterpriseJobId;
        values.contactId = model.contactId;
        values.contactType = model.contactType;
        return values;
    }
};

}  // namespace tarnwell

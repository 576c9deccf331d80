#pragma once

#include <QCoroTask>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/datasource/db/offline/sql_value.h"
#include "enterprise_job_dataset.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_access.h"

namespace tarnwell {

class EnterpriseJobMapLocationModel;

// The enterprise jobs tables, and the reads of an enterprise job's details over the live tables
// of its family, its contacts and its bookings. Every read is of the stored registration's ERP
// instance (none stored throws) and binds its values; database errors reach the caller.
class EnterpriseJobBusinessDataAccess final
    : public EnterpriseJobDatasetAccess<EnterpriseJobDataset> {
public:
    // The enterprise job that the model's location link names, with the names of its group,
    // type and sub type ("" when absent or NULL), set on the model, which must outlive the
    // task; the matched row, or none when there is no such job and nothing was set. Whether the
    // job or the link is active does not matter.
    [[nodiscard]] QCoro::Task<std::optional<SqlRow>> populateEnterpriseJobData(
        EnterpriseJobMapLocationModel& model) const;
    // One entry per link of a contact to the enterprise job, inactive ones included, in the
    // database's order. A stored phone or e-mail list that does not read throws.
    [[nodiscard]] QCoro::Task<std::vector<ContactWithTypeModel>> getContactsByEnterpriseJobId(
        std::int64_t enterpriseJobId) const;
    // The active bookings of the enterprise job, in the database's order.
    [[nodiscard]] QCoro::Task<std::vector<DB_JobResourceBooking>>
    getResourceBookingsByEnterpriseJobId(std::int64_t enterpriseJobId) const;
};

}  // namespace tarnwell

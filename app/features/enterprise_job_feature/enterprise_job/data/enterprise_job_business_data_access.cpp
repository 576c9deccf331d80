/*
 * Reads an enterprise job's details through one LinkedRecordQueries object built for the name
 * enterprise_job. populateEnterpriseJobData finds the row behind a location link and hands it to
 * setDetails, which copies it into the model. The contact and booking reads take the job's own id
 * instead of the link's and return the query's task as it is.
 */
#include "enterprise_job_business_data_access.h"

#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"
#include "features/location_feature/location/data/linked_record_queries.h"

namespace tarnwell {

namespace {

// Built on the first call, once even if callers race, and alive until the program ends, so a task
// may go on using it after the method that started it has returned.
const LinkedRecordQueries& enterpriseJobQueries() {
    static const LinkedRecordQueries queries(QStringLiteral("enterprise_job"));
    return queries;
}

// The row holds the job's own columns and the three looked-up names under the kGroupName,
// kTypeName and kSubTypeName keys. A NULL there is still set, as an empty string, so that reading
// the field after a load does not throw.
void setDetails(EnterpriseJobMapLocationModel& model, const SqlRow& row) {
    const DB_EnterpriseJob job = DB_EnterpriseJob::read(row);
    model.enterpriseJobId.set(job.id);
    model.enterpriseJobGroup.set(row.text(LinkedRecordQueries::kGroupName).value_or(QString()));
    model.enterpriseJobType.set(row.text(LinkedRecordQueries::kTypeName).value_or(QString()));
    model.enterpriseJobSubType.set(row.text(LinkedRecordQueries::kSubTypeName).value_or(QString()));
    model.name.set(job.name);
    model.description.set(job.description);
    model.issuedDate.set(job.issuedDate);
    model.expiryDate.set(job.expiryDate);
    model.surrenderedDate.set(job.surrenderedDate);
}

}  // namespace

QCoro::Task<std::optional<SqlRow>> EnterpriseJobBusinessDataAccess::populateEnterpriseJobData(
    EnterpriseJobMapLocationModel& model) const {
    std::optional<SqlRow> matched =
        co_await enterpriseJobQueries().recordOfLink(database(), model.enterpriseJobLocationId);
    // Without a match the fields stay unset, and loadEnterpriseJobData relies on that to stop.
    if (matched) {
        setDetails(model, *matched);
    }
    co_return matched;
}

QCoro::Task<std::vector<ContactWithTypeModel>>
EnterpriseJobBusinessDataAccess::getContactsByEnterpriseJobId(std::int64_t enterpriseJobId) const {
    return enterpriseJobQueries().contactsOf(database(), enterpriseJobId);
}

QCoro::Task<std::vector<DB_JobResourceBooking>>
EnterpriseJobBusinessDataAccess::getResourceBookingsByEnterpriseJobId(
    std::int64_t enterpriseJobId) const {
    return enterpriseJobQueries().activeBookingsOf(database(), enterpriseJobId);
}

}  // namespace tarnwell

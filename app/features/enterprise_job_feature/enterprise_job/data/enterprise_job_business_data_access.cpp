#include "enterprise_job_business_data_access.h"

#include "features/contact/data/contact_business_data_service.h"
#include "features/data_synchronisation_management/data/business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"

namespace tarnwell {

namespace {

// The link must be of the current ERP instance too: another instance's link with the same id
// would bring up the wrong enterprise job.
const QString kEnterpriseJobStatement = QStringLiteral(
    "SELECT ej.*, ejl.\"id\" AS \"link_id\", g.\"name\" AS \"group_name\", "
    "t.\"name\" AS \"type_name\", st.\"name\" AS \"sub_type_name\" "
    "FROM \"enterprise_job_schema\" ej "
    "INNER JOIN \"enterprise_job_location_schema\" ejl ON ejl.\"enterprise_job_id\" = ej.\"id\" "
    "LEFT OUTER JOIN \"enterprise_job_group_schema\" g "
    "ON g.\"id\" = ej.\"enterprise_job_group_id\" AND g.\"erp_instance_id\" = ? "
    "LEFT OUTER JOIN \"enterprise_job_type_schema\" t "
    "ON t.\"id\" = ej.\"enterprise_job_type_id\" AND t.\"erp_instance_id\" = ? "
    "LEFT OUTER JOIN \"enterprise_job_sub_type_schema\" st "
    "ON st.\"id\" = ej.\"enterprise_job_sub_type_id\" AND st.\"erp_instance_id\" = ? "
    "WHERE ejl.\"id\" = ? AND ej.\"erp_instance_id\" = ? AND ejl.\"erp_instance_id\" = ?");

// The link's contact type under a name of its own: the contact has no column of that name.
const QString kContactsStatement = QStringLiteral(
    "SELECT c.*, ejc.\"contact_type\" AS \"link_contact_type\" FROM \"contact_schema\" c "
    "INNER JOIN \"enterprise_job_contact_schema\" ejc ON ejc.\"contact_id\" = c.\"id\" "
    "WHERE ejc.\"enterprise_job_id\" = ? AND ejc.\"erp_instance_id\" = ? "
    "AND c.\"erp_instance_id\" = ?");

const QString kActiveBookingsCondition =
    QStringLiteral("\"enterprise_job_id\" = ? AND \"is_active\" = 1 AND \"erp_instance_id\" = ?");

void setDetails(EnterpriseJobMapLocationModel& model, const SqlRow& row) {
    const DB_EnterpriseJob job = DB_EnterpriseJob::read(row);
    model.enterpriseJobId.set(job.id);
    model.enterpriseJobGroup.set(row.text(QStringLiteral("group_name")).value_or(QString()));
    model.enterpriseJobType.set(row.text(QStringLiteral("type_name")).value_or(QString()));
    model.enterpriseJobSubType.set(row.text(QStringLiteral("sub_type_name")).value_or(QString()));
    model.name.set(job.name);
    model.description.set(job.description);
    model.issuedDate.set(job.issuedDate);
    model.expiryDate.set(job.expiryDate);
    model.surrenderedDate.set(job.surrenderedDate);
}

}  // namespace

QCoro::Task<std::optional<SqlRow>> EnterpriseJobBusinessDataAccess::populateEnterpriseJobData(
    EnterpriseJobMapLocationModel& model) const {
    const SqlValue erpInstanceId(business_data_service::currentErpInstanceId());
    const std::int64_t linkId = model.enterpriseJobLocationId;
    SqlArguments arguments{erpInstanceId,    erpInstanceId, erpInstanceId,
                           SqlValue(linkId), erpInstanceId, erpInstanceId};
    const SqlRows rows = co_await database().select(kEnterpriseJobStatement, std::move(arguments));
    std::optional<SqlRow> matched;
    for (const SqlRow& row : rows) {
        if (row.integer(QStringLiteral("link_id")) == linkId) {
            setDetails(model, row);
            matched = row;
            break;
        }
    }
    co_return matched;
}

QCoro::Task<std::vector<ContactWithTypeModel>>
EnterpriseJobBusinessDataAccess::getContactsByEnterpriseJobId(std::int64_t enterpriseJobId) const {
    const SqlValue erpInstanceId(business_data_service::currentErpInstanceId());
    SqlArguments arguments{SqlValue(enterpriseJobId), erpInstanceId, erpInstanceId};
    const SqlRows rows = co_await database().select(kContactsStatement, std::move(arguments));
    std::vector<ContactWithTypeModel> contacts;
    contacts.reserve(rows.size());
    for (const SqlRow& row : rows) {
        contacts.push_back(ContactBusinessDataService::withContactType(
            DB_Contact::read(row), row.text(QStringLiteral("link_contact_type"))));
    }
    co_return contacts;
}

QCoro::Task<std::vector<DB_JobResourceBooking>>
EnterpriseJobBusinessDataAccess::getResourceBookingsByEnterpriseJobId(
    std::int64_t enterpriseJobId) const {
    SqlArguments arguments{SqlValue(enterpriseJobId),
                           SqlValue(business_data_service::currentErpInstanceId())};
    std::vector<DB_JobResourceBooking> rows = co_await DB::jobResourceBooking().select(
        database(), kActiveBookingsCondition, std::move(arguments));
    co_return rows;
}

}  // namespace tarnwell

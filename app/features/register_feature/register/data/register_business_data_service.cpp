/*
 * Supplies the register dataset to the download engine and serves the register lookup and the
 * details of a register location. Downloaded models become staging values, lookup rows become
 * entries with display texts, and bookings become models in display order. The database reads for
 * lookups and details are left to the data access, which the constructor passes to the base class
 * and also keeps under its concrete type, since the register queries are declared there.
 */
#include "register_business_data_service.h"

#include <algorithm>
#include <stdexcept>

#include "features/register_feature/register/domain/models/register_lookup_entry.h"

namespace tarnwell {

namespace {

const QString kRegisterNotAvailable = QStringLiteral("N/A");

QString registerTextOrNotAvailable(const std::optional<QString>& text) {
    return text.value_or(kRegisterNotAvailable);
}

// Covers two cases with one text: no row was joined, or the row has a NULL name. An empty name is
// kept as it is.
template <typename Row>
QString registerNameOrNotAvailable(const std::optional<Row>& row) {
    return row ? registerTextOrNotAvailable(row->name) : kRegisterNotAvailable;
}

std::shared_ptr<const RegisterLookupEntry> registerEntryOf(const RegisterLookupRow& row) {
    const DB_Register& record = row.register_;
    // NULL and "" are folded into one here, so both show as "N/A" below; for the name and status
    // only NULL is replaced.
    const QString description = record.description.value_or(QString());
    quillmere::ValueMap details;
    details.insert(QStringLiteral("Name"), registerTextOrNotAvailable(record.name));
    details.insert(QStringLiteral("Description"),
                   description.isEmpty() ? kRegisterNotAvailable : description);
    details.insert(QStringLiteral("Type"), registerNameOrNotAvailable(row.type));
    details.insert(QStringLiteral("Sub Type"), registerNameOrNotAvailable(row.subType));
    details.insert(QStringLiteral("Status"), registerTextOrNotAvailable(record.status));
    details.insert(QStringLiteral("Group"), registerNameOrNotAvailable(row.group));
    // A missing type or type name gives "" in the summary, although the details show "N/A" for it.
    const QString summary = row.type ? row.type->name.value_or(QString()) : QString();
    return std::make_shared<const RegisterLookupEntry>(
        record.id, registerTextOrNotAvailable(record.name), summary, std::move(details));
}

}  // namespace

// The base class is initialised before the member, so access is copied there and moved only
// afterwards; moving it into the base call would leave registerDataAccess_ null.
RegisterBusinessDataService::RegisterBusinessDataService(
    std::shared_ptr<const RegisterBusinessDataAccess> access,
    std::shared_ptr<RestApiClient> restApi)
    : ReferenceBusinessDataService(access, std::move(restApi), kPath),
      registerDataAccess_(std::move(access)) {
    // Tests the member, because the parameter has been moved from by now.
    if (!registerDataAccess_) {
        throw std::logic_error("The register service needs a data access");
    }
}

RegisterBusinessDataService::StagingValues RegisterBusinessDataService::toStagingUpdateCompanion(
    const RegisterModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.registerGroupId = model.registerGroupId;
    values.registerTypeId = model.registerTypeId;
    values.registerSubTypeId = model.registerSubTypeId;
    values.recordClassificationId = model.recordClassificationId;
    values.name = model.name;
    values.description = model.description;
    values.issuedDate = model.issuedDate;
    values.expiryDate = model.expiryDate;
    values.surrenderedDate = model.surrenderedDate;
    values.status = model.status;
    // The model names no ERP instance, so the stored registration's is used. The lookup filters
    // and joins on this column once the row is live.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

QCoro::Task<quillmere::ILocalLookup::Entries> RegisterBusinessDataService::lookupRegisterRecords(
    QString text, std::int64_t erpInstanceId) {
    const std::vector<RegisterLookupRow> rows =
        co_await registerDataAccess_->lookupRegisterRecords(std::move(text), erpInstanceId);
    // Held as RegisterLookupEntry until sorted, since compareTo takes that type; the return then
    // copies the pointers into the list type of the interface.
    std::vector<std::shared_ptr<const RegisterLookupEntry>> entries;
    entries.reserve(rows.size());
    for (const RegisterLookupRow& row : rows) {
        entries.push_back(registerEntryOf(row));
    }
    // The query promises no order, so it is made here. Entries whose names differ only in case
    // compare as equal, and std::sort may leave those in either order. A register without a name
    // sorts as "n/a", between "mast" and "pump".
    std::sort(entries.begin(), entries.end(),
              [](const auto& left, const auto& right) { return left->compareTo(*right) < 0; });
    co_return quillmere::ILocalLookup::Entries(entries.begin(), entries.end());
}

QCoro::Task<void> RegisterBusinessDataService::populateRegisterData(
    RegisterMapLocationModel& model) {
    // The matched row is dropped; whether a register was found can be told from the model's
    // registerId.
    co_await registerDataAccess_->populateRegisterData(model);
}

QCoro::Task<std::vector<ContactWithTypeModel>> RegisterBusinessDataService::getContactsByRegisterId(
    std::int64_t registerId) {
    std::vector<ContactWithTypeModel> contacts =
        co_await registerDataAccess_->getContactsByRegisterId(registerId);
    co_return contacts;
}

QCoro::Task<std::vector<JobResourceBookingModel>>
RegisterBusinessDataService::getResourceBookingsByRegisterId(std::int64_t registerId) {
    const std::vector<DB_JobResourceBooking> rows =
        co_await registerDataAccess_->getResourceBookingsByRegisterId(registerId);
    co_return JobResourceBookingModel::inDisplayOrder(rows);
}

}  // namespace tarnwell

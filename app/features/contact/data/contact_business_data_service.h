#pragma once

#include <QCoroTask>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "contact_business_data_access.h"
#include "features/contact/data/models/api_contact_model.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/data_synchronisation_management/data/business_data_service.h"
#include "quillmere/src/models/contact_lookup_entry.h"

namespace tarnwell {

// The "contacts" dataset on the download engine, and the reads of contacts that the lookups and
// the details panels make. The access and the client must outlive every task started; database
// errors and stored lists that do not read reach the caller.
class ContactBusinessDataService final
    : public BusinessDataService<ApiContactModel, DB_Contact, DB_StagingContact> {
public:
    using Entry = std::shared_ptr<const quillmere::ContactLookupEntry>;

    static inline const QString kPath = QStringLiteral("contacts");

    ContactBusinessDataService(std::shared_ptr<ContactBusinessDataAccess> access,
                               std::shared_ptr<RestApiClient> restApi, QString path = kPath)
        : BusinessDataService(access, std::move(restApi), std::move(path)),
          contactAccess_(std::move(access)) {}

    ApiContactModel toBusinessDataModel(const Json& record) const override;
    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const ApiContactModel& model) const override;
    PrimaryValues toPrimaryUpdateCompanion(const DB_StagingContact& row) const override;

    // In the access's order: by full name, at most 50.
    [[nodiscard]] QCoro::Task<std::vector<Entry>> lookupContacts(QString text,
                                                                 std::int64_t erpInstanceId);
    // Null when the instance has no active contact with the id.
    [[nodiscard]] QCoro::Task<Entry> lookupContactById(std::int64_t id, std::int64_t erpInstanceId);
    // A missing list, type or name becomes an empty one.
    [[nodiscard]] QCoro::Task<std::vector<ContactWithTypeModel>> getContactsForProperty(
        std::int64_t erpInstanceId, std::int64_t propertyId);

    // The contact with the link's role ("" for none); a list stored as NULL stays none, one that
    // is not a JSON list of its entries throws.
    static ContactWithTypeModel withContactType(const DB_Contact& row,
                                                const std::optional<QString>& contactType);
    // Note: a contact stored without a phone or e-mail list gets an empty "Phone" or "Email".
    static Entry convertToLookup(const DB_Contact& contact);
    static QStringList phoneLookup(const QString& stored);
    static QStringList emailLookup(const QString& stored);
    static std::optional<std::vector<ContactPhone>> decodePhone(
        const std::optional<QString>& stored);
    static std::optional<std::vector<ContactEmail>> decodeEmail(
        const std::optional<QString>& stored);

private:
    std::shared_ptr<ContactBusinessDataAccess> contactAccess_;
};

}  // namespace tarnwell

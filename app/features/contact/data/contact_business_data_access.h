#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/data/datasource/db/offline/offline_database.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The contacts dataset's tables on the download engine, and the reads of contacts. The database
// must outlive every task started; database errors reach the caller.
class ContactBusinessDataAccess : public BusinessDataAccess<DB_Contact, DB_StagingContact> {
public:
    // A contact with the contact type of the link that found it.
    struct LinkedContact {
        DB_Contact contact;
        std::optional<QString> contactType;
    };

    static constexpr int kLookupLimit = 50;

    explicit ContactBusinessDataAccess(std::shared_ptr<OfflineDatabase> database)
        : database_(std::move(database)) {}

    DatasetName datasetName() const override { return DatasetName::contact; }
    const PrimaryTable& primaryTable() const override { return database_->contactSchema(); }
    const StagingTable& stagingTable() const override { return database_->stagingContactSchema(); }
    IQueryExecutor& database() const override { return *database_; }

    // Active contacts of the instance whose full name is LIKE the text followed by "%" (a text
    // of at most one character) or the text between two "%" (a longer one), by full name, at
    // most 50. Note: "%" and "_" in the text act as wildcards; the text is bound, never spliced.
    [[nodiscard]] QCoro::Task<std::vector<DB_Contact>> lookupContacts(QString text,
                                                                      std::int64_t erpInstanceId);
    // The active contact of the instance with the id; none when there is none.
    [[nodiscard]] QCoro::Task<std::optional<DB_Contact>> lookupContactById(
        std::int64_t id, std::int64_t erpInstanceId);
    // One row per active link of the active property to an active contact, all three of the
    // instance, in the database's order.
    [[nodiscard]] QCoro::Task<std::vector<LinkedContact>> getContactsForProperty(
        std::int64_t erpInstanceId, std::int64_t propertyId);

    // The LIKE pattern of a search text.
    static QString searchPattern(const QString& text);

private:
    std::shared_ptr<OfflineDatabase> database_;
};

}  // namespace tarnwell

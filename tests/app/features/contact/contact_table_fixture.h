/*
 * Gives the contact tests a way to put contacts, links and properties into the database without
 * the services under test. SetUp loads preferences from a temporary directory, stores the ERP
 * instance, opens the registration store and empties the tables; TearDown closes the store before
 * it unloads the preferences. The write helpers fill companions with the fixture's default values,
 * so that a test names just the columns it cares about. The instance in the preferences is the
 * same one the helpers write by default.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell::testing {

// A property row with just what the contact reads look at.
inline void writePropertyRow(OfflineDatabase& database, std::int64_t id, bool isActive,
                             std::int64_t erpInstanceId) {
    PropertySchemaCompanion values;
    values.erpInstanceId = erpInstanceId;
    values.id = id;
    values.isActive = isActive;
    values.area = 12.5;
    values.locationId = std::int64_t{1};
    finish(database.propertySchema().insert(values));
}

// Contacts, their property links and properties written straight into one database file, with
// a device registered to ERP instance 7. Each test starts with the three tables empty.
class ContactTableTest : public TableTest {
public:
    static constexpr std::int64_t kErpInstance = 7;
    // Rows written under this instance show whether a read keeps to the instance it was asked for.
    static constexpr std::int64_t kOtherErpInstance = 8;

    // Phone and e-mail lists as the contact row stores them.
    static QString phones(std::initializer_list<const char*> numbers) {
        // Starting from an array makes an empty argument list give "[]" and not "null".
        Json list = Json::array();
        std::int64_t id = 1;
        for (const char* number : numbers) {
            // Braced initialisers are evaluated from left to right, so id has already grown when
            // it is compared with 2, and just the first entry becomes the default. With two
            // numbers the entries get ids 1 and 2, and the comparisons see 2 and then 3. Moving
            // "default" before "phone_Id" would change the result.
            list.push_back(Json{{"phone_Id", id++},
                                {"phoneNumber", number},
                                {"default", id == 2},
                                {"lastModifiedOn", "2025-01-01T00:00:00.000Z"}});
        }
        return QString::fromStdString(list.dump());
    }
    static QString emails(std::initializer_list<const char*> addresses) {
        Json list = Json::array();
        std::int64_t id = 1;
        for (const char* address : addresses) {
            // Depends on the same left to right order as the phone list: the first address gets id
            // 1 and is the default.
            list.push_back(Json{{"email_Id", id++},
                                {"email", address},
                                {"default", id == 2},
                                {"lastModifiedOn", "2025-01-01T00:00:00.000Z"}});
        }
        return QString::fromStdString(list.dump());
    }

    // An aggregate, so that tests can set single fields with designated initialisers, which must
    // follow the declaration order. Only the id has no useful default. An empty optional is stored
    // as null, which differs from a list written as "[]".
    struct Contact {
        std::int64_t id = 0;
        QString fullName;
        bool isActive = true;
        std::int64_t erpInstanceId = kErpInstance;
        std::optional<QString> category = QStringLiteral("Owner");
        std::optional<QString> phoneNumber = phones({"021 555"});
        std::optional<QString> emailAddress = emails({"a@example.org"});
    };

protected:
    void SetUp() override {
        // A fatal failure here leaves SetUp before the preferences are loaded from an unusable
        // path, and GoogleTest then skips the test body.
        ASSERT_TRUE(settings_.isValid());
        SharedPreferences::instance().load(settings_.path());
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId,
                                             kErpInstance);
        RegistrationLocalStorage::openStore();
        for (const char* table : {"contact_schema", "contact_property_schema", "property_schema"}) {
            empty(QString::fromLatin1(table));
        }
    }
    void TearDown() override {
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // For tests of code that needs the stored instance. SetUp stores it again for the next test.
    static void forgetErpInstance() {
        SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
    }

    static void write(const Contact& contact) {
        ContactSchemaCompanion values;
        values.erpInstanceId = contact.erpInstanceId;
        values.id = contact.id;
        values.fullName = std::optional<QString>(contact.fullName);
        // Status and classification are fixed for every contact written here; the property contact
        // test expects the classification 3.
        values.status = std::optional<QString>(QStringLiteral("Current"));
        values.category = contact.category;
        values.phoneNumber = contact.phoneNumber;
        values.emailAddress = contact.emailAddress;
        values.recordClassificationId = std::optional<std::int64_t>(3);
        values.isActive = contact.isActive;
        finish(db().contactSchema().insert(values));
    }
    static void writeProperty(std::int64_t id, bool isActive = true,
                              std::int64_t erpInstanceId = kErpInstance) {
        writePropertyRow(db(), id, isActive, erpInstanceId);
    }
    // The same contact and property can be linked more than once under different ids, for example
    // as owner and as agent.
    static void writeLink(std::int64_t id, std::int64_t contactId, std::int64_t propertyId,
                          const QString& type, bool isActive = true,
                          std::int64_t erpInstanceId = kErpInstance) {
        ContactPropertySchemaCompanion values;
        values.erpInstanceId = erpInstanceId;
        values.id = id;
        values.contactId = contactId;
        values.propertyId = propertyId;
        values.contactType = std::optional<QString>(type);
        values.isActive = isActive;
        finish(db().contactPropertySchema().insert(values));
    }

private:
    // The directory is removed when the fixture is destroyed, which comes after TearDown has
    // unloaded the preferences.
    QTemporaryDir settings_;
};

}  // namespace tarnwell::testing

// The contact and property contact datasets from the local server's dataset routes into a real
// encrypted file.
#include "features/contact/contact_table_fixture.h"
#include "features/contact/data/contact_business_data_service.h"
#include "features/contact/data/contact_property_business_data_service.h"
#include "features/data_synchronisation_management/data/dataset_download_fixture.h"

namespace tarnwell::testing {

namespace contact_download_cases {

using RecordJson = nlohmann::ordered_json;

// Downloads through the real services from the local test server, then checks what reached the
// live tables.
class ContactDownloadTest : public DatasetDownloadTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, as the reset below already talks to the server. The
        // reset drops server records that an earlier test may have posted, and emptying the live
        // and staging tables does the same for the database.
        DatasetDownloadTest::SetUp();
        server->admin("POST", "/admin/datasets/reset");
        for (const char* table :
             {"contact_schema", "staging_contact_schema", "contact_property_schema",
              "staging_contact_property_schema", "property_schema"}) {
            empty(QString::fromLatin1(table));
        }
    }

    // Each call makes a new client, but all of them share the fixture's tokens.
    std::shared_ptr<RestApi<int>> client() {
        return std::make_shared<RestApi<int>>(tokens, apiBaseUrl());
    }
    ContactBusinessDataService contacts() {
        return ContactBusinessDataService(std::make_shared<ContactBusinessDataAccess>(sharedDb()),
                                          client());
    }
    // The service stays alive in this function until finish has returned the outcome, so the
    // running download never outlives it.
    SynchronisationOutcome downloadContacts() {
        ContactBusinessDataService service = contacts();
        return finish(service.attemptDownload());
    }
    SynchronisationOutcome downloadLinks() {
        ContactPropertyBusinessDataService service(
            std::make_shared<ContactPropertyBusinessDataAccess>(sharedDb()), client());
        return finish(service.attemptDownload());
    }

    // "id|phone_number|email_address" of the instance's live contacts, by id.
    static QStringList storedLists() {
        // A null column is shown as "NULL", which keeps it apart from the text "[]". The last two
        // values go in with a single arg call, so a percent sign with a digit inside the stored
        // JSON is not taken for a placeholder.
        QStringList rows;
        for (const SqlRow& row :
             select(QStringLiteral("SELECT id, phone_number, email_address FROM contact_schema "
                                   "WHERE erp_instance_id = 7 ORDER BY id"))) {
            rows << QStringLiteral("%1|%2|%3")
                        .arg(*row.integer(QStringLiteral("id")))
                        .arg(row.text(QStringLiteral("phone_number")).value_or("NULL"),
                             row.text(QStringLiteral("email_address")).value_or("NULL"));
        }
        return rows;
    }
};

// Follows both datasets from the server to the joined read: first the stored text of the lists,
// then the contacts found through the downloaded links.
TEST_F(ContactDownloadTest, BothDatasetsArriveWithTheirListsAsJsonTextAndLinkContactsToProperties) {
    ASSERT_TRUE(downloadContacts().isRight());
    ASSERT_TRUE(downloadLinks().isRight());

    const QStringList lists = storedLists();
    // The rows are sorted by id, so the indexes 0, 1 and 3 below are the contacts 300, 301 and
    // 303.
    ASSERT_EQ(lists.size(), 6);
    EXPECT_EQ(lists[0],
              QStringLiteral(R"(300|[{"phone_Id":3001,"phoneNumber":"021 555 0130","default":true,)"
                             R"("lastModifiedOn":"2025-11-03T09:15:00.000Z"},{"phone_Id":3002,)"
                             R"("phoneNumber":"09 555 0131","default":false,"lastModifiedOn":)"
                             R"("2025-11-03T09:15:00.000Z"}]|[{"email_Id":3101,"email":)"
                             R"("Aroha.Ngata@example.org","default":true,"lastModifiedOn":)"
                             R"("2025-11-03T09:15:00.000Z"}])"));
    // A time without a zone is local and stays so; an empty list is "[]", a null one NULL.
    EXPECT_EQ(lists[1], QStringLiteral(R"(301|[{"phone_Id":3011,"phoneNumber":"027 555 0140",)"
                                       R"("default":true,"lastModifiedOn":)"
                                       R"("2025-10-21T14:00:00.000"}]|[])"));
    EXPECT_EQ(lists[3], QStringLiteral("303|NULL|NULL"));
    EXPECT_EQ(count(QStringLiteral("contact_property_schema")), 6);

    // Neither download fills the property table, and the read gives contacts just for active
    // properties, so the two properties are written by hand.
    for (std::int64_t property : {800, 801}) {
        writePropertyRow(db(), property, true, kErpInstance);
    }
    ContactBusinessDataService service = contacts();
    QStringList linked;
    for (const ContactWithTypeModel& contact :
         finish(service.getContactsForProperty(kErpInstance, 800))) {
        linked << contact.fullName + QLatin1Char('|') + contact.contactType;
    }
    linked.sort();
    // One contact appears twice because two links with different types join it to property 800.
    EXPECT_EQ(linked, (QStringList{"Aroha Ngata|Emergency contact", "Aroha Ngata|Owner",
                                   "Ben Carter|Agent"}));
    // The inactive link of 801 is left out.
    EXPECT_EQ(finish(service.getContactsForProperty(kErpInstance, 801)).size(), 1u);
}

// Fills the table with a good download first, then makes later downloads fail and compares the
// stored rows each time.
TEST_F(ContactDownloadTest, ABadRecordFailsTheDatasetAndKeepsTheLiveRows) {
    ASSERT_TRUE(downloadContacts().isRight());
    // This snapshot is what every failed download below must leave unchanged.
    const QStringList before = storedLists();

    struct Case {
        const char* what;
        RecordJson record;
    };
    // The base record has the required fields and a null phone list, which is allowed. Each case
    // copies it and spoils one thing, so the failure has a single cause.
    const RecordJson good{{"id", 900},
                          {"status", "Current"},
                          {"fullName", "New"},
                          {"isActive", true},
                          {"phoneNumber", nullptr}};
    // The field may be missing or null, but a value of the wrong type still makes the record
    // unreadable.
    RecordJson healthAndSafety = good;
    healthAndSafety["healthAndSafety"] = 5;
    RecordJson noName = good;
    noName.erase("fullName");
    RecordJson badDate = good;
    // The e-mail object has all four keys; only its date is unreadable, so an error deep inside a
    // list must fail the whole dataset.
    badDate["emailAddress"] = RecordJson::array(
        {RecordJson{{"email_Id", 1}, {"email", "a"}, {"default", true}, {"lastModifiedOn", "x"}}});
    const Case cases[] = {{"health and safety as a number", healthAndSafety},
                          {"no full name", noName},
                          {"a date that does not read", badDate}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        server->admin("POST", "/admin/datasets/contacts/records",
                      RecordJson::array({entry.record}));
        const SynchronisationOutcome outcome = downloadContacts();
        ASSERT_TRUE(outcome.isLeft());
        // The kind of failure and its message are the same for all three cases: they name the
        // dataset, not the field.
        EXPECT_TRUE(outcome.left().is<DeSerializationFailure>());
        EXPECT_EQ(outcome.left().message(),
                  QStringLiteral("Contact: deserialization failed from json."));
        // The live table is compared as a whole, so neither a partly stored download nor an
        // emptied table would pass.
        EXPECT_EQ(storedLists(), before);
    }
}

// The links cannot be stored without the instance they belong to. SetUp emptied the table, so a
// count of 0 shows that the failed download wrote nothing.
TEST_F(ContactDownloadTest, WithoutAStoredErpInstanceTheDownloadFails) {
    SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
    EXPECT_TRUE(downloadLinks().isLeft());
    EXPECT_EQ(count(QStringLiteral("contact_property_schema")), 0);
}

}  // namespace contact_download_cases

}  // namespace tarnwell::testing

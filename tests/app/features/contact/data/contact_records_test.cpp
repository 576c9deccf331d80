// The readers of the contact records and their phone and e-mail objects.
#include <gtest/gtest.h>

#include "features/contact/data/models/api_contact_model.h"
#include "features/contact/data/models/api_contact_property_model.h"
#include "features/contact/data/models/contact_list_item.h"
#include "time_zone.h"

namespace tarnwell::testing {

namespace contact_records_cases {

// Parsing throws on malformed text. The JSON in the throwing cases below therefore has to be well
// formed, or the exception would come from here and not from the reader under test.
Json record(const char* text) {
    return Json::parse(text);
}

// Holds every contact key, with fractions in three numbers and with one date that has a zone
// designator and one that has none.
const char* const kFullContact = R"({"id": 300.9, "status": "Current", "category": "Owner",
    "fullName": "Aroha Ngata", "healthAndSafety": "Dog", "isActive": true,
    "phoneNumber": [{"phone_Id": 1.7, "phoneNumber": "021 555", "default": true,
                     "lastModifiedOn": "2025-11-03T09:15:00Z"}],
    "emailAddress": [{"email_Id": 2, "email": "A@x.org", "default": false,
                      "lastModifiedOn": "2025-11-03T09:15:00"}],
    "recordClassificationId": 4.2})";

// Reads the full record and checks the fields one by one, including how fractions and the two date
// forms are treated.
TEST(ContactRecordsTest, AFullContactReadsEveryFieldWithNumbersCutToIntegers) {
    // The zone must be set before the record is read and stay set for the comparisons, because a
    // date without a designator depends on it. It also has to differ from UTC: otherwise the two
    // dates, both 09:15, could be the same moment.
    const ScopedTimeZone zone(kAuckland);
    const ApiContactModel model = ApiContactModel::fromJson(record(kFullContact));
    // The fraction is cut, not rounded: 300.9 gives 300 and not 301, and the phone id 1.7 below
    // gives 1.
    EXPECT_EQ(model.id, 300);
    EXPECT_EQ(model.status, QStringLiteral("Current"));
    EXPECT_EQ(model.category, QStringLiteral("Owner"));
    EXPECT_EQ(model.fullName, QStringLiteral("Aroha Ngata"));
    EXPECT_TRUE(model.isActive);
    EXPECT_EQ(model.recordClassificationId, 4);
    // Presence is tested before the size, and both before front is called, so a wrong list ends
    // the test here.
    ASSERT_TRUE(model.phoneNumber && model.phoneNumber->size() == 1);
    const ContactPhone& phone = model.phoneNumber->front();
    EXPECT_EQ(phone.phoneId, 1);
    EXPECT_EQ(phone.phoneNumber, QStringLiteral("021 555"));
    EXPECT_TRUE(phone.isDefault);
    // A zone designator makes the time UTC; without one it is local.
    EXPECT_EQ(phone.lastModifiedOn, DateTime::utc(2025, 11, 3, 9, 15));
    EXPECT_TRUE(phone.lastModifiedOn.isUtc());
    ASSERT_TRUE(model.emailAddress && model.emailAddress->size() == 1);
    EXPECT_EQ(model.emailAddress->front().email, QStringLiteral("A@x.org"));
    EXPECT_FALSE(model.emailAddress->front().lastModifiedOn.isUtc());
    EXPECT_EQ(model.emailAddress->front().lastModifiedOn, DateTime::local(2025, 11, 3, 9, 15));
    EXPECT_NE(model.emailAddress->front().lastModifiedOn, phone.lastModifiedOn);
}

// A missing key and an explicit null read alike, while an empty list is a value of its own.
TEST(ContactRecordsTest, MissingAndNullListsAreNoneAndAnEmptyListStaysEmpty) {
    const ApiContactModel bare = ApiContactModel::fromJson(
        record(R"({"id": 1, "status": "s", "fullName": "n", "isActive": false})"));
    EXPECT_FALSE(bare.phoneNumber);
    EXPECT_FALSE(bare.emailAddress);
    EXPECT_FALSE(bare.category);
    EXPECT_FALSE(bare.recordClassificationId);

    const ApiContactModel lists = ApiContactModel::fromJson(record(
        R"({"id": 1, "status": "s", "fullName": "n", "isActive": false, "phoneNumber": null,
            "emailAddress": [], "healthAndSafety": null, "category": null})"));
    EXPECT_FALSE(lists.phoneNumber);
    ASSERT_TRUE(lists.emailAddress);
    EXPECT_TRUE(lists.emailAddress->empty());
    // The difference survives into the stored text: the empty list becomes "[]", the missing one
    // gives no text, which is null in the column.
    EXPECT_EQ(contact_list_item::storedText(lists.emailAddress), QStringLiteral("[]"));
    EXPECT_EQ(contact_list_item::storedText(lists.phoneNumber), std::nullopt);
}

// Each record has one defect, so a case that stops throwing shows which check was lost.
TEST(ContactRecordsTest, RecordsThatDoNotHaveTheFormatThrow) {
    struct Case {
        const char* what;
        const char* json;
    };
    // The first four cases drop one required key each. The next ones give a value the wrong type:
    // a text is not turned into a number, nor is 1 taken for true. The rest spoil the lists, where
    // one bad element is enough to refuse the whole contact.
    const Case cases[] = {
        {"no id", R"({"status": "s", "fullName": "n", "isActive": true})"},
        {"no status", R"({"id": 1, "fullName": "n", "isActive": true})"},
        {"no full name", R"({"id": 1, "status": "s", "isActive": true})"},
        {"no active flag", R"({"id": 1, "status": "s", "fullName": "n"})"},
        {"id as text", R"({"id": "1", "status": "s", "fullName": "n", "isActive": true})"},
        {"active as number", R"({"id": 1, "status": "s", "fullName": "n", "isActive": 1})"},
        {"health and safety as number",
         R"({"id": 1, "status": "s", "fullName": "n", "isActive": true, "healthAndSafety": 3})"},
        {"health and safety as object",
         R"({"id": 1, "status": "s", "fullName": "n", "isActive": true, "healthAndSafety": {}})"},
        {"phone list as text",
         R"({"id": 1, "status": "s", "fullName": "n", "isActive": true, "phoneNumber": "021"})"},
        {"phone without its id",
         R"({"id": 1, "status": "s", "fullName": "n", "isActive": true, "phoneNumber":
             [{"phoneNumber": "1", "default": true, "lastModifiedOn": "2025-01-01T00:00:00Z"}]})"},
        {"phone date that does not read",
         R"({"id": 1, "status": "s", "fullName": "n", "isActive": true, "phoneNumber":
             [{"phone_Id": 1, "phoneNumber": "1", "default": true, "lastModifiedOn": "soon"}]})"},
        {"e-mail spelt emailId",
         R"({"id": 1, "status": "s", "fullName": "n", "isActive": true, "emailAddress":
             [{"emailId": 1, "email": "a", "default": true, "lastModifiedOn": "2025-01-01"}]})"},
        {"e-mail default as text",
         R"({"id": 1, "status": "s", "fullName": "n", "isActive": true, "emailAddress":
             [{"email_Id": 1, "email": "a", "default": "yes", "lastModifiedOn": "2025-01-01"}]})"},
        {"list element not an object",
         R"({"id": 1, "status": "s", "fullName": "n", "isActive": true, "emailAddress": [3]})"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        EXPECT_ANY_THROW(ApiContactModel::fromJson(record(entry.json)));
    }
}

// Compares the written text as a whole, which fixes the names, the order and the date format of
// the stored objects.
TEST(ContactRecordsTest, PhoneAndEmailObjectsWriteTheirFourKeysInOrderAndReadBackEqual) {
    ContactPhone phone{7, QStringLiteral("021"), true, DateTime::utc(2025, 1, 2, 3, 4, 5)};
    const Json written = phone.toJson();
    // The expected order is not alphabetical, so it depends on Json keeping the order of
    // insertion. Milliseconds are written even when they are zero, and the "Z" marks a UTC time.
    EXPECT_EQ(written.dump(), R"({"phone_Id":7,"phoneNumber":"021","default":true,)"
                              R"("lastModifiedOn":"2025-01-02T03:04:05.000Z"})");
    EXPECT_EQ(ContactPhone::fromJson(written), phone);

    // A local time is written without "Z" and read back as local, so no fixed zone is needed for
    // the two to be equal.
    ContactEmail email{8, QStringLiteral("a@b"), false, DateTime::local(2025, 1, 2, 3, 4, 5)};
    EXPECT_EQ(email.toJson().dump(), R"({"email_Id":8,"email":"a@b","default":false,)"
                                     R"("lastModifiedOn":"2025-01-02T03:04:05.000"})");
    EXPECT_EQ(ContactEmail::fromJson(email.toJson()), email);
}

// A link has no optional fields, unlike a contact.
TEST(ContactRecordsTest, PropertyContactNeedsAllFiveKeys) {
    const ApiContactPropertyModel link = ApiContactPropertyModel::fromJson(record(
        R"({"contactId": 300.5, "propertyId": 800, "contactType": "Owner", "isActive": true,
            "id": 6000})"));
    // The values stand in the order of the model's members; the contact id 300.5 has been cut to
    // 300.
    EXPECT_EQ(link, (ApiContactPropertyModel{300, 800, QStringLiteral("Owner"), true, 6000}));

    for (const char* key : {"contactId", "propertyId", "contactType", "isActive", "id"}) {
        SCOPED_TRACE(key);
        // A complete record is parsed anew for each key, so exactly one key is missing at a time.
        Json incomplete = record(
            R"({"contactId": 1, "propertyId": 2, "contactType": "t", "isActive": true, "id": 3})");
        incomplete.erase(key);
        EXPECT_ANY_THROW(ApiContactPropertyModel::fromJson(incomplete));
    }
    // A key that is present with null is refused just like a missing one.
    EXPECT_ANY_THROW(ApiContactPropertyModel::fromJson(record(
        R"({"contactId": 1, "propertyId": 2, "contactType": null, "isActive": true, "id": 3})")));
}

}  // namespace contact_records_cases

}  // namespace tarnwell::testing

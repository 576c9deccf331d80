// The strict record readers of the enterprise job family and of the resource bookings.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_model.h"
#include "features/enterprise_job_feature/enterprise_job_contact/domain/models/enterprise_job_contact_model.h"
#include "features/enterprise_job_feature/enterprise_job_group/domain/models/enterprise_job_group_model.h"
#include "features/enterprise_job_feature/enterprise_job_location/domain/models/enterprise_job_location_model.h"
#include "features/enterprise_job_feature/enterprise_job_sub_type/domain/models/enterprise_job_sub_type_model.h"
#include "features/enterprise_job_feature/enterprise_job_type/domain/models/enterprise_job_type_model.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"

namespace tarnwell::testing {

namespace enterprise_job_reader_cases {

using Reader = std::function<void(const Json&)>;

// Wraps each model's static fromJson in one common function type, so that a single table can hold
// cases for different models. The model read is thrown away, since these cases only ask whether
// reading throws.
template <typename Model>
Reader readerOf() {
    return [](const Json& record) {
        (void)Model::fromJson(record);
    };
}

// A record that reads without error, from which the cases are made by changing one key or a few.
// Its dates cover three forms: with a UTC mark, a day alone, and null.
Json enterpriseJob() {
    return Json::parse(R"({"id": 1, "isActive": true, "enterpriseJobGroupId": 2,
        "enterpriseJobTypeId": 3, "enterpriseJobSubTypeId": 4, "recordClassificationId": 5,
        "name": "Culvert", "description": "Replace", "issuedDate": "2024-03-05T10:00:00Z",
        "expiryDate": "2025-03-05", "surrenderedDate": null})");
}
// Serves the group, type and sub type readers alike, which are all tested on the same three keys.
Json nameList() {
    return Json::parse(R"({"id": 1, "isActive": false, "name": "Consents"})");
}
Json contactLink() {
    return Json::parse(
        R"({"id": 1, "isActive": true, "enterpriseJobId": 2, "contactId": 3, "contactType": "Owner"})");
}
Json locationLink() {
    return Json::parse(R"({"id": 1, "isActive": true, "enterpriseJobId": 2, "locationId": 3})");
}
// The documents mix an object, a number and a null on purpose, because their entries are kept
// whatever their kind, unlike the surveys, whose entries must be objects. The due date has an
// offset from UTC, for the zone check further down.
Json booking() {
    return Json::parse(R"({"id": 1, "isActive": true, "booking": "Visit",
        "completedDate": null, "documents": [{"name": "plan.pdf"}, 4, null], "dueByDate":
        "2024-04-01T00:00:00+13:00", "enterpriseJobId": 9, "officer": "Mere", "plannedDate": null,
        "registerId": null, "status": "Booked", "surveys": [{"surveyName": "Check",
        "surveyId": "S1", "surveyType": null, "surveyStatus": "Open", "surveyUrl": "u"}]})");
}

// Takes the record by value and returns the changed copy, so calls can be nested to change several
// keys at once. A key that is not there yet is added.
Json with(Json record, const char* key, Json value) {
    record[key] = std::move(value);
    return record;
}
// Removes the key altogether, which is a different case from setting it to null: a reader may meet
// either, and both are tried for the job's group.
Json without(Json record, const char* key) {
    record.erase(key);
    return record;
}

// The name only labels a failure in the test's output. The flag says whether reading must succeed
// or must throw.
struct ReaderCase {
    const char* name;
    Reader read;
    Json record;
    bool readable;
};

TEST(EnterpriseJobReadersTest, EachReaderTakesItsTableAndRefusesWhatBreaksIt) {
    const Reader job = readerOf<EnterpriseJobModel>();
    const Reader link = readerOf<EnterpriseJobContactModel>();
    const Reader located = readerOf<EnterpriseJobLocationModel>();
    const Reader bookings = readerOf<JobResourceBookingModel>();
    // The rows fix where each reader is strict. A number may come as a decimal (12.0) but not as
    // text ("12"), and a flag must be a true boolean, not 1. Keys such as id, isActive and the
    // job's group must be present and not null, while others, like the job's type or name, may be
    // null or missing. A date may be null, but empty text, another format or a day such as 30
    // February is refused. Booking documents must be a list, and each survey an object whose keys,
    // where given, are text.
    const ReaderCase cases[] = {
        {"job as sent", job, enterpriseJob(), true},
        {"job id as a decimal", job, with(enterpriseJob(), "id", 12.0), true},
        {"job id as text", job, with(enterpriseJob(), "id", "12"), false},
        {"job without id", job, without(enterpriseJob(), "id"), false},
        {"job group null", job, with(enterpriseJob(), "enterpriseJobGroupId", nullptr), false},
        {"job group missing", job, without(enterpriseJob(), "enterpriseJobGroupId"), false},
        {"job type null", job, with(enterpriseJob(), "enterpriseJobTypeId", nullptr), true},
        {"job optional keys missing", job,
         without(without(enterpriseJob(), "name"), "surrenderedDate"), true},
        {"job active as a number", job, with(enterpriseJob(), "isActive", 1), false},
        {"job name as a number", job, with(enterpriseJob(), "name", 5), false},
        {"job issued empty", job, with(enterpriseJob(), "issuedDate", ""), false},
        {"job issued not a date", job, with(enterpriseJob(), "issuedDate", "05/03/2024"), false},
        {"job issued on no real day", job, with(enterpriseJob(), "issuedDate", "2024-02-30"),
         false},
        {"group as sent", readerOf<EnterpriseJobGroupModel>(), nameList(), true},
        {"type name null", readerOf<EnterpriseJobTypeModel>(), with(nameList(), "name", nullptr),
         true},
        {"sub type without isActive", readerOf<EnterpriseJobSubTypeModel>(),
         without(nameList(), "isActive"), false},
        {"group active null", readerOf<EnterpriseJobGroupModel>(),
         with(nameList(), "isActive", nullptr), false},
        {"contact link as sent", link, contactLink(), true},
        {"contact type null", link, with(contactLink(), "contactType", nullptr), true},
        {"contact id null", link, with(contactLink(), "contactId", nullptr), false},
        {"contact link without job", link, without(contactLink(), "enterpriseJobId"), false},
        {"location link as sent", located, locationLink(), true},
        {"location id as text", located, with(locationLink(), "locationId", "3"), false},
        {"booking as sent", bookings, booking(), true},
        {"booking of only its key", bookings, Json::parse(R"({"id": 1, "isActive": false})"), true},
        {"booking id missing", bookings, without(booking(), "id"), false},
        {"booking documents an object", bookings, with(booking(), "documents", Json::object()),
         false},
        {"booking surveys null", bookings, with(booking(), "surveys", nullptr), true},
        {"booking survey not an object", bookings, with(booking(), "surveys", Json::array({"S"})),
         false},
        {"booking survey key of another kind", bookings,
         with(booking(), "surveys", Json::parse(R"([{"surveyId": 7}])")), false},
        {"booking survey without keys", bookings, with(booking(), "surveys", Json::parse("[{}]")),
         true},
        {"booking due empty", bookings, with(booking(), "dueByDate", ""), false},
        {"booking register as text", bookings, with(booking(), "registerId", "4"), false},
    };
    // The trace puts the case's name into any failure, without which the rows could not be told
    // apart, since they all fail on the same two lines.
    for (const ReaderCase& reader : cases) {
        SCOPED_TRACE(reader.name);
        if (reader.readable) {
            EXPECT_NO_THROW(reader.read(reader.record));
        } else {
            // Accepts any kind of exception, so the cases bind the readers to refusing a record
            // and not to how they report it.
            EXPECT_ANY_THROW(reader.read(reader.record));
        }
    }
}

TEST(EnterpriseJobReadersTest, NumbersAreTruncatedAndDatesKeepTheirZone) {
    // Three changes are nested in one record: an id with a fraction, a null for an optional
    // number, and a date and time without any zone.
    const EnterpriseJobModel job = EnterpriseJobModel::fromJson(
        with(with(with(enterpriseJob(), "id", 12.9), "enterpriseJobTypeId", nullptr), "expiryDate",
             "2025-03-05T08:30:00"));
    // 12.9 becomes 12; rounding would have given 13.
    EXPECT_EQ(job.id, 12);
    EXPECT_EQ(job.enterpriseJobGroupId, 2);
    // A null stays apart from a number: it is read as no value, not as 0.
    EXPECT_EQ(job.enterpriseJobTypeId, std::nullopt);
    EXPECT_EQ(job.enterpriseJobSubTypeId, 4);
    ASSERT_TRUE(job.issuedDate.has_value());
    // The Z at the end of the issued date makes it a UTC time, with 10:00 kept as it stands.
    EXPECT_TRUE(job.issuedDate->isUtc());
    EXPECT_EQ(*job.issuedDate, DateTime::utc(2024, 3, 5, 10));
    ASSERT_TRUE(job.expiryDate.has_value());
    // Text without a zone is taken as local time, so the expected value is built with local() and
    // the check holds in whatever zone the test runs.
    EXPECT_FALSE(job.expiryDate->isUtc());
    EXPECT_EQ(*job.expiryDate, DateTime::local(2025, 3, 5, 8, 30));
    EXPECT_EQ(job.surrenderedDate, std::nullopt);

    const JobResourceBookingModel bookingRead =
        JobResourceBookingModel::fromJson(with(booking(), "enterpriseJobId", 7.9));
    // The booking's job number is cut the same way as the job's id, from 7.9 to 7.
    EXPECT_EQ(bookingRead.enterpriseJobId, 7);
    ASSERT_TRUE(bookingRead.dueByDate.has_value());
    // A given offset is converted to UTC: midnight on 1 April at +13:00 is 13 hours earlier in
    // UTC, which is 11:00 on 31 March.
    EXPECT_EQ(*bookingRead.dueByDate, DateTime::utc(2024, 3, 31, 11));
}

// The two surveys have different keys missing, so the text written back shows how gaps are filled
// at the front, in the middle and at the end of an entry.
TEST(EnterpriseJobReadersTest, SurveysAndDocumentsWriteBackWhatWasRead) {
    const JobResourceBookingModel read = JobResourceBookingModel::fromJson(
        with(booking(), "surveys",
             Json::parse(R"([{"surveyName": "Check", "surveyId": "S1"}, {"surveyUrl": "u"}])")));
    ASSERT_TRUE(read.surveys.has_value());
    ASSERT_EQ(read.surveys->size(), 2u);
    // A missing key is read as no value, which is what later lets it be written as null.
    EXPECT_EQ(read.surveys->front().surveyUrl, std::nullopt);
    // Every entry gets all five keys, in their order, nulls written.
    EXPECT_EQ(read.surveysText(),
              QStringLiteral("[{\"surveyName\":\"Check\",\"surveyId\":\"S1\",\"surveyType\":null,"
                             "\"surveyStatus\":null,\"surveyUrl\":null},{\"surveyName\":null,"
                             "\"surveyId\":null,\"surveyType\":null,\"surveyStatus\":null,"
                             "\"surveyUrl\":\"u\"}]"));
    // Documents, unlike surveys, are written back entry by entry as they came, with the number and
    // the null in their places and nothing filled in.
    EXPECT_EQ(read.documentsText(), QStringLiteral("[{\"name\":\"plan.pdf\"},4,null]"));

    // An empty list and a null must stay distinct: the first is written as the text "[]", the
    // second gives no text at all.
    const JobResourceBookingModel empty =
        JobResourceBookingModel::fromJson(Json::parse(R"({"id": 1, "isActive": true,
            "surveys": [], "documents": null})"));
    EXPECT_EQ(empty.surveysText(), QStringLiteral("[]"));
    EXPECT_EQ(empty.documentsText(), std::nullopt);
}

}  // namespace enterprise_job_reader_cases

}  // namespace tarnwell::testing

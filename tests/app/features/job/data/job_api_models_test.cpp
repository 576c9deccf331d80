// The readers of the job download and upload replies, and the writers of the upload body.
#include <gtest/gtest.h>

#include <functional>

#include "core/error/json_type_error.h"
#include "features/job/data/datasources/job_api_service.h"
#include "features/job/data/models/job_api_response.h"
#include "features/job/data/models/save_job_api_response.h"
#include "features/job/data/models/save_job_request.h"

namespace tarnwell::testing {

namespace job_api_model_cases {

// The smallest record that is accepted; the tests add or break keys on a copy. The id 12.9 shows
// the truncation, the whole number 174 shows that a longitude need not have decimals, and the
// statuses and payload are left out to show their defaults.
Json record() {
    return Json::parse(R"({"id": 12.9, "code": "J-12", "title": "Drain", "details": "",
        "assignedOn": "2026-12-01T08:00:00.000Z", "longitude": 174, "latitude": -36.5,
        "form": {"id": 5, "name": "F", "definition": "{}"}})");
}

// Wraps a list of records in a complete reply, so that when reading it fails, the cause is the one
// thing a test has changed.
Json envelope(Json records) {
    Json response = Json::object();
    response["version"] = "1";
    response["statusCode"] = 200;
    response["message"] = "Success";
    response["data"] = Json::object();
    response["data"]["timestamp"] = "2026-12-10T08:00:00.000Z";
    response["data"]["nextRequestToken"] = nullptr;
    response["data"]["records"] = std::move(records);
    return response;
}

TEST(JobApiModelsTest, ARecordReadsItsKeysWithDefaultsAndTruncatedIds) {
    const JobApiRecord minimal = JobApiRecord::fromJson(record());
    // The fraction is cut off, not rounded: 12.9 gives 12, where rounding would give 13.
    EXPECT_EQ(minimal.id, 12);
    EXPECT_EQ(minimal.jobStatus, JobLifecycleStatus::assigned);
    EXPECT_EQ(minimal.syncStatus, JobSyncStatus::unSynced);
    EXPECT_DOUBLE_EQ(minimal.longitude, 174.0);
    EXPECT_FALSE(minimal.payload);
    EXPECT_TRUE(minimal.requestForChangeForms.empty());
    EXPECT_TRUE(minimal.isValid());

    // Starts again from the minimal record, so the keys set below are all that differs.
    Json full = record();
    full["jobStatus"] = "cancelled";
    full["syncStatus"] = "synced";
    full["requestForChangeForms"] = Json::parse(R"([{"id": 8, "name": "R", "definition": "{}"}])");
    const JobApiRecord cancelled = JobApiRecord::fromJson(full);
    EXPECT_TRUE(cancelled.isInvalid());
    EXPECT_EQ(cancelled.syncStatus, JobSyncStatus::synced);
    // applyRFC() hands out the change request forms marked as such and tied to their job by the
    // truncated id, 12.
    ASSERT_EQ(cancelled.applyRFC().size(), 1u);
    EXPECT_TRUE(cancelled.applyRFC()[0].isRequestForChange);
    EXPECT_EQ(cancelled.applyRFC()[0].requestForChangeJobId, 12);

    // Valid and invalid are not opposites. An assigned job is valid and a cancelled one invalid,
    // while these two statuses are neither, so code that sorts records has to ask both questions.
    for (const char* status : {"unassigned", "overdue"}) {
        full["jobStatus"] = status;
        const JobApiRecord ignored = JobApiRecord::fromJson(full);
        EXPECT_FALSE(ignored.isValid() || ignored.isInvalid()) << status;
    }
}

TEST(JobApiModelsTest, AMissingOrMistypedKeyIsRefused) {
    // Each case breaks one thing in a good record. The changes cover required keys left out,
    // optional keys of the wrong type, and faults nested in files and additional parts.
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> cases = {
        {"no id",
         [](Json& r) {
             r.erase("id");
         }},
        {"a text id",
         [](Json& r) {
             r["id"] = "12";
         }},
        {"no title",
         [](Json& r) {
             r.erase("title");
         }},
        {"a number address",
         [](Json& r) {
             r["address"] = 4;
         }},
        {"no form",
         [](Json& r) {
             r.erase("form");
         }},
        {"an assigned date that is no date",
         [](Json& r) {
             // A string is the right JSON type here, but one that cannot be read as a date is
             // refused with the same error as a wrong type.
             r["assignedOn"] = "soon";
         }},
        {"a text longitude",
         [](Json& r) {
             // Numeric text is not converted, although a whole number is accepted in this place.
             r["longitude"] = "174";
         }},
        {"a payload that is a list",
         [](Json& r) {
             r["payload"] = Json::array();
         }},
        {"files that are no list",
         [](Json& r) {
             r["filesToDownload"] = Json::object();
         }},
        {"a file without its size",
         [](Json& r) {
             r["filesToDownload"] = Json::parse(
                 R"([{"id": 1, "name": "a.pdf", "contentType": "application/pdf",
                      "fileTimestamp": "2026-11-28T10:15:00.000Z", "isHistory": false}])");
         }},
        {"an additional part that is no object",
         [](Json& r) {
             r["payload"] = Json::parse(R"({"formData": {}, "additionalParts": [1]})");
         }},
    };
    for (const auto& [name, change] : cases) {
        // A fresh record for each case, so the changes do not add up.
        Json json = record();
        change(json);
        EXPECT_THROW(JobApiRecord::fromJson(json), JsonTypeError) << name;
        // The same record inside a reply: one bad record makes the whole reply fail, and is not
        // skipped.
        EXPECT_THROW(JobApiResponse::fromJson(envelope(Json::array({json}))), JsonTypeError)
            << name;
    }
    // The list of records is empty here, so the error can come from the envelope alone.
    Json noTimestamp = envelope(Json::array());
    noTimestamp["data"].erase("timestamp");
    EXPECT_THROW(JobApiResponse::fromJson(noTimestamp), JsonTypeError);
    Json textStatus = envelope(Json::array());
    textStatus["statusCode"] = "200";
    EXPECT_THROW(JobApiResponse::fromJson(textStatus), JsonTypeError);
}

TEST(JobApiModelsTest, APayloadCarriesItsAdditionalPartsInsideItsAnswers) {
    struct Case {
        const char* payload;
        // The expected text of the answers after reading, compared character by character.
        const char* formData;  // "-" for none
    };
    // The additional parts are moved into the answers under the given key, or under
    // "_AdditionalParts" when none is named. A missing list is written there as null, an empty one
    // stays empty. In the third case the answer P has the value 2 and is replaced by the list.
    // Without answers, in the last case, there is nothing to put the parts into and none are made
    // up.
    const std::vector<Case> cases = {
        {R"({"formData": {"a": 1}, "additionalParts": []})", R"({"a":1,"_AdditionalParts":[]})"},
        {R"({"formData": {"a": 1}})", R"({"a":1,"_AdditionalParts":null})"},
        {R"({"formData": {"a": 1, "P": 2}, "additionalPartsKey": "P",
             "additionalParts": [{"FormData": {}}]})",
         R"({"a":1,"P":[{"FormData":{}}]})"},
        {R"({"formData": {"a": 1}, "additionalPartsKey": "", "additionalParts": [{}]})",
         R"({"a":1})"},
        {R"({"additionalParts": [{}]})", "-"},
    };
    for (const Case& item : cases) {
        const JobPayLoad payload = JobPayLoad::fromJson(Json::parse(item.payload));
        // The comparison is by text, so key order counts: "a" stands before "_AdditionalParts",
        // which is the order of insertion and not the alphabetical one.
        EXPECT_EQ(payload.formData ? payload.formData->dump() : std::string("-"), item.formData)
            << item.payload;
    }
    // The offset is taken into account: 09:00 at +02:00 is 07:00 in UTC. A null time reads as no
    // time.
    const JobPayLoad timed = JobPayLoad::fromJson(
        Json::parse(R"({"startedOn": "2026-12-02T09:00:00+02:00", "completedOn": null})"));
    EXPECT_EQ(timed.startedOn, DateTime::utc(2026, 12, 2, 7));
    EXPECT_FALSE(timed.completedOn);
}

TEST(JobApiModelsTest, TheRequestIsWrittenInTheServersKeyOrderWithUtcTimes) {
    SaveJobRequest request;
    request.id = -2;
    request.code = QStringLiteral("adhocJob");
    request.payload.scheduledStart = DateTime::utc(2026, 12, 16, 9, 30);
    // Given in local time on purpose; the body still has to say 08:00 with a Z, whatever zone the
    // test runs in.
    request.payload.startedOn = DateTime::utc(2026, 12, 16, 8).toLocal();
    // The parts inside the answers are written twice: they stay in formData and are copied to
    // additionalParts beside it.
    request.payload.formData = Json::parse(R"({"h": 12, "_AdditionalParts": [{"FormData": {}}]})");
    // The values are matched to fields by position, so a field added or moved in AdhocJob shifts
    // them. The two empty ones are the address and the info, which appear as null in the body.
    request.adhocJob = AdhocJob{QStringLiteral("tree"),
                                QStringLiteral("Property"),
                                4411,
                                std::nullopt,
                                QStringLiteral("T"),
                                QStringLiteral("D"),
                                -41.25,
                                174.0,
                                QStringLiteral("{}"),
                                std::nullopt,
                                300};
    request.inwardsInstructions.isCompleted = true;
    request.inwardsInstructions.filesToUpload = {{QStringLiteral("p.jpg"),
                                                  QStringLiteral("photos"),
                                                  {},
                                                  22,
                                                  false,
                                                  QStringLiteral("image/jpeg")}};
    // One list with no files in it, which is written as [[]] and so differs from having no lists
    // at all.
    request.inwardsInstructions.additionalFilesToUpload = {{}};
    // The whole body is compared as text, which fixes the order of the keys and their mixed
    // casing: capitals outside, small first letters inside the payload and the adhoc job. Absent
    // values are written as null and not left out, times have three decimals, and 174.0 keeps its
    // decimal.
    EXPECT_EQ(
        request.toJson().dump(),
        R"({"Id":-2,"Code":"adhocJob","Type":"job","Payload":{"scheduledStart":"2026-12-16T09:30:00.000Z",)"
        R"("scheduledEnd":null,"startedOn":"2026-12-16T08:00:00.000Z","completedOn":null,"editedIndexes":null,)"
        R"("sharedDefinitionKey":null,"formData":{"h":12,"_AdditionalParts":[{"FormData":{}}]},)"
        R"("additionalParts":[{"FormData":{}}]},"AdhocJob":{"adhocFormKey":"tree","entityType":"Property",)"
        R"("entityId":4411,"address":null,"title":"T","details":"D","latitude":-41.25,"longitude":174.0,)"
        R"("card":"{}","info":null,"formId":300},"InwardsInstructions":{"IsCompleted":true,)"
        R"("IsCancelled":false,"CancelReason":"","IsReassigned":false,"ReassignReason":"",)"
        R"("IsRescheduled":false,"IsFormChanged":false,"FilesToUpload":[{"Name":"p.jpg",)"
        R"("SymbolName":"photos","Description":"","FileSize":22,"RequiresUpload":false,)"
        R"("MimeType":"image/jpeg"}],"AdditionalFilesToUpload":[[]]}})");
}

TEST(JobApiModelsTest, TheUploadReplyReadsItsFilesAndOptionalTarget) {
    const Json accepted = Json::parse(R"({"version": "1", "statusCode": 200, "message": "Saved",
        "data": {"jobId": 61.0, "referenceCode": null, "files": [{"name": "p.jpg",
        "randomUrlKey": "k1"}], "uploadResponse": {"region": "r", "bucketName": "b",
        "filePath": "f", "accessKeyId": "a", "secretAccessKey": "s", "sessionToken": "t"}}})");
    const SaveJobApiResponse reply = SaveJobApiResponse::fromJson(accepted);
    // The id arrives as 61.0 and is read as a whole number.
    EXPECT_EQ(reply.data.jobId, 61);
    ASSERT_EQ(reply.data.files.size(), 1u);
    EXPECT_EQ(reply.data.files[0], (CaptureFileToUpload{"p.jpg", "k1"}));
    ASSERT_TRUE(reply.data.uploadResponse);
    EXPECT_EQ(reply.data.uploadResponse->bucketName, QStringLiteral("b"));

    // An upload target may be left out, and files may be null, which reads as an empty list.
    Json withoutTarget = accepted;
    withoutTarget["data"].erase("uploadResponse");
    withoutTarget["data"]["files"] = nullptr;
    const SaveJobApiResponse plain = SaveJobApiResponse::fromJson(withoutTarget);
    EXPECT_FALSE(plain.data.uploadResponse);
    EXPECT_TRUE(plain.data.files.empty());

    // A text id, a file name that is a number, a target with most of its keys missing, and a
    // target that is null. The last differs from the case above: the key may be absent, but when
    // present it has to hold an object.
    for (const char* broken : {R"({"jobId": "61"})", R"({"jobId": 61, "files": [{"name": 1}]})",
                               R"({"jobId": 61, "uploadResponse": {"region": "r"}})",
                               R"({"jobId": 61, "uploadResponse": null})"}) {
        Json json = accepted;
        json["data"] = Json::parse(broken);
        EXPECT_THROW(SaveJobApiResponse::fromJson(json), JsonTypeError) << broken;
    }
}

TEST(JobApiModelsTest, TheJobsQueryKeepsItsOrderAndSendsAbsentValuesBare) {
    // With no token and no date, both keys are still in the list but without a value.
    const QueryParameters first = JobApiService::jobsQuery(std::nullopt, std::nullopt, {-1});
    const QueryParameters expected = {{"formVersion", "2"},
                                      {"limit", "2000"},
                                      {"exclude", "-1"},
                                      {"requestToken", std::nullopt},
                                      {"modifiedSince", std::nullopt}};
    EXPECT_EQ(first, expected);
    // The excluded ids are joined by commas in the order given. The entries are read by position:
    // 2 is exclude, 3 the request token and 4 the date.
    const QueryParameters later = JobApiService::jobsQuery(
        QStringLiteral("t2"), DateTime::utc(2024, 5, 1, 12, 0, 0, 7).toLocal(), {12, 15, -1});
    EXPECT_EQ(later[2].second, QStringLiteral("12,15,-1"));
    EXPECT_EQ(later[3].second, QStringLiteral("t2"));
    // The local time is turned back to UTC and written with a space between date and time, and 7
    // milliseconds are padded to .007.
    EXPECT_EQ(later[4].second, QStringLiteral("2024-05-01 12:00:00.007Z"));
}

}  // namespace job_api_model_cases

}  // namespace tarnwell::testing

/*
 * Plays the device's side of sending a finished job: save() sends the job, putTo() puts a file
 * into the object store with the target from the reply, and confirm() reports the file. The
 * confirmations form a chain, in which each one names its own file and the next, and its reply
 * holds the target for that next file. Tests break one link at a time and then carry on with the
 * right call, to show that a refusal moved nothing. What the server recorded is read back from the
 * uploads and chains in the admin book.
 */
#include <string>
#include <vector>

#include "job_routes_fixture.h"
#include "signed_put.h"

namespace tarnwell::devserver {
namespace {

// A confirmation as the device sends it once a file went up, or failed to.
Json completed(const std::string& fileKey, const std::string& etag, const Json& nextFilePath) {
    // The order of the keys is part of the form, since the server refuses a confirmation whose
    // keys are reordered. nextFilePath is the key of the following file, or null for the last one.
    return Json{{"FileKey", fileKey},
                {"Annotations", nullptr},
                {"ETag", etag},
                {"Completed", true},
                {"NotCompletedReason", nullptr},
                {"BatchFailedReason", nullptr},
                {"NextFilePath", nextFilePath},
                {"IsThumbnail", false},
                {"CompletedOn", "2026-12-16T01:02:03.456"}};
}

// Reports a file that never arrived: no ETag and no time of completion, but two reasons.
// NextFilePath stays null even where more files follow in the chain.
Json failed(const std::string& fileKey) {
    return Json{{"FileKey", fileKey},
                {"Annotations", nullptr},
                {"ETag", nullptr},
                {"Completed", false},
                {"NotCompletedReason", "Upload to S3 of b.jpg timed out"},
                {"BatchFailedReason", "Error uploading to S3 causes batch to fail"},
                {"NextFilePath", nullptr},
                {"IsThumbnail", false},
                {"CompletedOn", nullptr}};
}

class JobUploadRoutesTest : public JobRoutesTest {
protected:
    // Puts bytes with the target's credentials, as the device does; the ETag without quotes.
    std::string putTo(const Json& target, const std::string& body) {
        // Everything but the bytes comes from the target. The object's key is its filePath, so the
        // caller decides which file is filled by the target it passes and not by a name.
        Upload upload;
        upload.credentials.accessKeyId = target["accessKeyId"];
        upload.credentials.secretAccessKey = target["secretAccessKey"];
        upload.credentials.sessionToken = target["sessionToken"];
        upload.key = target["filePath"];
        upload.region = target["region"];
        upload.body = body;
        httplib::Client plain = client();
        // The path has to go out as signedPut() built it; encoding it once more could make it
        // differ from the one that was signed.
        plain.set_url_encode(false);
        auto response =
            plain.send(signedPut(target["bucketName"].get<std::string>(), upload, server_.port()));
        EXPECT_TRUE(response && response->status == 200) << (response ? response->body : "");
        std::string etag = response ? response->get_header_value("ETag") : "";
        // HTTP puts an ETag in quotes, while a confirmation carries it bare.
        std::erase(etag, '"');
        return etag;
    }
    static std::vector<std::string> namesOf(const JobAnswer& answer) {
        std::vector<std::string> names;
        for (const Json& file : answer.body["data"]["files"]) {
            names.push_back(file["name"]);
        }
        return names;
    }
};

// Job 103 goes up without files and job 101 with some. Jobs that the server already holds as
// completed or cancelled are refused with 409, and ids it does not know with 404.
TEST_F(JobUploadRoutesTest, AFinishedJobIsAcceptedOnceAndRefusedWhenTheServerEndedIt) {
    // Ends the job on the server's side before the device sends it, which sets up the first 409
    // below.
    server_.admin("PATCH", "/admin/jobs/102", {{"jobStatus", "completed"}}, 200);

    const JobAnswer withoutFiles = save(jobUpload(103));
    ASSERT_EQ(withoutFiles.status, 200);
    EXPECT_EQ(withoutFiles.body["statusCode"], 200);
    EXPECT_EQ(withoutFiles.body["data"]["jobId"], 103);
    EXPECT_EQ(withoutFiles.body["data"]["referenceCode"], "HV-0103");
    EXPECT_TRUE(withoutFiles.body["data"]["files"].empty());
    // With no files to send there is no target at all, not an empty one.
    EXPECT_FALSE(withoutFiles.body["data"].contains("uploadResponse"));

    const JobAnswer withFiles = save(jobUpload(101, {"a.jpg", "b.jpg"}, {{"c.mp4"}, {"a.jpg"}}));
    ASSERT_EQ(withFiles.status, 200);
    // Four entries give three files: a.jpg is listed both in the primary form and in the second
    // part, but is asked for once. The primary form's files come first.
    EXPECT_EQ(namesOf(withFiles), (std::vector<std::string>{"a.jpg", "b.jpg", "c.mp4"}));
    const Json& files = withFiles.body["data"]["files"];
    EXPECT_NE(files[0]["randomUrlKey"], files[1]["randomUrlKey"]);
    const Json& target = withFiles.body["data"]["uploadResponse"];
    EXPECT_EQ(target["bucketName"], "harrowgate-field-media");
    EXPECT_EQ(target["region"], "eu-west-2");
    EXPECT_TRUE(target["errorMessage"].is_null());
    for (const char* key : {"filePath", "accessKeyId", "secretAccessKey", "sessionToken"}) {
        EXPECT_FALSE(target[key].get<std::string>().empty()) << key;
    }

    const struct {
        const char* behaviour;
        long id;
        int status;
        std::string data;
    } refusals[] = {
        {"completed by the office", 102, 409, "Job 102 has already been completed"},
        {"completed before it was sent", 104, 409, "Job 104 has already been completed"},
        {"cancelled by the office", 105, 409, "Job 105 has been cancelled"},
        {"unknown", 999, 404, ""},
        {"no job at all", 0, 404, ""},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.behaviour);
        const JobAnswer answer = save(jobUpload(c.id));
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 409) {
            // A 409 has its own body, a version and a text under "data". The whole object is
            // compared, so an added key such as statusMessage would fail here.
            EXPECT_EQ(answer.body, (Json{{"version", "1"}, {"data", c.data}}));
        } else {
            EXPECT_TRUE(answer.body["statusMessage"].is_string());
        }
    }

    // Read after the refusals, so the two uploads below also show that none of the five refused
    // jobs was recorded.
    const Json after = book();
    EXPECT_EQ(jobOf(101)["record"]["jobStatus"], "completed");
    EXPECT_EQ(jobOf(101)["record"]["payload"]["formData"]["remarks"], "All clear");
    ASSERT_EQ(after["uploads"].size(), 2u);
    EXPECT_EQ(after["uploads"][1]["jobId"], 101);
    // The body is kept as it was sent, with a.jpg still in it twice.
    EXPECT_EQ(after["uploads"][1]["body"],
              jobUpload(101, {"a.jpg", "b.jpg"}, {{"c.mp4"}, {"a.jpg"}}));
    // Job 103 had no files and so opened no chain. The chain of job 101 is open because none of
    // its files has been confirmed.
    ASSERT_EQ(after["chains"].size(), 1u);
    EXPECT_TRUE(after["chains"][0]["open"]);
}

// Sent again, a job the account sent before asks only for the files that have not arrived.
TEST_F(JobUploadRoutesTest, AJobSentAgainAsksOnlyForTheFilesThatHaveNotArrived) {
    // Three rounds for the same job: both files are asked for, then only b.jpg, whose upload
    // failed, and then none.
    const JobAnswer first = save(jobUpload(101, {"a.jpg", "b.jpg"}));
    ASSERT_EQ(first.status, 200);
    const std::string keyA = first.body["data"]["files"][0]["randomUrlKey"];
    const std::string keyB = first.body["data"]["files"][1]["randomUrlKey"];
    const std::string tagA = putTo(first.body["data"]["uploadResponse"], "photo a");
    ASSERT_EQ(confirm(completed(keyA, tagA, keyB)).status, 200);
    ASSERT_EQ(confirm(failed(keyB)).status, 200);

    // The job is already completed here, but by this account's own upload, so it is taken again
    // where a job ended on the server gets 409.
    const JobAnswer second = save(jobUpload(101, {"a.jpg", "b.jpg"}));
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(namesOf(second), std::vector<std::string>{"b.jpg"});
    const std::string keyB2 = second.body["data"]["files"][0]["randomUrlKey"];
    // The new round gives b.jpg another key and other credentials, so the device cannot go on with
    // those of the first reply.
    EXPECT_NE(keyB2, keyB);
    const Json& target = second.body["data"]["uploadResponse"];
    EXPECT_NE(target["accessKeyId"], first.body["data"]["uploadResponse"]["accessKeyId"]);
    ASSERT_EQ(confirm(completed(keyB2, putTo(target, "photo b"), nullptr)).status, 200);

    const JobAnswer third = save(jobUpload(101, {"a.jpg", "b.jpg"}));
    ASSERT_EQ(third.status, 200);
    EXPECT_TRUE(third.body["data"]["files"].empty());
    EXPECT_FALSE(third.body["data"].contains("uploadResponse"));
    // All three uploads are recorded, but only the first two had files left to ask for and opened
    // a chain.
    EXPECT_EQ(book()["uploads"].size(), 3u);
    EXPECT_EQ(book()["chains"].size(), 2u);
}

TEST_F(JobUploadRoutesTest, AJobOfAnotherAccountIsNotFound) {
    const std::string tomas = jwtShaped(Json{{"oid", "9a4d6e2f-1b83-4c5a-9e70-d6c3b8f2a147"}});
    // The credentials fit the instance, so the request gets past the 401 and 403 checks and it is
    // the look-up of the job that fails.
    const JobAnswer answer =
        ask("PUT", "/api/HVDC-TEST/job", jobUpload(101).dump(), tomas, "REG-HVDC-TEST-9a4d6e2f");
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(jobOf(101)["record"]["jobStatus"], "assigned");
}

TEST_F(JobUploadRoutesTest, ABodyOfTheWrongShapeIsRefusedAndChangesNothing) {
    // Replaces one value in an otherwise sound upload. The upload has one file, so that pointers
    // to FilesToUpload/0 meet an existing entry.
    const auto with = [](const Json::json_pointer& at, const Json& value) {
        Json upload = jobUpload(101, {"a.jpg"});
        upload[at] = value;
        return upload.dump();
    };
    // Erases a key of the top level only, so a nested key would be left in place.
    const auto without = [](const std::string& key) {
        Json upload = jobUpload(101);
        upload.erase(key);
        return upload.dump();
    };
    // The "AdhocJob" key must be present even when it is null, and a negative id needs data under
    // it. The huge body is 17 MiB of spaces before a sound upload; JSON allows leading spaces, so
    // its size alone is the reason for the 413.
    const struct {
        const char* behaviour;
        std::string body;
        int status;
    } cases[] = {
        {"not JSON", "{\"Id\":", 400},
        {"a list", "[]", 400},
        {"no instructions", without("InwardsInstructions"), 400},
        {"no AdhocJob key", without("AdhocJob"), 400},
        {"a text id", with("/Id"_json_pointer, "101"), 400},
        {"a fractional id", with("/Id"_json_pointer, 101.5), 400},
        {"answers as text", with("/Payload/formData"_json_pointer, "{}"), 400},
        {"a part that is no object", with("/Payload/additionalParts"_json_pointer, {1}), 400},
        {"a text file size",
         with("/InwardsInstructions/FilesToUpload/0/FileSize"_json_pointer, "20"), 400},
        {"a numeric MIME type",
         with("/InwardsInstructions/FilesToUpload/0/MimeType"_json_pointer, 7), 400},
        {"additional files not in lists",
         with("/InwardsInstructions/AdditionalFilesToUpload"_json_pointer, {Json::object()}), 400},
        {"an adhoc job without its data", with("/Id"_json_pointer, -2), 400},
        {"a huge body", std::string(17 * 1024 * 1024, ' ') + jobUpload(101).dump(), 413},
    };
    const Json before = book();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const JobAnswer answer = ask("PUT", kJob, c.body);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_TRUE(answer.body["statusMessage"].is_string());
    }
    // Compares the entire book, so a refused body may not show up among the uploads or chains
    // either.
    EXPECT_EQ(book(), before);
    // One log entry per case, including the body that was too large.
    EXPECT_EQ(server_.requests().size(), std::size(cases));
}

TEST_F(JobUploadRoutesTest, AnAdhocJobBecomesACompletedServerJobOfItsOwn) {
    // A negative id marks a job that was made on the device; the details under "AdhocJob" then
    // fill the new server record.
    Json upload = jobUpload(-2, {"site.jpg"});
    upload["Code"] = "adhocJob";
    upload["AdhocJob"] = {{"adhocFormKey", "adhoc-hazard"},
                          {"entityType", "Property"},
                          {"entityId", 4411},
                          {"address", "7 Ash Grove"},
                          {"title", "Fallen branch"},
                          {"details", "Across the footpath"},
                          {"latitude", -41.29},
                          {"longitude", 174.78},
                          {"card", "{}"},
                          {"info", nullptr},
                          {"formId", 77}};
    const JobAnswer first = save(upload);
    // The same upload sent twice makes two jobs with ids in a row. Unlike a server job that is
    // sent again, it is not matched with the earlier one.
    const JobAnswer second = save(upload);

    ASSERT_EQ(first.status, 200);
    const long id = first.body["data"]["jobId"];
    // The server gives an id of its own, above those of the sample jobs checked here, and the
    // device's -2 is not used.
    EXPECT_GT(id, 105);
    EXPECT_EQ(second.body["data"]["jobId"], id + 1);
    EXPECT_EQ(namesOf(first), std::vector<std::string>{"site.jpg"});
    const Json job = jobOf(id);
    EXPECT_EQ(job["record"]["jobStatus"], "completed");
    EXPECT_EQ(job["record"]["title"], "Fallen branch");
    EXPECT_EQ(job["record"]["form"]["id"], 77);
    // The reference code in the reply is the code of the stored job, not the "adhocJob" that the
    // device sent.
    EXPECT_EQ(job["record"]["code"], first.body["data"]["referenceCode"]);
    // The device learns of it like any other job, and deletes its copy.
    EXPECT_EQ(idsOf(jobs(kBareQuery)).back(), id + 1);
}

// Each shape is stored for one job and waits for that job's next accepted upload, so four jobs can
// be prepared before the first is sent.
TEST_F(JobUploadRoutesTest, TheAdminShapesOnlyTheNextAcceptedReply) {
    server_.admin("POST", "/admin/jobs/101/reply", {{"extraFileName", "ghost.jpg"}});
    server_.admin("POST", "/admin/jobs/102/reply", {{"withoutTarget", true}});
    server_.admin("POST", "/admin/jobs/103/reply", {{"targetErrorMessage", "Bucket is full"}});
    server_.admin("POST", "/admin/jobs/105/reply", {{"targetFilePath", "../other/key"}});
    // Job 105 is cancelled in the sample book and would be refused with 409. Its shape was set
    // before this change and still applies after it.
    server_.admin("PATCH", "/admin/jobs/105", {{"jobStatus", "assigned"}}, 200);

    const JobAnswer extra = save(jobUpload(101, {"a.jpg"}));
    const JobAnswer noTarget = save(jobUpload(102, {"a.jpg"}));
    const JobAnswer failedTarget = save(jobUpload(103, {"a.jpg"}));
    const JobAnswer otherKey = save(jobUpload(105, {"a.jpg"}));
    EXPECT_EQ(otherKey.body["data"]["uploadResponse"]["filePath"], "../other/key");

    EXPECT_EQ(namesOf(extra), (std::vector<std::string>{"a.jpg", "ghost.jpg"}));
    EXPECT_TRUE(extra.body["data"]["uploadResponse"].is_object());
    EXPECT_EQ(namesOf(noTarget), std::vector<std::string>{"a.jpg"});
    // The file is still listed, so the device is asked for a.jpg but told no place to put it.
    EXPECT_FALSE(noTarget.body["data"].contains("uploadResponse"));
    // The target object is there and carries the error, which is a different case from having no
    // target.
    EXPECT_EQ(failedTarget.body["data"]["uploadResponse"]["errorMessage"], "Bucket is full");

    // Used up: the job's next accepted upload gets the plain reply.
    server_.admin("PATCH", "/admin/jobs/101", {{"jobStatus", "assigned"}}, 200);
    // The ghost file is gone, while a.jpg is asked for again because its arrival was never
    // confirmed.
    EXPECT_EQ(namesOf(save(jobUpload(101, {"a.jpg"}))), std::vector<std::string>{"a.jpg"});
}

// Walks one chain of three files: the first arrives, the second fails on the device and the third
// arrives. Wrong confirmations are tried at each step, and the right one must still work
// afterwards.
TEST_F(JobUploadRoutesTest, FilesAreConfirmedInOrderAgainstWhatTheObjectStoreHolds) {
    const JobAnswer accepted = save(jobUpload(101, {"a.jpg", "b.jpg"}, {{"c.jpg"}}));
    ASSERT_EQ(accepted.status, 200);
    std::vector<std::string> keys;
    // The keys come in the order in which the files have to be confirmed, primary files before
    // those of the additional part.
    for (const Json& file : accepted.body["data"]["files"]) {
        keys.push_back(file["randomUrlKey"]);
    }
    ASSERT_EQ(keys.size(), 3u);

    // Only the first file is in the store now. The four calls below each get one thing wrong: the
    // file, the ETag, the next key or the key itself.
    const std::string firstTag = putTo(accepted.body["data"]["uploadResponse"], "photo a");
    EXPECT_EQ(confirm(completed(keys[1], firstTag, keys[2])).status, 400) << "out of order";
    EXPECT_EQ(confirm(completed(keys[0], "0123", keys[1])).status, 400) << "another ETag";
    EXPECT_EQ(confirm(completed(keys[0], firstTag, keys[2])).status, 400) << "a skipped next";
    EXPECT_EQ(confirm(completed("made-up", firstTag, keys[1])).status, 400) << "unknown key";
    // Accepted after four refusals, so those did not advance or close the chain. The reply holds
    // the target for keys[1].
    const JobAnswer first = confirm(completed(keys[0], firstTag, keys[1]));
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(confirm(completed(keys[0], firstTag, keys[1])).status, 400) << "confirmed twice";

    // The second file failed on the device; its target is not filled, the chain goes on.
    EXPECT_EQ(confirm(completed(keys[1], firstTag, keys[2])).status, 400) << "nothing put";
    // A failure needs no object in the store and still moves the chain on, so the reply holds the
    // target for keys[2].
    const JobAnswer second = confirm(failed(keys[1]));
    ASSERT_EQ(second.status, 200);
    // The two replies point at different files, so putting the third photo into the earlier target
    // would fill the wrong key.
    EXPECT_NE(second.body["data"]["filePath"], first.body["data"]["filePath"]);

    // Uses the target from the failure's reply, as that is the one meant for the third file.
    const std::string thirdTag = putTo(second.body["data"], "photo c");
    EXPECT_EQ(confirm(completed(keys[2], thirdTag, keys[0])).status, 400) << "a next after last";
    Json withoutTag = completed(keys[2], thirdTag, nullptr);
    // Completed is true here, so the missing ETag contradicts it; a null ETag belongs to a failed
    // file.
    withoutTag["ETag"] = nullptr;
    EXPECT_EQ(confirm(withoutTag).status, 400) << "no ETag";
    Json mistyped = completed(keys[2], thirdTag, nullptr);
    mistyped["IsThumbnail"] = "false";
    EXPECT_EQ(confirm(mistyped).status, 400) << "a text flag";
    const JobAnswer last = confirm(completed(keys[2], thirdTag, nullptr));
    ASSERT_EQ(last.status, 200);
    // Even the last reply carries credentials, although no file is left to put.
    EXPECT_FALSE(last.body["data"]["accessKeyId"].get<std::string>().empty());

    const Json chain = book()["chains"][0];
    // The chain closes once its last file is confirmed, even though the second file never arrived.
    EXPECT_FALSE(chain["open"]);
    EXPECT_EQ(chain["files"][0]["etag"], firstTag);
    EXPECT_TRUE(chain["files"][0]["completed"]);
    EXPECT_FALSE(chain["files"][1]["completed"]);
    EXPECT_EQ(chain["files"][1]["notCompletedReason"], "Upload to S3 of b.jpg timed out");
    EXPECT_EQ(chain["files"][1]["batchFailedReason"], "Error uploading to S3 causes batch to fail");
    EXPECT_EQ(chain["files"][2]["etag"], thirdTag);
    // Repeats the confirmation that was just accepted, which a closed chain no longer takes.
    EXPECT_EQ(confirm(completed(keys[2], thirdTag, nullptr)).status, 400) << "a closed chain";
}

// The stranger has valid credentials for the same instance and sends the right key and ETag. The
// answer is 400, as for an unknown key, and the owner's own confirmation still goes through.
TEST_F(JobUploadRoutesTest, AnotherAccountCannotConfirmTheFilesOfAChain) {
    const JobAnswer accepted = save(jobUpload(101, {"a.jpg"}));
    const std::string key = accepted.body["data"]["files"][0]["randomUrlKey"];
    const std::string tag = putTo(accepted.body["data"]["uploadResponse"], "photo a");
    const JobAnswer stranger = ask("PUT", kUploadFile, completed(key, tag, nullptr).dump(),
                                   "plain-token", "REG-HVDC-PROD-any-acco");
    EXPECT_EQ(stranger.status, 400);
    EXPECT_EQ(confirm(completed(key, tag, nullptr)).status, 200);
}

TEST_F(JobUploadRoutesTest, AConfirmationWithItsKeysReorderedOrAKeyAddedIsRefused) {
    const JobAnswer accepted = save(jobUpload(101, {"a.jpg"}));
    const std::string key = accepted.body["data"]["files"][0]["randomUrlKey"];
    const std::string tag = putTo(accepted.body["data"]["uploadResponse"], "photo a");
    const Json inOrder = completed(key, tag, nullptr);
    // Putting Annotations in first fixes its place. The loop then only overwrites its value and
    // appends the others, so the object equals the original but for the order: Annotations,
    // FileKey, ETag and so on.
    Json reordered = Json::object();
    reordered["Annotations"] = nullptr;
    for (const auto& [name, value] : inOrder.items()) {
        reordered[name] = value;
    }
    Json extra = completed(key, tag, nullptr);
    extra["SessionToken"] = "x";
    EXPECT_EQ(confirm(reordered).status, 400);
    EXPECT_EQ(confirm(extra).status, 400);
    // The same content in the proper form is accepted, which shows that the order and the added
    // key caused the refusals and that neither of them used up the file.
    EXPECT_EQ(confirm(completed(key, tag, nullptr)).status, 200);
}

// The admin opens a chain the way an accepted job does, and reads its confirmations back.
TEST_F(JobUploadRoutesTest, AnAdminBatchIsConfirmedLikeAJobsChain) {
    // Opens a chain without any job upload, for the files named here, and gets files and a target
    // in the form that an accepted job gets.
    const Json opened = server_.admin(
        "POST", "/admin/upload-batches",
        {{"erpInstanceCode", "HVDC-PROD"}, {"oid", kAdaOid}, {"names", {"a.jpg", "b.jpg"}}}, 200);
    ASSERT_EQ(opened["data"]["files"].size(), 2u);
    const std::string first = opened["data"]["files"][0]["randomUrlKey"];
    const std::string second = opened["data"]["files"][1]["randomUrlKey"];
    const Json& target = opened["data"]["uploadResponse"];
    // The path is made of the instance, "jobs", a job number and the file's key; a batch that
    // belongs to no job has 0 for the number.
    EXPECT_EQ(target["filePath"], "HVDC-PROD/jobs/0/" + first);

    const std::string tag = putTo(target, "photo a");
    const JobAnswer reply = confirm(completed(first, tag, second));
    ASSERT_EQ(reply.status, 200);
    // The reply moves on to the second file, so only the key at the end of the path differs.
    EXPECT_EQ(reply.body["data"]["filePath"], "HVDC-PROD/jobs/0/" + second);

    const Json batches = server_.admin("GET", "/admin/upload-batches", nullptr, 200);
    ASSERT_EQ(batches.size(), 1u);
    // One of the two files is still unconfirmed, so the batch stays open.
    EXPECT_TRUE(batches[0]["open"]);
    EXPECT_EQ(batches[0]["files"][0]["etag"], tag);
    EXPECT_FALSE(batches[0]["files"][1]["confirmed"]);

    for (const Json& bad :
         {Json{{"erpInstanceCode", "HVDC-PROD"}, {"names", Json::array()}},
          Json{{"names", {"a.jpg"}}},
          Json{{"erpInstanceCode", "HVDC-PROD"}, {"names", {"a.jpg", "a.jpg"}}}}) {
        server_.admin("POST", "/admin/upload-batches", bad, 400);
    }
}

}  // namespace
}  // namespace tarnwell::devserver

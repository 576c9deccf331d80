/*
 * Shared ground for the job route tests: constants for the sample account and its paths, builders
 * for upload bodies, and a test base that sends requests and unpacks the answers. The requests of
 * jobs(), save() and confirm() all pass through ask(), which adds the credentials and turns the
 * response into a JobAnswer. Stored state is read separately, through the admin book, so that a
 * test can compare what the device was told with what the server kept.
 */
#pragma once

#include <string>
#include <vector>

#include "identity_tokens.h"
#include "running_dev_server_test.h"

namespace tarnwell::devserver {

// The sample account that holds one instance, and the code the server issues it there.
inline const std::string kAdaOid = "3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93";
// Made of the instance code and the first eight characters of kAdaOid, so it has to change along
// with both of them and with the paths below.
inline const std::string kAdaRegistration = "REG-HVDC-PROD-3c9e1b7a";
inline const std::string kJobs = "/api/HVDC-PROD/jobs";
inline const std::string kJob = "/api/HVDC-PROD/job";
inline const std::string kUploadFile = "/api/HVDC-PROD/upload-file";
// A download from the start: requestToken and modifiedSince are present but empty, and 2000 is the
// highest limit the server takes.
inline const std::string kBareQuery =
    "formVersion=2&limit=2000&exclude=-1&requestToken&modifiedSince";

// Status 0 with a null body means that no response came.
struct JobAnswer {
    int status = 0;
    Json body;
};

// A file entry of a job upload, as the device makes it.
inline Json fileEntry(const std::string& name) {
    return Json{{"Name", name},   {"SymbolName", "photos"},  {"Description", ""},
                {"FileSize", 20}, {"RequiresUpload", false}, {"MimeType", "image/jpeg"}};
}

// A job upload as the device sends it: the primary form's files and one list per additional
// part.
inline Json jobUpload(long id, const std::vector<std::string>& files = {},
                      const std::vector<std::vector<std::string>>& additional = {}) {
    // Explicit arrays make a job without files send [] for its lists, where a default Json would
    // send null.
    Json primary = Json::array();
    for (const std::string& name : files) {
        primary.push_back(fileEntry(name));
    }
    Json parts = Json::array();
    // Keeps one inner list per part: {{"c.mp4"}, {"a.jpg"}} becomes two lists of one entry each.
    for (const auto& part : additional) {
        Json list = Json::array();
        for (const std::string& name : part) {
            list.push_back(fileEntry(name));
        }
        parts.push_back(list);
    }
    return Json{{"Id", id},
                {"Code", "HV-" + std::to_string(id)},
                {"Type", "job"},
                {"Payload",
                 {{"scheduledStart", "2026-12-16T01:00:00.000Z"},
                  {"scheduledEnd", "2026-12-16T01:00:00.000Z"},
                  {"startedOn", nullptr},
                  {"completedOn", "2026-12-16T00:59:00.000Z"},
                  {"editedIndexes", nullptr},
                  {"sharedDefinitionKey", nullptr},
                  {"formData", {{"remarks", "All clear"}, {"_AdditionalParts", Json::array()}}},
                  {"additionalParts", Json::array()}}},
                {"AdhocJob", nullptr},
                {"InwardsInstructions",
                 {{"IsCompleted", true},
                  {"IsCancelled", false},
                  {"CancelReason", ""},
                  {"IsReassigned", false},
                  {"ReassignReason", ""},
                  {"IsRescheduled", false},
                  {"IsFormChanged", false},
                  {"FilesToUpload", primary},
                  {"AdditionalFilesToUpload", parts}}}};
}

// The job routes of a running server, asked as the sample account's registered device.
class JobRoutesTest : public RunningDevServerTest {
protected:
    // Static because it is used as a default argument of ask(), where a non-static member cannot
    // be called.
    static std::string adaToken() { return jwtShaped(Json{{"oid", kAdaOid}}); }

    JobAnswer ask(const std::string& method, const std::string& target,
                  const std::string& body = {}, const std::string& token = adaToken(),
                  const std::string& registration = kAdaRegistration) {
        httplib::Client plain = client();
        // Sends the target exactly as written. Encoding it again would turn "%20" into "%2520" and
        // would hide the malformed escapes that tests send on purpose.
        plain.set_url_encode(false);
        httplib::Request request;
        request.method = method;
        request.path = target;
        request.body = body;
        // An empty token leaves the header out, which is how a test asks without a bearer. The
        // registration header is sent in every case.
        if (!token.empty()) {
            request.set_header("Authorization", "Bearer " + token);
        }
        request.set_header("X-Orvale-Registration-Code", registration);
        request.set_header("Content-Type", "application/json");
        auto response = plain.send(request);
        EXPECT_TRUE(response) << method << " " << target;
        if (!response) {
            return {};
        }
        // Parsing without exceptions gives a discarded value for a body that is no JSON, so the
        // test fails at its own check and not by a throw.
        return {response->status,
                response->body.empty() ? Json() : Json::parse(response->body, nullptr, false)};
    }
    JobAnswer jobs(const std::string& query) { return ask("GET", kJobs + "?" + query); }
    JobAnswer save(const Json& upload) { return ask("PUT", kJob, upload.dump()); }
    JobAnswer confirm(const Json& confirmation) {
        return ask("PUT", kUploadFile, confirmation.dump());
    }

    static std::vector<long> idsOf(const JobAnswer& answer) {
        std::vector<long> ids;
        for (const Json& record : answer.body["data"]["records"]) {
            ids.push_back(record["id"].get<long>());
        }
        return ids;
    }
    // The page's timestamp as the device sends it back.
    static std::string sinceOf(const JobAnswer& answer) {
        // Swaps the "T" at index 10 for an escaped space: "2024-05-01T10:00:00.000Z" becomes
        // "2024-05-01%2010:00:00.000Z".
        const std::string time = answer.body["data"]["timestamp"].get<std::string>();
        return time.substr(0, 10) + "%20" + time.substr(11);
    }
    Json book() { return server_.admin("GET", "/admin/jobs", nullptr, 200); }
    Json jobOf(long id) {
        // The book needs a name of its own: looping over book()["jobs"] directly could leave the
        // loop with a reference into a destroyed temporary. An id that is not found gives null.
        const Json all = book();
        for (const Json& job : all["jobs"]) {
            if (job["record"]["id"] == id) {
                return job;
            }
        }
        return nullptr;
    }
};

}  // namespace tarnwell::devserver

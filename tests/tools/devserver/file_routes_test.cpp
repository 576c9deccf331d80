/*
 * Checks the file routes of a running server: paging through file information, asking whether
 * files are ready, and reporting downloads. Requests go out with a registration code and a bearer
 * token, and helpers reduce each answer to a status and parsed body, then to short lists that are
 * easy to compare. The tests change the server's state through its admin routes between requests,
 * so the order of steps within a test matters.
 */
#include <string>
#include <vector>

#include "running_dev_server_test.h"

namespace tarnwell::devserver {
namespace file_routes_cases {

const std::string kApi = "/api/HVDC-PROD/";
const std::string kToken = "plain-token";
const std::string kRegistration = "REG-HVDC-PROD-any-acco";

// The body is null for an empty answer and a discarded value for text that is not JSON, so a check
// of the status alone works for both.
struct FileAnswer {
    int status = 0;
    Json body;
};

class FileRoutesTest : public RunningDevServerTest {
protected:
    // An empty token leaves out the Authorization header altogether, which is how a test asks
    // without signing in.
    httplib::Headers headers(const std::string& token = kToken) const {
        httplib::Headers sent{{"X-Orvale-Registration-Code", kRegistration}};
        if (!token.empty()) {
            sent.emplace("Authorization", "Bearer " + token);
        }
        return sent;
    }
    static FileAnswer answerOf(const httplib::Result& response) {
        EXPECT_TRUE(response);
        if (!response) {
            return {};
        }
        // The last argument turns off exceptions, so a body that is not JSON does not throw here.
        return {response->status,
                response->body.empty() ? Json() : Json::parse(response->body, nullptr, false)};
    }
    FileAnswer get(const std::string& target, const std::string& token = kToken) {
        httplib::Client plain = client();
        // Sends the target exactly as written, because the tests put their own escapes, such as
        // %20 and %3A, into it.
        plain.set_url_encode(false);
        return answerOf(plain.Get(kApi + target, headers(token)));
    }
    FileAnswer report(const std::string& body) {
        return answerOf(
            client().Put(kApi + "downloaded-files", headers(), body, "application/json"));
    }
    // Use it on a successful answer only: [] on a const Json requires the key to exist.
    static std::vector<std::int64_t> idsOf(const FileAnswer& answer) {
        std::vector<std::int64_t> ids;
        for (const Json& record : answer.body["data"]["records"]) {
            ids.push_back(record["id"].get<std::int64_t>());
        }
        return ids;
    }
    // "id:ready/failed/expired/has address" of each record of a files answer.
    static std::vector<std::string> readinessOf(const FileAnswer& answer) {
        std::vector<std::string> seen;
        for (const Json& record : answer.body["data"]["records"]) {
            seen.push_back(
                std::to_string(record["id"].get<int>()) + ":"
                + (record["readyToDownload"].get<bool>() ? "R" : "-")
                + (record["failed"].get<bool>() ? "F" : "-")
                + (record["expired"].get<bool>() ? "E" : "-")
                + (record["preSignedDownloadUrl"].get<std::string>().empty() ? "" : "@"));
        }
        return seen;
    }
    // Replaces what the server says about one file from the next request on.
    void setReadiness(int id, const Json& readiness) {
        server_.admin("POST", "/admin/files/HVDC-PROD/" + std::to_string(id) + "/readiness",
                      readiness);
    }
};

TEST_F(FileRoutesTest, FileInformationPagesTheInstancesFilesWithoutTheServersOwnKeys) {
    EXPECT_EQ(get("file-info?limit=10", "").status, 401);
    // One above the limit: 2000 is accepted further down.
    EXPECT_EQ(get("file-info?limit=2001").status, 400);

    // Keys sent without a value ask for the first page and for files of any age.
    const FileAnswer first = get("file-info?limit=2&requestToken&modifiedSince");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(idsOf(first), (std::vector<std::int64_t>{1001, 1002}));
    const Json& record = first.body["data"]["records"][0];
    // Compares the whole object, so any further key the server keeps for a record would fail here
    // if it leaked into the answer.
    EXPECT_EQ(record, (Json{{"id", 1001},
                            {"name", "site-plan.pdf"},
                            {"fileSize", 610},
                            {"contentType", "application/pdf"},
                            {"fileTimestamp", "2026-09-14T08:30:00.000Z"},
                            {"isHistory", false}}));
    // Taken before the record is added, so it belongs to the old listing and must then be refused
    // with 410.
    const std::string token = first.body["data"]["nextRequestToken"].get<std::string>();

    // A change while paging makes the rest of the download stale.
    server_.admin("POST", "/admin/files/HVDC-PROD/records",
                  Json{{"id", 1004},
                       {"name", "new.txt"},
                       {"fileSize", 1},
                       {"contentType", "text/plain"},
                       {"isHistory", false}});
    EXPECT_EQ(get("file-info?limit=2&requestToken=" + token + "&modifiedSince").status, 410);

    // The first 10 characters of the timestamp are its date, and the added text decodes to "
    // 00:00:00.000Z". This asks for changes since midnight of that day, which leaves out the
    // sample files and finds only the new record.
    const FileAnswer since = get("file-info?limit=2000&requestToken&modifiedSince="
                                 + first.body["data"]["timestamp"].get<std::string>().substr(0, 10)
                                 + "%2000%3A00%3A00.000Z");
    ASSERT_EQ(since.status, 200);
    EXPECT_EQ(idsOf(since), std::vector<std::int64_t>{1004});
}

TEST_F(FileRoutesTest, EachFilesReadinessIsScriptedPerFile) {
    // The first ask finds file 1002 not ready and the second finds it ready, so the same query is
    // sent twice.
    setReadiness(1002, {{"readiness", "ready"}, {"readyAfterAsks", 1}});
    setReadiness(1003, {{"readiness", "expired"}});
    const std::string asked = "files?fileIds=1001&fileIds=1002&fileIds=1003&fileIds=9";
    const FileAnswer first = get(asked);
    ASSERT_EQ(first.status, 200);
    // Records come in the order asked. File 1001 is ready without any script, and the unknown id 9
    // is reported as failed instead of failing the whole request. Only a ready file has an
    // address.
    EXPECT_EQ(readinessOf(first),
              (std::vector<std::string>{"1001:R--@", "1002:---", "1003:--E", "9:-F-"}));
    EXPECT_EQ(readinessOf(get(asked))[1], "1002:R--@");

    setReadiness(1001, {{"readiness", "never"}});
    setReadiness(1002, {{"readiness", "failed"}});
    EXPECT_EQ(readinessOf(get("files?fileIds=1001&fileIds=1002")),
              (std::vector<std::string>{"1001:---", "1002:-F-"}));
    EXPECT_EQ(get("files?fileIds=x").status, 400);
    EXPECT_EQ(get("files").status, 400);

    // The address is the object store's own, and fetches the sample object.
    setReadiness(1003, {{"readiness", "ready"}});
    const std::string url =
        get("files?fileIds=1003").body["data"]["records"][0]["preSignedDownloadUrl"];
    const std::string prefix = "http://127.0.0.1:" + std::to_string(server_.port());
    // Must hold before the prefix is cut off below. The host and port are the dev server's own, so
    // it also plays the object store.
    ASSERT_TRUE(url.starts_with(prefix + "/harrowgate-attachments/HVDC-PROD/files/1003/"));
    httplib::Client plain = client();
    plain.set_url_encode(false);
    // The client already knows the host and port, so only the path and whatever follows it are
    // passed on.
    const auto object = plain.Get(url.substr(prefix.size()));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->status, 200);
    EXPECT_EQ(object->body.size(), 133u);
}

TEST_F(FileRoutesTest, TheDownloadReportIsCheckedAndKept) {
    // Id must be a whole number, not a string or 1.5. DownloadedOn must be present, but may be
    // null; a time needs its milliseconds and must not end in Z. The first two rows are the
    // accepted ones.
    const std::vector<std::pair<std::string, int>> cases = {
        {R"({"files": [{"Id": 1001, "DownloadedOn": "2026-11-01T09:30:00.123"},
                       {"Id": 1002, "DownloadedOn": null}]})",
         200},
        {R"({"files": []})", 200},
        {R"({"files": [{"Id": "1001", "DownloadedOn": null}]})", 400},
        {R"({"files": [{"Id": 1.5, "DownloadedOn": null}]})", 400},
        {R"({"files": [{"Id": 1, "DownloadedOn": "2026-11-01T09:30:00.123Z"}]})", 400},
        {R"({"files": [{"Id": 1, "DownloadedOn": "2026-11-01T09:30:00"}]})", 400},
        {R"({"files": [{"Id": 1}]})", 400},
        {R"({"file": []})", 400},
        {"not json", 400},
    };
    for (const auto& [body, status] : cases) {
        SCOPED_TRACE(body);
        EXPECT_EQ(report(body).status, status);
    }
    // Only the two entries of the first report are kept. The empty report after it was accepted
    // but did not replace them, and the refused ones left nothing behind.
    const Json kept = server_.admin("GET", "/admin/files/HVDC-PROD/downloaded", nullptr, 200);
    EXPECT_EQ(kept, (Json{{{"Id", 1001}, {"DownloadedOn", "2026-11-01T09:30:00.123"}},
                          {{"Id", 1002}, {"DownloadedOn", nullptr}}}));
}

}  // namespace file_routes_cases
}  // namespace tarnwell::devserver

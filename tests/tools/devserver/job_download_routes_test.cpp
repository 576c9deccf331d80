/*
 * Checks how a device downloads its jobs: who may ask, how strictly the query is read, what a
 * record looks like, and how paging and incremental downloads go together. Requests go through the
 * fixture's ask() and jobs(), while the stored jobs are replaced or patched through the admin
 * routes in between. The timestamp and the request token of one answer feed the next query, so the
 * order of downloads and patches decides what each test sees. Further tests inject a fault and
 * send changes that the admin routes must turn down.
 */
#include <regex>
#include <string>
#include <vector>

#include "job_routes_fixture.h"

namespace tarnwell::devserver {
namespace {

class JobDownloadRoutesTest : public JobRoutesTest {
protected:
    // A book of one account's jobs 1 to count, served in pages of pageSize.
    void replaceBook(int count, int pageSize) {
        // Starts as an empty array, so a count of 0 would send [] and not null.
        Json jobs = Json::array();
        // The jobs carry nothing but an id, so what the tests later read of a title or status
        // comes from patchJob().
        for (int id = 1; id <= count; ++id) {
            jobs.push_back(Json{{"id", id}});
        }
        server_.admin(
            "PUT", "/admin/jobs",
            Json{{"pageSize", pageSize},
                 {"accounts",
                  {{{"erpInstanceCode", "HVDC-PROD"}, {"oid", kAdaOid}, {"jobs", jobs}}}}});
    }
    void patchJob(long id, const Json& fields) {
        server_.admin("PATCH", "/admin/jobs/" + std::to_string(id), fields, 200);
    }
};

// A missing bearer gives 401, while a bearer with a registration code that does not fit the
// account and instance gives 403. The last case uses a code of the right form for its account, but
// for an instance that account does not hold.
TEST_F(JobDownloadRoutesTest, EveryRouteNeedsTheBearerAndTheRegistrationIssuedForTheInstance) {
    const std::string tomas = jwtShaped(Json{{"oid", "9a4d6e2f-1b83-4c5a-9e70-d6c3b8f2a147"}});
    const struct {
        const char* behaviour;
        std::string token;
        std::string registration;
        int status;
    } cases[] = {
        {"no bearer", "", kAdaRegistration, 401},
        {"a made-up registration code", adaToken(), "REG-7", 403},
        {"the code of another instance", adaToken(), "REG-HVDC-TEST-3c9e1b7a", 403},
        {"another account's code for an instance it does not hold", tomas, "REG-HVDC-PROD-9a4d6e2f",
         403},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        for (const auto& [method, target] :
             {std::pair{"GET", kJobs + "?" + kBareQuery}, std::pair{"PUT", kJob},
              std::pair{"PUT", kUploadFile}}) {
            // The body "{}" is no valid upload or confirmation, so a 401 or 403 on the PUT routes
            // also shows that the credentials are checked before the body.
            const JobAnswer answer = ask(method, target, "{}", c.token, c.registration);
            EXPECT_EQ(answer.status, c.status) << method << " " << target;
            EXPECT_TRUE(answer.body["statusMessage"].is_string());
        }
    }
    // Four cases on three routes make 12, and refused requests are logged like the others.
    EXPECT_EQ(server_.requests().size(), 12u);
}

// The accepted cases show what may vary: requestToken can be bare, empty or left out, and a comma
// or colon can be escaped or plain. The refused ones fix the limits: limit runs from 1 to 2000 and
// may appear once, exclude needs a number between its commas, and modifiedSince needs a space sent
// as %20, three digits of milliseconds and the final Z. A "+" does not stand for the space.
TEST_F(JobDownloadRoutesTest, TheQueryIsReadStrictly) {
    const struct {
        const char* query;
        int status;
    } cases[] = {
        {"formVersion=2&limit=2000&exclude=-1&requestToken&modifiedSince", 200},
        {"formVersion=2&limit=1&exclude=12,15,-1&requestToken=&modifiedSince=", 200},
        {"formVersion=2&limit=5&exclude=12%2C-1&requestToken&modifiedSince", 200},
        {"formVersion=2&limit=5&exclude=-1&modifiedSince=2024-05-01%2010%3A00%3A00.000Z", 200},
        {"formVersion=2&limit=5&exclude=-1&modifiedSince=2024-05-01%2010:00:00.123Z", 200},
        {"limit=5&exclude=-1&requestToken&modifiedSince", 400},
        {"formVersion=1&limit=5&exclude=-1&requestToken&modifiedSince", 400},
        {"formVersion=2&limit=0&exclude=-1", 400},
        {"formVersion=2&limit=2001&exclude=-1", 400},
        {"formVersion=2&limit=ten&exclude=-1", 400},
        {"formVersion=2&exclude=-1", 400},
        {"formVersion=2&limit=5", 400},
        {"formVersion=2&limit=5&exclude=", 400},
        {"formVersion=2&limit=5&exclude=12,,-1", 400},
        {"formVersion=2&limit=5&exclude=12,x", 400},
        {"formVersion=2&limit=5&limit=6&exclude=-1", 400},
        {"formVersion=2&limit=5&exclude=-1&modifiedSince=2024-05-01T10:00:00.000Z", 400},
        {"formVersion=2&limit=5&exclude=-1&modifiedSince=2024-05-01+10:00:00.000Z", 400},
        {"formVersion=2&limit=5&exclude=-1&modifiedSince=2024-05-01%2010:00:00Z", 400},
        {"formVersion=2&limit=5&exclude=-1&modifiedSince=2024-05-01%2010:00:00.000", 400},
        {"formVersion=2&limit=5&exclude=-1&modifiedSince=yesterday", 400},
        {"formVersion=2&limit=5&exclude=-1&modifiedSince=2024-05-01%2", 400},
        {"formVersion=2&limit=5&exclude=-1&requestToken=made-up", 400},
    };
    const Json before = book();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const JobAnswer answer = jobs(c.query);
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 400) {
            EXPECT_TRUE(answer.body["statusMessage"].is_string());
        }
    }
    // Neither a good nor a refused query may alter the stored jobs.
    EXPECT_EQ(book()["jobs"], before["jobs"]);
}

TEST_F(JobDownloadRoutesTest, TheSampleAccountGetsItsJobsInTheDownloadForm) {
    const JobAnswer page = jobs(kBareQuery);
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.body["statusCode"], 200);
    EXPECT_TRUE(page.body["message"].is_string());
    EXPECT_TRUE(std::regex_match(page.body["data"]["timestamp"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    // All seven jobs fit into one page, so there is no token for a next one.
    EXPECT_TRUE(page.body["data"]["nextRequestToken"].is_null());
    EXPECT_EQ(idsOf(page), (std::vector<long>{101, 102, 103, 104, 105, 106, 107}));

    std::vector<std::string> statuses;
    std::vector<long> fileIds;
    bool anyRequestForChange = false;
    for (const Json& record : page.body["data"]["records"]) {
        statuses.push_back(record["jobStatus"]);
        EXPECT_TRUE(record["form"]["definition"].is_string());
        // The form definition travels as text that holds JSON, so it is parsed a second time here,
        // whereas formData is a plain nested object.
        EXPECT_TRUE(Json::parse(record["form"]["definition"].get<std::string>()).is_object());
        EXPECT_TRUE(record["payload"]["formData"].is_object());
        // A card may be missing; the null test has to come first, because get<std::string>()
        // throws on null.
        EXPECT_TRUE(record["card"].is_null()
                    || Json::parse(record["card"].get<std::string>()).contains("Items"));
        // One record with such forms is enough, so the flag is gathered over the whole loop and
        // checked after it.
        anyRequestForChange = anyRequestForChange || !record["requestForChangeForms"].empty();
        for (const Json& file : record["filesToDownload"]) {
            fileIds.push_back(file["id"]);
        }
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"assigned", "inProgress", "assigned", "completed",
                                                  "cancelled", "assigned", "assigned"}));
    EXPECT_TRUE(anyRequestForChange);
    EXPECT_EQ(fileIds, (std::vector<long>{1001, 1002, 1003}));

    // Another account of the instance has none.
    const JobAnswer plain =
        ask("GET", kJobs + "?" + kBareQuery, {}, "plain-token", "REG-HVDC-PROD-any-acco");
    // This bearer is not JWT-shaped, yet the request is accepted, and an account without jobs gets
    // an empty list instead of an error.
    EXPECT_EQ(plain.status, 200);
    EXPECT_TRUE(plain.body["data"]["records"].empty());
}

// On a first download the exclude list alone decides, so 2 and 4 stay away. With modifiedSince the
// time of change decides for excluded and other jobs alike: nothing comes before the patches, then
// 4, which is excluded, and 5, which is not.
TEST_F(JobDownloadRoutesTest, ExcludedJobsComeOnlyOnceTheyChangedAfterTheLastDownload) {
    replaceBook(5, 100);
    const JobAnswer first =
        jobs("formVersion=2&limit=2000&exclude=2,4,-1&requestToken&modifiedSince");
    EXPECT_EQ(idsOf(first), (std::vector<long>{1, 3, 5}));
    const std::string since = sinceOf(first);
    const std::string incremental =
        "formVersion=2&limit=2000&exclude=2,4,-1&requestToken&modifiedSince=" + since;

    // Jobs 1, 3 and 5 are not excluded but have not changed since, so they stay away too.
    EXPECT_EQ(idsOf(jobs(incremental)), std::vector<long>{});
    // Both patches must count as later than the first page's timestamp, however soon they follow
    // it.
    patchJob(4, {{"title", "Moved"}});
    patchJob(5, {{"jobStatus", "cancelled"}});

    const JobAnswer changed = jobs(incremental);
    EXPECT_EQ(idsOf(changed), (std::vector<long>{4, 5}));
    EXPECT_EQ(changed.body["data"]["records"][0]["title"], "Moved");
    EXPECT_EQ(changed.body["data"]["records"][1]["jobStatus"], "cancelled");
    EXPECT_EQ(idsOf(jobs("formVersion=2&limit=2000&exclude=2,4,-1&requestToken&modifiedSince="
                         + sinceOf(changed))),
              std::vector<long>{});
}

TEST_F(JobDownloadRoutesTest, PagesAreTheSmallerOfLimitAndPageSizeAndATokenDiesWithAChange) {
    replaceBook(5, 2);
    // Fetches the page after the given one. The token must be a string, because get<std::string>()
    // throws on the null that ends the last page.
    const auto next = [this](const JobAnswer& page, int limit) {
        return jobs("formVersion=2&limit=" + std::to_string(limit) + "&exclude=-1&requestToken="
                    + page.body["data"]["nextRequestToken"].get<std::string>() + "&modifiedSince");
    };
    // With a page size of 2 and a limit of 2000 the smaller wins, so five jobs come as 2, 2 and 1.
    // The limit of 1 further down beats the page size in the same way.
    const JobAnswer first = jobs(kBareQuery);
    const JobAnswer second = next(first, 2000);
    const JobAnswer third = next(second, 2000);
    EXPECT_EQ(idsOf(first), (std::vector<long>{1, 2}));
    EXPECT_EQ(idsOf(second), (std::vector<long>{3, 4}));
    EXPECT_EQ(idsOf(third), std::vector<long>{5});
    EXPECT_TRUE(third.body["data"]["nextRequestToken"].is_null());
    EXPECT_EQ(idsOf(jobs("formVersion=2&limit=1&exclude=-1&requestToken&modifiedSince")),
              std::vector<long>{1});

    const JobAnswer restart = jobs(kBareQuery);
    // Job 3 belongs to the page that has not been fetched yet. The change makes the token taken
    // before it answer 410, and the device has to start over without a token.
    patchJob(3, {{"jobStatus", "overdue"}});
    const JobAnswer gone = next(restart, 2000);
    EXPECT_EQ(gone.status, 410);
    EXPECT_TRUE(gone.body["statusMessage"].is_string());
    EXPECT_EQ(idsOf(jobs(kBareQuery)), (std::vector<long>{1, 2}));
}

TEST_F(JobDownloadRoutesTest, AnInjectedNotModifiedAnswersWithHeadersOnlyAndIsLogged) {
    server_.addFault({{"method", "GET"}, {"path", kJobs}, {"status", 304}, {"times", 1}});
    const JobAnswer answer = jobs(kBareQuery);
    // A 304 has no body, and ask() turns an empty body into null.
    EXPECT_EQ(answer.status, 304);
    EXPECT_TRUE(answer.body.is_null());
    EXPECT_EQ(jobs(kBareQuery).status, 200);
    const Json logged = server_.requests();
    // The faulted request is in the log beside the plain one. The logged path has no query, as the
    // comparison with kJobs shows.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0]["path"], kJobs);
}

// A malformed scenario, change or reply shape gives 400, and one aimed at a job that does not
// exist gives 404. Each answer must explain itself in a statusMessage.
TEST_F(JobDownloadRoutesTest, TheAdminRoutesRefuseWhatIsNoScenarioOrChangeAndResetRestores) {
    const Json sample = book()["jobs"];
    const struct {
        const char* behaviour;
        const char* method;
        std::string path;
        Json body;
        int status;
    } cases[] = {
        {"a scenario without accounts", "PUT", "/admin/jobs", Json::object(), 400},
        {"a job without an id",
         "PUT",
         "/admin/jobs",
         {{"accounts", {{{"erpInstanceCode", "X"}, {"oid", "o"}, {"jobs", {Json::object()}}}}}},
         400},
        {"a job given twice",
         "PUT",
         "/admin/jobs",
         {{"accounts",
           {{{"erpInstanceCode", "X"}, {"oid", "o"}, {"jobs", {{{"id", 1}}, {{"id", 1}}}}}}}},
         400},
        {"an unknown status", "PATCH", "/admin/jobs/101", {{"jobStatus", "lost"}}, 400},
        {"a change of the id", "PATCH", "/admin/jobs/101", {{"id", 7}}, 400},
        {"an unknown job", "PATCH", "/admin/jobs/999", {{"title", "x"}}, 404},
        {"an unknown shape", "POST", "/admin/jobs/101/reply", {{"extraFile", "x"}}, 400},
        {"the shape of an unknown job",
         "POST",
         "/admin/jobs/999/reply",
         {{"withoutTarget", true}},
         404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const Json answer = server_.admin(c.method, c.path, c.body, c.status);
        EXPECT_TRUE(answer["statusMessage"].is_string());
    }
    // No refused call may leave a part of its change behind, not even a scenario whose first job
    // was sound.
    EXPECT_EQ(book()["jobs"], sample);

    // Puts another book in place first, so that the return of the sample ids can only come from
    // reset().
    replaceBook(1, 10);
    EXPECT_EQ(idsOf(jobs(kBareQuery)), std::vector<long>{1});
    server_.reset();
    EXPECT_EQ(idsOf(jobs(kBareQuery)), (std::vector<long>{101, 102, 103, 104, 105, 106, 107}));
}

}  // namespace
}  // namespace tarnwell::devserver

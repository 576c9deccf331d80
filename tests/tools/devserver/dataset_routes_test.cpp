/*
 * Downloads datasets from a running server page by page and checks access, the reading of the
 * query, paging, incremental downloads and the admin calls that change the data. The requests go
 * through ask, or through page for the register dataset, and come back as a status with parsed
 * JSON. A client takes nextRequestToken from one page to get the next, and sends a finished
 * download's timestamp as modifiedSince to get only what changed later. Tests that need known
 * records call replaceRegisters before their first page, since a change ends a download under way.
 */
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "dataset_query.h"
#include "dataset_store.h"
#include "identity_tokens.h"
#include "running_dev_server_test.h"

namespace tarnwell::devserver {
namespace {

const std::string kRegister = "/api/HVDC-PROD/register";
const std::string kPlainToken = "plain-token";
// What the server issues for a bearer that names no account.
const std::string kPlainRegistration = "REG-HVDC-PROD-any-acco";

struct PageAnswer {
    int status = 0;
    Json body;
};

// A token that names the account, as the identity platform issues them.
std::string accountToken(const std::string& oid) {
    return jwtShaped(Json{{"oid", oid}});
}

class DatasetRoutesTest : public RunningDevServerTest {
protected:
    PageAnswer ask(const std::string& target, const std::string& token = kPlainToken,
                   const std::string& registration = kPlainRegistration) {
        httplib::Headers headers;
        if (!token.empty()) {
            headers.emplace("Authorization", "Bearer " + token);
        }
        headers.emplace("X-Orvale-Registration-Code", registration);
        // The target goes out exactly as written, its escapes and '+' included.
        httplib::Client plain = client();
        plain.set_url_encode(false);
        auto response = plain.Get(target, headers);
        EXPECT_TRUE(response) << target;
        // The expectation above does not stop the helper, so a failed request returns status 0,
        // which matches none of the expected statuses, instead of reading a missing response.
        if (!response) {
            return {};
        }
        // Parsing empty text would throw, so an empty body becomes a null Json; the 304 check
        // relies on that.
        return {response->status, response->body.empty() ? Json() : Json::parse(response->body)};
    }
    PageAnswer page(const std::string& query) { return ask(kRegister + "?" + query); }

    void replaceRegisters(int count) {
        Json records = Json::array();
        // The records get the ids 1 to count, so a test can name the ids it expects on each page.
        for (int id = 1; id <= count; ++id) {
            records.push_back({{"id", id}, {"isActive", true}, {"registerGroupId", 1}});
        }
        server_.admin("PUT", "/admin/datasets/register", records);
    }

    static std::vector<int> idsOf(const PageAnswer& answer) {
        std::vector<int> ids;
        // These lookups on a const Json need both keys to be there, so call this only for an
        // answer that carries data, not for a 304.
        for (const Json& record : answer.body["data"]["records"]) {
            ids.push_back(record["id"].get<int>());
        }
        return ids;
    }
    static Json tokenOf(const PageAnswer& answer) {
        return answer.body["data"]["nextRequestToken"];
    }
};

TEST_F(DatasetRoutesTest, ADatasetNeedsTheBearerAndTheRegistrationIssuedForTheInstance) {
    const std::string wren = accountToken("5e8b2c71-d04f-4a3e-b6c9-7f1a2d8e4b60");
    const std::string ada = accountToken("3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93");
    // Each case departs from a good request in one respect. A registration code ends in the first
    // eight characters of the account's oid, so the third case sends a code of the right form for
    // its account, and what is refused is the instance.
    const struct {
        const char* behaviour;
        std::string target;
        std::string token;
        std::string registration;
        int status;
    } cases[] = {
        {"no bearer", kRegister + "?limit=10", "", kPlainRegistration, 401},
        {"another registration code", kRegister + "?limit=10", kPlainToken, "REG-7", 403},
        {"an instance the account does not hold", kRegister + "?limit=10", wren,
         "REG-HVDC-PROD-5e8b2c71", 403},
        {"the account's own registration", kRegister + "?limit=10", ada, "REG-HVDC-PROD-3c9e1b7a",
         200},
        {"an unknown dataset path", "/api/HVDC-PROD/registers?limit=10", kPlainToken,
         kPlainRegistration, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(ask(c.target, c.token, c.registration).status, c.status);
    }
}

TEST_F(DatasetRoutesTest, TheQueryIsReadStrictly) {
    // The limit is required and runs from 1 to 10000; the other two names may stand without a
    // value. The time needs its milliseconds and a space before the hour, sent as %20 or +, with
    // colons plain or escaped in either case. The last case guards against decoding twice: %2504
    // decodes once to the text %04, which is no part of a time.
    const struct {
        const char* query;
        int status;
    } cases[] = {
        {"limit=10000&requestToken&modifiedSince", 200},
        {"limit=1", 200},
        {"limit=0", 400},
        {"limit=10001", 400},
        {"limit=ten", 400},
        {"requestToken&modifiedSince", 400},
        {"limit=10&requestToken=made-up", 400},
        {"limit=10&modifiedSince=2024-05-01%2003%3A04%3A05.000Z", 200},
        {"limit=10&modifiedSince=2024-05-01+03:04:05.000Z", 200},
        {"limit=10&modifiedSince=2024-05-01%2003:04:05.000Z", 200},
        {"limit=10&modifiedSince=2024-05-01%2003%3a04%3a05.000Z", 200},
        {"limit=10&modifiedSince=2024-05-01T03:04:05.000Z", 400},
        {"limit=10&modifiedSince=2024-05-01%2003%3A04%3A05Z", 400},
        {"limit=10&modifiedSince=yesterday", 400},
        {"limit=10&modifiedSince=2024-05-01%2003%2504%3A05.000Z", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(page(c.query).status, c.status);
    }
}

TEST_F(DatasetRoutesTest, PagesComeInIdOrderFromOneSnapshotWithItsTimeOnEveryPage) {
    // Five records at two a page give 1 and 2, then 3 and 4, then 5 alone, whose null token ends
    // the download.
    replaceRegisters(5);

    const PageAnswer first = page("limit=2&requestToken&modifiedSince");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.body["statusCode"], 200);
    EXPECT_EQ(idsOf(first), (std::vector<int>{1, 2}));
    // Served records leave out modifiedOn, although the admin route shows it.
    EXPECT_FALSE(first.body["data"]["records"][0].contains("modifiedOn"));
    ASSERT_TRUE(tokenOf(first).is_string());
    // A change made now is not part of the download under way...
    const PageAnswer second =
        page("limit=2&requestToken=" + tokenOf(first).get<std::string>() + "&modifiedSince");
    const PageAnswer third =
        page("limit=2&requestToken=" + tokenOf(second).get<std::string>() + "&modifiedSince");

    EXPECT_EQ(idsOf(second), (std::vector<int>{3, 4}));
    EXPECT_EQ(idsOf(third), std::vector<int>{5});
    EXPECT_TRUE(tokenOf(third).is_null());
    EXPECT_EQ(second.body["data"]["timestamp"], first.body["data"]["timestamp"]);
    EXPECT_EQ(third.body["data"]["timestamp"], first.body["data"]["timestamp"]);
}

TEST_F(DatasetRoutesTest, AChangeEndsTheDownloadUnderWayAndArrivesIncrementally) {
    replaceRegisters(3);
    const PageAnswer first = page("limit=2&requestToken&modifiedSince");
    const std::string since = first.body["data"]["timestamp"].get<std::string>();
    // The timestamp's first ten characters are the date and the eleventh is a separator, which is
    // swapped for an escaped space because the query refuses a T there: 2024-05-01T03:04:05.000Z
    // would go out as 2024-05-01%2003:04:05.000Z.
    const std::string sinceQuery = since.substr(0, 10) + "%20" + since.substr(11);

    // Id 2 exists already, so this changes that record and the dataset still has three.
    server_.admin("POST", "/admin/datasets/register/records",
                  Json{{"id", 2}, {"isActive", false}, {"registerGroupId", 1}});

    // The token was issued before the change, so its second page is gone and the client has to
    // start again.
    EXPECT_EQ(
        page("limit=2&requestToken=" + tokenOf(first).get<std::string>() + "&modifiedSince").status,
        410);
    const PageAnswer changed = page("limit=10&requestToken&modifiedSince=" + sinceQuery);
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(idsOf(changed), std::vector<int>{2});
    // A full download from now on has the change as well.
    const PageAnswer whole = page("limit=10&requestToken&modifiedSince");
    EXPECT_EQ(idsOf(whole), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(whole.body["data"]["records"][1]["isActive"], false);
    const std::string after = changed.body["data"]["timestamp"].get<std::string>();
    // Nothing has changed since the incremental answer's own timestamp, so asking from there
    // yields 304 without a body.
    const PageAnswer nothing = page("limit=10&requestToken&modifiedSince=" + after.substr(0, 10)
                                    + "%20" + after.substr(11));
    EXPECT_EQ(nothing.status, 304);
    EXPECT_TRUE(nothing.body.is_null());
}

TEST_F(DatasetRoutesTest, AfterAReloadOnlyAFullDownloadServesUntilItHasRun) {
    replaceRegisters(2);
    const std::string before = page("limit=10").body["data"]["timestamp"].get<std::string>();
    const auto asQuery = [](const std::string& time) {
        return "limit=10&modifiedSince=" + time.substr(0, 10) + "%20" + time.substr(11);
    };

    server_.admin("POST", "/admin/datasets/register/reload");

    // The time was valid before the reload, yet it is refused now. The full download below
    // supplies a new one, from which an incremental request works again.
    EXPECT_EQ(page(asQuery(before)).status, 416);
    const PageAnswer full = page("limit=10");
    EXPECT_EQ(full.status, 200);
    EXPECT_EQ(idsOf(full), (std::vector<int>{1, 2}));
    EXPECT_EQ(page(asQuery(full.body["data"]["timestamp"].get<std::string>())).status, 304);
}

TEST_F(DatasetRoutesTest, TheSampleDataServesItsFilesAndAPathWithoutOneIsEmpty) {
    const PageAnswer registers = page("limit=10000");
    ASSERT_EQ(registers.status, 200);
    EXPECT_GT(registers.body["data"]["records"].size(), 10u);
    const Json stored = server_.admin("GET", "/admin/datasets/register", nullptr, 200);
    // The counts can be compared because the request above uses the largest limit, which brings
    // the sample register in one page.
    EXPECT_EQ(stored.size(), registers.body["data"]["records"].size());
    EXPECT_TRUE(stored[0].contains("modifiedOn"));

    const PageAnswer classifications = ask("/api/HVDC-PROD/record-classification?limit=10");
    EXPECT_EQ(classifications.status, 200);
    EXPECT_FALSE(classifications.body["data"]["records"].empty());

    // A file below a folder of its own serves the path with that folder.
    const PageAnswer species =
        ask("/api/HVDC-PROD/species-library/wetland-indicator-status?limit=5");
    EXPECT_EQ(species.status, 200);
    EXPECT_FALSE(species.body["data"]["records"].empty());

    const PageAnswer bookings = ask("/api/HVDC-PROD/job-resource-bookings?limit=5");
    EXPECT_EQ(bookings.status, 200);
    EXPECT_FALSE(bookings.body["data"]["records"].empty());

    // Every known path ships a file now; a folder without them serves empty datasets.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // This store is built directly on the empty folder, apart from the running server, so the
    // sample files play no part in it.
    DatasetStore store(empty.path().toStdString());
    EXPECT_TRUE(store.records("job-resource-bookings").empty());
    DatasetQuery query;
    query.limit = 5;
    EXPECT_EQ(store.page("job-resource-bookings", query).status, 200);
}

TEST_F(DatasetRoutesTest, ResetGoesBackToTheFiles) {
    // Read before the replacement, so the last comparison covers whole records as the files gave
    // them, not just their number.
    const Json fromFiles = server_.admin("GET", "/admin/datasets/register", nullptr, 200);
    replaceRegisters(1);
    server_.admin("POST", "/admin/datasets/reset");
    EXPECT_EQ(server_.admin("GET", "/admin/datasets/register", nullptr, 200), fromFiles);
}

TEST_F(DatasetRoutesTest, AFaultCanSkipTheFirstPageAndHitTheSecond) {
    replaceRegisters(3);
    // With skip 1 and times 1 the first matching request passes and the second gets the 503. Three
    // records at two a page make sure that there is a second page to ask for.
    server_.addFault({{"path", kRegister}, {"status", 503}, {"skip", 1}, {"times", 1}});

    const PageAnswer first = page("limit=2");
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(page("limit=2&requestToken=" + tokenOf(first).get<std::string>()).status, 503);
}

}  // namespace
}  // namespace tarnwell::devserver

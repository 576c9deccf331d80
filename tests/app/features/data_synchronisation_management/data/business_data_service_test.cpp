/*
 * Runs complete dataset downloads against a local server that plays scripted answers in order,
 * with a real database behind the service. A download asks for pages until one has no next token,
 * stages their records, and then swaps them into the live table and stores the sync date in one
 * transaction. With a stored sync date it is incremental and merges rows; without one it replaces
 * the instance's rows. The tests look at the outcome, the queries the server received, the tables
 * and the order of recorded statements. The failure tests show that the live rows and the sync
 * date survive.
 */
#include "features/data_synchronisation_management/data/business_data_service.h"

#include "core/data/datasource/remote/http_client_exception.h"
#include "dataset_download_fixture.h"
#include "features/data_synchronisation_management/domain/server_data_reloaded_synchronisation_failure.h"

namespace tarnwell::testing {

namespace {

using PageJson = nlohmann::ordered_json;

// The name could be left out, but the group could not: a record without registerGroupId is refused
// when it is decoded.
PageJson registerRecord(int id, const std::string& name) {
    return {{"id", id}, {"isActive", true}, {"registerGroupId", 2}, {"name", name}};
}

// Without a token the member is written as JSON null, which marks the last page. Leaving the
// member out is something else and counts as a malformed page. The timestamp of the last page
// becomes the stored sync date.
PageJson pageOf(PageJson records, std::optional<std::string> nextToken,
                const std::string& timestamp = "2026-03-01T10:00:00.000Z") {
    return {{"version", "1.0"},
            {"statusCode", 200},
            {"message", "Success"},
            {"data",
             {{"timestamp", timestamp},
              {"nextRequestToken", nextToken ? PageJson(*nextToken) : PageJson(nullptr)},
              {"records", std::move(records)}}}};
}

// A page of the records with the ids, named "r<id>".
PageJson pageWith(std::initializer_list<int> ids, std::optional<std::string> nextToken,
                  const std::string& timestamp = "2026-03-01T10:00:00.000Z") {
    // Starts as an explicit array, so that an empty id list still gives [] and not null.
    PageJson records = PageJson::array();
    for (int id : ids) {
        records.push_back(registerRecord(id, "r" + std::to_string(id)));
    }
    return pageOf(std::move(records), std::move(nextToken), timestamp);
}

// One scripted answer of the register path: the server plays them in order.
PageJson scriptedPage(PageJson body) {
    // Serves a single request, after which the next scripted answer has its turn. The order of the
    // addFault calls is therefore the order of the pages.
    return {{"method", "GET"},
            {"path", DatasetDownloadTest::kRegisterPath},
            {"times", 1},
            {"body", std::move(body)}};
}
// An answer with a status and no body, used for the codes that end or refuse a download.
PageJson scriptedStatus(int status) {
    return {{"method", "GET"},
            {"path", DatasetDownloadTest::kRegisterPath},
            {"times", 1},
            {"status", status}};
}
// The key selects how the server misbehaves, such as "drop" or "malformed", or sets a raw body
// that is no page at all.
PageJson scriptedWith(const char* key, PageJson value) {
    return {{"method", "GET"},
            {"path", DatasetDownloadTest::kRegisterPath},
            {"times", 1},
            {key, std::move(value)}};
}

// Works on its own copy, so the page passed in can be reused by other cases.
PageJson withData(PageJson page, const char* key, PageJson value) {
    page["data"][key] = std::move(value);
    return page;
}

// Which table-access call a recorded statement belongs to.
QString accessCallOf(const RecordingExecutor::Entry& entry) {
    // The name of the live table is a part of this longer name, so it is the staging name that has
    // to be searched for. The copy into the live table mentions both and counts as staging here.
    const bool staging = entry.sql.contains(QStringLiteral("staging_register_schema"));
    if (entry.kind == QStringLiteral("begin")) {
        return QStringLiteral("executeInTransaction");
    }
    if (entry.kind == QStringLiteral("commit") || entry.kind == QStringLiteral("rollback")) {
        return entry.kind;
    }
    // Tested before the sync-control table, so a look-up that names both tables is still taken for
    // a look-up.
    if (entry.sql.contains(QStringLiteral("dataset_schema"))) {
        return QStringLiteral("getLatestSynchronisationRecord");
    }
    if (entry.sql.contains(QStringLiteral("sync_control_schema"))) {
        return QStringLiteral("updateSyncController");
    }
    // Both tables are emptied by a DELETE; only the table name separates clearing the staged rows
    // from clearing the live ones.
    if (entry.sql.startsWith(QStringLiteral("DELETE"))) {
        return staging ? QStringLiteral("clearStagingTable") : QStringLiteral("clearPrimaryTable");
    }
    if (entry.kind == QStringLiteral("batch")) {
        return staging ? QStringLiteral("insertStagingTable")
                       : QStringLiteral("insertPrimaryTable");
    }
    if (entry.kind == QStringLiteral("select") && staging) {
        return QStringLiteral("getAllStagingTableObjects");
    }
    // The copy reads from the staging table but writes to the live one, so both the staging flag
    // and the start of the statement are needed to recognise it.
    if (entry.kind == QStringLiteral("execute") && staging
        && entry.sql.startsWith(QStringLiteral("INSERT OR REPLACE INTO \"register_schema\""))) {
        return QStringLiteral("insertPrimaryTableFromStaging");
    }
    // An unforeseen statement is returned with its SQL and shows up readably in the failed list
    // comparison instead of being dropped.
    return entry.kind + QLatin1Char(' ') + entry.sql;
}

// Values that are neither integer, text nor null become "?", so an unexpected column type stands
// out.
QString storedText(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return QString::number(*integer);
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        return *text;
    }
    return isNull(value) ? QStringLiteral("null") : QStringLiteral("?");
}

// The register dataset as one whose live values go through its converter: the swap reads the
// staged rows back.
class ConvertedRegisterDataService final : public TestRegisterDataService {
public:
    using TestRegisterDataService::TestRegisterDataService;
    // Turns off the copy inside the database. The swap then calls getAllStagingTableObjects and
    // insertPrimaryTable where the plain service uses insertPrimaryTableFromStaging.
    bool convertsStagedRowsByCopy() const override { return false; }
};

// The database refuses the first page's rows; later pages are written as usual.
class FirstWriteRefusedRegisterDataService final : public TestRegisterDataService {
public:
    using TestRegisterDataService::TestRegisterDataService;

    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> insertStagingTable(
        Records records) override {
        // Counted before the decision, so the refused call is included and a test can tell whether
        // a second write was tried.
        ++writes;
        if (writes == 1) {
            DBFailure refused(QStringLiteral("the first page was refused"));
            // Returns the failure as a value without touching the database, so the staging table
            // stays empty.
            co_return Left(AnyFailure(refused));
        }
        co_return co_await TestRegisterDataService::insertStagingTable(std::move(records));
    }

    int writes = 0;
};

}  // namespace

class BusinessDataServiceTest : public DatasetDownloadTest {
protected:
    template <typename Service = TestRegisterDataService>
    SynchronisationOutcome download() {
        // The local handle keeps the service in place until finish returns, since the download
        // runs on it meanwhile.
        auto registers = service<Service>();
        return finish(registers->attemptDownload());
    }
    // Translates the log into names of table-access calls, which lets a test compare the order of
    // steps without repeating SQL.
    QStringList accessCalls() const {
        QStringList calls;
        for (const RecordingExecutor::Entry& entry : recorder.log().entries) {
            calls << accessCallOf(entry);
        }
        return calls;
    }
};

// Live row 1 is replaced, row 9 disappears because the server no longer sends it, and the row of
// the other instance stays.
TEST_F(BusinessDataServiceTest, AFirstDownloadPagesThroughTheTokensAndReplacesTheInstancesRows) {
    writeLive(kErpInstance, 1, QStringLiteral("old"));
    writeLive(kErpInstance, 9, QStringLiteral("gone on the server"));
    writeLive(kOtherErpInstance, 1, QStringLiteral("other instance"));
    server->addFault(scriptedPage(pageWith({1, 2}, "t1", "2026-03-01T09:00:00Z")));
    server->addFault(scriptedPage(pageWith({3}, "t2", "2026-03-01T09:30:00Z")));
    // Digits past the millisecond are cut, never rounded up into the next second.
    server->addFault(scriptedPage(pageWith({4}, std::nullopt, "2026-03-01T10:00:02.999999Z")));

    const SynchronisationOutcome outcome = download();

    ASSERT_TRUE(outcome.isRight()) << outcome.left().message().toStdString();
    // The first request has an empty token and each later one carries the token of the page before
    // it. An empty modifiedSince asks for the full data.
    EXPECT_EQ(queries(), (QStringList{"limit=10000&requestToken&modifiedSince",
                                      "limit=10000&requestToken=t1&modifiedSince",
                                      "limit=10000&requestToken=t2&modifiedSince"}));
    for (const auto& request : server->requests()) {
        EXPECT_EQ(request["headers"].value("x-orvale-registration-code", ""),
                  kRegistrationCode.toStdString());
    }
    EXPECT_EQ(liveRows(),
              (QStringList{"7|1|r1", "7|2|r2", "7|3|r3", "7|4|r4", "8|1|other instance"}));
    // The seconds are 10:00:02 UTC on 1 March 2026, the timestamp of the last page and not that of
    // the first or second. Rounding up its fraction would have given 1772359203.
    EXPECT_EQ(syncRows(), QStringList{"1|13|7|1772359202|3"});
    // Staged rows remain after a successful download; the next one begins by clearing them.
    EXPECT_EQ(stagedRows(), (QStringList{"7|1|r1", "7|2|r2", "7|3|r3", "7|4|r4"}));
}

TEST_F(BusinessDataServiceTest, AnIncrementalDownloadAsksSinceTheSyncDateAndOnlyAddsAndReplaces) {
    writeSync(kErpInstance, 1'700'000'000);
    writeLive(kErpInstance, 1, QStringLiteral("old"));
    writeLive(kErpInstance, 5, QStringLiteral("unchanged"));
    server->addFault(scriptedPage(pageWith({1, 6}, std::nullopt, "2026-03-02T08:30:00.000Z")));

    const SynchronisationOutcome outcome = download();

    ASSERT_TRUE(outcome.isRight()) << outcome.left().message().toStdString();
    // The stored 1,700,000,000 seconds are 22:13:20 UTC on 14 November 2023. The space and the
    // colons of the date arrive percent-encoded.
    EXPECT_EQ(queries(), QStringList{"limit=10000&requestToken&modifiedSince=2023-11-14%2022%3A13%"
                                     "3A20.000Z"});
    // Row 1 is replaced and row 6 added. Row 5 was not sent and stays, because an incremental swap
    // does not clear the table.
    EXPECT_EQ(liveRows(), (QStringList{"7|1|r1", "7|5|unchanged", "7|6|r6"}));
    // Still id 1: the existing sync row is updated to 08:30 UTC on 2 March 2026 instead of a
    // second row being added.
    EXPECT_EQ(syncRows(), QStringList{"1|13|7|1772440200|3"});
}

// A 304 on the first page of an incremental download is a success with nothing to do. The old sync
// date is kept, so the next download asks from the same moment again.
TEST_F(BusinessDataServiceTest, AnIncrementalDownloadAnsweredNotModifiedChangesNothing) {
    writeSync(kErpInstance, 1'700'000'000);
    writeLive(kErpInstance, 1, QStringLiteral("old"));
    server->addFault(scriptedStatus(304));

    const SynchronisationOutcome outcome = download();

    ASSERT_TRUE(outcome.isRight()) << outcome.left().message().toStdString();
    EXPECT_EQ(liveRows(), QStringList{"7|1|old"});
    EXPECT_EQ(syncRows(), QStringList{"1|13|7|1700000000|3"});
    EXPECT_TRUE(stagedRows().isEmpty());
    EXPECT_EQ(queries().size(), 1);
}

TEST_F(BusinessDataServiceTest, APageWithMoreRecordsThanTheLimitIsTakenWhole) {
    PageJson records = PageJson::array();
    // One record over the requested limit of 10,000. The limit is a request to the server and not
    // a cap on what is accepted, so 10,001 rows have to arrive.
    for (int id = 1; id <= DatasetPageQuery::kPageSize + 1; ++id) {
        records.push_back(registerRecord(id, "r"));
    }
    server->addFault(scriptedPage(pageOf(std::move(records), std::nullopt)));

    const SynchronisationOutcome outcome = download();

    ASSERT_TRUE(outcome.isRight()) << outcome.left().message().toStdString();
    EXPECT_EQ(count(QStringLiteral("register_schema")), DatasetPageQuery::kPageSize + 1);
}

// Both pages are staged before the live table is touched, and the staged rows are read back before
// the transaction begins. Inside it the order is clear, insert, sync date and commit; the
// incremental run has no clear.
TEST_F(BusinessDataServiceTest, TheTableAccessComesInItsOrderForAFullAndAnIncrementalDownload) {
    server->addFault(scriptedPage(pageWith({1}, "t1")));
    server->addFault(scriptedPage(pageWith({2}, std::nullopt)));
    ASSERT_TRUE(download<ConvertedRegisterDataService>().isRight());
    EXPECT_EQ(
        accessCalls(),
        (QStringList{"clearStagingTable", "getLatestSynchronisationRecord", "clearStagingTable",
                     "getLatestSynchronisationRecord", "clearStagingTable", "insertStagingTable",
                     "insertStagingTable", "getLatestSynchronisationRecord",
                     "getAllStagingTableObjects", "executeInTransaction", "clearPrimaryTable",
                     "insertPrimaryTable", "updateSyncController", "commit"}));

    // The first download has left a sync date, which makes the second one incremental. Clearing
    // the log keeps the two lists apart.
    recorder.log().entries.clear();
    server->addFault(scriptedPage(pageWith({1}, "t1")));
    server->addFault(scriptedPage(pageWith({3}, std::nullopt)));
    ASSERT_TRUE(download<ConvertedRegisterDataService>().isRight());
    EXPECT_EQ(accessCalls(),
              (QStringList{"clearStagingTable", "getLatestSynchronisationRecord",
                           "clearStagingTable", "insertStagingTable", "insertStagingTable",
                           "getAllStagingTableObjects", "executeInTransaction",
                           "insertPrimaryTable", "updateSyncController", "commit"}));
}

// The same order as with the converter, except that reading the staged rows back and inserting
// them are replaced by one copy statement inside the transaction.
TEST_F(BusinessDataServiceTest, StagedRowsThatReachTheLiveTableUnchangedAreCopiedInTheDatabase) {
    writeLive(kErpInstance, 1, QStringLiteral("old"));
    writeLive(kErpInstance, 9, QStringLiteral("gone on the server"));
    writeLive(kOtherErpInstance, 1, QStringLiteral("other instance"));
    server->addFault(scriptedPage(pageWith({1}, "t1")));
    server->addFault(scriptedPage(pageWith({2}, std::nullopt)));
    ASSERT_TRUE(download().isRight());
    EXPECT_EQ(
        accessCalls(),
        (QStringList{"clearStagingTable", "getLatestSynchronisationRecord", "clearStagingTable",
                     "getLatestSynchronisationRecord", "clearStagingTable", "insertStagingTable",
                     "insertStagingTable", "getLatestSynchronisationRecord", "executeInTransaction",
                     "clearPrimaryTable", "insertPrimaryTableFromStaging", "updateSyncController",
                     "commit"}));
    EXPECT_EQ(liveRows(), (QStringList{"7|1|r1", "7|2|r2", "8|1|other instance"}));

    recorder.log().entries.clear();
    server->addFault(scriptedPage(pageWith({1}, "t1")));
    server->addFault(scriptedPage(pageWith({3}, std::nullopt)));
    ASSERT_TRUE(download().isRight());
    EXPECT_EQ(
        accessCalls(),
        (QStringList{"clearStagingTable", "getLatestSynchronisationRecord", "clearStagingTable",
                     "insertStagingTable", "insertStagingTable", "executeInTransaction",
                     "insertPrimaryTableFromStaging", "updateSyncController", "commit"}));
    // Row 2 came with the first download and is missing from the second, yet it stays, since that
    // swap was incremental.
    EXPECT_EQ(liveRows(), (QStringList{"7|1|r1", "7|2|r2", "7|3|r3", "8|1|other instance"}));
}

TEST_F(BusinessDataServiceTest, TheCopyInTheDatabaseWritesWhatTheConverterWould) {
    // Every kind of column: nulls, false, dates with and without zone, text that is not ASCII.
    const PageJson records =
        PageJson::array({{{"id", 1},
                          {"isActive", false},
                          {"registerGroupId", 2},
                          {"registerTypeId", 3},
                          {"registerSubTypeId", nullptr},
                          {"recordClassificationId", 5},
                          {"name", "M\u0101ori \"quoted\" name"},
                          {"description", ""},
                          {"issuedDate", "2025-06-03"},
                          {"expiryDate", "2026-06-30T00:00:00.999Z"},
                          {"surrenderedDate", "2025-12-01T10:30:00+13:00"},
                          {"status", "Current"}},
                         {{"id", 2}, {"isActive", true}, {"registerGroupId", 4}}});
    // Puts the tables and the server back to the same state for both services, so a difference in
    // the result can only come from the way the rows were written. The parameter hides the
    // fixture's method of the same name.
    const auto liveAfterDownload = [&](auto download) {
        resetTables();
        server->reset();
        writeLive(kErpInstance, 1, QStringLiteral("old"));
        writeLive(kErpInstance, 9, QStringLiteral("gone on the server"));
        writeLive(kOtherErpInstance, 1, QStringLiteral("other instance"));
        server->addFault(scriptedPage(pageOf(records, std::nullopt)));
        const SynchronisationOutcome outcome = download();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and this lambda has to
        // return the rows.
        EXPECT_TRUE(outcome.isRight());
        QStringList rows;
        for (const SqlRow& row :
             select(QStringLiteral("SELECT * FROM register_schema ORDER BY erp_instance_id, id"))) {
            QStringList values;
            for (const SqlValue& value : row.values) {
                values << storedText(value);
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    };

    const QStringList converted =
        liveAfterDownload([this] { return download<ConvertedRegisterDataService>(); });
    const QStringList copied = liveAfterDownload([this] { return download(); });

    // The whole rows are compared, including columns that no other test here reads.
    EXPECT_EQ(copied, converted);
    ASSERT_EQ(copied.size(), 3);
    // Equality alone would also hold if both ways were wrong alike, so the start of one row is
    // fixed: instance 7, id 1, inactive as 0, group 2, type 3, no subtype, classification 5, and
    // the name with its non-ASCII letter intact.
    EXPECT_TRUE(copied.front().startsWith(QStringLiteral("7|1|0|2|3|null|5|M\u0101ori")));
}

TEST_F(BusinessDataServiceTest, EveryFailureLeavesTheLiveRowsAndTheSyncDateAsTheyWere) {
    // One way for a download to go wrong, with the server's answers in order and the failure
    // expected from them.
    struct Case {
        const char* behaviour;
        bool incremental;
        std::vector<PageJson> answers;
        const char* className;
        QString message;
        QString detail;  // the start of the detail
        // Compared for an ApiFailure alone. Having none is an expectation too: a 404 names its
        // code in the detail, but its failure carries no status code.
        std::optional<int> statusCode;
        bool withoutUserId = false;
    };
    // Its token t1 makes the service ask for a second page, where several of the cases fail.
    const PageJson firstPage = pageWith({1}, "t1");
    const QString transport = QLatin1String(HttpClientException::kTypeName)
                              + QStringLiteral(" throws while making a GET request.");
    const QString undecodable = QStringLiteral("Register: deserialization failed from json.");
    const QString unhandled = QStringLiteral("Register: Unhandled API response status.");
    // The same status can mean different things. A 304 is a success on the first page of an
    // incremental download, an unhandled status on page 2, where part of the data has already
    // arrived, and "No page arrived" on a full download. 410 and 416 on page 2 likewise lead to
    // different failure types.
    const Case cases[] = {
        {"202 on the first page",
         false,
         {scriptedStatus(202)},
         "ApiFailure",
         "Register: Request accepted. Data is not ready yet, Please try again later.",
         "Status code 202",
         202},
        {"410 on page 2",
         true,
         {scriptedPage(firstPage), scriptedStatus(410)},
         "ApiFailure",
         "Register: Data Changed while sync.",
         "Status code 410",
         410},
        {"416 on page 2 of an incremental download",
         true,
         {scriptedPage(firstPage), scriptedStatus(416)},
         "ServerDataReloadedSynchronisationFailure",
         "Register: Requested Range Not Satisfiable. Please tap the \u201cTry Again\u201d button "
         "to fix this data sync issue.",
         "Status code 416",
         std::nullopt},
        {"200 with an empty body",
         false,
         {scriptedWith("body", "")},
         "ApiFailure",
         unhandled,
         "Status code 200",
         std::nullopt},
        {"an unknown status",
         false,
         {scriptedStatus(404)},
         "ApiFailure",
         unhandled,
         "Status code 404",
         std::nullopt},
        {"304 on page 2 would swap a part and skip the rest",
         true,
         {scriptedPage(firstPage), scriptedStatus(304)},
         "ApiFailure",
         unhandled,
         "Status code 304",
         std::nullopt},
        {"304 on the first page of a full download",
         false,
         {scriptedStatus(304)},
         "ServiceFailure",
         "Error downloading data.",
         "No page arrived",
         std::nullopt},
        {"503 is the client's transport failure",
         false,
         {scriptedStatus(503)},
         "ApiFailure",
         transport,
         "",
         std::nullopt},
        {"a connection dropped part-way on page 2",
         false,
         {scriptedPage(firstPage), scriptedWith("drop", true)},
         "ApiFailure",
         transport,
         "",
         std::nullopt},
        {"a body that is no JSON",
         false,
         {scriptedWith("malformed", true)},
         "ApiFailure",
         "API get request failed due to unknown issue.",
         "",
         std::nullopt},
        {"records not a list",
         false,
         {scriptedPage(withData(firstPage, "records", "none"))},
         "DeSerializationFailure",
         undecodable,
         "JSON member \"records\" is not an array",
         std::nullopt},
        {"data null",
         false,
         {scriptedPage(PageJson{
             {"version", "1.0"}, {"statusCode", 200}, {"message", "Success"}, {"data", nullptr}})},
         "DeSerializationFailure",
         undecodable,
         "JSON member \"data\" is not an object",
         std::nullopt},
        {"statusCode a text",
         false,
         {scriptedPage([&] {
             // Changes a copy, as other cases still use the original. The member lies beside data
             // and not inside it, so withData cannot reach it.
             PageJson page = firstPage;
             page["statusCode"] = "200";
             return page;
         }())},
         "DeSerializationFailure",
         undecodable,
         "JSON member \"statusCode\" is not a number",
         std::nullopt},
        {"no nextRequestToken key",
         false,
         {scriptedPage([&] {
             // Removes the key altogether. A null there would be a valid last page and end the
             // download successfully.
             PageJson page = firstPage;
             page["data"].erase("nextRequestToken");
             return page;
         }())},
         "DeSerializationFailure",
         undecodable,
         "JSON member \"nextRequestToken\" is missing",
         std::nullopt},
        {"a timestamp that is no date-time",
         false,
         {scriptedPage(withData(firstPage, "timestamp", "yesterday"))},
         "DeSerializationFailure",
         undecodable,
         "JSON member \"timestamp\" is not an ISO 8601 date-time",
         std::nullopt},
        {"a record the dataset refuses, on page 2",
         true,
         {scriptedPage(firstPage),
          scriptedPage(pageOf(PageJson::array({{{"id", 2}, {"isActive", true}}}), std::nullopt))},
         "DeSerializationFailure",
         undecodable,
         "JSON member \"registerGroupId\" is not a number",
         std::nullopt},
        {"a page that hands back the token it was sent",
         false,
         {scriptedPage(firstPage), scriptedPage(pageWith({2}, "t1"))},
         "DeSerializationFailure",
         undecodable,
         "The page hands back the request token it was asked with: t1",
         std::nullopt},
        {"no user id stored when the sync date is written",
         false,
         {scriptedPage(pageWith({1}, std::nullopt))},
         "ServiceFailure",
         "Error downloading data.",
         "",
         std::nullopt,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        resetTables();
        server->reset();
        // Set again for each case, so the one that removes the user id cannot affect a case placed
        // after it.
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kUserId, kUser);
        // The scripted pages send id 1 with another name, so a swap that went through even in part
        // would show as r1 instead of kept.
        writeLive(kErpInstance, 1, QStringLiteral("kept"));
        writeLive(kOtherErpInstance, 1, QStringLiteral("other"));
        // The stored date is what makes the download incremental; without it the service asks for
        // everything.
        if (c.incremental) {
            writeSync(kErpInstance, 1'700'000'000);
        }
        for (const PageJson& reply : c.answers) {
            server->addFault(reply);
        }
        if (c.withoutUserId) {
            SharedPreferences::instance().remove(RegistrationLocalStorage::kUserId);
        }

        const SynchronisationOutcome outcome = download();

        ASSERT_TRUE(outcome.isLeft());
        const AnyFailure& failure = outcome.left();
        EXPECT_STREQ(failure->className(), c.className);
        EXPECT_EQ(failure.message(), c.message);
        EXPECT_TRUE(failure.detail().startsWith(c.detail)) << failure.detail().toStdString();
        // Needed besides the prefix check, which an empty expected detail passes with whatever
        // text it is given.
        EXPECT_FALSE(failure.detail().isEmpty());
        if (const auto* api = failure.as<ApiFailure>()) {
            EXPECT_EQ(api->statusCode(), c.statusCode);
        }
        if (const auto* reloaded = failure.as<ServerDataReloadedSynchronisationFailure>()) {
            EXPECT_EQ(reloaded->datasetName(), DatasetName::register_);
        }
        // In the case without a user id the page itself is good and the failure comes at the sync
        // date, so this also shows that the live rows do not change without it.
        EXPECT_EQ(liveRows(), (QStringList{"7|1|kept", "8|1|other"}));
        const QStringList syncBefore =
            c.incremental ? QStringList{"1|13|7|1700000000|3"} : QStringList{};
        EXPECT_EQ(syncRows(), syncBefore);
        // One request for each scripted answer: a failed request is not repeated, and no further
        // page is asked for after a failure.
        EXPECT_EQ(queries().size(), static_cast<qsizetype>(c.answers.size()));
    }
}

// The next page is asked for while a page is written: what it brings never outruns the failed
// write before it.
TEST_F(BusinessDataServiceTest, ARefusedWriteEndsTheDownloadWhateverThePageAfterItBrought) {
    // The second answer differs from case to case while the expected outcome stays the same.
    struct Case {
        const char* behaviour;
        PageJson secondAnswer;
    };
    // Apart from the first, these answers would end a download with a failure of their own, as the
    // table of failures above shows for the 410, the dropped connection and the refused record.
    // Seeing the DBFailure instead proves that the earlier write decides.
    const Case cases[] = {
        {"a good last page", scriptedPage(pageWith({2}, std::nullopt))},
        {"a 410", scriptedStatus(410)},
        {"a dropped connection", scriptedWith("drop", true)},
        {"a record the dataset refuses",
         scriptedPage(pageOf(PageJson::array({{{"id", 2}, {"isActive", true}}}), std::nullopt))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        resetTables();
        server->reset();
        writeLive(kErpInstance, 1, QStringLiteral("kept"));
        server->addFault(scriptedPage(pageWith({1}, "t1")));
        server->addFault(c.secondAnswer);
        // Made here and not through download, because the write counter is read after the download
        // has ended.
        auto registers = service<FirstWriteRefusedRegisterDataService>();

        const SynchronisationOutcome outcome = finish(registers->attemptDownload());

        ASSERT_TRUE(outcome.isLeft());
        EXPECT_STREQ(outcome.left()->className(), "DBFailure");
        EXPECT_EQ(outcome.left().message(), QStringLiteral("the first page was refused"));
        // The second page may have arrived, but nothing of it is handed to the staging table once
        // the first write was refused.
        EXPECT_EQ(registers->writes, 1);
        EXPECT_TRUE(stagedRows().isEmpty());
        // The swap is not reached, so the old live row stays and no sync date appears.
        EXPECT_EQ(liveRows(), QStringList{"7|1|kept"});
        EXPECT_TRUE(syncRows().isEmpty());
    }
}

}  // namespace tarnwell::testing

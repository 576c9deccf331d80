/*
 * Runs the register dataset's download against the local server and compares what was asked of the
 * server, which rows ended up live and staged, and what the sync row records. The sync row links
 * one download to the next: its time becomes the modifiedSince value of the following request, and
 * without a row the whole dataset is asked for. One test walks through full, unchanged,
 * incremental and reloaded downloads in that order, each step building on the rows the last one
 * left. The other changes the data between two pages by means of a service subclass.
 */
#include <QUrl>

#include "dataset_download_fixture.h"
#include "features/data_synchronisation_management/domain/server_data_reloaded_synchronisation_failure.h"

namespace tarnwell::testing {

namespace {

using RecordJson = nlohmann::ordered_json;

// "<seconds>|<dataset>|<erp>|<user>" are the columns of the fixture's sync row after the id.
QString syncRowOf(std::int64_t id, std::int64_t seconds) {
    // syncRowOf(1, 1700000000) gives "1|13|7|1700000000|3", so the seconds are the fourth field,
    // after the id, the dataset and the ERP instance.
    return QStringLiteral("%1|13|7|%2|3").arg(id).arg(seconds);
}

// Reads index 3, the place where syncRowOf puts the seconds, so the two must change together.
std::int64_t secondsOf(const QString& syncRow) {
    return syncRow.split(QLatin1Char('|'))[3].toLongLong();
}

// The server's dataset changes while the first page is read, before the next one is asked for.
class ChangedAfterTheFirstPage final : public TestRegisterDataService {
public:
    using TestRegisterDataService::TestRegisterDataService;

    TestRegisterModel toBusinessDataModel(const Json& record) const override {
        // Converting a record is the hook: by then the first page has arrived. This runs for each
        // record, so the flag limits the change to the first call.
        if (!changed_) {
            changed_ = true;
            changeOneRecord();
        }
        return TestRegisterDataService::toBusinessDataModel(record);
    }

private:
    static void changeOneRecord() {
        DatasetDownloadTest::server->admin(
            "POST", "/admin/datasets/register/records",
            RecordJson{{"id", 5}, {"isActive", false}, {"registerGroupId", 1}});
    }
    // Mutable because the overridden conversion is const.
    mutable bool changed_ = false;
};

}  // namespace

// The register dataset from the local server's own dataset routes and sample records.
class RegisterDownloadTest : public DatasetDownloadTest {
protected:
    void SetUp() override {
        DatasetDownloadTest::SetUp();
        // The server object is shared by the tests, so records put there by one test would
        // otherwise reach the next.
        server->admin("POST", "/admin/datasets/reset");
    }

    SynchronisationOutcome download() {
        auto registers = service();
        // The service is a local that the running task may still use, so the task is finished
        // before returning.
        return finish(registers->attemptDownload());
    }

    // Builds the expected rows from the server's own records, led by ERP instance 7. They are
    // compared as lists, so their order counts too.
    static QStringList sampleRows() {
        QStringList rows;
        for (const auto& record : server->admin("GET", "/admin/datasets/register", nullptr, 200)) {
            rows << QStringLiteral("7|%1|%2")
                        .arg(record["id"].get<int>())
                        .arg(QString::fromStdString(record["name"].get<std::string>()));
        }
        return rows;
    }
};

TEST_F(RegisterDownloadTest, DownloadsInFullThenOnlyWhatChangedAndRecoversFromAReload) {
    const QStringList sample = sampleRows();
    ASSERT_FALSE(sample.isEmpty());

    // Never downloaded: the whole dataset.
    ASSERT_TRUE(download().isRight());
    ASSERT_EQ(queries(), QStringList{"limit=10000&requestToken&modifiedSince"});
    EXPECT_EQ(liveRows(), sample);
    EXPECT_EQ(stagedRows(), sample);
    const QStringList afterFull = syncRows();
    ASSERT_EQ(afterFull.size(), 1);
    const std::int64_t fullTime = secondsOf(afterFull.front());
    EXPECT_EQ(afterFull.front(), syncRowOf(1, fullTime));

    // Nothing changed since: 304, and nothing moves.
    server->clearRequests();
    ASSERT_TRUE(download().isRight());
    // The sync row holds whole seconds, hence the factor of 1,000,000 to microseconds. The text is
    // percent-encoded because the recorded queries are compared in that form.
    const QString since = DatasetPageQuery::modifiedSinceText(
        DateTime::fromMicrosecondsSinceEpoch(fullTime * 1'000'000, true));
    const QString sinceQuery = QString::fromLatin1(QUrl::toPercentEncoding(since));
    EXPECT_EQ(queries(), QStringList{"limit=10000&requestToken&modifiedSince=" + sinceQuery});
    EXPECT_EQ(syncRows(), afterFull);
    // The first download left the whole sample staged, so an empty list shows that staging does
    // not carry over from an earlier run.
    EXPECT_TRUE(stagedRows().isEmpty());

    // A record changed on the server arrives with the next incremental download.
    server->admin("POST", "/admin/datasets/register/records",
                  RecordJson{{"id", 1001},
                             {"isActive", true},
                             {"registerGroupId", 1},
                             {"name", "Dog registration renewed"}});
    server->clearRequests();
    ASSERT_TRUE(download().isRight());
    // The same time as before is sent, because the 304 left the sync row untouched.
    EXPECT_EQ(queries(), QStringList{"limit=10000&requestToken&modifiedSince=" + sinceQuery});
    QStringList changed = sample;
    // Replacing index 0 relies on record 1001 being the first of the sample.
    changed.replace(0, QStringLiteral("7|1001|Dog registration renewed"));
    EXPECT_EQ(liveRows(), changed);
    EXPECT_EQ(stagedRows(), QStringList{"7|1001|Dog registration renewed"});
    const QStringList afterChange = syncRows();
    ASSERT_EQ(afterChange.size(), 1);
    EXPECT_GT(secondsOf(afterChange.front()), fullTime);
    // The id is still 1: the existing sync row was updated, not replaced by a new one.
    EXPECT_TRUE(afterChange.front().startsWith(QStringLiteral("1|")));

    // Reloaded on the server: the incremental download fails naming the dataset.
    server->admin("POST", "/admin/datasets/register/reload");
    const SynchronisationOutcome reloaded = download();
    ASSERT_TRUE(reloaded.isLeft());
    const auto* failure = reloaded.left().as<ServerDataReloadedSynchronisationFailure>();
    ASSERT_NE(failure, nullptr) << reloaded.left().message().toStdString();
    EXPECT_EQ(failure->datasetName(), DatasetName::register_);
    EXPECT_EQ(failure->detail(), QStringLiteral("Status code 416"));
    // The failed download changes neither the live rows nor the sync row, so the same request
    // would be repeated until that row is removed.
    EXPECT_EQ(liveRows(), changed);
    EXPECT_EQ(syncRows(), afterChange);

    // Once its sync-control row is gone, the next download is full again and succeeds.
    finish(db().execute(QStringLiteral("DELETE FROM sync_control_schema")));
    server->clearRequests();
    ASSERT_TRUE(download().isRight());
    EXPECT_EQ(queries(), QStringList{"limit=10000&requestToken&modifiedSince"});
    EXPECT_EQ(liveRows(), changed);
    ASSERT_EQ(syncRows().size(), 1);
    EXPECT_GT(secondsOf(syncRows().front()), secondsOf(afterChange.front()));
}

TEST_F(RegisterDownloadTest, AChangeDuringADownloadFailsItAndTheNextOneBringsEverything) {
    RecordJson records = RecordJson::array();
    // One record more than a page holds forces a second request, which is where the change can be
    // noticed.
    for (int id = 1; id <= DatasetPageQuery::kPageSize + 1; ++id) {
        records.push_back({{"id", id}, {"isActive", true}, {"registerGroupId", 1}});
    }
    server->admin("PUT", "/admin/datasets/register", records);
    // A live row from before the download, to show that a failure after the first page leaves live
    // data as it was.
    writeLive(kErpInstance, 1, QStringLiteral("kept"));
    auto access = std::make_shared<TestRegisterDataAccess>(sharedDb(), recorder);
    ChangedAfterTheFirstPage registers(std::move(access),
                                       std::make_shared<RestApi<int>>(tokens, apiBaseUrl()));

    const SynchronisationOutcome outcome = finish(registers.attemptDownload());

    ASSERT_TRUE(outcome.isLeft());
    EXPECT_EQ(outcome.left().message(), QStringLiteral("Register: Data Changed while sync."));
    EXPECT_EQ(queries().size(), 2);
    EXPECT_EQ(liveRows(), QStringList{"7|1|kept"});
    // No sync row was written, so the next download asks for everything again.
    EXPECT_TRUE(syncRows().isEmpty());

    ASSERT_TRUE(download().isRight());
    // The "kept" row shares id 1 with a downloaded record and so adds nothing to the count; record
    // 5 still counts although it is now inactive.
    EXPECT_EQ(count(QStringLiteral("register_schema")), DatasetPageQuery::kPageSize + 1);
    EXPECT_EQ(syncRows().size(), 1);
}

}  // namespace tarnwell::testing

// The enterprise job family and the resource bookings downloaded from the local server's dataset
// routes and sample data into a real encrypted file.
#include <QStringList>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "features/data_synchronisation_management/data/dataset_download_fixture.h"
#include "features/enterprise_job_feature/enterprise_job/data/enterprise_job_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job/services/enterprise_job_download_service.h"
#include "features/job_resource_booking/domain/i_job_resource_booking_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {

namespace enterprise_job_download_cases {

using RecordJson = nlohmann::ordered_json;

// The path serves twice: as the end of the API route the app asks and as the segment of the admin
// route that reads or changes the sample. The table is the live one; its staging table has the
// same name with "staging_" in front.
struct Dataset {
    std::string path;
    QString table;
};

// In the group download's order, then the bookings.
const std::vector<Dataset>& datasets() {
    // Positions matter here. Entries 0 to 5 are the group download in order, which groupPaths()
    // and the outcome checks index directly, and entry 6 is the bookings, which the bad records
    // name by number. A new or moved entry has to be followed through all of these.
    static const std::vector<Dataset> all = {
        {"enterprise-jobs", QStringLiteral("enterprise_job_schema")},
        {"enterprise-job-types", QStringLiteral("enterprise_job_type_schema")},
        {"enterprise-job-sub-types", QStringLiteral("enterprise_job_sub_type_schema")},
        {"enterprise-job-contacts", QStringLiteral("enterprise_job_contact_schema")},
        {"enterprise-job-groups", QStringLiteral("enterprise_job_group_schema")},
        {"enterprise-job-locations", QStringLiteral("enterprise_job_location_schema")},
        {"job-resource-bookings", QStringLiteral("job_resource_booking_schema")},
    };
    return all;
}

class EnterpriseJobDownloadTest : public DatasetDownloadTest {
protected:
    void SetUp() override {
        DatasetDownloadTest::SetUp();
        // Tests change the server's datasets, and one leaves a shortened job list behind, so each
        // test starts by putting the sample back.
        server->admin("POST", "/admin/datasets/reset");
        // The database is shared, so rows left in either the live or the staging table would spoil
        // the counts of the next test.
        for (const Dataset& dataset : datasets()) {
            empty(dataset.table);
            empty(QStringLiteral("staging_") + dataset.table);
        }
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<RestApi<Entity>>(
            std::make_shared<RestApi<Entity>>(tokens, apiBaseUrl()));
        // The braced list needs one common pointer type, so the registration functions must all
        // keep the same signature.
        for (auto registration :
             {&injectEnterpriseJobServiceLocator, &injectEnterpriseJobTypeServiceLocator,
              &injectEnterpriseJobSubTypeServiceLocator, &injectEnterpriseJobGroupServiceLocator,
              &injectEnterpriseJobContactServiceLocator, &injectEnterpriseJobLocationServiceLocator,
              &injectJobResourceBookingServiceLocator}) {
            registration();
        }
    }
    void TearDown() override {
        // The locator lets go of its services, database and client before the base takes down its
        // own part, the reverse of SetUp.
        sl().reset();
        DatasetDownloadTest::TearDown();
    }

    // Asks the server on every call, so the answer includes whatever a test has put or posted
    // since the last reset. The ordered JSON type keeps the keys as sent.
    static RecordJson sample(const std::string& path) {
        return server->admin("GET", "/admin/datasets/" + path, nullptr, 200);
    }
    static std::vector<SynchronisationOutcome> downloadGroup() {
        return finish(EnterpriseJobDownloadService::attemptDownload());
    }
    // The bookings are not part of the group download, so their own service is taken from the
    // locator and run by itself.
    static SynchronisationOutcome downloadBookings() {
        return finish(sl().get<IJobResourceBookingBusinessDataService>()->attemptDownload());
    }
    // The dataset paths asked for, in the order asked.
    static QStringList pathsAsked() {
        QStringList asked;
        for (const auto& request : server->requests()) {
            const std::string path = request.value("path", std::string());
            const std::string prefix = "/api/HVDC-PROD/";
            // Other requests, such as those to the admin routes, are left out.
            // "/api/HVDC-PROD/enterprise-jobs" loses its 15 leading characters and is listed as
            // "enterprise-jobs".
            if (path.starts_with(prefix)) {
                asked << QString::fromStdString(path.substr(prefix.size()));
            }
        }
        return asked;
    }
    static QStringList groupPaths() {
        QStringList paths;
        for (std::size_t i = 0; i < 6; ++i) {
            paths << QString::fromStdString(datasets()[i].path);
        }
        return paths;
    }
    // Counts the rows of one instance only, since a table can hold several instances' rows side by
    // side. A table name cannot be bound as a parameter, so it is put into the text, while the
    // instance is bound.
    static std::int64_t countOf(const QString& table, std::int64_t erpInstance) {
        const SqlRows rows = select(
            QStringLiteral("SELECT COUNT(*) AS n FROM \"%1\" WHERE erp_instance_id = ?").arg(table),
            {SqlValue(erpInstance)});
        // COUNT(*) without grouping gives one row even for an empty table, so front() has a row to
        // read.
        return *rows.front().integer(QStringLiteral("n"));
    }
};

TEST_F(EnterpriseJobDownloadTest, TheGroupFillsEachTableInItsOrderAndTheBookingsTheirs) {
    const std::vector<SynchronisationOutcome> outcomes = downloadGroup();
    ASSERT_EQ(outcomes.size(), 6u);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(datasets()[i].path);
        // The streamed text is evaluated only when the assertion fails, which is when the outcome
        // does hold a left side.
        ASSERT_TRUE(outcomes[i].isRight()) << outcomes[i].left().message().toStdString() << " "
                                           << outcomes[i].left().detail().toStdString();
    }
    ASSERT_TRUE(downloadBookings().isRight());
    QStringList asked = groupPaths();
    asked << QStringLiteral("job-resource-bookings");
    // Comparing whole lists also shows that each path was asked exactly once; a repeated or extra
    // dataset request would break the equality.
    EXPECT_EQ(pathsAsked(), asked);
    for (const Dataset& dataset : datasets()) {
        SCOPED_TRACE(dataset.path);
        EXPECT_EQ(countOf(dataset.table, kErpInstance),
                  static_cast<std::int64_t>(sample(dataset.path).size()));
    }
    // The sample's surveys and documents arrive as their JSON text.
    const SqlRows booking = select(QStringLiteral(
        "SELECT documents, surveys FROM job_resource_booking_schema WHERE id = 9200"));
    ASSERT_EQ(booking.size(), 1u);
    EXPECT_EQ(booking.front().text(QStringLiteral("documents")),
              QStringLiteral("[{\"name\":\"site-plan.pdf\"},\"photo-set-1\"]"));
    EXPECT_TRUE(
        booking.front()
            .text(QStringLiteral("surveys"))
            ->startsWith(QStringLiteral("[{\"surveyName\":\"Erosion and sediment check\"")));
    EXPECT_TRUE(crashReporter.reports.empty());
}

TEST_F(EnterpriseJobDownloadTest, EveryPathFailingStillGivesSixFailuresInOrder) {
    // The trailing star covers all six group paths, as each begins with "enterprise-job". The
    // bookings path does not, but this test never asks for it.
    server->addFault({{"path", "/api/HVDC-PROD/enterprise-job*"}, {"status", 503}});
    const std::vector<SynchronisationOutcome> outcomes = downloadGroup();
    ASSERT_EQ(outcomes.size(), 6u);
    for (const SynchronisationOutcome& outcome : outcomes) {
        EXPECT_TRUE(outcome.isLeft());
    }
    // The full list shows that a 503 on one dataset neither stops the ones after it nor makes the
    // same path be asked again.
    EXPECT_EQ(pathsAsked(), groupPaths());
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(count(datasets()[i].table), 0);
    }
}

TEST_F(EnterpriseJobDownloadTest, AFullDownloadReplacesOnlyTheCurrentInstancesRows) {
    ASSERT_TRUE(downloadGroup().front().isRight());
    // The other instance holds rows with the same ids, and one the current instance lacks.
    finish(db().execute(QStringLiteral(
        "INSERT INTO enterprise_job_schema (erp_instance_id, id, is_active, "
        "enterprise_job_group_id, name) SELECT 8, id, is_active, enterprise_job_group_id, "
        "'other ' || name FROM enterprise_job_schema WHERE erp_instance_id = 7")));
    finish(db().execute(
        QStringLiteral("INSERT INTO enterprise_job_schema (erp_instance_id, id, is_active, "
                       "enterprise_job_group_id) VALUES (8, 1, 1, 1)")));
    // Must be read before the shorter list is put on the server, because sample() returns what the
    // server holds at that moment.
    const std::int64_t sampled = static_cast<std::int64_t>(sample("enterprise-jobs").size());
    RecordJson fewer = sample("enterprise-jobs");
    // With one record gone, a download that only merged by id would leave its row behind and the
    // count at sampled. A true replacement gives sampled - 1.
    fewer.erase(fewer.begin());
    server->admin("PUT", "/admin/datasets/enterprise-jobs", fewer);

    const auto service = sl().get<EnterpriseJobBusinessDataService>();
    ASSERT_TRUE(finish(service->forceFullDownload()).isRight());
    EXPECT_EQ(countOf(QStringLiteral("enterprise_job_schema"), kErpInstance), sampled - 1);
    EXPECT_EQ(countOf(QStringLiteral("enterprise_job_schema"), kOtherErpInstance), sampled + 1);
    // The counts alone would miss a row overwritten in place. Id 9001 exists for both instances,
    // and instance 8 must still have its prefixed name.
    const SqlRows names = select(QStringLiteral(
        "SELECT name FROM enterprise_job_schema WHERE erp_instance_id = 8 AND id = 9001"));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names.front().text(QStringLiteral("name")),
              QStringLiteral("other Millbrook bore water take"));
}

TEST_F(EnterpriseJobDownloadTest, AnUnreadableRecordFailsItsDatasetAndKeepsTheLiveRows) {
    // The dataset is a position in datasets(), and the failure is the name that begins the
    // expected message. A null failure marks a record that must be accepted.
    struct BadRecord {
        std::size_t dataset;
        const char* key;
        RecordJson value;
        const char* failure;
    };
    const BadRecord bad[] = {
        {0, "isActive", "yes", "Enterprise Job"},
        {0, "enterpriseJobGroupId", nullptr, "Enterprise Job"},
        {0, "issuedDate", "", "Enterprise Job"},
        {3, "contactId", 3.5, nullptr},
        {3, "enterpriseJobId", nullptr, "Enterprise Job Contact"},
        {6, "surveys", RecordJson::array({"not an object"}), "Job Resource Booking"},
        {6, "surveys", RecordJson::parse(R"([{"surveyUrl": 5}])"), "Job Resource Booking"},
    };
    // The live tables are filled first; on empty tables the later check that no row was lost would
    // compare 0 with 0 and prove nothing.
    ASSERT_TRUE(downloadGroup()[3].isRight());
    ASSERT_TRUE(downloadBookings().isRight());
    for (const BadRecord& record : bad) {
        const Dataset& dataset = datasets()[record.dataset];
        SCOPED_TRACE(dataset.path + " " + record.key);
        const std::int64_t live = count(dataset.table);
        // Starts from a good sample record and changes a single key, so a refusal can only come
        // from that key. The copy is posted without the sample's modifiedOn value.
        RecordJson broken = sample(dataset.path).front();
        broken.erase("modifiedOn");
        broken[record.key] = record.value;
        server->admin("POST", "/admin/datasets/" + dataset.path + "/records", broken);

        // The group gives six outcomes, positions 0 to 5, so the bookings at 6 need their own
        // download.
        SynchronisationOutcome outcome =
            record.dataset == 6 ? downloadBookings() : downloadGroup()[record.dataset];
        if (!record.failure) {
            // A decimal id is truncated, not refused.
            EXPECT_TRUE(outcome.isRight());
        } else {
            ASSERT_TRUE(outcome.isLeft());
            EXPECT_EQ(outcome.left().message(),
                      QString::fromLatin1(record.failure)
                          + QStringLiteral(": deserialization failed from json."));
            EXPECT_EQ(count(dataset.table), live);
        }
        // Takes the bad record off the server again; otherwise the next case on the same dataset
        // would fail because of this one.
        server->admin("POST", "/admin/datasets/reset");
    }
}

}  // namespace enterprise_job_download_cases

}  // namespace tarnwell::testing

/*
 * Runs each dataset's download against a local test server and checks the table it fills. SetUp
 * resets the server's records, empties the live and staging tables, then fills the locator, and
 * datasetOf fetches a service from there by its class at each download. The cases steer the server
 * through its admin calls: they change a record, clear the request log or add a fault, download
 * again, and compare outcome, rows and requests. Server records, tables and locator carry over
 * from one download to the next within a test, so the order of steps matters.
 */
#include <QStringList>
#include <functional>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "features/data_synchronisation_management/data/dataset_download_fixture.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_service.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"
#include "features/location_feature/location_type/data/location_type_business_data_service.h"
#include "features/location_feature/location_type_attribute/data/location_type_attribute_business_data_service.h"
#include "features/plan_component/data/plan_component_business_data_service.h"
#include "features/plan_component/data/plan_component_type_business_data_service.h"
#include "features/property/data/property_business_data_service.h"
#include "features/record_classification/data/record_classification_business_data_service.h"
#include "features/register_feature/register/data/register_business_data_service.h"
#include "features/register_feature/register_contact/data/register_contact_business_data_service.h"
#include "features/register_feature/register_group/data/register_group_business_data_service.h"
#include "features/register_feature/register_location/data/register_location_business_data_service.h"
#include "features/register_feature/register_sub_type/data/register_sub_type_business_data_service.h"
#include "features/register_feature/register_type/data/register_type_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {

namespace {

using RecordJson = nlohmann::ordered_json;

// One dataset as the synchronisation reaches it: by its service's class key. The caller keeps
// the service until its download has ended (a factory's instance lives only as long as that).
struct DatasetCase {
    // The last part of the request path under /api/HVDC-PROD/ and the dataset's name in the admin
    // calls.
    std::string path;
    QString table;
    std::function<SynchronisationOutcome()> download;
};

template <typename Service>
DatasetCase datasetOf(const char* path, const char* table) {
    // The service is looked up when download is called, not when the case is built, so SetUp can
    // walk the list for table names before anything is registered.
    return {path, QString::fromLatin1(table), []() -> SynchronisationOutcome {
                const std::shared_ptr<Service> service = sl().get<Service>();
                return finish(service->attemptDownload());
            }};
}

// The tests pick datasets by position: 0 is location, 1 location-type, 2
// location-external-renderers, 5 register, 11 plan-components and 13 properties. A new entry
// belongs at the end, or those numbers have to move with it.
std::vector<DatasetCase> datasetCases() {
    return {
        datasetOf<LocationBusinessDataService>("location", "location_schema"),
        datasetOf<LocationTypeBusinessDataService>("location-type", "location_type_schema"),
        datasetOf<LocationExternalRendererBusinessDataService>("location-external-renderers",
                                                               "location_external_renderer_schema"),
        datasetOf<LocationAttributeBusinessDataService>("location-attributes",
                                                        "location_attribute_schema"),
        datasetOf<LocationTypeAttributeBusinessDataService>("location-type-attributes",
                                                            "location_type_attribute_schema"),
        datasetOf<RegisterBusinessDataService>("register", "register_schema"),
        datasetOf<RegisterTypeBusinessDataService>("register-types", "register_type_schema"),
        datasetOf<RegisterSubTypeBusinessDataService>("register-sub-types",
                                                      "register_sub_type_schema"),
        datasetOf<RegisterContactBusinessDataService>("register-contacts",
                                                      "register_contact_schema"),
        datasetOf<RegisterGroupBusinessDataService>("register-groups", "register_group_schema"),
        datasetOf<RegisterLocationBusinessDataService>("register-locations",
                                                       "register_location_schema"),
        datasetOf<PlanComponentBusinessDataService>("plan-components", "plan_component_schema"),
        datasetOf<PlanComponentTypeBusinessDataService>("plan-component-types",
                                                        "plan_component_type_schema"),
        datasetOf<PropertyBusinessDataService>("properties", "property_schema"),
        datasetOf<RecordClassificationBusinessDataService>("record-classification",
                                                           "record_classification_schema"),
    };
}

// The fifteen datasets from the local server's sample data, through the services the
// registrations make.
class ReferenceDataDownloadTest : public DatasetDownloadTest {
protected:
    void SetUp() override {
        DatasetDownloadTest::SetUp();
        // Records changed by an earlier test would otherwise still be served.
        server->admin("POST", "/admin/datasets/reset");
        for (const DatasetCase& dataset : datasetCases()) {
            empty(dataset.table);
            empty(QStringLiteral("staging_") + dataset.table);
        }
        sl().reset();
        // The shared objects go in ahead of the registrations below, so they are there whenever a
        // service is made from them.
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<RestApi<Entity>>(
            std::make_shared<RestApi<Entity>>(tokens, apiBaseUrl()));
        // The same object the test holds, so a switch set on it reaches the services.
        sl().registerSingleton<MockCrashSyncNotifier>(notifier);
        // Fourteen functions for fifteen datasets: plan component types have none of their own, so
        // their service has to come from one of these.
        for (auto registration :
             {&injectPropertyServiceLocator, &injectRecordClassificationServiceLocator,
              &injectLocationServiceLocator, &injectLocationTypeServiceLocator,
              &injectLocationAttributeServiceLocator, &injectLocationExternalRendererServiceLocator,
              &injectLocationTypeAttributeServiceLocator, &injectRegisterServiceLocator,
              &injectRegisterTypeServiceLocator, &injectRegisterSubTypeServiceLocator,
              &injectRegisterGroupServiceLocator, &injectRegisterContactServiceLocator,
              &injectRegisterLocationServiceLocator, &injectPlanComponentServiceLocator}) {
            registration();
        }
    }
    void TearDown() override {
        sl().reset();
        DatasetDownloadTest::TearDown();
    }

    static RecordJson sample(const std::string& path) {
        return server->admin("GET", "/admin/datasets/" + path, nullptr, 200);
    }
    // Every live row of the table as text, by id.
    static QStringList rowsOf(const QString& table) {
        // The fixed order by id lets a list taken before a download be compared with one taken
        // after, row by row and column by column.
        QStringList rows;
        for (const SqlRow& row :
             select(QStringLiteral("SELECT * FROM \"%1\" ORDER BY id").arg(table))) {
            QStringList values;
            for (const SqlValue& value : row.values) {
                values << std::visit(
                    [](const auto& held) -> QString {
                        using Held = std::decay_t<decltype(held)>;
                        // The branches are chosen at compile time, as QString::number has no form
                        // for a null, text or bytes.
                        if constexpr (std::is_same_v<Held, std::monostate>) {
                            return QStringLiteral("NULL");
                        } else if constexpr (std::is_same_v<Held, QString>) {
                            return held;
                        } else if constexpr (std::is_same_v<Held, QByteArray>) {
                            return QString::fromLatin1(held.toHex());
                        } else {
                            return QString::number(held);
                        }
                    },
                    value);
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    static QStringList queriesOf(const std::string& path) {
        QStringList seen;
        for (const auto& request : server->requests()) {
            // Compared whole, so "location" does not pick up requests for "location-type".
            if (request.value("path", std::string()) == "/api/HVDC-PROD/" + path) {
                seen << QString::fromStdString(request.value("query", std::string()));
            }
        }
        return seen;
    }

    std::shared_ptr<MockCrashSyncNotifier> notifier = std::make_shared<MockCrashSyncNotifier>();
};

TEST_F(ReferenceDataDownloadTest, EveryDatasetDownloadsInFullThenOnlyWhatChanged) {
    for (const DatasetCase& dataset : datasetCases()) {
        SCOPED_TRACE(dataset.path);
        const RecordJson records = sample(dataset.path);
        ASSERT_FALSE(records.empty());
        const SynchronisationOutcome full = dataset.download();
        ASSERT_TRUE(full.isRight()) << full.left().message().toStdString();
        EXPECT_EQ(count(dataset.table), static_cast<std::int64_t>(records.size()));
        // Both keys stand without a value on a first download, and one entry in the list means one
        // request was enough.
        EXPECT_EQ(queriesOf(dataset.path), QStringList{"limit=10000&requestToken&modifiedSince"});

        // One record changes on the server: the next download asks for changes only.
        RecordJson changed = records.front();
        // Sent back with its old date, the record would give the server nothing newer to offer.
        changed.erase("modifiedOn");
        changed["isActive"] = !changed["isActive"].get<bool>();
        server->admin("POST", "/admin/datasets/" + dataset.path + "/records", changed);
        // Leaves only the second download's query for queriesOf to find.
        server->clearRequests();
        const SynchronisationOutcome incremental = dataset.download();
        ASSERT_TRUE(incremental.isRight()) << incremental.left().message().toStdString();
        const QStringList queries = queriesOf(dataset.path);
        ASSERT_EQ(queries.size(), 1);
        // The full download's query ends in a bare modifiedSince; once a value follows the key,
        // the query ends differently.
        EXPECT_FALSE(queries.front().endsWith(QStringLiteral("modifiedSince")))
            << queries.front().toStdString();
        // The count holds, so the changed record was merged into the rows already there; a table
        // rebuilt from the changes alone could be shorter.
        EXPECT_EQ(count(dataset.table), static_cast<std::int64_t>(records.size()));
        const SqlRows active =
            select(QStringLiteral("SELECT is_active FROM \"%1\" WHERE id = ?").arg(dataset.table),
                   {SqlValue(std::int64_t{changed["id"].get<std::int64_t>()})});
        ASSERT_EQ(active.size(), 1u);
        EXPECT_EQ(*active.front().integer(QStringLiteral("is_active")),
                  changed["isActive"].get<bool>() ? 1 : 0);
    }
    EXPECT_EQ(crashReporter.reports.size(), 0u);
}

TEST_F(ReferenceDataDownloadTest, TheMockSwitchFailsThePropertyDownloadWithoutARequest) {
    const DatasetCase properties = datasetCases()[13];
    // Fills the live table, so that comparing it later is not comparing two empty lists.
    ASSERT_TRUE(properties.download().isRight());
    // A row planted in staging as a marker: the comparison below would show it if the failed
    // download had emptied or rewritten staging.
    finish(db().execute(QStringLiteral(
        "INSERT INTO staging_property_schema (erp_instance_id, id, is_active, area, location_id) "
        "VALUES (7, 999, 1, 1.0, 420)")));
    const QStringList live = rowsOf(properties.table);
    const QStringList staged = rowsOf(QStringLiteral("staging_property_schema"));
    server->clearRequests();
    notifier->setMockPropertyDataDownloadError(true);

    const SynchronisationOutcome outcome = properties.download();
    ASSERT_TRUE(outcome.isLeft());
    EXPECT_EQ(outcome.left().message(), QStringLiteral("Error downloading data."));
    EXPECT_EQ(outcome.left().detail(),
              QStringLiteral("This is a mock exception for testing purposes: Mock failure on "
                             "property data download."));
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(rowsOf(properties.table), live);
    EXPECT_EQ(rowsOf(QStringLiteral("staging_property_schema")), staged);
    EXPECT_EQ(crashReporter.reports.size(), 1u);

    // The failure must not linger: with the switch off again the same dataset downloads, though
    // the planted row was still in staging.
    notifier->setMockPropertyDataDownloadError(false);
    EXPECT_TRUE(properties.download().isRight());
}

TEST_F(ReferenceDataDownloadTest, ABadRecordFailsItsDatasetAndLeavesTheLiveTableUnchanged) {
    struct BadRecord {
        std::size_t dataset;
        const char* key;
        RecordJson value;
        QString failure;
    };
    // Each entry spoils one key: a shape without coordinates, a number for a boolean, a null where
    // a value is needed, text for a number, a date written with slashes. 9223372036854775808 is
    // one above the largest signed 64-bit integer, so it is parsed from text instead of being
    // written as a literal.
    const BadRecord bad[] = {
        {0, "geometry", RecordJson{{"type", "Point"}}, QStringLiteral("Location")},
        {0, "isActive", 1, QStringLiteral("Location")},
        {0, "locationTypeId", nullptr, QStringLiteral("Location")},
        {1, "supportsRequestForChange", 0, QStringLiteral("Location Type")},
        {2, "externalRendererId", "9", QStringLiteral("Location External Renderer")},
        {5, "registerGroupId", nullptr, QStringLiteral("Register")},
        {5, "issuedDate", "01/03/2024", QStringLiteral("Register")},
        {11, "parentPlanComponentId", RecordJson::parse("9223372036854775808"),
         QStringLiteral("Plan Component")},
        {13, "status", nullptr, QStringLiteral("Property")},
    };
    for (const BadRecord& record : bad) {
        const DatasetCase dataset = datasetCases()[record.dataset];
        SCOPED_TRACE(dataset.path + " " + record.key);
        // A good download comes first, so there are live rows that the failed one could have
        // damaged.
        ASSERT_TRUE(dataset.download().isRight());
        const QStringList live = rowsOf(dataset.table);
        RecordJson broken = sample(dataset.path).front();
        broken.erase("modifiedOn");
        broken[record.key] = record.value;
        server->admin("POST", "/admin/datasets/" + dataset.path + "/records", broken);

        const SynchronisationOutcome outcome = dataset.download();
        ASSERT_TRUE(outcome.isLeft());
        EXPECT_EQ(outcome.left().message(), record.failure + ": deserialization failed from json.");
        // The detail has to name the spoiled key, so a failure for some other reason does not
        // pass.
        EXPECT_TRUE(outcome.left().detail().contains(QString::fromLatin1(record.key)))
            << outcome.left().detail().toStdString();
        EXPECT_EQ(rowsOf(dataset.table), live);
        // The first three entries share the location dataset; without the reset the broken record
        // would fail the next entry's good download.
        server->admin("POST", "/admin/datasets/reset");
    }
}

TEST_F(ReferenceDataDownloadTest, AFaultOnOnePathFailsOnlyThatDataset) {
    const RecordJson faults[] = {
        {{"status", 500}},
        {{"malformed", true}},
        {{"drop", true}},
        {{"status", 410}},
        // Not modified, on a download that has no date to be unchanged since.
        {{"status", 304}}};
    const std::vector<DatasetCase> datasets = datasetCases();
    for (const RecordJson& fault : faults) {
        SCOPED_TRACE(fault.dump());
        // Otherwise the fault of the last round would still be in force beside the new one.
        server->clearFaults();
        RecordJson onLocations = fault;
        // Names the path of location alone; location-type begins with the same text and has to get
        // through.
        onLocations["path"] = "/api/HVDC-PROD/location";
        server->addFault(onLocations);
        EXPECT_TRUE(datasets[0].download().isLeft());
        // Stays at 0 from SetUp on, since no round fills it; that keeps each of these a first
        // download.
        EXPECT_EQ(count(datasets[0].table), 0);
        EXPECT_TRUE(datasets[1].download().isRight());
        // Not emptied between rounds, so after the first this shows that the rows are still there.
        EXPECT_GT(count(datasets[1].table), 0);
    }
}

}  // namespace

}  // namespace tarnwell::testing

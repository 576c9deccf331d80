/*
 * Downloads health-and-safety records from the local server into the test database, then checks
 * the stored rows and what the map service draws from them. SetUp brings server, tables and
 * locator to a known start before the services are registered. Tests change the server's records
 * through its admin calls and download again to see the change arrive. The rows refer to places
 * and classifications by id, so the map checks download the locations too.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "features/data_synchronisation_management/data/dataset_download_fixture.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/record_classification/data/record_classification_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {

// Named, so that a unity batch keeps these helpers apart from its other sources' own.
namespace health_and_safety_download {

using RecordJson = nlohmann::ordered_json;

// The health-and-safety records, locations and classifications of the local server's sample
// organisation, downloaded through the services the registrations make.
class HealthAndSafetyDownloadTest : public DatasetDownloadTest {
protected:
    static inline const QString kLive = QStringLiteral("health_and_safety_schema");

    void SetUp() override {
        DatasetDownloadTest::SetUp();
        // Undoes what an earlier test changed on the server, since tests here add and alter
        // records.
        server->admin("POST", "/admin/datasets/reset");
        // Staging tables are emptied along with the live ones, so no row from an earlier test can
        // mix with a new download.
        for (const char* table :
             {"health_and_safety_schema", "health_and_safety_staging_schema", "location_schema",
              "staging_location_schema", "record_classification_schema",
              "staging_record_classification_schema"}) {
            empty(QString::fromLatin1(table));
        }
        sl().reset();
        // The test's own database and API client go in before the services that are to work over
        // them.
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<RestApi<Entity>>(
            std::make_shared<RestApi<Entity>>(tokens, apiBaseUrl()));
        injectHealthAndSafetyServiceLocator();
        injectLocationServiceLocator();
        injectRecordClassificationServiceLocator();
    }
    void TearDown() override {
        // The services are let go before the base fixture takes down what they work with.
        sl().reset();
        DatasetDownloadTest::TearDown();
    }

    static SynchronisationOutcome download() {
        return finish(sl().get<HealthAndSafetyBusinessDataService>()->attemptDownload());
    }
    // "id|location|contact|classification|active" of every live record, by id.
    static QStringList liveRecords() {
        QStringList rows;
        // The fixed order lets two snapshots be compared with ==, as the failure test does.
        for (const SqlRow& row : select(QStringLiteral(
                 "SELECT * FROM health_and_safety_schema ORDER BY erp_instance_id, id"))) {
            QStringList values;
            // The ERP instance comes first, so a row has six fields. A missing value is written as
            // NULL to keep the positions: 7|905|404|NULL|1|0 is record 905 of instance 7 at
            // location 404, without a contact, of classification 1 and inactive.
            for (const char* column :
                 {"erp_instance_id", "id", "location_id", "property_contact_id",
                  "record_classification_id", "is_active"}) {
                const auto value = row.integer(QString::fromLatin1(column));
                values << (value ? QString::number(*value) : QStringLiteral("NULL"));
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The ids the map draws for the extent, in order.
    static std::vector<std::int64_t> drawnIds(const GeometryExtent& extent) {
        const auto loaded =
            finish(sl().get<HealthAndSafetyBusinessDataService>()->getDataByExtent(extent));
        EXPECT_TRUE(loaded.isRight());
        std::vector<std::int64_t> ids;
        for (const HealthAndSafetyMapViewModel& item : *loaded.right()) {
            ids.push_back(item.id);
        }
        // Sorted here so that the expected lists do not depend on the order in which the service
        // returns its items.
        std::ranges::sort(ids);
        return ids;
    }
    // The server's record with the id, as the admin lists it, without its change time.
    static RecordJson serverRecord(std::int64_t id) {
        // Taken by value because the change time is erased from it. A test can alter the copy and
        // post it back without sending the old time along.
        for (RecordJson record :
             server->admin("GET", "/admin/datasets/health-and-safety", nullptr, 200)) {
            if (record.value("id", 0) == id) {
                record.erase("modifiedOn");
                return record;
            }
        }
        // A function that returns a value cannot use a fatal assertion, so a missing id marks the
        // test failed and an empty object is returned.
        ADD_FAILURE() << "no record " << id;
        return RecordJson::object();
    }
};

// Follows the sample from the server to the live table, then to the map, and last to the item a
// tap selects.
TEST_F(HealthAndSafetyDownloadTest, TheDownloadFillsTheLiveTableAndTheMapDrawsTheActiveRecords) {
    const RecordJson sample =
        server->admin("GET", "/admin/datasets/health-and-safety", nullptr, 200);
    ASSERT_FALSE(sample.empty());
    const SynchronisationOutcome outcome = download();
    ASSERT_TRUE(outcome.isRight()) << outcome.left().message().toStdString();
    // The live table holds as many rows as the server lists, inactive ones included; leaving those
    // out is the map's part.
    EXPECT_EQ(count(kLive), static_cast<std::int64_t>(sample.size()));
    const QStringList rows = liveRecords();
    EXPECT_TRUE(rows.contains(QStringLiteral("7|904|420|6000|4|1")))
        << rows.join(' ').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("7|905|404|NULL|1|0")))
        << rows.join(' ').toStdString();

    // The record checks above need only the first download. Drawing needs the places, and the
    // title comes from a classification.
    ASSERT_TRUE(finish(sl().get<LocationBusinessDataService>()->attemptDownload()).isRight());
    ASSERT_TRUE(
        finish(sl().get<RecordClassificationBusinessDataService>()->attemptDownload()).isRight());
    // One service object is used for the load, the tap and the selected item, because the tap
    // looks among the items the load left in its cache.
    const auto service = sl().get<HealthAndSafetyBusinessDataService>();
    const auto loaded = finish(service->getDataByExtent({-41.31, 174.75, -41.27, 174.80}));
    ASSERT_TRUE(loaded.isRight());
    std::vector<std::int64_t> ids;
    for (const HealthAndSafetyMapViewModel& item : *loaded.right()) {
        ids.push_back(item.id);
    }
    std::ranges::sort(ids);
    // Record 905, stored above with is_active 0, is not among them.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{900, 901, 902, 903, 904}));

    // The property's record is drawn at the property's visual centre and tapped there.
    const auto hits =
        finish(service->getDataByExtentFromCache({-41.2993, 174.7607, -41.2992, 174.7608}));
    ASSERT_TRUE(hits.isRight());
    // The box is only 0.0001° on each side, roughly ten metres, so a hit means the point is drawn
    // at the property's centre and not just somewhere near it.
    ASSERT_EQ(hits.right().size(), 1u);
    EXPECT_NE(dynamic_cast<const MapPoint*>(hits.right().front().geometry.get()), nullptr);
    // The selection is the tapped record 904, whose row above carries classification 4.
    const HealthAndSafetyViewModel& selected = *service->selectedItem();
    EXPECT_EQ(selected.id, 904);
    EXPECT_EQ(selected.title, QStringLiteral("Restricted"));
    EXPECT_EQ(selected.description, QStringLiteral("Property 800"));
    EXPECT_EQ(crashReporter.reports.size(), 0u);
}

// Loads an extent, changes the server, downloads again and loads the same extent. A service that
// answered from its first load would still give 900 to 904.
TEST_F(HealthAndSafetyDownloadTest, TheMapDrawsWhatTheLastDownloadWroteForTheExtentItLoadedBefore) {
    ASSERT_TRUE(download().isRight());
    ASSERT_TRUE(finish(sl().get<LocationBusinessDataService>()->attemptDownload()).isRight());
    const GeometryExtent around{-41.31, 174.75, -41.27, 174.80};
    ASSERT_EQ(drawnIds(around), (std::vector<std::int64_t>{900, 901, 902, 903, 904}));

    // The office closes one hazard and records another at a place in the same view.
    RecordJson closed = serverRecord(900);
    // The record stays on the server but inactive, so it must leave the map without being deleted.
    closed["isActive"] = false;
    server->admin("POST", "/admin/datasets/health-and-safety/records", closed);
    // A copy of 901 under a new id keeps the same location, so it falls within the same view and
    // the locations need no second download.
    RecordJson added = serverRecord(901);
    added["id"] = 906;
    server->admin("POST", "/admin/datasets/health-and-safety/records", added);
    ASSERT_TRUE(download().isRight());
    EXPECT_EQ(drawnIds(around), (std::vector<std::int64_t>{901, 902, 903, 904, 906}));
}

// Causes two separate failures after one good download. The full rows are compared each time and
// not just their number, so a changed value would show as well.
TEST_F(HealthAndSafetyDownloadTest, ABadRecordOrNoStoredInstanceFailsAndLeavesTheLiveRows) {
    ASSERT_TRUE(download().isRight());
    const QStringList live = liveRecords();

    RecordJson broken =
        server->admin("GET", "/admin/datasets/health-and-safety", nullptr, 200).front();
    broken.erase("modifiedOn");
    // The field is present but null; the failure's detail must name it.
    broken["recordClassificationId"] = nullptr;
    server->admin("POST", "/admin/datasets/health-and-safety/records", broken);
    const SynchronisationOutcome unreadable = download();
    ASSERT_TRUE(unreadable.isLeft());
    EXPECT_EQ(unreadable.left().message(),
              QStringLiteral("Health And Safety: deserialization failed from json."));
    EXPECT_TRUE(unreadable.left().detail().contains(QStringLiteral("recordClassificationId")));
    EXPECT_EQ(liveRecords(), live);

    // Removes the broken record first, so that the missing instance is the only cause left for the
    // second failure.
    server->admin("POST", "/admin/datasets/reset");
    SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
    const SynchronisationOutcome unregistered = download();
    ASSERT_TRUE(unregistered.isLeft());
    EXPECT_EQ(unregistered.left().message(), QStringLiteral("Error downloading data."));
    EXPECT_EQ(liveRecords(), live);
}

}  // namespace health_and_safety_download

}  // namespace tarnwell::testing

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "core/domain/models/map_geometry/map_polygon.h"
#include "core/error/state_error.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/health_and_safety_details_widget_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/health_and_safety/data/health_and_safety_business_data_access.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/health_and_safety/presentation/widgets/health_and_safety_details_root_container.h"
#include "features/reference_data/reference_data_fixture.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"
#include "generated/offline/locations_tables.h"
#include "health_and_safety_rows.h"
#include "service_locator_functions.h"
#include "support/fake_crash_reporter.h"

namespace tarnwell::testing {

// Named, so that a unity batch keeps these helpers apart from its other sources' own.
namespace health_and_safety_map {

using namespace health_and_safety_rows;

// Locations of every kind and fault in ERP instance 7, with one record each (and some
// records that must never be drawn), and three classifications.
class HealthAndSafetyMapTest : public ReferenceDataTest {
protected:
    static constexpr GeometryExtent kPropertyParcel{-42.0, 175.0, -41.9, 175.1};

    void SetUp() override {
        ReferenceDataTest::SetUp();
        readyRecordTables(db());
        addClassification(1, QStringLiteral("Dog on site"), QStringLiteral("Call before entry."));
        addClassification(2, QStringLiteral("Asbestos"), std::nullopt);

        addPlace({1, boxPolygonText(kSquare), kSquare});
        addPlace({2, boxPolygonText(kOverlapping), kOverlapping});
        addPlace({3, eastwardLineText(-41.0, 174.2, 174.3), {-41.0, 174.2, -41.0, 174.3}});
        addPlace({4, pointText(-41.5, 174.5), {-41.5, 174.5, -41.5, 174.5}});
        addPlace({5, pointText(-41.6, 174.6), {-41.6, 174.6, -41.6, 174.6}, std::nullopt, false});
        addPlace({6, std::nullopt, {-41.7, 174.7, -41.7, 174.7}});
        addPlace({7, boxPolygonText(kPropertyParcel), kPropertyParcel, pointText(-41.95, 175.05)});
        addPlace({8, boxPolygonText({-42.0, 175.2, -41.9, 175.3}), {-42.0, 175.2, -41.9, 175.3}});
        addPlace({9, QStringLiteral("{not json"), {-43.0, 176.0, -43.0, 176.0}});
        addPlace({10,
                  QStringLiteral(R"({"type":"Circle","coordinates":[176.1,-43.1]})"),
                  {-43.1, 176.1, -43.1, 176.1}});
        // Location 4 of the other instance lies elsewhere; location 11 is only there.
        addPlace(
            {4, pointText(-10, 10), {-10, 10, -10, 10}, std::nullopt, true, kOtherErpInstance});
        addPlace({11,
                  pointText(-41.5, 174.5),
                  {-41.5, 174.5, -41.5, 174.5},
                  std::nullopt,
                  true,
                  kOtherErpInstance});
        addPlace({12, pointText(-44.0, 177.0), {-44.0, 177.0, -44.0, 177.0}});

        for (std::int64_t id = 1; id <= 5; ++id) {
            addRecord(100 + id, id);
        }
        addRecord(106, 6);
        addRecord(107, 7, 1, true, 6000);
        addRecord(108, 8, 1, true, 6001);
        addRecord(109, 4, 1, false);
        addRecord(110, 9);
        addRecord(111, 10);
        addRecord(112, 11);
        // A classification that is not stored.
        addRecord(113, 12, 99);
        addRecord(201, 4, 1, true, std::nullopt, kOtherErpInstance);
    }

    static void addClassification(std::int64_t id, std::optional<QString> name,
                                  std::optional<QString> note) {
        health_and_safety_rows::addClassification(db(), id, std::move(name), std::move(note));
    }
    static void addPlace(const Place& place) { health_and_safety_rows::addPlace(db(), place); }
    static void addRecord(std::int64_t id, std::int64_t location, std::int64_t classification = 1,
                          bool active = true, std::optional<std::int64_t> propertyContact = {},
                          std::int64_t erp = kErpInstance) {
        health_and_safety_rows::addRecord(db(), id, location, classification, active,
                                          propertyContact, erp);
    }

    std::shared_ptr<const HealthAndSafetyMapItems> load(const GeometryExtent& extent) {
        const auto loaded = finish(service.getDataByExtent(extent));
        EXPECT_TRUE(loaded.isRight());
        return loaded.right();
    }
    HealthAndSafetyMapItems tap(const GeometryExtent& extent) {
        const auto hits = finish(service.getDataByExtentFromCache(extent));
        EXPECT_TRUE(hits.isRight());
        return hits.right();
    }

    static std::vector<std::int64_t> idsOf(const HealthAndSafetyMapItems& items) {
        std::vector<std::int64_t> ids;
        for (const HealthAndSafetyMapViewModel& item : items) {
            ids.push_back(item.id);
        }
        return ids;
    }
    static std::vector<std::int64_t> sortedIdsOf(const HealthAndSafetyMapItems& items) {
        std::vector<std::int64_t> ids = idsOf(items);
        std::ranges::sort(ids);
        return ids;
    }
    std::vector<std::int64_t> selectedIds() const {
        std::vector<std::int64_t> ids;
        for (const HealthAndSafetyMapViewModel& item : *service.items()) {
            if (item.selected) {
                ids.push_back(item.id);
            }
        }
        std::ranges::sort(ids);
        return ids;
    }
    const HealthAndSafetyMapViewModel& itemOf(std::int64_t id) const {
        const HealthAndSafetyMapItems& items = *service.items();
        const auto found = std::ranges::find(items, id, &HealthAndSafetyMapViewModel::id);
        EXPECT_NE(found, items.end()) << id;
        return *found;
    }

    FakeCrashReporter crashReporter;
    HealthAndSafetyBusinessDataService service{
        std::make_shared<HealthAndSafetyBusinessDataAccess>(), nullptr};
};

TEST_F(HealthAndSafetyMapTest, AnExtentFindsTheActiveRecordsOfTheInstanceWhoseLocationBoxMeetsIt) {
    struct ExtentCase {
        const char* name;
        GeometryExtent extent;
        std::vector<std::int64_t> ids;
    };
    const ExtentCase cases[] = {
        // 106 has no geometry, 109 is inactive, 110 and 111 cannot be read, 112 stands on a
        // location of the other instance, 201 is the other instance's.
        {"everywhere", kWorld, {101, 102, 103, 104, 105, 107, 108, 113}},
        {"touching the point at the extent's north-east corner",
         {-41.6, 174.4, -41.5, 174.5},
         {104}},
        {"touching the square's southern edge from below", {-41.1, 174.0, -41.0, 174.05}, {101}},
        {"just short of that edge", {-41.1, 174.0, -41.0000001, 174.05}, {}},
        {"around the point of an inactive location", around(-41.6, 174.6), {105}},
        {"around a location without geometry", around(-41.7, 174.7), {}},
        {"inside both squares", around(-40.925, 174.075), {101, 102}},
    };
    for (const ExtentCase& extentCase : cases) {
        SCOPED_TRACE(extentCase.name);
        EXPECT_EQ(sortedIdsOf(*load(extentCase.extent)), extentCase.ids);
    }
}

TEST_F(HealthAndSafetyMapTest, ALocationWhoseShapeCannotBeReadIsLeftOutAndReported) {
    const auto items = load(kWorld);
    EXPECT_EQ(items->size(), 8u);
    ASSERT_EQ(crashReporter.reports.size(), 2u);
    QStringList errors;
    for (const auto& report : crashReporter.reports) {
        errors << report.error;
    }
    EXPECT_TRUE(
        errors.join(QLatin1Char('\n')).contains(QStringLiteral("Unsupported geometry type")))
        << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HealthAndSafetyMapTest, ARecordWithAPropertyContactIsDrawnAtItsLocationsVisualCentre) {
    load(kWorld);
    const auto* atCentre = dynamic_cast<const MapPoint*>(itemOf(107).geometry.get());
    ASSERT_NE(atCentre, nullptr);
    EXPECT_EQ(atCentre->latitude(), -41.95);
    EXPECT_EQ(atCentre->longitude(), 175.05);
    // Its location has no visual centre: drawn with the location's own shape.
    EXPECT_NE(dynamic_cast<const MapPolygon*>(itemOf(108).geometry.get()), nullptr);
    EXPECT_NE(dynamic_cast<const MapPolygon*>(itemOf(101).geometry.get()), nullptr);
    EXPECT_DOUBLE_EQ(itemOf(101).latitude, -40.95);
    EXPECT_DOUBLE_EQ(itemOf(101).longitude, 174.05);
}

TEST_F(HealthAndSafetyMapTest, TheSameExtentTwiceGivesTheSameListWithoutAQuery) {
    const GeometryExtent extent = around(-41.5, 174.5);
    const auto first = load(extent);
    addPlace({13, pointText(-41.5, 174.5), {-41.5, 174.5, -41.5, 174.5}});
    addRecord(114, 13);
    const auto second = load(extent);
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(idsOf(*second), std::vector<std::int64_t>{104});
    EXPECT_EQ(service.items().get(), first.get());

    // Any other extent queries, and so does the first one again after it.
    EXPECT_EQ(sortedIdsOf(*load(around(-41.5, 174.5, 0.002))),
              (std::vector<std::int64_t>{104, 114}));
    const auto again = load(extent);
    EXPECT_NE(again.get(), first.get());
    EXPECT_EQ(sortedIdsOf(*again), (std::vector<std::int64_t>{104, 114}));
}

TEST_F(HealthAndSafetyMapTest, TheSameExtentIsReadAgainOnceAnotherInstanceIsRegistered) {
    // Only the other instance's location 4 lies here, with its record 201.
    const GeometryExtent extent = around(-10, 10);
    EXPECT_TRUE(load(extent)->empty());
    SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId,
                                         kOtherErpInstance);
    EXPECT_EQ(idsOf(*load(extent)), std::vector<std::int64_t>{201});
    SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, kErpInstance);
    EXPECT_TRUE(load(extent)->empty());
}

TEST_F(HealthAndSafetyMapTest, AFailedLoadKeepsTheListAndIsTriedAgainForTheSameExtent) {
    const auto before = load(around(-41.5, 174.5));
    const GeometryExtent square = around(-40.925, 174.075);

    finish(
        db().execute(QStringLiteral("ALTER TABLE location_schema RENAME TO location_schema_away")));
    EXPECT_ANY_THROW(finish(service.getDataByExtent(square)));
    finish(
        db().execute(QStringLiteral("ALTER TABLE location_schema_away RENAME TO location_schema")));
    EXPECT_EQ(service.items().get(), before.get());

    forgetErpInstance();
    EXPECT_THROW(finish(service.getDataByExtent(square)), std::logic_error);
    EXPECT_EQ(service.items().get(), before.get());
    SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, kErpInstance);

    EXPECT_EQ(sortedIdsOf(*load(square)), (std::vector<std::int64_t>{101, 102}));
}

TEST_F(HealthAndSafetyMapTest, TheExtentQueryPlanIsPrinted) {
    SqlArguments arguments;
    for (double bound : {kWorld.minLat, kWorld.maxLat, kWorld.minLong, kWorld.maxLong}) {
        arguments.push_back(SqlValue(bound));
    }
    arguments.push_back(SqlValue(kErpInstance));
    arguments.push_back(SqlValue(kErpInstance));
    const SqlRows plan = select(QStringLiteral("EXPLAIN QUERY PLAN ")
                                    + HealthAndSafetyBusinessDataAccess::extentStatement(),
                                std::move(arguments));
    ASSERT_FALSE(plan.empty());
    std::cout << "Plan of the health-and-safety extent query:\n";
    for (const SqlRow& step : plan) {
        std::cout << "  " << step.text(QStringLiteral("detail")).value_or(QString()).toStdString()
                  << "\n";
    }
}

TEST_F(HealthAndSafetyMapTest, ATapSelectsTheItemsUnderItAndLoadsTheFirstOnesDetails) {
    load(kWorld);
    struct TapCase {
        const char* name;
        GeometryExtent tap;
        std::vector<std::int64_t> hits;
    };
    const TapCase cases[] = {
        {"on two overlapping squares", around(-40.925, 174.075), {101, 102}},
        {"within half the box's height of a line", around(-41.0 + 0.0008, 174.25), {103}},
        {"a point inside the box", around(-41.5, 174.5), {104}},
        {"a zero-height box exactly on a line's end", {-41.0, 174.2, -41.0, 174.2}, {103}},
        {"the visual centre of a property's record", around(-41.95, 175.05), {107}},
    };
    for (const TapCase& tapCase : cases) {
        SCOPED_TRACE(tapCase.name);
        const HealthAndSafetyMapItems hits = tap(tapCase.tap);
        EXPECT_EQ(sortedIdsOf(hits), tapCase.hits);
        EXPECT_EQ(selectedIds(), tapCase.hits);
        ASSERT_FALSE(hits.empty());
        for (const HealthAndSafetyMapViewModel& hit : hits) {
            EXPECT_TRUE(hit.selected);
        }
        // The hits come in list order, and the first gives the details.
        std::vector<std::int64_t> inListOrder;
        for (const HealthAndSafetyMapViewModel& item : *service.items()) {
            if (item.selected) {
                inListOrder.push_back(item.id);
            }
        }
        EXPECT_EQ(idsOf(hits), inListOrder);
        ASSERT_TRUE(service.selectedItem().has_value());
        EXPECT_EQ(service.selectedItem()->id, hits.front().id);
    }
    const HealthAndSafetyViewModel& selected = *service.selectedItem();
    EXPECT_FALSE(selected.selected);
    EXPECT_TRUE(selected.active);
    EXPECT_EQ(selected.title, QStringLiteral("Dog on site"));
    EXPECT_EQ(selected.description, QStringLiteral("Place 7"));
}

TEST_F(HealthAndSafetyMapTest, TheSelectedPropertyRecordCarriesTheWholeShapeOfItsLocation) {
    EXPECT_FALSE(service.getSelectionExtent().has_value());
    load(kWorld);
    tap(around(-41.95, 175.05));
    ASSERT_TRUE(service.selectedItem().has_value());
    EXPECT_NE(dynamic_cast<const MapPolygon*>(service.selectedItem()->geometry.get()), nullptr);
    const std::optional<GeometryExtent> box = service.getSelectionExtent();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->minLat, kPropertyParcel.minLat);
    EXPECT_EQ(box->minLong, kPropertyParcel.minLong);
    EXPECT_EQ(box->maxLat, kPropertyParcel.maxLat);
    EXPECT_EQ(box->maxLong, kPropertyParcel.maxLong);
    // A later load draws it selected, at the visual centre again.
    const auto items = load(around(-41.95, 175.05, 0.01));
    ASSERT_EQ(items->size(), 1u);
    EXPECT_TRUE(items->front().selected);
    EXPECT_NE(dynamic_cast<const MapPoint*>(items->front().geometry.get()), nullptr);
}

TEST_F(HealthAndSafetyMapTest, ATapThatMissesChangesNothing) {
    load(kWorld);
    tap(around(-40.925, 174.075));
    const HealthAndSafetyViewModel before = *service.selectedItem();
    const GeometryExtent misses[] = {
        around(-30, 170),
        // The line passes 0.0012 away, beyond half the box's height.
        around(-41.0 + 0.0012, 174.25),
        // A zero-height box a hair off the line's end.
        {-41.0000001, 174.2, -41.0000001, 174.2},
    };
    for (const GeometryExtent& miss : misses) {
        EXPECT_TRUE(tap(miss).empty());
        EXPECT_EQ(selectedIds(), (std::vector<std::int64_t>{101, 102}));
        EXPECT_EQ(*service.selectedItem(), before);
    }
}

TEST_F(HealthAndSafetyMapTest, ATapWhoseDetailsAreMissingFailsWithTheFlagsAlreadySet) {
    load(kWorld);
    tap(around(-41.5, 174.5));
    const HealthAndSafetyViewModel before = *service.selectedItem();
    // Record 113's classification is not stored.
    EXPECT_THROW(finish(service.getDataByExtentFromCache(around(-44.0, 177.0))), StateError);
    EXPECT_EQ(selectedIds(), std::vector<std::int64_t>{113});
    EXPECT_EQ(*service.selectedItem(), before);

    // Its record row is gone since the load.
    empty(QStringLiteral("health_and_safety_schema"));
    EXPECT_THROW(finish(service.getDataByExtentFromCache(around(-41.5, 174.5))), StateError);
    EXPECT_EQ(selectedIds(), std::vector<std::int64_t>{104});
    EXPECT_EQ(*service.selectedItem(), before);
}

TEST_F(HealthAndSafetyMapTest, TheRegistrationsShareOneServiceForTheMapAndTheDownload) {
    sl().registerSingleton<RestApi<Entity>>(std::make_shared<RestApi<Entity>>(
        std::make_shared<FakeTokenUseCase>(), QStringLiteral("http://127.0.0.1:1/api/")));
    injectHealthAndSafetyServiceLocator();
    using Tables = BusinessDataAccess<DB_HealthAndSafety, DB_StagingHealthAndSafety>;
    using Dataset =
        BusinessDataService<HealthAndSafetyModel, DB_HealthAndSafety, DB_StagingHealthAndSafety>;
    EXPECT_FALSE(sl().isCreated<HealthAndSafetyBusinessDataService>());
    const auto service = sl().get<HealthAndSafetyBusinessDataService>();
    EXPECT_EQ(static_cast<Dataset*>(service.get()), sl().get<Dataset>().get());
    EXPECT_EQ(static_cast<const void*>(&service->dataAccess()),
              static_cast<const void*>(sl().get<Tables>().get()));
    EXPECT_EQ(static_cast<Tables*>(sl().get<HealthAndSafetyBusinessDataAccess>().get()),
              sl().get<Tables>().get());
    EXPECT_EQ(service->path(), QStringLiteral("health-and-safety"));
    EXPECT_EQ(static_cast<RestApiClient*>(service->restApi().get()),
              static_cast<RestApiClient*>(sl().get<RestApi<Entity>>().get()));
    EXPECT_TRUE(service->items()->empty());
    EXPECT_FALSE(service->selectedItem().has_value());
    const auto manager = sl().get<HealthAndSafetyDetailsWidgetStateManager>();
    EXPECT_TRUE(manager->isDetailsWidgetInactive());
    EXPECT_EQ(manager.get(), sl().get<HealthAndSafetyDetailsWidgetStateManager>().get());
    // The record's page finds the same manager through the registry.
    EXPECT_EQ(DetailsWidgetStateManagerRegistry::getByRootContainerType(
                  RootContainerType::of<HealthAndSafetyDetailsRootContainer>()),
              manager);
    DetailsWidgetStateManagerRegistry::reset();
}

// A record through the three conversions, as the download engine runs them.
class HealthAndSafetyBindingTest : public ReferenceDataTest {
protected:
    void SetUp() override {
        ReferenceDataTest::SetUp();
        empty(QStringLiteral("health_and_safety_schema"));
        empty(QStringLiteral("health_and_safety_staging_schema"));
    }

    static void stageAndCopy(const char* record) {
        auto access = std::make_shared<HealthAndSafetyBusinessDataAccess>();
        HealthAndSafetyBusinessDataService service(access, nullptr);
        const auto staged = finish(access->insertStagingTable({service.toStagingUpdateCompanion(
            service.toBusinessDataModel(Json::parse(std::string(record))))}));
        ASSERT_TRUE(staged.isRight());
        for (const DB_StagingHealthAndSafety& row : finish(access->getAllStagingTableObjects())) {
            finish(access->insertPrimaryTable({service.toPrimaryUpdateCompanion(row)}));
        }
    }
    static QString liveRow(std::int64_t id) {
        const SqlRows rows = select(
            QStringLiteral("SELECT erp_instance_id, id, record_classification_id, location_id, "
                           "property_contact_id, is_active FROM health_and_safety_schema "
                           "WHERE id = ?"),
            {SqlValue(id)});
        if (rows.size() != 1) {
            return QStringLiteral("%1 rows").arg(rows.size());
        }
        QStringList values;
        for (const SqlValue& value : rows.front().values) {
            values << (std::holds_alternative<std::int64_t>(value)
                           ? QString::number(std::get<std::int64_t>(value))
                           : QStringLiteral("NULL"));
        }
        return values.join(QLatin1Char('|'));
    }
};

constexpr const char* kRecordKeys =
    R"("recordClassificationId": 4, "visualCentreGeometry": "{}", "geometry": "{}",
       "latitude": -41.2, "longitude": 174.7, "minLatitude": -41.3, "minLongitude": 174.6,
       "maxLatitude": -41.1, "maxLongitude": 174.8)";

TEST_F(HealthAndSafetyBindingTest, TheFiveStoredFieldsReachTheLiveTableWithTheStoredInstance) {
    stageAndCopy((std::string(R"({"id": 900, "isActive": true, "locationId": 400,
                                  "propertyContactId": 6000, )")
                  + kRecordKeys + "}")
                     .c_str());
    stageAndCopy(
        (std::string(R"({"id": 901, "isActive": false, "locationId": null, )") + kRecordKeys + "}")
            .c_str());
    EXPECT_EQ(liveRow(900), QStringLiteral("7|900|4|400|6000|1"));
    EXPECT_EQ(liveRow(901), QStringLiteral("7|901|4|NULL|NULL|0"));

    forgetErpInstance();
    HealthAndSafetyBusinessDataService service(
        std::make_shared<HealthAndSafetyBusinessDataAccess>(), nullptr);
    EXPECT_THROW(service.toStagingUpdateCompanion(HealthAndSafetyModel()), std::logic_error);
}

}  // namespace health_and_safety_map

}  // namespace tarnwell::testing

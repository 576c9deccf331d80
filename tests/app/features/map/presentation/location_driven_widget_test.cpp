// The location layer host on a real map view with the real drawer and side window: its initial
// load, the queries of refresh requests of which only the newest shows, and a tap's camera fit,
// reload and page by the record's kind.
#include "features/map/presentation/widgets/location_driven_widget.h"

#include <QCoroFuture>
#include <QPromise>

#include "core/presentation/widgets/details_widget/enterprise_job_details_state_manager.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/register_details_state_manager.h"
#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"
#include "features/location_feature/location/presentation/location_layer_fakes.h"
#include "features/location_feature/location_type/domain/i_location_type_business_data_service.h"
#include "features/location_feature/location_type/domain/models/location_type_model.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/presentation/cubit/location_layer_load_data_cubit.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/map/presentation/held_layer_selection_service.h"
#include "features/map/presentation/main_map_harness.h"
#include "features/map/presentation/utils/selection_camera.h"
#include "features/map/presentation/widgets/details/map_details_placeholder_page.h"
#include "features/map/presentation/widgets/details/map_details_placeholder_page_factory.h"
#include "features/register_feature/register/domain/models/register_map_location_model.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "support/fake_crash_reporter.h"
#include "task_outcome.h"

namespace tarnwell::testing {
namespace location_host_cases {

using mapview::LatLng;
using Visibility = LocationBusinessDataService::LayerVisibility;

// Exercises a LocationDrivenWidget whose layers, location types, queries and records are under the
// test's control. A query is parked in queries_ until answer() resolves it, so a test picks the
// order in which replies arrive; record loads can be held by recordGate_ or made to fail by
// recordFails_. Tests call showMap before makeHost, because the host takes the controller and the
// details container of the shown map. After a tap, settling loads the record and opens the page,
// while finishAnimation completes the camera move that leads to the reload.
class ListedLocationTypes final : public ILocationTypeBusinessDataService {
public:
    [[nodiscard]] QCoro::Task<std::vector<LocationTypeModel>> getActiveLocationTypes()
        const override {
        // The throw happens inside a coroutine, so the task stores the exception and the awaiting
        // caller gets it at its co_await, not at the call.
        if (fails) {
            throw std::runtime_error("no location types");
        }
        co_return types;
    }
    // Returned as a copy, so a later call gives the same list again.
    std::vector<LocationTypeModel> types;
    bool fails = false;
};

// The geometry type text is what varies between the tests' types; a text the host doesn't know
// yields no layer.
LocationTypeModel typeOf(std::int64_t id, const char* geometryType) {
    LocationTypeModel type;
    type.id = id;
    type.isActive = true;
    type.name = QStringLiteral("Type %1").arg(id);
    type.geometryType = QString::fromLatin1(geometryType);
    return type;
}

// One query the host started, held until the test answers it.
struct HeldQuery {
    GeometryExtent extent;
    std::vector<Visibility> layers;
    double zoom = 0;
    // Shared between the queries_ entry and the coroutine waiting in heldQuery. A QPromise can't
    // be copied, and the vector may move its entries as it grows.
    std::shared_ptr<QPromise<std::vector<MapLocationModel>>> answer;
};

// The template takes longitude first, as GeoJSON wants, so lng is the first arg. QString::arg
// prints a double with up to six significant digits by default, which 174.785 just fits; a finer
// value would be rounded in the geometry but not in lat and long_.
MapLocationModel pointAt(std::int64_t id, double lat, double lng, std::int64_t typeId = 1) {
    MapLocationModel location = *mapLocation(
        id, QStringLiteral(R"({"type":"Point","coordinates":[%1,%2]})").arg(lng).arg(lat), typeId);
    location.lat = lat;
    location.long_ = lng;
    return location;
}

// Placeholder pages, with the kinds they were asked for.
class RecordingPageFactory final : public IMapDetailsPageFactory {
public:
    std::shared_ptr<RootContainer> makeLocationPage(std::shared_ptr<LocationModel> location,
                                                    MapDetailsKind kind) const override {
        // Recorded before delegating, so a test can see both which kind the host chose and how
        // many pages it asked for. The pages themselves are real placeholders with a working close
        // button.
        kinds.push_back(kind);
        return placeholders.makeLocationPage(std::move(location), kind);
    }
    std::shared_ptr<RootContainer> makePropertyPage(const PropertyModel& property,
                                                    bool canCreateAdhocJob) const override {
        return placeholders.makePropertyPage(property, canCreateAdhocJob);
    }
    RootContainerType pageType(MapDetailsKind kind) const override {
        return placeholders.pageType(kind);
    }
    MapDetailsPlaceholderPageFactory placeholders;
    // Mutable because the interface makes makeLocationPage const.
    mutable std::vector<MapDetailsKind> kinds;
};

class LocationDrivenWidgetTest : public MainMapHarness {
protected:
    // The services are registered here, before a test builds its host, and the types and layers
    // are filled in as well. Tests change the fakes between this and makeHost.
    void SetUp() override {
        MainMapHarness::SetUp();
        sl().registerSingleton<LocationSelectionViewModel>(rig_.viewModel);
        sl().registerSingleton<ILayerSelectionService>(layers_);
        sl().registerSingleton<ILocationTypeBusinessDataService>(types_);
        registerKindManagers();
        MapDetailsPlaceholderPageFactory::registerStateManagers();
        types_->types = {typeOf(1, "Point (Single)"), typeOf(2, "Polygon (Single)"),
                         typeOf(3, "Something else")};
        // The four layers cover the cases: a point type, a polygon type with zoom level 18, a
        // layer without a type, and a type with an unknown geometry. Three of them end up in the
        // host's stack.
        layers_->layers = {layerOf(10, 1), layerOf(11, 2, 18), layerOf(12, std::nullopt),
                           layerOf(13, 3)};
    }
    // The host goes first because it was built on the harness's controller and container. Tests
    // that delete it themselves set the pointer to null, which makes this delete a no-op.
    void TearDown() override {
        delete host_;
        host_ = nullptr;
        MainMapHarness::TearDown();
    }

    static void registerKindManagers();

    void showMap(Host kind, QSize size) {
        showMapView(kind, size);
        settle();
    }

    // Returns after settling, so the initial load has run unless layers_ is held. Its queries are
    // already in queries_ but unanswered, and the list isn't cleared between hosts of the same
    // test.
    LocationDrivenWidget* makeHost() {
        host_ = new LocationDrivenWidget(
            controller_.get(), details_,
            {.loadData = loadData_,
             .tapSelection = rig_.taps,
             .locationCubit = location_,
             .layerContext = rig_.context(),
             .query = [this](GeometryExtent extent, std::vector<Visibility> layers,
                             double zoom) { return heldQuery(extent, std::move(layers), zoom); },
             .recordLoader =
                 [this](std::shared_ptr<const MapLocationModel> location) {
                     // The lambda is a plain function that hands back loadRecord's task. The
                     // suspended coroutine therefore refers to the fixture, not to the lambda's
                     // own captures, and can outlast the host.
                     return loadRecord(std::move(location));
                 },
             .pages = pages_});
        settleLayers();
        return host_;
    }

    // The query is recorded before the coroutine suspends, so queries_ holds them in the order
    // they started, and its size counts started queries, not finished ones.
    QCoro::Task<std::vector<MapLocationModel>> heldQuery(GeometryExtent extent,
                                                         std::vector<Visibility> layers,
                                                         double zoom) {
        auto answer = std::make_shared<QPromise<std::vector<MapLocationModel>>>();
        answer->start();
        queries_.push_back({extent, std::move(layers), zoom, answer});
        // Resumes when the promise is finished; an exception set on the promise is rethrown here
        // and reaches the host as a failed query.
        co_return co_await answer->future();
    }
    // Answers one query, once; an index out of range throws through at(). The waiting coroutine is
    // resumed by way of the event loop, so settling is needed before the result can be checked.
    void answer(std::size_t index, std::vector<MapLocationModel> locations) {
        queries_.at(index).answer->addResult(std::move(locations));
        queries_.at(index).answer->finish();
        settleLayers();
    }

    QCoro::Task<std::shared_ptr<LocationModel>> loadRecord(
        std::shared_ptr<const MapLocationModel> location) {
        if (recordGate_ != nullptr) {
            // The local copy keeps the promise alive while the coroutine waits on it, even if the
            // test replaces recordGate_.
            const std::shared_ptr<QPromise<void>> gate = recordGate_;
            co_await gate->future();
        }
        if (recordFails_) {
            throw std::runtime_error("register 404 is missing");
        }
        co_return recordFor(*location);
    }
    // The id decides the kind: 300 and up is an enterprise job, 200 to 299 a register record,
    // anything lower a plain location. So 305, 205 and 5 give one of each. The higher bound must
    // be tested first, or 305 would come out as a register record.
    std::shared_ptr<LocationModel> recordFor(const MapLocationModel& location) const {
        LocationModel::MapLocation link{.id = location.id, .geometry = location.geometry};
        if (location.id >= 300) {
            return std::make_shared<EnterpriseJobMapLocationModel>(link);
        }
        if (location.id >= 200) {
            return std::make_shared<RegisterMapLocationModel>(link);
        }
        auto plain = std::make_shared<LocationModel>();
        plain->id = location.id;
        plain->label = QStringLiteral("Weir %1").arg(location.id);
        return plain;
    }

    // Needs at least one location, since the first is the one emphasised.
    void tapOn(std::vector<MapLocationModel> locations) {
        SelectLocationOnMapLayerState::Locations tapped;
        for (MapLocationModel& location : locations) {
            tapped.push_back(std::make_shared<const MapLocationModel>(std::move(location)));
        }
        rig_.taps->emphasizeLocation(tapped.front());
        settle();
    }

    LocationLayerRig rig_;
    std::shared_ptr<HeldLayerSelectionService> layers_ =
        std::make_shared<HeldLayerSelectionService>();
    std::shared_ptr<ListedLocationTypes> types_ = std::make_shared<ListedLocationTypes>();
    std::shared_ptr<LocationLayerLoadDataCubit> loadData_ =
        std::make_shared<LocationLayerLoadDataCubit>();
    std::shared_ptr<RecordingPageFactory> pages_ = std::make_shared<RecordingPageFactory>();
    // In starting order; answer() and the checks use positions in this list.
    std::vector<HeldQuery> queries_;
    bool recordFails_ = false;
    // Holds the records until finished.
    std::shared_ptr<QPromise<void>> recordGate_;
    LocationDrivenWidget* host_ = nullptr;
};

// Lazy, so a manager is built when it is first looked up.
void LocationDrivenWidgetTest::registerKindManagers() {
    sl().registerLazySingleton<LocationDetailsStateManager>(
        [] { return std::make_shared<LocationDetailsStateManager>(); });
    sl().registerLazySingleton<RegisterDetailsStateManager>(
        [] { return std::make_shared<RegisterDetailsStateManager>(); });
    sl().registerLazySingleton<EnterpriseJobDetailsStateManager>(
        [] { return std::make_shared<EnterpriseJobDetailsStateManager>(); });
    sl().registerLazySingleton<PropertyDetailsWidgetStateManager>(
        [] { return std::make_shared<PropertyDetailsWidgetStateManager>(); });
}

TEST_F(LocationDrivenWidgetTest, TheFirstQueryHasNoLayersAndTheLoadedLayersQueryAgain) {
    showMap(Host::window, {1280, 800});
    // Caches left by an earlier host go when this one enters.
    rig_.viewModel->markerViews->emplace(QStringLiteral("old"), nullptr);
    // Holding the layers keeps the initial load open, which lets the test see the query made
    // before the layers are known.
    layers_->held = true;
    makeHost();
    EXPECT_TRUE(rig_.viewModel->markerViews->empty());
    ASSERT_EQ(queries_.size(), 1U);
    EXPECT_TRUE(queries_[0].layers.empty());
    EXPECT_EQ(queries_[0].zoom, kZoom);
    const mapview::LatLngBounds bounds = view_->camera().visibleBounds();
    EXPECT_EQ(queries_[0].extent.minLat, bounds.south());
    EXPECT_EQ(queries_[0].extent.maxLong, bounds.east());
    // The answer has a location, but without layers there is nothing to put it in, so the stack
    // stays empty.
    answer(0, {pointAt(1, -41.29, 174.78)});
    EXPECT_EQ(host_->layerStack().size(), 0U);

    layers_->release();
    settleLayers();
    ASSERT_TRUE(host_->isInitialLoadDone());
    ASSERT_EQ(queries_.size(), 2U);
    // All four layers are passed on, including the one without a type and the one whose geometry
    // is unknown; those differences show later, when the stack is built.
    ASSERT_EQ(queries_[1].layers.size(), 4U);
    EXPECT_EQ(queries_[1].layers[1].locationTypeId, 2);
    EXPECT_EQ(queries_[1].layers[1].visibleZoomLevel, 18);
    EXPECT_FALSE(queries_[1].layers[2].locationTypeId.has_value());
    answer(1, {pointAt(1, -41.29, 174.78), pointAt(2, -41.291, 174.781)});
    // The type-less layer gives an empty marker layer; the unknown geometry type nothing.
    EXPECT_EQ(host_->layerStack().size(), 3U);
    EXPECT_EQ(rig_.viewModel->mapLocations->size(), 2U);
    // The layers were read once, although two queries ran.
    EXPECT_EQ(layers_->reads, 1);
}

TEST_F(LocationDrivenWidgetTest, OfTwentyRefreshesOnlyTheNewestShowsAndFillsTheTapCache) {
    showMap(Host::window, {1280, 800});
    makeHost();
    // makeHost has already started queries of its own, so the twenty are counted from here.
    const std::size_t before = queries_.size();
    for (int request = 0; request < 20; ++request) {
        // Each request has its own southern edge, so the newest can be told by its extent: the
        // last one has -41.3 - 19 * 0.001 = -41.319.
        loadData_->refresh(GeometryExtent{-41.3 - request * 0.001, 174.7, -41.2, 174.8});
    }
    settleLayers();
    ASSERT_EQ(queries_.size(), before + 20);
    EXPECT_NEAR(queries_.back().extent.minLat, -41.319, 1e-9);
    // Newest first, then the stale ones: they change nothing.
    answer(queries_.size() - 1, {pointAt(7, -41.29, 174.78)});
    // Stops before the last query, which has been answered. The stale answers carry two locations
    // and other ids, so if one got through, the size or the id 7 below would show it.
    for (std::size_t index = 0; index + 1 < queries_.size(); ++index) {
        answer(index, {pointAt(100 + index, -41.29, 174.78), pointAt(99, -41.3, 174.7)});
    }
    ASSERT_EQ(rig_.viewModel->mapLocations->size(), 1U);
    EXPECT_EQ(rig_.viewModel->mapLocations->front()->id, 7);

    // A failing query leaves the stack and the cache as they were, reported.
    FakeCrashReporter reporter;
    // The rebuild starts one more query, which lands at the present end of the list.
    const std::size_t failing = queries_.size();
    host_->rebuild();
    settleLayers();
    queries_.at(failing).answer->setException(
        std::make_exception_ptr(std::runtime_error("No ERP instance stored")));
    queries_.at(failing).answer->finish();
    settleLayers();
    EXPECT_EQ(reporter.reports.size(), 1U);
    EXPECT_EQ(rig_.viewModel->mapLocations->front()->id, 7);
    // A rebuild between requests loads the last request's extent again.
    host_->rebuild();
    settleLayers();
    EXPECT_NEAR(queries_.back().extent.minLat, -41.319, 1e-9);
}

TEST_F(LocationDrivenWidgetTest, ATapFitsTheCameraWithoutZoomingInReloadsAndOpensThePageByKind) {
    // The band is the height the drawer covers at the bottom: 860 * 0.4 = 344 on the phone, so the
    // point should land at y = (860 - 344) / 2 = 258. The side window has band 0, which puts the
    // point at the centre, 640 by 400.
    const struct {
        const char* name;
        Host host;
        QSize size;
        double band;
        std::int64_t id;
        MapDetailsKind kind;
    } kDevices[] = {
        {"phone, a location", Host::drawer, {412, 860}, 860 * 0.4, 5, MapDetailsKind::location},
        {"tablet, a register record",
         Host::window,
         {1280, 800},
         0,
         205,
         MapDetailsKind::registerRecord},
        {"tablet, an enterprise job",
         Host::window,
         {1280, 800},
         0,
         305,
         MapDetailsKind::enterpriseJob},
    };
    for (const auto& device : kDevices) {
        SCOPED_TRACE(device.name);
        showMap(device.host, device.size);
        makeHost();
        // The records belong to the fixture, not to a device, so what an earlier pass left must go
        // before this tap is checked.
        follow_.states.clear();
        pages_->kinds.clear();
        tapOn({pointAt(device.id, -41.295, 174.785), pointAt(9, -41.295, 174.785)});
        settleLayers();
        ASSERT_EQ(pages_->kinds, std::vector<MapDetailsKind>{device.kind});
        ASSERT_NE(details_->rootContainer(), nullptr);
        EXPECT_EQ(details_->rootContainer()->type(), pages_->pageType(device.kind));
        // The page is open already, but the reload waits for the camera to arrive, so that it can
        // use the final position.
        EXPECT_EQ(centreReloads(), 0);
        finishAnimation();
        EXPECT_EQ(centreReloads(), 1);
        // The point lands in the middle of the area above the band, at the same zoom.
        const mapview::MapCamera after = view_->camera();
        EXPECT_EQ(after.zoom(), kZoom);
        const QPointF middle = after.screenPointFor({-41.295, 174.785});
        EXPECT_NEAR(middle.x(), device.size.width() / 2.0, 0.5);
        EXPECT_NEAR(middle.y(), (device.size.height() - device.band) / 2.0, 0.5);

        // The page's close button closes its own kind.
        const std::shared_ptr<RootContainer> page = details_->rootContainer();
        page->closeButton()->onPressed()(page->closeButton());
        settle();
        EXPECT_TRUE(
            DetailsWidgetStateManagerRegistry::getByRootContainerType(pages_->pageType(device.kind))
                ->isDetailsWidgetInactive());
        // The host is deleted before the view it works on.
        delete host_;
        host_ = nullptr;
        delete view_;
        // The registry is static, so a state left active here would carry over into the next
        // device's pass.
        DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
        settle();
    }
}

TEST_F(LocationDrivenWidgetTest, AFailedRecordOpensNoPageButTheCameraMovesOnce) {
    showMap(Host::window, {1280, 800});
    makeHost();
    FakeCrashReporter reporter;
    // Set just before the tap, so the initial load runs as usual and the single report comes from
    // the record.
    recordFails_ = true;
    const mapview::MapCamera before = view_->camera();
    tapOn({pointAt(205, -41.30, 174.80)});
    settleLayers();
    finishAnimation();
    EXPECT_EQ(reporter.reports.size(), 1U);
    EXPECT_EQ(details_->rootContainer(), nullptr);
    // The camera fit needs the tapped location alone, so it goes ahead without the record.
    EXPECT_NE(view_->camera().center(), before.center());
    EXPECT_EQ(centreReloads(), 1);
}

TEST_F(LocationDrivenWidgetTest, NothingFollowsATapOnceTheHostIsGoneAndItsRemovalResetsTheCaches) {
    showMap(Host::window, {1280, 800});
    makeHost();
    // Fills the caches first; otherwise finding them empty after the removal would prove nothing.
    answer(queries_.size() - 1, {pointAt(1, -41.29, 174.78)});
    ASSERT_FALSE(rig_.viewModel->mapLocations->empty());
    recordGate_ = std::make_shared<QPromise<void>>();
    // With the gate started but not finished, the tap leaves loadRecord suspended when the host is
    // deleted.
    recordGate_->start();
    tapOn({pointAt(1, -41.30, 174.80)});
    delete host_;
    host_ = nullptr;
    // The view model belongs to rig_ and outlives the host, so its caches can still be read here.
    EXPECT_TRUE(rig_.viewModel->mapLocations->empty());
    EXPECT_TRUE(rig_.viewModel->layerSelections->empty());
    EXPECT_TRUE(rig_.viewModel->locationTypes->empty());
    // Lets the record arrive after the host has gone; neither a page nor a reload may come of it.
    recordGate_->finish();
    settleLayers();
    finishAnimation();
    EXPECT_EQ(centreReloads(), 0);
    EXPECT_EQ(details_->rootContainer(), nullptr);
}

TEST_F(LocationDrivenWidgetTest, AFailedInitialLoadIsReportedAndLeavesBothListsEmpty) {
    showMap(Host::window, {1280, 800});
    FakeCrashReporter reporter;
    // Must be set before makeHost, which runs the initial load.
    types_->fails = true;
    makeHost();
    ASSERT_TRUE(host_->isInitialLoadDone());
    EXPECT_EQ(reporter.reports.size(), 1U);
    // The layer service did answer with four layers, yet the query has none: when the types fail,
    // the layers aren't used either. The load still counts as done.
    EXPECT_TRUE(queries_.back().layers.empty());
}

}  // namespace location_host_cases
}  // namespace tarnwell::testing

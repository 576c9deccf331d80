// The main map's location layers and property outlines over the local server's tiles, on a
// database filled by the application's own download tasks from the local server's sample
// organisation, with the sample layers switched on as the layer panel switches them. Taps open
// the real register and property pages. Drawn in the three device sizes for review.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "core/config/map_constants.h"
#include "core/config/widgets/tile_layer_widget.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/data_synchronisation_management/data/dataset_download_fixture.h"
#include "features/data_synchronisation_management/dataset_synchronisation_tasks_injection.h"
#include "features/data_synchronisation_management/services/synchronisation_task_runner.h"
#include "features/layer_selection/presentation/utils/i_main_map_layer_state.h"
#include "features/layer_selection/presentation/utils/map_layer_visibility_step.h"
#include "features/layer_selection/services/i_layer_selection_service.h"
#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/cubit/location_layer_load_data_cubit.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/map/presentation/widgets/details/i_map_details_page_factory.h"
#include "features/map/presentation/widgets/location_driven_widget.h"
#include "features/map/presentation/widgets/property_layer_widget.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "mapview/tile_layer.h"
#include "root_state_holders.h"
#include "service_locator_functions.h"
#include "support/app_fonts_once.h"
#include "support/display_devices.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace downloaded_map_cases {

using mapview::LatLng;

// The sample organisation's reference data, downloaded into the suite's encrypted file by the
// application's tasks, its location layers switched on, shown on a map of the device's size
// with the details host the device uses.
class DownloadedMapScreenshotsTest : public DatasetDownloadTest,
                                     public ::testing::WithParamInterface<DisplayDevice> {
protected:
    // Between the sample locations and the sample properties.
    static constexpr LatLng kCentre{-41.2905, 174.7730};
    // Above the property layer's level, with the sample block in sight on a tablet.
    static constexpr double kZoom = 14.8;
    // Register location 402, a registered dog's point, and 404, a consent area.
    static constexpr std::int64_t kRegisteredDog = 402;
    static constexpr std::int64_t kConsentArea = 404;
    // Inside property 800's outline.
    static constexpr LatLng kInsideProperty{-41.29925, 174.76075};

    void SetUp() override {
        loadAppFontsOnce();
        DatasetDownloadTest::SetUp();
        server->admin("POST", "/admin/datasets/reset");
        qputenv("XDG_CACHE_HOME", tileCache_.path().toLocal8Bit());
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        IconFontFaces::setSharedFolder(QStringLiteral(TARNWELL_FONTS_DIR "/fontawesome"));
        MapConstants::setMapsEndpoint(server->baseUrl());
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        emptyReferenceTables();
        insertUsers(db(), {kUser});
        registerTheApplicationsServices();
        downloadTheSampleOrganisation();
        switchTheSampleLayersOn();
        showTheMap();
    }

    void TearDown() override {
        root_.reset();
        controller_.reset();
        settle();
        IDetailsWidget::clearAllRootContainerStack();
        DetailsWidgetStateManagerRegistry::reset();
        MapConstants::setMapsEndpoint({});
        sl().reset();
        AppAssets::setFolder(QString());
        DatasetDownloadTest::TearDown();
    }

    static void emptyReferenceTables() {
        for (const char* table :
             {"location_schema", "location_type_schema", "location_external_renderer_schema",
              "location_attribute_schema", "location_type_attribute_schema", "register_schema",
              "register_type_schema", "register_sub_type_schema", "register_contact_schema",
              "register_group_schema", "register_location_schema", "property_schema",
              "contact_property_schema", "map_layer_schema", "user_layer_selection_schema"}) {
            empty(QString::fromLatin1(table));
            if (QString::fromLatin1(table).endsWith(QLatin1String("layer_schema"))
                || QString::fromLatin1(table).startsWith(QLatin1String("user_"))) {
                continue;
            }
            empty(QStringLiteral("staging_") + QString::fromLatin1(table));
        }
    }

    // What the application registers for the map's layers, their pages and the downloads.
    void registerTheApplicationsServices() {
        sl().reset();
        registerWindowFrameworkServices();
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<RestApi<Entity>>(
            std::make_shared<RestApi<Entity>>(tokens, apiBaseUrl()));
        sl().registerSingleton<MockCrashSyncNotifier>(std::make_shared<MockCrashSyncNotifier>());
        sl().registerSingleton<IAnalyticsService>(analytics_);
        sl().registerSingleton<MapDetailsStateNotifier>(mapState_);
        for (auto registration :
             {&injectPropertyServiceLocator, &injectLocationServiceLocator,
              &injectLocationTypeServiceLocator, &injectLocationAttributeServiceLocator,
              &injectLocationExternalRendererServiceLocator,
              &injectLocationTypeAttributeServiceLocator, &injectRegisterServiceLocator,
              &injectRegisterTypeServiceLocator, &injectRegisterSubTypeServiceLocator,
              &injectRegisterGroupServiceLocator, &injectRegisterContactServiceLocator,
              &injectRegisterLocationServiceLocator, &injectContactServiceLocator,
              &injectLayerSelectionServiceLocator, &injectCurrentLocationServiceLocator}) {
            registration();
        }
    }

    static void downloadTheSampleOrganisation() {
        for (SynchronisationTask task : {dataset_synchronisation_tasks::property("property"),
                                         dataset_synchronisation_tasks::location("location"),
                                         dataset_synchronisation_tasks::register_("register")}) {
            SCOPED_TRACE(task.traceName.toStdString());
            for (const SynchronisationOutcome& outcome :
                 finish(SynchronisationTaskRunner::run(std::move(task)))) {
                ASSERT_TRUE(outcome.isRight()) << outcome.left().message().toStdString();
            }
        }
    }

    // The built-in layers as the first run stores them, then every location type's layer
    // switched on through the layer service, and the property layer shown as the layer panel
    // shows it.
    static void switchTheSampleLayersOn() {
        const auto layers = sl().get<ILayerSelectionService>();
        finish(layers->syncLayerSelection());
        for (const auto& layer : finish(layers->getLayers())) {
            if (layer->isEditable() && !layer->isSelected()) {
                finish(layers->toggleLayerSelection(layer->copyWith(true)));
            }
        }
        for (const auto& layer : finish(layers->getLayers())) {
            MapLayerVisibilityStep::apply(*layer, 17, sl().get<IMainMapLayerState>());
        }
        settle();
    }

    void showTheMap() {
        root_ = std::make_unique<QWidget>();
        provideRootStateHolders(*new TopLevelBlocs(root_.get()));
        root_->setWindowFlag(Qt::FramelessWindowHint);
        root_->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        view_ = new mapview::MapView(
            mapview::MapOptions{
                .initialCenter = kCentre, .initialZoom = kZoom, .minZoom = 1, .maxZoom = 24},
            root_.get());
        view_->setGeometry(root_->rect());
        controller_ = std::make_unique<mapview::AnimatedMapController>(view_);
        if (IDetailsWidget::getDetailsWidgetType(root_.get()) == DetailsWidgetType::window) {
            auto window = std::make_shared<WindowWidget>();
            auto* windowView = new WindowWidgetView(window, root_.get());
            windowView->setGeometry(root_->rect());
            windowView->show();
            details_ = window;
        } else {
            auto drawer = std::make_shared<DrawerWidget>();
            auto* drawerView = new DrawerWidgetView(drawer, root_.get());
            drawerView->setGeometry(root_->rect());
            drawerView->show();
            details_ = drawer;
        }
        view_->layers().add(std::make_unique<TileLayerWidget>(nullptr));
        host_ = static_cast<LocationDrivenWidget*>(
            view_->layers().add(std::make_unique<LocationDrivenWidget>(
                controller_.get(), details_,
                LocationDrivenWidget::Collaborators{
                    .loadData = loadData_,
                    .tapSelection = sl().get<SelectLocationOnMapLayerCubit>(),
                    .locationCubit = location_})));
        properties_ = static_cast<PropertyLayerWidget*>(
            view_->layers().add(std::make_unique<PropertyLayerWidget>(
                details_, controller_.get(), sl().get<PropertyLayerViewModel>(),
                PropertyLayerWidget::Collaborators{.propertyCubit = propertyCubit(),
                                                   .locationCubit = location_,
                                                   .canCreateAdhocJob = []() -> QCoro::Task<bool> {
                                                       co_return true;
                                                   }})));
        view_->show();
        view_->lower();
        root_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root_.get(), remainingTestWaitMs()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return view_->isReady(); }, remainingTestWaitMs()));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return host_->isInitialLoadDone(); }, remainingTestWaitMs()));
        reloadTheExtent();
    }

    static std::shared_ptr<PropertyCubit> propertyCubit() { return sl().get<PropertyCubit>(); }

    // What the map screen does after the camera moved: both layers read the visible extent.
    void reloadTheExtent() {
        const mapview::LatLngBounds bounds = view_->camera().visibleBounds();
        loadData_->refresh(GeometryExtent{.minLat = bounds.south(),
                                          .minLong = bounds.west(),
                                          .maxLat = bounds.north(),
                                          .maxLong = bounds.east()});
        finish(propertyCubit()->getPropertyByExtent(bounds.north(), bounds.east(), bounds.south(),
                                                    bounds.west()));
        EXPECT_TRUE(waitUntil([this] { return host_->isNewestQueryAnswered(); },
                              "the locations of the extent"));
        settle();
    }

    // Lets deferred work (deletions, zero-delay timers) run.
    static void settle() {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The location on screen with the id, from the host's on-screen cache.
    std::shared_ptr<const MapLocationModel> onScreen(std::int64_t id) const {
        const auto& shown = *sl().get<LocationSelectionViewModel>()->mapLocations;
        const auto found = std::ranges::find_if(
            shown, [id](const auto& location) { return location && location->id == id; });
        return found == shown.end() ? nullptr : *found;
    }

    // Until the host shows a page other than the one it showed, and the camera's fit is over.
    void waitForAPageOtherThan(const std::shared_ptr<RootContainer>& before) {
        ASSERT_TRUE(QTest::qWaitFor(
            [this, before] {
                return details_->rootContainer() != nullptr && details_->rootContainer() != before;
            },
            remainingTestWaitMs()));
        // The camera's fit to the page has no end of its own to wait for: the pause lets the
        // screenshot show it at its end, and no check depends on it.
        QTest::qWait(mapview::AnimatedMapController::kDefaultDurationMs + 200);
        EXPECT_TRUE(waitUntil([this] { return host_->isNewestQueryAnswered(); },
                              "the locations after the camera's fit"));
        settle();
    }

    // Until the basemap has every tile it needs, then the window as the display shows it.
    QImage screenshot(const QString& name) {
        auto* basemap = dynamic_cast<TileLayerWidget*>(view_->layers().at(0));
        EXPECT_NE(basemap, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                view_->repaint();
                auto* raster = basemap == nullptr
                                   ? nullptr
                                   : dynamic_cast<mapview::TileLayer*>(basemap->basemap());
                return raster != nullptr && raster->pendingCount() == 0;
            },
            remainingTestWaitMs()));
        return importWindow(*root_, name + QLatin1String(GetParam().suffix));
    }

    QTemporaryDir tileCache_;
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<MapDetailsStateNotifier> mapState_ =
        std::make_shared<MapDetailsStateNotifier>();
    std::shared_ptr<LocationLayerLoadDataCubit> loadData_ =
        std::make_shared<LocationLayerLoadDataCubit>();
    std::shared_ptr<LocationCubit> location_ =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    std::unique_ptr<QWidget> root_;
    mapview::MapView* view_ = nullptr;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    std::shared_ptr<IDetailsWidget> details_;
    LocationDrivenWidget* host_ = nullptr;
    PropertyLayerWidget* properties_ = nullptr;
};

TEST_P(DownloadedMapScreenshotsTest, TheSampleOrganisationsLocationsAndPropertiesWithTheirPages) {
    // Every location type's layer in the stack, with locations of every geometry kind drawn.
    EXPECT_EQ(host_->layerStack().size(), 8U);
    for (const std::int64_t id : {400, 402, 403, 405, 407, 409}) {
        EXPECT_NE(onScreen(id), nullptr) << id;
    }
    EXPECT_GE(properties_->polygonLayer().polygons().size(), 1U);
    screenshot(QStringLiteral("map_downloaded_locations_and_properties"));

    // A registered dog's point: its marker selected and its register page open.
    const auto dog = onScreen(kRegisteredDog);
    ASSERT_NE(dog, nullptr);
    sl().get<SelectLocationOnMapLayerCubit>()->emphasizeLocation(dog);
    waitForAPageOtherThan(nullptr);
    EXPECT_EQ(details_->rootContainer()->type(),
              sl().get<IMapDetailsPageFactory>()->pageType(MapDetailsKind::registerRecord));
    screenshot(QStringLiteral("map_downloaded_register_marker_selected"));

    // A consent area: its polygon highlighted and its register page open.
    const std::shared_ptr<RootContainer> dogsPage = details_->rootContainer();
    reloadTheExtent();
    const auto area = onScreen(kConsentArea);
    ASSERT_NE(area, nullptr);
    sl().get<SelectLocationOnMapLayerCubit>()->emphasizeLocation(area);
    waitForAPageOtherThan(dogsPage);
    screenshot(QStringLiteral("map_downloaded_register_polygon_highlighted"));

    // A tap inside a property: its outline filled and its page open.
    const std::shared_ptr<RootContainer> areasPage = details_->rootContainer();
    sl().get<SelectLocationOnMapLayerCubit>()->clearLocationSelection();
    finish(controller_->jumpTo(kInsideProperty, 16.5));
    reloadTheExtent();
    ASSERT_TRUE(finish(propertyCubit()->tapOnProperty(
        MapPoint(kInsideProperty.latitude, kInsideProperty.longitude))));
    waitForAPageOtherThan(areasPage);
    EXPECT_EQ(details_->rootContainer()->type(),
              sl().get<IMapDetailsPageFactory>()->pageType(MapDetailsKind::property));
    const auto& outlines = properties_->polygonLayer().polygons();
    EXPECT_EQ(std::ranges::count_if(outlines,
                                    [](const auto& outline) { return outline.fill.has_value(); }),
              1);
    screenshot(QStringLiteral("map_downloaded_property_selected"));
}

INSTANTIATE_TEST_SUITE_P(Devices, DownloadedMapScreenshotsTest,
                         ::testing::ValuesIn(kDisplayDevices), &displayDeviceName);

}  // namespace downloaded_map_cases
}  // namespace tarnwell::testing

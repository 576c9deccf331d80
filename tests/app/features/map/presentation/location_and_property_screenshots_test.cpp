// The main map's location layers and property outlines on a virtual display, without a basemap:
// sample locations of every geometry kind, a tapped register location with its page, and a selected
// property with its page, in the three device sizes, for review in the screenshot folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "core/presentation/widgets/details_widget/enterprise_job_details_state_manager.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/register_details_state_manager.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "features/location_feature/location/presentation/location_layer_fakes.h"
#include "features/location_feature/location_type/domain/i_location_type_business_data_service.h"
#include "features/location_feature/location_type/domain/models/location_type_model.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/cubit/location_layer_load_data_cubit.h"
#include "features/map/presentation/held_layer_selection_service.h"
#include "features/map/presentation/utils/map_layer_helper.h"
#include "features/map/presentation/widgets/details/map_details_placeholder_page_factory.h"
#include "features/map/presentation/widgets/location_driven_widget.h"
#include "features/map/presentation/widgets/property_layer_widget.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "features/property/property_test_support.h"
#include "features/register_feature/register/domain/models/register_map_location_model.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "support/app_fonts_once.h"
#include "support/display_devices.h"
#include "support/stored_registration.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace location_property_screenshot_cases {

using mapview::LatLng;
using Visibility = LocationBusinessDataService::LayerVisibility;

// Renders the map's location layers and property outlines per display device and saves one image
// for a tapped register location and one for a selected property. SetUp registers the services the
// layer widgets look up, puts the map view and the details container on the root window, then adds
// the two layer widgets, which share the container, the camera controller and location_. Queries
// and records are answered from fixed samples, so a picture doesn't depend on a backend. Both
// tests then follow one order: select, wait for the page, wait for the camera state, settle,
// capture.
LocationTypeModel sampleType(std::int64_t id, const char* name, const char* geometryType,
                             const char* colour) {
    LocationTypeModel type;
    type.id = id;
    type.isActive = true;
    type.name = QString::fromUtf8(name);
    type.geometryType = QString::fromLatin1(geometryType);
    type.defaultColour = QString::fromLatin1(colour);
    // Type 1 alone carries an entity type; its locations are the ones the register test taps.
    type.entityType = id == 1 ? QStringLiteral("RegisterRecordLocation") : QStringLiteral("");
    return type;
}

// The ids 1, 2 and 3 are those the layers in SetUp refer to, and each type has a different
// geometry kind. Changing an id on one side leaves a layer without its type.
class SampleTypes final : public ILocationTypeBusinessDataService {
public:
    [[nodiscard]] QCoro::Task<std::vector<LocationTypeModel>> getActiveLocationTypes()
        const override {
        co_return std::vector<LocationTypeModel>{
            sampleType(1, "Hydrant", "Point (Single)", "#D32F2F"),
            sampleType(2, "Water main", "Line (Single)", "#1976D2"),
            sampleType(3, "Reserve", "Polygon (Single)", "#388E3C")};
    }
};

// The anchor is passed apart from the geometry because the model keeps both. Mind the order:
// GeoJSON coordinates are longitude first, while lat comes before lng in these parameters.
MapLocationModel sampleLocation(std::int64_t id, std::int64_t typeId, QString geometry, double lat,
                                double lng, const char* colour) {
    // mapLocation returns a pointer; the dereference copies the model so that the fields below can
    // be set on it.
    MapLocationModel location = *mapLocation(id, std::move(geometry), typeId);
    location.lat = lat;
    location.long_ = lng;
    location.colour = QString::fromLatin1(colour);
    location.icon = typeId == 1 ? QStringLiteral("Fire Extinguisher") : QStringLiteral("Water");
    return location;
}

// The samples are two points, a line and a polygon. The line's anchor is its middle vertex, and
// the polygon's lies near the middle of its ring: -41.2885 between -41.2880 and -41.2889. The ring
// repeats its first position at the end, as GeoJSON requires. A hydrant comes first because the
// register test taps the front of the cached list.
std::vector<MapLocationModel> sampleLocations() {
    return {
        sampleLocation(201, 1,
                       QStringLiteral(R"({"type":"Point","coordinates":[174.7752,-41.2888]})"),
                       -41.2888, 174.7752, "#D32F2F"),
        sampleLocation(202, 1,
                       QStringLiteral(R"({"type":"Point","coordinates":[174.7772,-41.2900]})"),
                       -41.2900, 174.7772, "#D32F2F"),
        sampleLocation(5, 2,
                       QStringLiteral(R"({"type":"LineString","coordinates":[[174.7740,-41.2880],)"
                                      R"([174.7760,-41.2893],[174.7785,-41.2897]]})"),
                       -41.2893, 174.7760, "#1976D2"),
        sampleLocation(
            6, 3,
            QStringLiteral(R"({"type":"Polygon","coordinates":[[[174.7775,-41.2880],)"
                           R"([174.7790,-41.2880],[174.7790,-41.2889],[174.7775,-41.2889],)"
                           R"([174.7775,-41.2880]]]})"),
            -41.2885, 174.7782, "#388E3C")};
}

class LocationAndPropertyScreenshotsTest : public WindowFrameworkTest,
                                           public ::testing::WithParamInterface<DisplayDevice> {
protected:
    // Latitude first. The sample locations lie within about 0.003 degrees of this point, and the
    // squares are placed just south of it.
    static constexpr LatLng kCentre{-41.2893, 174.7765};

    // The order matters here. Services are registered before the widgets are built, the root gets
    // its size before the details container is chosen by it, and the property load comes after the
    // map is ready. A failed ASSERT ends SetUp and skips the test body, but TearDown still runs.
    void SetUp() override {
        loadAppFontsOnce();
        WindowFrameworkTest::SetUp();
        ASSERT_TRUE(registration_.isValid());
        sl().registerSingleton<LocationSelectionViewModel>(rig_.viewModel);
        auto layers = std::make_shared<HeldLayerSelectionService>();
        // The second argument is the location type id and the third the zoom level the layer is
        // visible from; 5 is far below the initial zoom of 17, so the three layers show.
        layers->layers = {layerOf(1, 1, 5, QStringLiteral("Hydrants")),
                          layerOf(2, 2, 5, QStringLiteral("Pipes")),
                          layerOf(3, 3, 5, QStringLiteral("Reserves"))};
        sl().registerSingleton<ILayerSelectionService>(layers);
        sl().registerSingleton<ILocationTypeBusinessDataService>(std::make_shared<SampleTypes>());
        sl().registerSingleton<PropertyLayerVisibilityNotifier>(visibility_);
        sl().registerSingleton<PropertyDetailsWidgetStateManager>(
            std::make_shared<PropertyDetailsWidgetStateManager>());
        sl().registerSingleton<LocationDetailsStateManager>(
            std::make_shared<LocationDetailsStateManager>());
        sl().registerSingleton<RegisterDetailsStateManager>(
            std::make_shared<RegisterDetailsStateManager>());
        sl().registerSingleton<EnterpriseJobDetailsStateManager>(
            std::make_shared<EnterpriseJobDetailsStateManager>());
        MapDetailsPlaceholderPageFactory::registerStateManagers();
        // This flag is static and outlives the fixture, which is why TearDown resets the helper.
        MapLayerHelper::propertyLayerActive = true;
        // The level 12 is below the initial zoom of 17, so the outlines belong to the starting
        // view.
        visibility_->setLayerVisibilityZoomLevel(true, 12);
        // Property 12 is second in the list, and the property test relies on that position when it
        // reads polygon 1. Its tap point is 0.0002 degrees from this square's coordinates on both
        // axes, against a size of 0.0014.
        source_->properties = {squareProperty(11, -41.2910, 174.7745, 0.0012),
                               squareProperty(12, -41.2912, 174.7762, 0.0014, true),
                               squareProperty(13, -41.2909, 174.7781, 0.0010)};
        source_->byId = source_->properties;

        // Without a frame the window's contents fill the device size exactly. The flag is set
        // before the window is shown because Qt hides a visible widget when its flags change.
        root_->setWindowFlag(Qt::FramelessWindowHint);
        root_->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        // The root window is the Qt parent and so owns the view; view_ is a plain pointer to it.
        view_ = new mapview::MapView(
            mapview::MapOptions{
                .initialCenter = kCentre, .initialZoom = 17, .minZoom = 1, .maxZoom = 24},
            root_.get());
        view_->setGeometry(root_->rect());
        controller_ = std::make_unique<mapview::AnimatedMapController>(view_);
        // A device gets either the side window or the drawer, and the rest of the fixture sees
        // just the common interface in details_. The drawer needs a view of its own that covers
        // the whole root.
        if (IDetailsWidget::getDetailsWidgetType(root_.get()) == DetailsWidgetType::window) {
            auto window = std::make_shared<WindowWidget>();
            placeView(window);
            details_ = window;
        } else {
            auto drawer = std::make_shared<DrawerWidget>();
            auto* drawerView = new DrawerWidgetView(drawer, root_.get());
            drawerView->setGeometry(root_->rect());
            drawerView->show();
            details_ = drawer;
        }
        // The view's layers take ownership, and host_ keeps a plain pointer for the checks. The
        // cast restores the concrete type behind the pointer that add returns.
        host_ = static_cast<LocationDrivenWidget*>(
            view_->layers().add(std::make_unique<LocationDrivenWidget>(
                controller_.get(), details_,
                LocationDrivenWidget::Collaborators{
                    .loadData = loadData_,
                    .tapSelection = rig_.taps,
                    .locationCubit = location_,
                    .layerContext = rig_.context(),
                    .query = [](GeometryExtent, std::vector<Visibility>,
                                double) -> QCoro::Task<std::vector<MapLocationModel>> {
                        // Extent, layers and zoom are ignored, so a reload after the camera moves
                        // brings the same four locations.
                        co_return sampleLocations();
                    },
                    .recordLoader = [](std::shared_ptr<const MapLocationModel> location)
                        -> QCoro::Task<std::shared_ptr<LocationModel>> {
                        // The record is a register model whatever was tapped, which makes the page
                        // a register page. Location 201 gets the label "Hydrant H-201".
                        auto record = std::make_shared<RegisterMapLocationModel>(
                            LocationModel::MapLocation{.id = location->id});
                        record->label = QStringLiteral("Hydrant H-%1").arg(location->id);
                        record->locationTypeName = QStringLiteral("Hydrant");
                        co_return record;
                    }})));
        // It shares details_, controller_ and location_ with the location host, so both tests can
        // wait on the same two objects.
        properties_ = static_cast<PropertyLayerWidget*>(
            view_->layers().add(std::make_unique<PropertyLayerWidget>(
                details_, controller_.get(), viewModel_,
                PropertyLayerWidget::Collaborators{
                    .propertyCubit = cubit_,
                    .locationCubit = location_,
                    .mapState = std::make_shared<MapDetailsStateNotifier>(),
                    .canCreateAdhocJob = []() -> QCoro::Task<bool> {
                        co_return true;
                    }})));
        view_->show();
        // The map goes to the bottom of the root's children, so the details container is painted
        // over it.
        view_->lower();
        root_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root_.get(), remainingTestWaitMs()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return view_->isReady(); }, remainingTestWaitMs()));
        // The values run north, east, south, west. The box from -42 to -41 and from 174 to 175
        // contains the three squares.
        finish(cubit_->getPropertyByExtent(-41, 175, -42, 174));
        settleLayers();
    }

    void TearDown() override {
        MapLayerHelper::reset();
        // The controller was built on view_, which the root window owns, so it goes before the
        // base class tears down.
        controller_.reset();
        WindowFrameworkTest::TearDown();
    }

    QImage screenshot(const QString& name) {
        // repaint paints at once, whereas update would leave the painting to the event loop and
        // the capture could get an older frame.
        view_->repaint();
        // The device suffix keeps the sizes from overwriting each other's image.
        return importWindow(*root_, name + QLatin1String(GetParam().suffix));
    }

    StoredRegistration registration_{7, 3};
    LocationLayerRig rig_;
    std::shared_ptr<PropertyLayerVisibilityNotifier> visibility_ =
        std::make_shared<PropertyLayerVisibilityNotifier>();
    std::shared_ptr<ScriptedPropertySource> source_ = std::make_shared<ScriptedPropertySource>();
    std::shared_ptr<PropertyLayerViewModel> viewModel_ = std::make_shared<PropertyLayerViewModel>();
    // source_ and viewModel_ must stay declared above this member, since members are initialised
    // in declaration order and this initialiser reads them. The contact lookup gives the same
    // single owner for whatever ids it is called with.
    std::shared_ptr<PropertyCubit> cubit_ = std::make_shared<PropertyCubit>(
        source_, std::make_shared<RecordingPropertyAnalytics>(), viewModel_,
        [](std::int64_t, std::int64_t) -> QCoro::Task<std::vector<ContactWithTypeModel>> {
            ContactWithTypeModel owner;
            owner.fullName = QStringLiteral("Harrowgate City Council");
            co_return std::vector<ContactWithTypeModel>{owner};
        });
    std::shared_ptr<LocationLayerLoadDataCubit> loadData_ =
        std::make_shared<LocationLayerLoadDataCubit>();
    std::shared_ptr<LocationCubit> location_ =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    mapview::MapView* view_ = nullptr;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    std::shared_ptr<IDetailsWidget> details_;
    LocationDrivenWidget* host_ = nullptr;
    PropertyLayerWidget* properties_ = nullptr;
};

TEST_P(LocationAndPropertyScreenshotsTest, ARegisterLocationTappedWithItsPage) {
    // One layer for each of the three layers from SetUp; the two hydrants share one.
    ASSERT_EQ(host_->layerStack().size(), 3U);
    rig_.taps->emphasizeLocation(rig_.viewModel->mapLocations->front());
    ASSERT_TRUE(QTest::qWaitFor([this] { return details_->rootContainer() != nullptr; },
                                remainingTestWaitMs()));
    // The page can open while the camera is still moving. This second wait holds the capture until
    // the move has been reported through location_.
    ASSERT_TRUE(QTest::qWaitFor([this] { return location_->state() == CenterMapLocationState(); },
                                remainingTestWaitMs()));
    settleLayers();
    screenshot(QStringLiteral("map_locations_register_page"));
    // Checked after the capture, so the picture is written even when the page type is wrong.
    EXPECT_EQ(details_->rootContainer()->type(),
              MapDetailsPlaceholderPageFactory().pageType(MapDetailsKind::registerRecord));
}

TEST_P(LocationAndPropertyScreenshotsTest, ASelectedPropertyFilledWithItsPage) {
    ASSERT_TRUE(finish(cubit_->tapOnProperty(MapPoint(-41.2910, 174.7764))));
    ASSERT_TRUE(QTest::qWaitFor([this] { return details_->rootContainer() != nullptr; },
                                remainingTestWaitMs()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return location_->state() == CenterMapLocationState(); },
                                remainingTestWaitMs()));
    settleLayers();
    screenshot(QStringLiteral("map_properties_property_page"));
    // An ASSERT, because the next line indexes the second polygon and must not run on a shorter
    // list.
    ASSERT_EQ(properties_->polygonLayer().polygons().size(), 3U);
    EXPECT_TRUE(properties_->polygonLayer().polygons()[1].fill.has_value());
}

// Runs both tests once per entry of kDisplayDevices, with displayDeviceName giving the readable
// suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Devices, LocationAndPropertyScreenshotsTest,
                         ::testing::ValuesIn(kDisplayDevices), &displayDeviceName);

}  // namespace location_property_screenshot_cases
}  // namespace tarnwell::testing

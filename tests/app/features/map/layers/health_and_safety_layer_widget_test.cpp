// The three health-and-safety layer instances on a real map view over the dataset service on an
// encrypted file: what each draws, and what a selection, a miss, a deselection and a failure do
// to the camera and the record's page in the real drawer and side window.
#include "features/map/features/layers/presentation/widgets/health_and_safety_layer_widget.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/domain/models/map_geometry/map_line.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "core/domain/models/map_geometry/map_polygon.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/health_and_safety/data/health_and_safety_business_data_access.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/health_and_safety/health_and_safety_layer_samples.h"
#include "features/map/features/layers/presentation/bloc/health_and_safety_bloc.h"
#include "features/map/presentation/main_map_harness.h"
#include "features/map/presentation/utils/map_tap_extent.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "features/property/property_test_support.h"
#include "support/fake_crash_reporter.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {
namespace health_and_safety_layer_cases {

using namespace health_and_safety_samples;
using mapview::LatLng;
using Kind = HealthAndSafetyLayerWidget::LayerKind;
using Status = HealthAndSafetyStatus;

// Checks the two static decisions behind each instance without any map: which geometry type a
// shape counts as, and which kind of layer a group of types leads to. Exactly one part gives the
// single type; any other number, zero included, gives the multi type.
TEST(HealthAndSafetyLayerKindsTest, ShapesCountAsTheirSingleOrMultiKindAndGroupsPickTheirLayer) {
    // Ring positions are written longitude first, while MapPoint takes the latitude first. The
    // first position is repeated at the end to close the ring, and the second argument leaves it
    // without holes.
    const MapPolygonRing ring({{174, -41}, {175, -41}, {175, -40}, {174, -41}}, {});
    const MapLineSegment segment(MapPoint(-41, 174), MapPoint(-40, 175));
    using Lines = std::vector<std::vector<MapLineSegment>>;
    // The point rows separate two cases that look alike: a point made without a list is a plain
    // point, but one made with an empty list counts as a multipoint.
    const struct {
        const char* name;
        std::shared_ptr<const MapGeometry> geometry;
        GeometryType kind;
    } shapes[] = {
        {"one polygon", std::make_shared<MapPolygon>(std::vector{ring}), GeometryType::polygon},
        {"no polygon", std::make_shared<MapPolygon>(std::vector<MapPolygonRing>{}),
         GeometryType::multipolygon},
        {"two polygons", std::make_shared<MapPolygon>(std::vector{ring, ring}),
         GeometryType::multipolygon},
        {"a plain point", std::make_shared<MapPoint>(-41, 174), GeometryType::point},
        {"one listed point", std::make_shared<MapPoint>(-41, 174, std::vector{MapPoint(-41, 174)}),
         GeometryType::point},
        {"no listed point", std::make_shared<MapPoint>(-41, 174, std::vector<MapPoint>{}),
         GeometryType::multipoint},
        {"three listed points",
         std::make_shared<MapPoint>(
             -41, 174, std::vector{MapPoint(-41, 174), MapPoint(-40, 174), MapPoint(-40, 175)}),
         GeometryType::multipoint},
        {"one line", std::make_shared<MapLine>(Lines{{segment}}), GeometryType::linestring},
        {"no line", std::make_shared<MapLine>(Lines{}), GeometryType::multilinestring},
        {"two lines", std::make_shared<MapLine>(Lines{{segment}, {segment}}),
         GeometryType::multilinestring},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(HealthAndSafetyLayerWidget::derivedTypeOf(*shape.geometry), shape.kind);
    }
    using Widget = HealthAndSafetyLayerWidget;
    EXPECT_EQ(Widget::layerKindOf(Widget::pointsGroup()), Kind::markers);
    EXPECT_EQ(Widget::layerKindOf(Widget::polygonsGroup()), Kind::polygons);
    EXPECT_EQ(Widget::layerKindOf(Widget::linesGroup()), Kind::polylines);
    // Tested in that order: any point kind makes markers, any polygon kind polygons.
    EXPECT_EQ(Widget::layerKindOf({GeometryType::polygon, GeometryType::multipoint}),
              Kind::markers);
    EXPECT_EQ(Widget::layerKindOf({GeometryType::linestring, GeometryType::multipolygon}),
              Kind::polygons);
}

// The map screen's three instances (points, polygons, lines) on the samples, each followed by a
// probe that notes the page the host shows once that instance has reacted.
class HealthAndSafetyLayerWidgetTest : public MainMapHarness {
protected:
    static void SetUpTestSuite() { TableTest::SetUpTestSuite(); }
    static void TearDownTestSuite() { TableTest::TearDownTestSuite(); }

    // Stores the data and builds the collaborators only. No map exists yet, since each test picks
    // its host and size through showMap.
    void SetUp() override {
        MainMapHarness::SetUp();
        ASSERT_TRUE(registration_.isValid());
        addLayerSamples();
        recordPage_ = registerRecordPages();
        sl().registerSingleton<PropertyDetailsWidgetStateManager>(propertyPage_);
        service_ = std::make_shared<HealthAndSafetyBusinessDataService>(
            std::make_shared<HealthAndSafetyBusinessDataAccess>(), nullptr);
        bloc_ = std::make_shared<HealthAndSafetyBloc>(
            std::make_shared<LoadHealthAndSafetyDataUseCase>(service_),
            std::make_shared<GetHealthAndSafetyByTapUseCase>(service_, analytics_));
        // The cubit works on the same properties_ model the tests hold, so a test can plant a
        // selected property there and see whether the layers had it deselected. The contact lookup
        // always answers with an empty list.
        propertyCubit_ = std::make_shared<PropertyCubit>(
            std::make_shared<ScriptedPropertySource>(),
            std::make_shared<RecordingPropertyAnalytics>(), properties_,
            [](std::int64_t, std::int64_t) -> QCoro::Task<std::vector<ContactWithTypeModel>> {
                co_return std::vector<ContactWithTypeModel>{};
            });
    }
    // The borrowed pointers are dropped and the bloc closed before the controller goes, and all of
    // that before the harness takes its own parts down.
    void TearDown() override {
        layers_.clear();
        bloc_->close();
        controller_.reset();
        MainMapHarness::TearDown();
    }

    // Has to run before points(), polygons(), lines() or tapAt() is used, because it creates the
    // view and the layers. It may run again in one test once the previous view is deleted and
    // layers_ is emptied.
    void showMap(Host kind, QSize size) {
        showMapView(kind, size);
        for (const auto* group : {&HealthAndSafetyLayerWidget::pointsGroup(),
                                  &HealthAndSafetyLayerWidget::polygonsGroup(),
                                  &HealthAndSafetyLayerWidget::linesGroup()}) {
            layers_.push_back(static_cast<HealthAndSafetyLayerWidget*>(
                view_->layers().add(std::make_unique<HealthAndSafetyLayerWidget>(
                    controller_.get(), details_, *group,
                    HealthAndSafetyLayerWidget::Collaborators{.bloc = bloc_,
                                                              .locationCubit = location_,
                                                              .propertyCubit = propertyCubit_,
                                                              .service = service_}))));
            // Qt calls slots in the order they were connected, so a probe connected right after
            // its layer runs after that layer and before the next one. With view_ as context the
            // connection ends when the view is deleted, so a second showMap does not leave old
            // probes counting along.
            QObject::connect(bloc_.get(), &StateHolderBase::stateChanged, view_, [this] {
                if (bloc_->state().status == Status::onTapLoadedSuccess) {
                    pagesAfterEachInstance_.push_back(details_->rootContainer());
                }
            });
        }
        settle();
    }
    // The indexes follow the order in showMap. at() throws when no map has been shown yet, where
    // plain indexing would read past the end.
    HealthAndSafetyLayerWidget& points() const { return *layers_.at(0); }
    HealthAndSafetyLayerWidget& polygons() const { return *layers_.at(1); }
    HealthAndSafetyLayerWidget& lines() const { return *layers_.at(2); }

    // Waits for the bloc's handlers first and settles the harness after that, so the checks that
    // follow see the layers' reactions as well as the bloc's state. The deadline turns a handler
    // that hangs into a failed assertion.
    void settleBloc() {
        const QDeadlineTimer deadline(5000);
        while (bloc_->runningHandlers() > 0 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_EQ(bloc_->runningHandlers(), 0);
        settle();
    }
    // The default box covers latitudes -42 to -41 and longitudes 174 to 175.
    void loadAround(const GeometryExtent& extent = {-42, 174, -41, 175}) {
        bloc_->add(HealthAndSafetyLoadOnMapEvent{extent});
        settleBloc();
    }
    // As the map screen taps: a box of 30 px to each side of the point.
    void tapAt(LatLng point) {
        // The box is measured in pixels, so the ground it covers depends on the camera at this
        // moment: after the view has zoomed out, the same point is tapped with a larger area.
        bloc_->add(HealthAndSafetyOnTapEvent{MapTapExtent::around(view_->camera(), point)});
        settleBloc();
    }

    // Null when the host shows no page or a page of another kind, so a test can use the result as
    // a check of the page's type too.
    std::shared_ptr<HealthAndSafetyDetailsRootContainer> shownRecordPage() const {
        return std::dynamic_pointer_cast<HealthAndSafetyDetailsRootContainer>(
            details_->rootContainer());
    }
    // Compares shared pointers, so it counts the markers that use this very look object, not those
    // that merely look the same.
    int markersWithLook(const std::shared_ptr<const mapview::MarkerLook>& look) const {
        const auto& markers = points().markerLayer().markers();
        return static_cast<int>(std::ranges::count_if(
            markers, [&look](const mapview::Marker& marker) { return marker.look == look; }));
    }
    // Gives the outline widths in drawing order, 2 for a part of the selected record and 1 for the
    // others. A multipolygon contributes one entry per part.
    static std::vector<double> polygonBorders(const HealthAndSafetyLayerWidget& layer) {
        std::vector<double> widths;
        for (const mapview::Polygon& polygon : layer.polygonLayer().polygons()) {
            widths.push_back(polygon.borderWidth);
        }
        return widths;
    }
    // The same for lines, where a record of several segments or members contributes several
    // entries.
    static std::vector<double> lineBorders(const HealthAndSafetyLayerWidget& layer) {
        std::vector<double> widths;
        for (const mapview::Polyline& line : layer.polylineLayer().polylines()) {
            widths.push_back(line.style.borderWidth);
        }
        return widths;
    }

    StoredRegistration registration_{health_and_safety_rows::kRowsErpInstance, 3};
    FakeCrashReporter crashReporter_;
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<HealthAndSafetyDetailsWidgetStateManager> recordPage_;
    std::shared_ptr<PropertyDetailsWidgetStateManager> propertyPage_ =
        std::make_shared<PropertyDetailsWidgetStateManager>();
    std::shared_ptr<PropertyLayerViewModel> properties_ =
        std::make_shared<PropertyLayerViewModel>();
    std::shared_ptr<PropertyCubit> propertyCubit_;
    std::shared_ptr<HealthAndSafetyBusinessDataService> service_;
    std::shared_ptr<HealthAndSafetyBloc> bloc_;
    std::vector<HealthAndSafetyLayerWidget*> layers_;
    // A tap that hits appends three entries, one behind each instance. Tests clear it before the
    // tap they want to look at.
    std::vector<std::shared_ptr<RootContainer>> pagesAfterEachInstance_;
};

// The eight records give 1 + 3 markers, 1 + 2 + 1 areas and 2 + 2 + 0 lines. Each instance is also
// checked for having nothing in the layers of the other kinds.
TEST_F(HealthAndSafetyLayerWidgetTest, EachInstanceDrawsOnlyItsGroupInListOrder) {
    showMap(Host::window, {1280, 800});
    EXPECT_TRUE(points().markerLayer().markers().empty());
    loadAround();
    ASSERT_EQ(service_->items()->size(), 8U) << "the empty multi-line string is a record too";

    // One marker per point: the point, then the multipoint's three.
    const auto& markers = points().markerLayer().markers();
    ASSERT_EQ(markers.size(), 4U);
    EXPECT_EQ(markers[0].position, kPoint);
    EXPECT_EQ(markers[1].position, kMultipointFirst);
    EXPECT_EQ(markersWithLook(points().icon()), 4);
    for (const mapview::Marker& marker : markers) {
        EXPECT_EQ(marker.size, QSizeF(60, 60));
        EXPECT_EQ(marker.anchor, mapview::MarkerAnchor::Center);
        EXPECT_TRUE(marker.upright);
        // Selection goes through the bloc's tap event and its extent, so a marker carries no input
        // handler of its own.
        EXPECT_FALSE(marker.handlers.takesInput());
    }
    EXPECT_TRUE(points().polygonLayer().polygons().empty());
    EXPECT_TRUE(points().polylineLayer().polylines().empty());

    // The holed square, the multipolygon's two parts and the far square; only the first has a
    // hole. No fill, crimson outlines of width 1.
    const auto& areas = polygons().polygonLayer().polygons();
    ASSERT_EQ(areas.size(), 4U);
    EXPECT_EQ(areas[0].holes.size(), 1U);
    // The outer ring starts at the south-west corner. This also catches latitude and longitude
    // being swapped on the way from the record to the map.
    EXPECT_EQ(areas[0].outer.front(), (LatLng{kHoledSquare.minLat, kHoledSquare.minLong}));
    for (std::size_t index = 1; index < areas.size(); ++index) {
        EXPECT_TRUE(areas[index].holes.empty()) << index;
    }
    for (const mapview::Polygon& area : areas) {
        EXPECT_FALSE(area.fill.has_value());
        EXPECT_EQ(area.borderColor, QColor::fromRgba(0xFFE60060));
        EXPECT_EQ(area.borderPattern, mapview::StrokePattern::Solid);
    }
    // The round brackets matter: they make four widths of 1.0, where braces would make a list of
    // the two numbers 4 and 1.
    EXPECT_EQ(polygonBorders(polygons()), (std::vector<double>(4, 1.0)));
    EXPECT_TRUE(polygons().markerLayer().markers().empty());

    // A line string of three positions gives two two-point lines; a multi-line string one line
    // per member with both ends of every segment; the empty one nothing.
    const auto& drawnLines = lines().polylineLayer().polylines();
    ASSERT_EQ(drawnLines.size(), 4U);
    const std::vector<std::size_t> pointCounts{
        drawnLines[0].points.size(), drawnLines[1].points.size(), drawnLines[2].points.size(),
        drawnLines[3].points.size()};
    // The third line's member has two segments and gives both ends of each, so 2 x 2 = 4 points
    // with the shared middle one repeated. The last member has a single segment and gives 2.
    EXPECT_EQ(pointCounts, (std::vector<std::size_t>{2, 2, 4, 2}));
    // The two pieces of the line string meet in its middle position, so no gap is drawn.
    EXPECT_EQ(drawnLines[0].points.back(), drawnLines[1].points.front());
    for (const mapview::Polyline& line : drawnLines) {
        EXPECT_EQ(line.style.width, 1.0);
        EXPECT_EQ(line.style.color, QColor::fromRgba(0xFFE60060));
        EXPECT_EQ(line.style.borderColor, QColor::fromRgba(0xFFE60060));
        EXPECT_EQ(line.style.borderWidth, 1.0);
    }
    EXPECT_TRUE(lines().polygonLayer().polygons().empty());

    // A fourth instance made now draws the list at once.
    HealthAndSafetyLayerWidget late(
        controller_.get(), details_, HealthAndSafetyLayerWidget::linesGroup(),
        {.bloc = bloc_, .locationCubit = location_, .service = service_});
    EXPECT_EQ(late.polylineLayer().polylines().size(), 4U);
}

// Goes from a multipoint to a polygon to a line, and checks each time that every part of the new
// record is highlighted and that the previous record, drawn by another instance, has lost its
// mark.
TEST_F(HealthAndSafetyLayerWidgetTest, ASelectedRecordDrawsEveryPartHighlighted) {
    showMap(Host::window, {1280, 800});
    loadAround();
    tapAt(kMultipointFirst);
    ASSERT_EQ(bloc_->state().status, Status::onTapLoadedSuccess);
    // The tap touches one of the multipoint's positions, yet all three of its markers change. The
    // single point at index 0 keeps the normal icon.
    EXPECT_EQ(markersWithLook(points().selectedIcon()), 3);
    EXPECT_EQ(points().markerLayer().markers()[0].look, points().icon());
    EXPECT_EQ(polygonBorders(polygons()), (std::vector<double>(4, 1.0)));

    // The ring of the holed square, not its hole.
    tapAt(kInHoledSquareRing);
    EXPECT_EQ(polygonBorders(polygons()), (std::vector<double>{2, 1, 1, 1}));
    EXPECT_EQ(markersWithLook(points().selectedIcon()), 0);

    tapAt(kOnLine);
    // The two pieces of the tapped line string are marked together; the two lines of the
    // multi-line string stay at width 1.
    EXPECT_EQ(lineBorders(lines()), (std::vector<double>{2, 2, 1, 1}));
    EXPECT_EQ(polygonBorders(polygons()), (std::vector<double>(4, 1.0)));

    // Closing keeps the look; a load of another extent flags the record again.
    bloc_->deselectItem();
    settleBloc();
    EXPECT_EQ(lineBorders(lines()), (std::vector<double>{2, 2, 1, 1}));
    loadAround({-41.5, 174.5, -41.0, 175.0});
    EXPECT_EQ(lineBorders(lines()), (std::vector<double>{2, 2, 1, 1}));
}

// Runs the same steps against the drawer and the side window. Both must open one page, end the
// follow mode at once and reload only after the camera has arrived; they differ in how much of the
// map's height the host covers.
TEST_F(HealthAndSafetyLayerWidgetTest, ASelectionFitsTheCameraAboveTheBandAndOpensOnePage) {
    const struct {
        const char* name;
        Host host;
        QSize size;
        // The height at the bottom that the camera must keep clear. On the phone it is 860 x 0.4 =
        // 344 px, which leaves 516 px; the side window takes nothing off the height.
        double band;
    } devices[] = {{"phone", Host::drawer, {412, 860}, 860 * 0.4},
                   {"tablet", Host::window, {1280, 800}, 0}};
    for (const auto& device : devices) {
        SCOPED_TRACE(device.name);
        showMap(device.host, device.size);
        loadAround();
        // Drops what loading and the previous device left behind, so that front() and the counts
        // below belong to this tap alone.
        follow_.states.clear();
        pagesAfterEachInstance_.clear();
        tapAt(kPoint);

        // The page opens at once, by the first instance; the other two leave it.
        ASSERT_EQ(pagesAfterEachInstance_.size(), 3U);
        ASSERT_NE(shownRecordPage(), nullptr);
        EXPECT_EQ(shownRecordPage()->containerData().id, SampleRecord::point);
        EXPECT_EQ(shownRecordPage()->containerData().title, QStringLiteral("Dog on site"));
        // The page noted behind each instance must be the one still shown at the end. Had the
        // second or third instance opened its own, the first entry would be a different object.
        for (const std::shared_ptr<RootContainer>& page : pagesAfterEachInstance_) {
            EXPECT_EQ(page, details_->rootContainer());
        }
        EXPECT_TRUE(device.host == Host::drawer ? recordPage_->isDrawerActive()
                                                : recordPage_->isWindowActive());
        ASSERT_FALSE(follow_.states.empty());
        // The follow mode has to end before the camera animates, otherwise following could pull
        // the map away from the record. No reload may have happened at this stage.
        EXPECT_EQ(follow_.states.front(), UnfollowLocationState());
        EXPECT_EQ(centreReloads(), 0);

        // A point record ends up in the middle of the area above the band, at the same zoom;
        // each instance reloads after its own fit.
        finishAnimation();
        EXPECT_EQ(centreReloads(), 3);
        const mapview::MapCamera after = view_->camera();
        EXPECT_EQ(after.zoom(), kZoom);
        const QPointF shown = after.screenPointFor(kPoint);
        EXPECT_NEAR(shown.x(), device.size.width() / 2.0, 0.5);
        // On the phone the point belongs at (860 - 344) / 2 = 258, on the tablet at 800 / 2 = 400.
        EXPECT_NEAR(shown.y(), (device.size.height() - device.band) / 2.0, 0.5);

        // A polygon larger than the view zooms out until it fits above the band.
        tapAt({(kFarSquare.minLat + kFarSquare.maxLat) / 2,
               (kFarSquare.minLong + kFarSquare.maxLong) / 2});
        finishAnimation();
        const mapview::MapCamera fitted = view_->camera();
        EXPECT_LT(fitted.zoom(), kZoom);
        // Screen y grows towards the south, so the upper left corner comes from the largest
        // latitude and the smallest longitude. If this corner and the opposite one lie within the
        // free area, so does the whole square. The half pixel allows for rounding.
        const QPointF northWest = fitted.screenPointFor({kFarSquare.maxLat, kFarSquare.minLong});
        const QPointF southEast = fitted.screenPointFor({kFarSquare.minLat, kFarSquare.maxLong});
        EXPECT_GE(northWest.x(), -0.5);
        EXPECT_GE(northWest.y(), -0.5);
        EXPECT_LE(southEast.x(), device.size.width() + 0.5);
        EXPECT_LE(southEast.y(), device.size.height() - device.band + 0.5);
        EXPECT_EQ(shownRecordPage()->containerData().id, SampleRecord::farPolygon);

        // Clears the stage for the next device. The layers belong to the view, so the pointers to
        // them are dropped before it is deleted, and the page states are reset so that the next
        // tap finds no page marked as open.
        layers_.clear();
        delete view_;
        view_ = nullptr;
        DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
        settle();
    }
}

// Closing has three effects that must come together: the record's page turns inactive, a selected
// property is given up, and the bloc reports the deselection. The highlight is not one of them.
TEST_F(HealthAndSafetyLayerWidgetTest,
       TheCloseButtonClosesThePageDeselectsThePropertyAndTellsTheBloc) {
    showMap(Host::window, {1280, 800});
    loadAround();
    tapAt(kOnLine);
    const std::shared_ptr<HealthAndSafetyDetailsRootContainer> page = shownRecordPage();
    ASSERT_NE(page, nullptr);
    // Plants a property so that the deselection has something to clear. The recorder starts only
    // afterwards and so holds just the states that closing causes.
    properties_->selectedProperty = squareProperty(5, -41.29, 174.78, 0.001);
    StateRecorder<PropertyCubit> property(*propertyCubit_);

    // Calls the button's handler directly with the button as its argument, so the test does not
    // depend on where the button is laid out.
    page->closeButton()->onPressed()(page->closeButton());
    settleBloc();
    EXPECT_TRUE(recordPage_->isDetailsWidgetInactive());
    EXPECT_FALSE(properties_->selectedProperty.has_value());
    ASSERT_FALSE(property.states.empty());
    EXPECT_EQ(property.states.front().kind(), PropertyState::Kind::deselected);
    EXPECT_EQ(bloc_->state().status, Status::onItemDeselected);
    // The record keeps its mark until another tap hits.
    EXPECT_EQ(lineBorders(lines()), (std::vector<double>{2, 2, 1, 1}));
}

// The same clean-up as with the close button, but started by the bloc. It runs once with no page
// open and once with the record's page active.
TEST_F(HealthAndSafetyLayerWidgetTest,
       ADeselectionFromElsewhereClosesThePageOverAnOpenPropertyPage) {
    showMap(Host::window, {1280, 800});
    loadAround();
    bloc_->deselectItem();
    settleBloc();
    // Without the record's page nothing is closed or deselected.
    EXPECT_EQ(bloc_->state().status, Status::onItemDeselected);

    tapAt(kPoint);
    ASSERT_TRUE(recordPage_->isWindowActive());
    // Now the property page's state is open as well. The deselection must still recognise the
    // record's page as its own and close it.
    propertyPage_->openDrawerStateUpdate();
    properties_->selectedProperty = squareProperty(5, -41.29, 174.78, 0.001);
    bloc_->deselectItem();
    settleBloc();
    EXPECT_TRUE(recordPage_->isDetailsWidgetInactive());
    EXPECT_FALSE(properties_->selectedProperty.has_value());
}

// Tests the condition from both sides: a miss collapses the drawer while the record's page is
// active, and leaves the drawer alone when that page is closed. In the first case the page stays
// in the host.
TEST_F(HealthAndSafetyLayerWidgetTest, AMissCollapsesTheDrawerOverTheRecordPageOnly) {
    showMap(Host::drawer, {412, 860});
    loadAround();
    tapAt(kPoint);
    ASSERT_TRUE(recordPage_->isDrawerActive());
    const std::shared_ptr<DrawerBloc> drawer = sl().get<DrawerBloc>();
    tapAt(kNothingHere);
    EXPECT_EQ(bloc_->state().status, Status::onTapObjectNotFound);
    EXPECT_EQ(drawer->state(), DrawerCollapsedState());
    EXPECT_NE(shownRecordPage(), nullptr);

    // Undoes the collapse for the second half: the page states are cleared and the drawer is
    // dragged back to its default height, so that a collapse would show again.
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    drawer->add(DrawerEvent::DragToDefaultDrawerEvent);
    settle();
    tapAt(kPoint);
    // Marks only the page's state as closed and sends the drawer no event, so the drawer stays at
    // its default height and any change after the miss would come from the miss.
    recordPage_->closeDetailsWidgetStateUpdate();
    tapAt(kNothingHere);
    EXPECT_EQ(drawer->state(), DrawerDefaultState());
}

// A side window has nothing to collapse, so the page stays open and the camera stays where it is.
TEST_F(HealthAndSafetyLayerWidgetTest, AMissBesideASideWindowOnlyEndsTheFollowMode) {
    showMap(Host::window, {1280, 800});
    loadAround();
    tapAt(kPoint);
    // The selection's own camera move must be over first; a camera noted halfway would differ from
    // the later one without the miss having done anything.
    finishAnimation();
    const mapview::MapCamera before = view_->camera();
    follow_.states.clear();
    tapAt(kNothingHere);
    finishAnimation();
    // Compares the whole list, so a reload or any other further state would fail the test, not
    // only a missing end of the follow mode.
    EXPECT_EQ(follow_.states, std::vector<LocationState>{UnfollowLocationState()});
    EXPECT_TRUE(recordPage_->isWindowActive());
    EXPECT_EQ(view_->camera().center(), before.center());
}

// The failure reaches the layers while the host still holds the closed record's page. They must
// neither reopen it nor move the camera back to that record.
TEST_F(HealthAndSafetyLayerWidgetTest, AFailureEndsTheFollowModeAndBringsNoClosedRecordBack) {
    showMap(Host::window, {1280, 800});
    loadAround();
    tapAt(kPoint);
    finishAnimation();
    const std::shared_ptr<HealthAndSafetyDetailsRootContainer> closed = shownRecordPage();
    closed->closeButton()->onPressed()(closed->closeButton());
    settleBloc();
    ASSERT_TRUE(recordPage_->isDetailsWidgetInactive());
    // Panned far away, then a load of the visible extent fails.
    static_cast<void>(finish(controller_->jumpTo({-40.0, 175.5})));
    const mapview::MapCamera panned = view_->camera();
    // Moves the location cubit on before the recorder is cleared, so the states compared at the
    // end come from the failed load alone.
    location_->loadMapDataAfterAutomaticLocationChanged();
    follow_.states.clear();
    // With the table renamed, the query behind the next load fails in the database itself, so the
    // error takes the real path through service and bloc.
    finish(HealthAndSafetySampleFile::db().execute(
        QStringLiteral("ALTER TABLE location_schema RENAME TO location_schema_away")));
    loadAround({-40.1, 175.4, -39.9, 175.6});
    // Restored before the first assertion, because a failing ASSERT returns at once and would
    // leave the table under its other name for whatever uses the file next.
    finish(HealthAndSafetySampleFile::db().execute(
        QStringLiteral("ALTER TABLE location_schema_away RENAME TO location_schema")));
    ASSERT_EQ(bloc_->state().status, Status::failure);
    finishAnimation();

    EXPECT_EQ(view_->camera().center(), panned.center());
    // Compares the objects, not the ids: a page opened again for the same record would be a new
    // container and would be noticed.
    EXPECT_EQ(shownRecordPage(), closed) << "a page was opened again";
    EXPECT_TRUE(recordPage_->isDetailsWidgetInactive());
    // The follow mode ends, and nothing reloads.
    EXPECT_EQ(follow_.states, std::vector<LocationState>{UnfollowLocationState()});
}

}  // namespace health_and_safety_layer_cases
}  // namespace tarnwell::testing

// The property layer on a real map view with the real drawer and side window: the zoom rule,
// the outlines and fills, and what a selection, a miss and a deselection do to the camera and
// the property page.
#include "features/map/presentation/widgets/property_layer_widget.h"

#include <QCoroFuture>
#include <QPromise>

#include "core/presentation/widgets/details_widget/map_layer_selection_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/main_map_harness.h"
#include "features/map/presentation/utils/map_layer_helper.h"
#include "features/map/presentation/widgets/details/map_details_placeholder_page_factory.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "property_test_support.h"
#include "support/stored_registration.h"
#include "task_outcome.h"

namespace tarnwell::testing {
namespace property_layer_cases {

using mapview::LatLng;

// Placeholder pages, with the adhoc flags they were asked for.
class FlagRecordingPages final : public IMapDetailsPageFactory {
public:
    // Location pages pass straight through to the placeholders. No flag is involved, so nothing is
    // recorded for them.
    std::shared_ptr<RootContainer> makeLocationPage(std::shared_ptr<LocationModel> location,
                                                    MapDetailsKind kind) const override {
        return placeholders.makeLocationPage(std::move(location), kind);
    }
    // Notes the request before it hands over to the placeholder factory, so a test can check both
    // which property was asked for and which adhoc flag came with it. The returned page is an
    // ordinary placeholder.
    std::shared_ptr<RootContainer> makePropertyPage(const PropertyModel& property,
                                                    bool canCreateAdhocJob) const override {
        opened.push_back({property.id(), canCreateAdhocJob});
        return placeholders.makePropertyPage(property, canCreateAdhocJob);
    }
    RootContainerType pageType(MapDetailsKind kind) const override {
        return placeholders.pageType(kind);
    }
    MapDetailsPlaceholderPageFactory placeholders;
    // Mutable because the factory methods are const and still have to append here. Entries stay in
    // call order until a test clears them, so comparing the whole vector also catches a page that
    // was opened twice.
    mutable std::vector<std::pair<std::int64_t, bool>> opened;
};

// Ties the layer, the cubit and the test to the same objects. The cubit and the widget are given
// the same view model, so what a test does through the cubit reaches the layer, and the notifiers
// are registered as singletons so that a test changes the very instance the lookup returns.
class PropertyLayerWidgetTest : public MainMapHarness {
protected:
    void SetUp() override {
        MainMapHarness::SetUp();
        ASSERT_TRUE(registration_.isValid());
        // The registrations come before any layer is built, because showMap runs later from the
        // test body. The registration check above ends SetUp early when it fails, which leaves
        // these undone.
        sl().registerSingleton<PropertyLayerVisibilityNotifier>(visibility_);
        sl().registerSingleton<PropertyDetailsWidgetStateManager>(propertyPage_);
        sl().registerSingleton<MapLayerSelectionDetailsWidgetStateManager>(layerPanel_);
        MapDetailsPlaceholderPageFactory::registerStateManagers();
        // A static flag, so its value would outlast the test. TearDown puts it back through
        // MapLayerHelper::reset().
        MapLayerHelper::propertyLayerActive = true;
        // Built here rather than in a field initialiser, and given the same viewModel_ that
        // showMap hands to the layer. With two separate view models a selection made through the
        // cubit would never reach the polygons.
        cubit_ = std::make_shared<PropertyCubit>(
            source_, std::make_shared<RecordingPropertyAnalytics>(), viewModel_,
            [](std::int64_t, std::int64_t) -> QCoro::Task<std::vector<ContactWithTypeModel>> {
                // The co_return turns the lambda into a coroutine. It answers every contact
                // request with an empty list, so no test here depends on contacts.
                co_return std::vector<ContactWithTypeModel>{};
            });
        // A small lot by the centre, one with a hole to the east, a two-part one to the west.
        source_->properties = {
            squareProperty(1, -41.2905, 174.7795, 0.001),
            squareProperty(2, -41.2905, 174.782, 0.002, true),
            PropertyModel(3, std::nullopt, QStringLiteral("3 Two Part Road"), std::nullopt, 10,
                          std::make_shared<const MapPolygon>(std::vector<MapPolygonRing>{
                              squareOutline(-41.29, 174.775, 0.001)->polygons().front(),
                              squareOutline(-41.292, 174.775, 0.001)->polygons().front()}),
                          std::make_shared<const MapPoint>(-41.29, 174.775))};
        // Property 9 is added to the lookup by id only. Loading an extent therefore still gives
        // three properties, while selectPropertyById(9) can find one that is far larger than the
        // others.
        source_->byId = source_->properties;
        source_->byId.push_back(squareProperty(9, -41.6, 174.3, 0.5));
    }
    // The layer holds a plain pointer to the controller, so it has to be destroyed before
    // controller_ is reset. Deleting a null layer_ does nothing, which covers tests that never
    // built one or already removed it.
    void TearDown() override {
        delete layer_;
        layer_ = nullptr;
        controller_.reset();
        MapLayerHelper::reset();
        MainMapHarness::TearDown();
    }

    // Puts the view up first and then builds the layer on it with the fixture's cubit, notifiers
    // and page factory. The closing settle lets work that waits for the frame, such as the zoom
    // rule, run before the test goes on. Tests that need the layer visible set the visibility
    // after this call, so that the rule does not overrule them.
    void showMap(Host kind, QSize size) {
        showMapView(kind, size);
        layer_ = new PropertyLayerWidget(details_, controller_.get(), viewModel_,
                                         {.propertyCubit = cubit_,
                                          .locationCubit = location_,
                                          .mapState = mapState_,
                                          .canCreateAdhocJob = [this] { return adhocAnswer(); },
                                          .pages = pages_});
        settle();
    }

    // Stands in for the question whether an adhoc job may be created. Without a gate it answers at
    // once. With one it waits until the test finishes the promise, and reads canCreateAdhocJob_
    // only after that, so the answer is the value at that later moment.
    QCoro::Task<bool> adhocAnswer() {
        if (adhocGate_ != nullptr) {
            // The local copy keeps the promise alive while the coroutine is suspended, even if the
            // field is given another gate meanwhile.
            const std::shared_ptr<QPromise<void>> gate = adhocGate_;
            co_await gate->future();
        }
        co_return canCreateAdhocJob_;
    }

    // The extent runs from latitude -41 down to -42 and from longitude 175 back to 174, upper
    // bounds first, which takes in the three listed lots. The settle afterwards gives the layer
    // time to react to the loaded list.
    void loadAll() {
        finish(cubit_->getPropertyByExtent(-41, 175, -42, 174));
        settle();
    }
    // Refers to the layer's own list, so layer_ must not be null. Call it again after each change
    // instead of keeping the reference.
    const std::vector<mapview::Polygon>& polygons() const {
        return layer_->polygonLayer().polygons();
    }

    StoredRegistration registration_{7, 3};
    std::shared_ptr<PropertyLayerVisibilityNotifier> visibility_ =
        std::make_shared<PropertyLayerVisibilityNotifier>();
    std::shared_ptr<PropertyDetailsWidgetStateManager> propertyPage_ =
        std::make_shared<PropertyDetailsWidgetStateManager>();
    std::shared_ptr<MapLayerSelectionDetailsWidgetStateManager> layerPanel_ =
        std::make_shared<MapLayerSelectionDetailsWidgetStateManager>();
    // Shared with the layer, which reads the map zoom from it. The zoom test swaps in a new one
    // for each case.
    std::shared_ptr<MapDetailsStateNotifier> mapState_ =
        std::make_shared<MapDetailsStateNotifier>();
    std::shared_ptr<ScriptedPropertySource> source_ = std::make_shared<ScriptedPropertySource>();
    std::shared_ptr<PropertyLayerViewModel> viewModel_ = std::make_shared<PropertyLayerViewModel>();
    std::shared_ptr<PropertyCubit> cubit_;
    std::shared_ptr<FlagRecordingPages> pages_ = std::make_shared<FlagRecordingPages>();
    bool canCreateAdhocJob_ = true;
    // Holds the adhoc job answer until finished.
    std::shared_ptr<QPromise<void>> adhocGate_;
    // Owned by the fixture through a plain pointer. A test that deletes it early must also set it
    // to null, or TearDown would delete it a second time.
    PropertyLayerWidget* layer_ = nullptr;
};

// Each case rebuilds the layer and checks the visibility twice, straight after construction and
// again once the frame has passed. The zoom compared with the level is the map's own, else the
// stored one, else 16.
TEST_F(PropertyLayerWidgetTest, TheZoomRuleShowsOrHidesTheLayerOnlyAfterTheFrame) {
    showMap(Host::window, {1280, 800});
    struct Case {
        const char* name;
        bool switchedOn;
        std::optional<double> mapZoom;
        std::optional<double> storedZoom;
        double zoomLevel;
        bool visibleBefore;
        bool visibleAfter;
    };
    // The level itself counts as visible: 14 against 14 shows the layer, 13.9 hides it. With the
    // layer switched off the rule is not applied, so zoom 10 under level 14 leaves it visible.
    const Case cases[] = {
        {"above the level", true, 15, std::nullopt, 14, false, true},
        {"exactly at the level", true, 14, std::nullopt, 14, false, true},
        {"below the level", true, 13.9, std::nullopt, 14, true, false},
        {"switched off", false, 10, std::nullopt, 14, true, true},
        {"the stored zoom without a map zoom", true, std::nullopt, 12, 14, true, false},
        {"16 without either", true, std::nullopt, std::nullopt, 16, false, true},
        {"16 without either, below a higher level", true, std::nullopt, std::nullopt, 17, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLayerHelper::propertyLayerActive = c.switchedOn;
        // Preferences carry over from case to case, so a case without a stored zoom has to remove
        // the key. Otherwise the 12 from the fifth case would replace the fallback of 16 in the
        // next one.
        if (c.storedZoom) {
            SharedPreferences::instance().setDouble(RegistrationLocalStorage::kZoom, *c.storedZoom);
        } else {
            SharedPreferences::instance().remove(RegistrationLocalStorage::kZoom);
        }
        // The starting visibility is the opposite of the expected one in all cases but the
        // switched off one, so a rule that did nothing would fail them.
        visibility_->setLayerVisibilityZoomLevel(c.visibleBefore, c.zoomLevel);
        // A new notifier has no zoom from the previous case. After the swap the local variable
        // holds the old one, which therefore outlives the old layer deleted below.
        auto fresh = std::make_shared<MapDetailsStateNotifier>();
        mapState_.swap(fresh);
        delete layer_;
        layer_ = new PropertyLayerWidget(details_, controller_.get(), viewModel_,
                                         {.propertyCubit = cubit_,
                                          .locationCubit = location_,
                                          .mapState = mapState_,
                                          .pages = pages_});
        if (c.mapZoom) {
            // The zoom arrives after the layer is built but before the settle. The 13.9 case
            // passes only if the rule reads it at that later point, since the fallback of 16 would
            // show the layer.
            mapState_->updateMapState(view_->camera().withZoom(*c.mapZoom));
        }
        EXPECT_EQ(visibility_->isVisible(), c.visibleBefore) << "changed during the build";
        settle();
        EXPECT_EQ(visibility_->isVisible(), c.visibleAfter);
    }
}

TEST_F(PropertyLayerWidgetTest, OutlinesAreAmberEachRingSetAPolygonAndOnlyTheSelectedFilled) {
    // Starts hidden, with a level high enough that the zoom rule run inside showMap leaves the
    // layer hidden.
    visibility_->setLayerVisibilityZoomLevel(false, 20);
    showMap(Host::window, {1280, 800});
    loadAll();
    // Hidden: the list is taken all the same, but nothing is drawn.
    EXPECT_EQ(viewModel_->properties.size(), 3U);
    EXPECT_TRUE(polygons().empty());

    // Showing the layer draws the list that was loaded while it was hidden, with no second load.
    // One polygon each for the first two properties and two for the third make four.
    visibility_->setLayerVisibilityZoomLevel(true, 10);
    ASSERT_EQ(polygons().size(), 4U);
    for (const mapview::Polygon& polygon : polygons()) {
        EXPECT_EQ(polygon.borderColor, QColor::fromRgba(0xFFFFC90B));
        EXPECT_EQ(polygon.borderWidth, 1.0);
        EXPECT_FALSE(polygon.fill.has_value());
    }
    EXPECT_TRUE(polygons()[0].holes.empty());
    ASSERT_EQ(polygons()[1].holes.size(), 1U);
    // A position [longitude, latitude] becomes a point of that latitude and longitude.
    EXPECT_EQ(polygons()[0].outer.front(), (LatLng{-41.2905, 174.7795}));

    finish(cubit_->selectPropertyById(3));
    settle();
    ASSERT_EQ(polygons().size(), 4U);
    for (std::size_t index = 0; index < 4; ++index) {
        // Polygons follow the order of the property list, so indexes 2 and 3 are the two parts of
        // property 3. Both must be filled, not just the first.
        const bool partOfThree = index >= 2;
        ASSERT_EQ(polygons()[index].fill.has_value(), partOfThree) << index;
        if (partOfThree) {
            // The fill is the border's amber at 40 percent opacity: 0.4 * 255 = 102.
            EXPECT_EQ(polygons()[index].fill->rgba(), qRgba(0xFF, 0xC9, 0x0B, 102));
        }
    }
    // A selection of id -1 counts as none.
    viewModel_->selectedProperty = squareProperty(-1, 0, 0, 1);
    // The selection above was written straight into the view model, past the cubit. Setting the
    // visibility again gives the layer a reason to redraw, although it is already visible.
    visibility_->setVisible(true);
    for (const mapview::Polygon& polygon : polygons()) {
        EXPECT_FALSE(polygon.fill.has_value());
    }
}

// Runs the whole path from tap to closed page once for the drawer and once for the side window.
// The band is the height the drawer covers, 860 * 0.4 = 344 on the phone and nothing on the
// tablet.
TEST_F(PropertyLayerWidgetTest, ASelectionFitsTheCameraAndOpensThePageWithTheAdhocFlag) {
    const struct {
        const char* name;
        Host host;
        QSize size;
        double band;
        bool adhoc;
    } kDevices[] = {{"phone", Host::drawer, {412, 860}, 860 * 0.4, true},
                    {"tablet", Host::window, {1280, 800}, 0, false}};
    for (const auto& device : kDevices) {
        SCOPED_TRACE(device.name);
        showMap(device.host, device.size);
        visibility_->setLayerVisibilityZoomLevel(true, 10);
        loadAll();
        // Drops what showing the map and loading left behind, so the checks below concern this tap
        // alone.
        follow_.states.clear();
        pages_->opened.clear();
        canCreateAdhocJob_ = device.adhoc;
        const mapview::MapCamera before = view_->camera();
        // The tap hits the middle of property 1, whose square starts at -41.2905, 174.7795 and is
        // 0.001 wide: half of that added to each gives -41.29, 174.78.
        ASSERT_TRUE(finish(cubit_->tapOnProperty(MapPoint(-41.29, 174.78))));
        settle();
        EXPECT_EQ(location_->state(), UnfollowLocationState());
        ASSERT_EQ(pages_->opened, (std::vector<std::pair<std::int64_t, bool>>{{1, device.adhoc}}));
        EXPECT_EQ(details_->rootContainer()->type(), pages_->pageType(MapDetailsKind::property));
        EXPECT_FALSE(propertyPage_->isDetailsWidgetInactive());
        EXPECT_EQ(IDetailsWidget::backableRootContainerStack().length(), 0);
        // The page is already open while the camera is still moving. The reload comes once, when
        // the animation has ended, and not for its intermediate frames.
        EXPECT_EQ(centreReloads(), 0);
        finishAnimation();
        EXPECT_EQ(centreReloads(), 1);
        // A small lot: the zoom stays, its box centred above the band.
        const mapview::MapCamera after = view_->camera();
        EXPECT_EQ(after.zoom(), before.zoom());
        const QPointF middle = after.screenPointFor({-41.29, 174.78});
        EXPECT_NEAR(middle.x(), device.size.width() / 2.0, 0.5);
        // On the phone the lot lands at (860 - 344) / 2 = 258, on the tablet at 800 / 2 = 400.
        EXPECT_NEAR(middle.y(), (device.size.height() - device.band) / 2.0, 0.5);

        // Closing the page deselects: the fill goes and the page's manager is let go.
        const std::shared_ptr<RootContainer> page = details_->rootContainer();
        // Calls the button's handler directly, with the button as its argument. The shared pointer
        // above keeps the page and its button alive while closing takes it out of the details
        // widget.
        page->closeButton()->onPressed()(page->closeButton());
        settle();
        EXPECT_EQ(viewModel_->selection(), nullptr);
        EXPECT_EQ(cubit_->state().kind(), PropertyState::Kind::deselected);
        EXPECT_TRUE(propertyPage_->isDetailsWidgetInactive());
        for (const mapview::Polygon& polygon : polygons()) {
            EXPECT_FALSE(polygon.fill.has_value());
        }
        // The next device builds its own view and layer, so this round's go first, the layer
        // before the view it was built for.
        delete layer_;
        layer_ = nullptr;
        delete view_;
        // Without this the managers' state from the phone round could still count as active when
        // the tablet round starts.
        DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
        settle();
    }
}

// Property 9 is 0.5 degrees wide, 500 times the small lot, so it cannot fit at the starting zoom.
// It is selected by id without loading an extent first.
TEST_F(PropertyLayerWidgetTest, ALargePropertyZoomsTheCameraOut) {
    showMap(Host::window, {1280, 800});
    visibility_->setLayerVisibilityZoomLevel(true, 10);
    finish(cubit_->selectPropertyById(9));
    settle();
    finishAnimation();
    EXPECT_LT(view_->camera().zoom(), kZoom);
    // The camera ends on the middle of the square: -41.6 + 0.5 / 2 = -41.35.
    EXPECT_NEAR(view_->camera().center().latitude, -41.35, 0.01);
}

// A miss while the layer is visible keeps the selection. It only collapses the drawer and moves
// the camera back to where the selection had put it.
TEST_F(PropertyLayerWidgetTest, AMissWhileSelectedBringsTheCameraBackAndCollapsesTheDrawer) {
    showMap(Host::drawer, {412, 860});
    visibility_->setLayerVisibilityZoomLevel(true, 10);
    loadAll();
    ASSERT_TRUE(finish(cubit_->tapOnProperty(MapPoint(-41.29, 174.78))));
    settle();
    finishAnimation();
    const mapview::MapCamera onSelection = view_->camera();
    ASSERT_TRUE(propertyPage_->isDrawerActive());
    // Moves the map well away from the property, so that coming back is a real movement and not a
    // camera that never left.
    static_cast<void>(controller_->jumpTo({-41.0, 174.0}));
    settle();
    // Cleared after the jump, so the single reload expected below belongs to the return.
    follow_.states.clear();

    EXPECT_FALSE(finish(cubit_->tapOnProperty(MapPoint(-42, 170))));
    settle();
    finishAnimation();
    EXPECT_EQ(sl().get<DrawerBloc>()->state(), DrawerCollapsedState());
    EXPECT_NE(viewModel_->selection(), nullptr);
    EXPECT_NEAR(view_->camera().center().latitude, onSelection.center().latitude, 1e-9);
    EXPECT_NEAR(view_->camera().center().longitude, onSelection.center().longitude, 1e-9);
    EXPECT_EQ(centreReloads(), 1);
}

// Covers two ways a tap can end without a property. With nothing selected, a miss still collapses
// the open layer panel. With a property selected, a tap on the hidden layer drops the selection,
// which a miss on the visible layer does not.
TEST_F(PropertyLayerWidgetTest,
       WithoutASelectionAMissCollapsesTheLayerPanelAndAHiddenTapClosesThePage) {
    showMap(Host::drawer, {412, 860});
    visibility_->setLayerVisibilityZoomLevel(true, 10);
    loadAll();
    layerPanel_->openDrawerStateUpdate();
    EXPECT_FALSE(finish(cubit_->tapOnProperty(MapPoint(-42, 170))));
    settle();
    EXPECT_EQ(sl().get<DrawerBloc>()->state(), DrawerCollapsedState());
    // Closes the panel before the second half, so the active drawer checked there is the property
    // page's.
    layerPanel_->closeDetailsWidgetStateUpdate();

    ASSERT_TRUE(finish(cubit_->tapOnProperty(MapPoint(-41.29, 174.78))));
    settle();
    ASSERT_TRUE(propertyPage_->isDrawerActive());
    // A tap while the layer is hidden lets the property go and closes its page.
    visibility_->setVisible(false);
    // The same point selected property 1 a moment ago. Now it returns false because the layer is
    // hidden.
    EXPECT_FALSE(finish(cubit_->tapOnProperty(MapPoint(-41.29, 174.78))));
    settle();
    EXPECT_EQ(viewModel_->selection(), nullptr);
    EXPECT_TRUE(propertyPage_->isDetailsWidgetInactive());
}

// Removes the layer while its adhoc question is still open, then lets the answer come. The waiting
// coroutine belongs to the fixture, so it can resume after the layer is gone.
TEST_F(PropertyLayerWidgetTest, AnAnswerAfterTheLayerIsGoneOpensNothing) {
    showMap(Host::window, {1280, 800});
    visibility_->setLayerVisibilityZoomLevel(true, 10);
    loadAll();
    adhocGate_ = std::make_shared<QPromise<void>>();
    adhocGate_->start();
    // The tap reports a hit although the gate is still shut, so the cubit's answer does not wait
    // for the page to open.
    ASSERT_TRUE(finish(cubit_->tapOnProperty(MapPoint(-41.29, 174.78))));
    delete layer_;
    layer_ = nullptr;
    adhocGate_->finish();
    settle();
    finishAnimation();
    EXPECT_TRUE(pages_->opened.empty());
    // No reload either, even after animations have been given time to end: the late answer must
    // not set off a camera movement.
    EXPECT_EQ(centreReloads(), 0);
}

}  // namespace property_layer_cases
}  // namespace tarnwell::testing

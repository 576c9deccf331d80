// The full-screen job location map on a real encrypted file, shown offscreen through its route:
// its layers and holders, taps with one and several hits, the opening and closing of a
// location's page in the drawer and the side window, following, the back button, turns and
// late answers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <algorithm>

#include "core/presentation/widgets/drawer_widget/drawer_state.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/window/window_state.h"
#include "features/job_location/presentation/widgets/circular_icon_button.h"
#include "features/job_location/presentation/widgets/job_location_layer_selection.h"
#include "features/job_location/presentation/widgets/location_chooser.h"
#include "features/map/current_location/presentation/widgets/follow_location.h"
#include "job_location_details_map_fixture.h"
#include "mapview/camera_fit.h"
#include "support/printers.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace job_location_details_map_cases {

// The orientation picks the host of the details: the landscape tablet uses the side window, the
// phone and the portrait tablet the drawer.
constexpr QSize kPhone{412, 860};
constexpr QSize kTabletLandscape{1280, 800};
constexpr QSize kTabletPortrait{800, 1280};

using StoredRecord = std::shared_ptr<const MapLocationModel>;

// An inline location of the job with a box and, when given, its geometry text.
std::shared_ptr<const LocationModel> inlineLocation(std::int64_t id, std::int64_t typeId,
                                                    std::optional<QString> geometry, double latMin,
                                                    double longMin, double latMax, double longMax) {
    // The box and the geometry text are set independently, so a test can make them disagree and
    // see from the camera which one was fitted.
    auto location = std::make_shared<LocationModel>();
    location->id = id;
    location->locationTypeId = typeId;
    location->locationTypeName = QStringLiteral("Drain");
    location->geometry = std::move(geometry);
    location->latMin = latMin;
    location->longMin = longMin;
    location->latMax = latMax;
    location->longMax = longMax;
    return location;
}

// GeoJSON puts longitude before latitude and closes a ring by repeating its first point, hence
// five pairs for four corners. With latMin -41.33 and longMin 174.70 the ring starts and ends at
// [174.700000,-41.330000].
QString polygonText(double latMin, double longMin, double latMax, double longMax) {
    return QStringLiteral(
               R"({"type":"Polygon","coordinates":[[[%2,%1],[%4,%1],[%4,%3],[%2,%3],[%2,%1]]]})")
        .arg(latMin, 0, 'f', 6)
        .arg(longMin, 0, 'f', 6)
        .arg(latMax, 0, 'f', 6)
        .arg(longMax, 0, 'f', 6);
}

// At 111,320 m to a degree, 1e-7 degrees of latitude is about 1 cm, which leaves room for rounding
// but not for a different fit. Rotation is not compared.
void expectCameraNear(const mapview::MapCamera& camera, const mapview::MapCamera& expected) {
    EXPECT_NEAR(camera.center().latitude, expected.center().latitude, 1e-7);
    EXPECT_NEAR(camera.center().longitude, expected.center().longitude, 1e-7);
    EXPECT_NEAR(camera.zoom(), expected.zoom(), 1e-6);
}

// Adds the two things the screen's tests share: the camera a fit should end at, and a change to
// the stored location type that the details load reads.
class JobLocationDetailsScreenTest : public JobLocationDetailsMapTest {
protected:
    // Where the camera ends for a fit of the bounds with these bottom pixels, from now.
    mapview::MapCamera fittedCamera(JobLocationDetailsMap& screen, mapview::LatLngBounds bounds,
                                    double bottom) const {
        // Taken from the camera as it stands, so this must be called before the location is
        // opened; afterwards the camera may already be moving.
        const mapview::MapCamera camera = *screen.mapController()->camera();
        // The maximum zoom is the present one, so the fit can zoom out to hold large bounds but
        // does not zoom in on small ones. The bottom padding is separate because the portrait
        // tablet leaves more room there.
        return *mapview::CameraFit{.bounds = bounds,
                                   .padding = QMarginsF(48, 48, 48, bottom),
                                   .minZoom = 0,
                                   .maxZoom = camera.zoom()}
                    .fit(camera);
    }
    // Changes the stored row of type 1. Tests call it before showScreen, so each page they load
    // finds the flag already set.
    static void markTypeAsTakingRequests() {
        finish(db().execute(QStringLiteral(
            "UPDATE location_type_schema SET supports_request_for_change = 1 WHERE id = 1")));
    }
};

TEST_F(JobLocationDetailsScreenTest, TheLayersLieInOrderAndTheScreensOwnFollowModeIsOff) {
    JobLocationDetailsMap* screen = showScreen(kPhone);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->locationCubit()->state(), UnfollowLocationState());
    EXPECT_EQ(screen->tapSelection()->state(), SelectLocationOnMapInitState());
    EXPECT_TRUE(screen->map()->isInteractive());
    EXPECT_FALSE(screen->map()->isExpandable());
    EXPECT_EQ(screen->map()->mapController(), screen->mapController());
    // The map takes the whole screen, so the buttons lie over it rather than beside it.
    EXPECT_EQ(screen->map()->geometry(), screen->rect());

    EXPECT_EQ(screen->backButton()->geometry(), QRect(24, 24, 48, 48));
    EXPECT_TRUE(screen->backButton()->hasPicture());
    EXPECT_EQ(screen->backButton()->iconSide(), 48);
    // Measured from the right edge: a 24 pixel margin and a 48 pixel button put x at 412 - 24 - 48
    // = 340.
    EXPECT_EQ(screen->layerSelection()->geometry(), QRect(412 - 24 - 48, 24, 48, 48));
    // The follow button is 56 pixels wide with the same right margin, so x is 332; 100 pixels are
    // left below it, so y is 860 - 100 - 56 = 704.
    EXPECT_EQ(screen->followButton()->geometry(), QRect(412 - 24 - 56, 860 - 100 - 56, 56, 56));
    EXPECT_EQ(screen->chooser(), nullptr);
    // The phone's host is the drawer.
    EXPECT_EQ(screen->detailsHost(), screen->drawerHost());

    // Bottom to top: map, back button, layer panel, follow button, host views.
    const QObjectList& children = screen->children();
    // Qt draws sibling widgets in the order of the child list, later ones on top, so an index here
    // is a place in the stack. An object that is not a direct child gives -1.
    auto at = [&children](const QObject* child) {
        return children.indexOf(child);
    };
    std::vector<qsizetype> order{at(screen->map()), at(screen->backButton()),
                                 at(screen->layerSelection()), at(screen->followButton())};
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
    // If no drawer view is found the index is -1, so a missing view fails here too.
    EXPECT_GT(at(screen->findChild<DrawerWidgetView*>()), order.back());
}

TEST_F(JobLocationDetailsScreenTest, OneHitOpensItsPageAtOnceWithoutAChooser) {
    JobLocationDetailsMap* screen = showScreen(kTabletLandscape);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->detailsHost(), screen->windowHost());
    const TappableLocation eleven = storedOf(*screen, 11);
    // Worked out before the tap, since the tap itself starts the camera's move. In landscape the
    // page opens in the side window, so the bottom padding is the same 48 as on the other sides.
    const mapview::MapCamera expected =
        fittedCamera(*screen, *JobLocationDetailsMap::detailsBoundsOf(eleven), 48);

    // A single hit is passed on within this call: the selection is back in its initial state and
    // the location is emphasised before any event is processed. The page follows later, hence the
    // wait below.
    screen->tapSelection()->setLocations({eleven}, {300, 300});
    EXPECT_EQ(screen->tapSelection()->state(), SelectLocationOnMapInitState());
    EXPECT_EQ(screen->chooser(), nullptr);
    ASSERT_EQ(layerTaps->state().locations().size(), 1u);
    EXPECT_EQ(TappableLocation(layerTaps->state().locations().front()), eleven);

    const auto page = waitForPage();
    ASSERT_NE(page, nullptr);
    // The host must hold the very page that was announced, not an equal copy.
    EXPECT_EQ(screen->windowHost()->rootContainer(), page);
    EXPECT_EQ(page->jobValues().jobId, 31);
    // A job without a key gives the empty text, so no "Request an Update".
    EXPECT_EQ(page->jobValues().editLocationSharedDefinitionKey, QString());
    EXPECT_EQ(page->jobValues().locationId, 11);
    EXPECT_EQ(page->jobValues().locationTypeName, QStringLiteral("Hydrant"));
    EXPECT_FALSE(page->offersRequestAnUpdate());
    EXPECT_EQ(windowCubit->state().kind(), WindowState::Kind::opened);
    // Not a page to go back to.
    EXPECT_TRUE(IDetailsWidget::backableRootContainerStack().isEmpty());
    EXPECT_TRUE(IDetailsWidget::visitedRootContainerStack().isEmpty());
    settleCamera(*screen->map());
    // The settled camera is compared with the one computed before the tap.
    expectCameraNear(screen->map()->mapView()->camera(), expected);
}

TEST_F(JobLocationDetailsScreenTest, SeveralHitsShowTheChooserAndAnEntryOpensThatLocation) {
    JobLocationDetailsMap* screen = showScreen(kPhone);
    ASSERT_NE(screen, nullptr);
    const TappableLocation eleven = storedOf(*screen, 11);
    const TappableLocation twelve = storedOf(*screen, 12);
    // Location 11 drawn a second time by the inline layer is one location.
    const TappableLocation twin =
        inlineLocation(11, 1, std::nullopt, -41.29, 174.77, -41.28, 174.78);

    // Three records but two ids: the twin shares id 11, so the chooser is expected to list 11 and
    // 12 once each, in the order of the hits.
    screen->tapSelection()->setLocations({eleven, twelve, twin}, {390, 850});
    LocationChooser* chooser = screen->chooser();
    ASSERT_NE(chooser, nullptr);
    // The tap is 22 pixels from the right edge and 10 from the bottom, too close for the chooser
    // to open there. It is moved up and left to (140, 700), which leaves it 272 by 160 pixels. The
    // later tap at (10, 10) has room, so that chooser opens at the tap itself.
    EXPECT_EQ(chooser->pos(), QPoint(140, 700));
    ASSERT_EQ(chooser->entries().size(), 2);
    EXPECT_EQ(chooser->locations(), (TappableLocations{eleven, twelve}));
    EXPECT_EQ(chooser->entries()[0]->text(), QStringLiteral("Hydrant"));
    // While the chooser is open nothing has been loaded; a page comes after an entry is picked.
    EXPECT_TRUE(pages.empty());

    QTest::mouseClick(chooser->entries()[1], Qt::LeftButton);
    // The chooser and the selection are cleared within the click, before the chosen location's
    // page arrives.
    EXPECT_EQ(screen->chooser(), nullptr);
    EXPECT_EQ(screen->tapSelection()->state(), SelectLocationOnMapInitState());
    const auto page = waitForPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->jobValues().locationId, 12);
    EXPECT_EQ(screen->drawerHost()->rootContainer(), page);
    EXPECT_TRUE(QTest::qWaitFor([this] { return drawerBloc->state() == DrawerDefaultState(); },
                                remainingTestWaitMs()));

    // A tap on nothing, then a tap on one of two: the chooser goes each time.
    screen->tapSelection()->setLocations({eleven, twelve}, {10, 10});
    ASSERT_NE(screen->chooser(), nullptr);
    EXPECT_EQ(screen->chooser()->pos(), QPoint(10, 10));
    // Resetting the tap selection is enough to remove the chooser; no entry has to be picked.
    screen->tapSelection()->reset();
    EXPECT_EQ(screen->chooser(), nullptr);
}

TEST_F(JobLocationDetailsScreenTest, AnInlineLocationFitsItsGeometryAndIsDrawnEnlarged) {
    // Set before the screen opens, so the type read for this inline location already takes
    // requests.
    markTypeAsTakingRequests();
    JobLocationDetailsMap* screen = showScreen(kPhone, jobWithKey(kEditKey));
    ASSERT_NE(screen, nullptr);
    // A polygon much larger than the view: the camera zooms out to hold it.
    const auto drain = inlineLocation(5, 1, polygonText(-41.33, 174.70, -41.25, 174.85), -41.30,
                                      174.76, -41.29, 174.77);
    // These are the polygon's bounds. The box given to the location is much smaller, so a fit to
    // the box would end at another camera and fail the last check.
    const mapview::MapCamera expected =
        fittedCamera(*screen, mapview::LatLngBounds({-41.25, 174.85}, {-41.33, 174.70}), 48);
    // Guards the test itself: the zoom is capped at the present one, so a shape that already fits
    // would leave it unchanged and not show any zooming out.
    ASSERT_LT(expected.zoom(), screen->map()->mapView()->camera().zoom());

    screen->showLocationDetails(screen->detailsHost(), screen, 31, drain, kEditKey);
    // The inline location is marked at once, before its page has loaded.
    EXPECT_EQ(screen->inlineSelection()->state(), SelectInlineLocationSetState(drain));
    const auto page = waitForPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->jobValues().locationTypeName, QStringLiteral("Drain"));
    // The inline record carries no such flag here; the value comes from the stored type with id 1.
    EXPECT_EQ(page->jobValues().supportsRequestForChange, true);
    EXPECT_EQ(page->jobValues().locationTypeId, 1);
    // Offered because all three conditions hold: a key, an id that is not negative and a type that
    // takes requests.
    EXPECT_TRUE(page->offersRequestAnUpdate());
    EXPECT_EQ(page->buildTitle()->text(), QStringLiteral("Drain"));
    settleCamera(*screen->map());
    expectCameraNear(screen->map()->mapView()->camera(), expected);
}

TEST_F(JobLocationDetailsScreenTest, OnATabletInPortraitTheFitKeepsTheLowerFortyPercentFree) {
    JobLocationDetailsMap* screen = showScreen(kTabletPortrait);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->detailsHost(), screen->drawerHost());
    const auto drain = inlineLocation(-2, 1, polygonText(-41.33, 174.70, -41.25, 174.85), -41.3,
                                      174.7, -41.2, 174.8);
    // In portrait the drawer rises from below, so the bottom padding is 40% of the height: 1280 *
    // 0.4 = 512 pixels instead of 48.
    const mapview::MapCamera expected = fittedCamera(
        *screen, mapview::LatLngBounds({-41.25, 174.85}, {-41.33, 174.70}), 1280 * 0.4);
    screen->showLocationDetails(screen->detailsHost(), screen, 31, drain, kEditKey);
    ASSERT_NE(waitForPage(), nullptr);
    settleCamera(*screen->map());
    expectCameraNear(screen->map()->mapView()->camera(), expected);
}

TEST_F(JobLocationDetailsScreenTest, WithoutGeometryTextOrWithBrokenTextTheStoredBoxIsFitted) {
    JobLocationDetailsMap* screen = showScreen(kPhone);
    ASSERT_NE(screen, nullptr);
    const mapview::LatLngBounds box({-41.25, 174.85}, {-41.33, 174.70});
    // Three ways to have no usable geometry: no text, text that is not JSON, and valid JSON of a
    // type that gives no bounds. Each has to fall back to the stored box.
    for (const std::optional<QString>& text :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("{not json")),
          std::optional<QString>(QStringLiteral(R"({"type":"Circle","coordinates":[]})"))}) {
        SCOPED_TRACE(text.value_or(QStringLiteral("none")).toStdString());
        const auto drain = inlineLocation(-2, 1, text, -41.33, 174.70, -41.25, 174.85);
        ASSERT_EQ(JobLocationDetailsMap::detailsBoundsOf(drain), box);
    }
    // Pages are counted from here, so the waits below ask for the first and second page after this
    // point.
    const std::size_t before = pages.size();
    screen->showLocationDetails(
        screen->detailsHost(), screen, 31,
        inlineLocation(-2, 1, QStringLiteral("{not json"), -41.33, 174.70, -41.25, 174.85),
        QString());
    ASSERT_NE(waitForPage(int(before) + 1), nullptr);
    settleCamera(*screen->map());
    // Without a full box: no fit and no mark, and the page still opens.
    auto partial = std::make_shared<LocationModel>(*inlineLocation(-3, 1, {}, 0, 0, 0, 0));
    // One missing side is enough to make the box unusable; the other three are still set.
    partial->longMax.reset();
    EXPECT_EQ(JobLocationDetailsMap::detailsBoundsOf(std::shared_ptr<const LocationModel>(partial)),
              std::nullopt);
    // Read after the previous fit has settled, so a move seen later could come from the partial
    // location alone.
    const mapview::MapCamera still = screen->map()->mapView()->camera();
    screen->showLocationDetails(screen->detailsHost(), screen, 31,
                                std::shared_ptr<const LocationModel>(partial), QString());
    ASSERT_NE(waitForPage(int(before) + 2), nullptr);
    // The location opened before this one had a full box; its mark must not be left behind when
    // the next location cannot be marked.
    EXPECT_EQ(screen->inlineSelection()->state().location(), nullptr);
    settleCamera(*screen->map());
    expectCameraNear(screen->map()->mapView()->camera(), still);
}

// The flag, the key, the type and the id vary between cases. The offered field is the expected
// result for the inline location; the stored location's result is worked out in the test from the
// flag and the key.
struct RequestCase {
    const char* what;
    bool typeTakesRequests;
    std::optional<QString> key;
    std::int64_t inlineTypeId;
    std::int64_t inlineId;
    bool offered;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failures instead of the bytes of the struct.
void PrintTo(const RequestCase& request, std::ostream* out) {
    *out << request.what;
}

class JobLocationRequestForChangeTest : public JobLocationDetailsScreenTest,
                                        public ::testing::WithParamInterface<RequestCase> {};

TEST_P(JobLocationRequestForChangeTest, TheActionIsOfferedOnlyForAKeyAnIdAndATypeThatTakesIt) {
    if (GetParam().typeTakesRequests) {
        markTypeAsTakingRequests();
    }
    JobLocationDetailsMap* screen = showScreen(kTabletLandscape, jobWithKey(GetParam().key));
    ASSERT_NE(screen, nullptr);
    // A missing key becomes an empty text, which must count as no key.
    const QString key = GetParam().key.value_or(QString());
    // A stored location, and an inline one of the case's type and id.
    screen->showLocationDetails(screen->detailsHost(), screen, 31, storedOf(*screen, 12), key);
    const auto stored = waitForPage(1);
    ASSERT_NE(stored, nullptr);
    // The stored location has an id and a stored type, so just the flag and the key decide. In the
    // negative_id case it is therefore offered here, while the inline location further down is
    // not.
    EXPECT_EQ(stored->offersRequestAnUpdate(), GetParam().typeTakesRequests && !key.isEmpty());
    screen->showLocationDetails(screen->detailsHost(), screen, 31,
                                inlineLocation(GetParam().inlineId, GetParam().inlineTypeId, {},
                                               -41.29, 174.77, -41.28, 174.78),
                                key);
    const auto own = waitForPage(2);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->offersRequestAnUpdate(), GetParam().offered);
    // The second page takes the place of the first in the same host.
    EXPECT_EQ(screen->windowHost()->rootContainer(), own);
}

// The last argument turns each case's text into part of the test's name, so the texts must be
// unique and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobLocationRequestForChangeTest,
    ::testing::Values(
        RequestCase{"type_takes_requests", true, JobLocationDetailsMapTest::kEditKey, 1, 8, true},
        RequestCase{"type_refuses", false, JobLocationDetailsMapTest::kEditKey, 1, 8, false},
        RequestCase{"no_key", true, std::nullopt, 1, 8, false},
        // Without an id of its own an inline location never offers it.
        RequestCase{"negative_id", true, JobLocationDetailsMapTest::kEditKey, 1, -4, false},
        // Without a type, or of a type not stored: the page opens without it.
        RequestCase{"no_type", true, JobLocationDetailsMapTest::kEditKey, -1, 8, false},
        RequestCase{"missing_type", true, JobLocationDetailsMapTest::kEditKey, 77, 8, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(JobLocationDetailsScreenTest, AStoredLocationThatIsGoneOpensNothingAndStaysEmphasised) {
    JobLocationDetailsMap* screen = showScreen(kPhone);
    ASSERT_NE(screen, nullptr);
    const TappableLocation eleven = storedOf(*screen, 11);
    // Done after the map has drawn the location: the record in hand is still good for a tap, but
    // the load no longer finds an active row.
    finish(db().execute(QStringLiteral("UPDATE location_schema SET is_active = 0 WHERE id = 11")));
    screen->showLocationDetails(screen->detailsHost(), screen, 31, eleven, QString());
    // A later location's page arrives, so the first answer has come by then.
    screen->showLocationDetails(screen->detailsHost(), screen, 31,
                                inlineLocation(-9, 1, {}, -41.29, 174.77, -41.28, 174.78),
                                QString());
    ASSERT_NE(waitForPage(1), nullptr);
    // Time for a wrong second page to come, which a slow machine only hides, never fails by.
    QTest::qWait(100);
    // One page for two requests, and the id -9 shows that it belongs to the second.
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<LocationDetailsRootContainer>(pages.front())
                  ->jobValues()
                  .locationId,
              -9);

    // Asked again on its own, because the inline location opened in between could have replaced
    // the emphasis.
    screen->showLocationDetails(screen->detailsHost(), screen, 31, eleven, QString());
    ASSERT_TRUE(waitUntil(
        [&] {
            // The emphasis is polled for, since no page will arrive to signal that this request
            // has been handled.
            const auto& emphasised = layerTaps->state().locations();
            return emphasised.size() == 1 && TappableLocation(emphasised.front()) == eleven;
        },
        "the gone location emphasised"));
    EXPECT_EQ(pages.size(), 1u);
    ASSERT_EQ(layerTaps->state().locations().size(), 1u);
    EXPECT_EQ(TappableLocation(layerTaps->state().locations().front()), eleven);
}

TEST_F(JobLocationDetailsScreenTest, QuickTapsLoadEachPageAsItComesAndTheLastStays) {
    JobLocationDetailsMap* screen = showScreen(kTabletLandscape);
    ASSERT_NE(screen, nullptr);
    screen->tapSelection()->setLocations({storedOf(*screen, 11)}, {1, 1});
    // Follows the first tap with no turn of the event loop between them, so the second load is
    // asked for while the first is still open.
    screen->tapSelection()->setLocations({storedOf(*screen, 12)}, {2, 2});
    const auto last = waitForPage(2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(
        std::dynamic_pointer_cast<LocationDetailsRootContainer>(pages[0])->jobValues().locationId,
        11);
    // Both answers are delivered in the order of the taps: pages[0] is 11 and pages[1] is 12. The
    // first is not dropped, merely replaced in the host.
    EXPECT_EQ(last->jobValues().locationId, 12);
    EXPECT_EQ(screen->windowHost()->rootContainer(), last);
    // Emphasis does not add up over taps: one location is left, the last one tapped.
    ASSERT_EQ(layerTaps->state().locations().size(), 1u);
    EXPECT_EQ(idOf(TappableLocation(layerTaps->state().locations().front())), 12);
}

TEST_F(JobLocationDetailsScreenTest, ClosingThePageUnmarksBothSelectionsAndClosesItsHost) {
    // One pass for each kind of host: the landscape tablet closes a side window, the phone a
    // drawer.
    for (const QSize size : {kTabletLandscape, kPhone}) {
        SCOPED_TRACE(size.width());
        JobLocationDetailsMap* screen = showScreen(size);
        ASSERT_NE(screen, nullptr);
        // The list is kept across showScreen calls. Without clearing it, waitForPage in the second
        // pass would return the page of the first screen, which has been destroyed.
        pages.clear();
        screen->showLocationDetails(screen->detailsHost(), screen, 31, storedOf(*screen, 11),
                                    QString());
        const auto page = waitForPage();
        ASSERT_NE(page, nullptr);
        // Opening a stored location marks the layer selection, not the inline one. The inline one
        // is set by hand, so that closing has both to clear.
        screen->inlineSelection()->setLocation(inlineLocation(-1, 1, {}, 0, 0, 0, 0));
        ASSERT_FALSE(layerTaps->state().locations().empty());

        // Calls the handler directly with the button as its argument, so no mouse event or
        // position on the screen is involved.
        page->closeButton()->onPressed()(page->closeButton());
        EXPECT_EQ(screen->inlineSelection()->state(), SelectInlineLocationCleartState());
        EXPECT_TRUE(layerTaps->state().locations().empty());
        EXPECT_FALSE(DetailsWidgetStateManagerRegistry::isAnyWindowActive());
        EXPECT_FALSE(DetailsWidgetStateManagerRegistry::isAnyDrawerActive());
        // Just the holder of the host in use reports the closing: the window cubit in landscape,
        // the drawer bloc on the phone.
        if (size == kTabletLandscape) {
            EXPECT_EQ(windowCubit->state().kind(), WindowState::Kind::closeAll);
        } else {
            EXPECT_EQ(drawerBloc->state(), DrawerCloseState());
        }
    }
}

TEST_F(JobLocationDetailsScreenTest, FollowingMovesTheCameraToTheLastKnownPositionEachTime) {
    JobLocationDetailsMap* screen = showScreen(kPhone);
    ASSERT_NE(screen, nullptr);
    const mapview::MapCamera before = screen->map()->mapView()->camera();
    // The map's own position source asked once as it was built.
    const int asked = geolocation->lastKnownRequests;
    // No position known: the camera stays.
    screen->followButton()->click();
    // With no position the camera does not move, so the request count is the one sign that the
    // press has been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return geolocation->lastKnownRequests == asked + 1; },
                                remainingTestWaitMs()));
    settleCamera(*screen->map());
    EXPECT_EQ(screen->map()->mapView()->camera().center(), before.center());

    geolocation->lastKnown = quillmere::Position{};
    geolocation->lastKnown->latitude = -41.3;
    geolocation->lastKnown->longitude = 174.8;
    // The first press left the screen in follow mode although no position was known; leaving it
    // makes the next press start following anew.
    screen->locationCubit()->unfollowUserLocation();
    screen->followButton()->click();
    settleCamera(*screen->map());
    const mapview::MapCamera followed = screen->map()->mapView()->camera();
    EXPECT_NEAR(followed.center().latitude, -41.3, 1e-9);
    EXPECT_NEAR(followed.center().longitude, 174.8, 1e-9);
    // Following moves the centre and leaves the zoom and rotation as the user had them.
    EXPECT_EQ(followed.zoom(), before.zoom());
    EXPECT_EQ(followed.rotation(), before.rotation());

    // The layer panel's tap stops following; the button moves the camera again.
    screen->layerSelection()->toggleOpen();
    // The state is checked straight after the tap, so following must stop within the call.
    screen->layerSelection()->tapRow(QStringLiteral("Current Locations"));
    EXPECT_EQ(screen->locationCubit()->state(), UnfollowLocationState());
    // Moved by a hundredth of a degree, so that a camera left at -41.3 cannot pass for one that
    // moved again.
    geolocation->lastKnown->latitude = -41.31;
    screen->followButton()->click();
    settleCamera(*screen->map());
    EXPECT_NEAR(screen->map()->mapView()->camera().center().latitude, -41.31, 1e-9);
    // One request for each of the three presses: without a position, at -41.3 and at -41.31.
    // Stopping to follow asks for nothing.
    EXPECT_EQ(geolocation->lastKnownRequests, asked + 3);
}

// Each case pairs a screen size, which decides the host, with what lies on top of the page stack
// when back is pressed.
struct BackCase {
    const char* what;
    QSize size;
    // 0: nothing on the stack; 1: a job's page; 2: another page.
    int top;
};

void PrintTo(const BackCase& back, std::ostream* out) {
    *out << back.what;
}

class JobLocationBackButtonTest : public JobLocationDetailsScreenTest,
                                  public ::testing::WithParamInterface<BackCase> {};

TEST_P(JobLocationBackButtonTest, BackGoesHomeClosesTheDetailsAndLaterTakesBackTheJobsPage) {
    // Stays null when top is 0; the checks below use that to expect an empty stack throughout.
    std::shared_ptr<RootContainer> top;
    if (GetParam().top == 1) {
        top = std::make_shared<JobDetailsRootContainer>(sampleJob());
    } else if (GetParam().top == 2) {
        top = std::make_shared<LocationDetailsRootContainer>(std::make_shared<LocationModel>());
    }
    if (top) {
        // The page below stays.
        IDetailsWidget::backableRootContainerStack().push(
            std::make_shared<JobDetailsRootContainer>(sampleJob()));
        // Two pages are pushed so that stepping back once, from 2 to 1, can be told apart from
        // clearing the stack.
        IDetailsWidget::backableRootContainerStack().push(top);
    }
    JobLocationDetailsMap* screen = showScreen(GetParam().size);
    ASSERT_NE(screen, nullptr);
    screen->showLocationDetails(screen->detailsHost(), screen, 31, storedOf(*screen, 11),
                                QString());
    ASSERT_NE(waitForPage(), nullptr);
    // A day is selected beforehand, so that its clearing by the back button can be seen.
    filter->setLayerSelection(
        {std::make_shared<const JobLocationLayerSelectionModel>(kFirstDay, true)});
    const bool inWindow = screen->detailsHost() == screen->windowHost();
    EXPECT_EQ(inWindow, GetParam().size == kTabletLandscape);

    // Started before the click, so the wait at the end covers just what is left of the delay plus
    // a 250 ms margin. If 100 ms have gone by then, it waits kBackStepDelayMs + 150 ms; if more
    // than the whole has gone, it waits 0.
    QElapsedTimer sinceBack;
    sinceBack.start();
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    // At once: home, the details closed, the choice cleared; the page stack not yet touched.
    EXPECT_EQ(router->location(), QStringLiteral("/home_navigation"));
    EXPECT_FALSE(DetailsWidgetStateManagerRegistry::isAnyWindowActive());
    EXPECT_FALSE(DetailsWidgetStateManagerRegistry::isAnyDrawerActive());
    if (inWindow) {
        EXPECT_EQ(windowCubit->state().kind(), WindowState::Kind::closeAll);
    } else {
        EXPECT_EQ(drawerBloc->state(), DrawerCloseState());
    }
    EXPECT_TRUE(filter->state().layerSelection().empty());
    // Read before the event loop turns again: the step back is delayed, so the depth is still 2,
    // or 0 for the empty stack.
    const int depth = IDetailsWidget::backableRootContainerStack().length();
    EXPECT_EQ(depth, top ? 2 : 0);

    // With an empty stack the condition holds from the start and this returns at once; the longer
    // wait further down then gives a wrong step time to show.
    ASSERT_TRUE(waitUntil(
        [&] { return IDetailsWidget::backableRootContainerStack().length() == (top ? 1 : 0); },
        "the page stack stepped back"));
    EXPECT_EQ(IDetailsWidget::backableRootContainerStack().length(), top ? 1 : 0);
    // Just a job's page on top leads to a selection: the page is taken off and its job, 31, is
    // selected again in the expanded drawer view.
    if (GetParam().top == 1) {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return jobList->state().kind() == JobListState::Kind::itemSelected; },
            remainingTestWaitMs()));
        EXPECT_EQ(jobList->state().selectedJobId(), 31);
        EXPECT_EQ(jobList->state().drawerView(), DrawerView::expandedView);
    } else {
        // Beyond the back step's delay: time for a wrong load to show, which a slow machine
        // only hides, never fails by.
        QTest::qWait(int(std::max<qint64>(
            0, JobLocationDetailsMap::kBackStepDelayMs + 250 - sinceBack.elapsed())));
        // With another page on top, or none, the job service must not be asked at all.
        EXPECT_EQ(jobs->loads, 0);
        EXPECT_NE(jobList->state().kind(), JobListState::Kind::itemSelected);
    }
}

// Not the full product of sizes and stacks: the job's page is tried in both hosts, the other page
// in the window and the empty stack in the drawer.
INSTANTIATE_TEST_SUITE_P(Hosts, JobLocationBackButtonTest,
                         ::testing::Values(BackCase{"window_job_page", kTabletLandscape, 1},
                                           BackCase{"drawer_job_page", kPhone, 1},
                                           BackCase{"window_other_page", kTabletLandscape, 2},
                                           BackCase{"drawer_empty_stack", kPhone, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(JobLocationDetailsScreenTest, ATurnMovesTheOpenPageToTheOtherHostAndClosesTheLayerList) {
    JobLocationDetailsMap* screen = showScreen(kTabletLandscape);
    ASSERT_NE(screen, nullptr);
    screen->showLocationDetails(screen->detailsHost(), screen, 31, storedOf(*screen, 11),
                                QString());
    ASSERT_NE(waitForPage(), nullptr);
    // A QPointer turns null when the panel is deleted, so the later comparison does not use a
    // dangling address.
    QPointer<JobLocationLayerSelection> panel = screen->layerSelection();
    // Opened so that the closed state after the turn is a real change.
    panel->toggleOpen();

    // Resizing the root reaches the screen through the layout; the new height above the width is
    // what switches the host.
    root->resize(kTabletPortrait);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->detailsHost(), screen->drawerHost());
    ASSERT_NE(screen->drawerHost()->rootContainer(), nullptr);
    // The container's type is compared, not its identity, so the drawer may hold a page rebuilt
    // for it.
    EXPECT_EQ(screen->drawerHost()->rootContainer()->type(),
              RootContainerType::of<LocationDetailsRootContainer>());
    EXPECT_TRUE(locationPages->isDrawerActive());
    EXPECT_FALSE(locationPages->isWindowActive());
    ASSERT_NE(screen->layerSelection(), nullptr);
    // The turn builds a new layer panel, which starts closed; pointers to the panel from before a
    // turn must not be kept.
    EXPECT_NE(screen->layerSelection(), panel.data());
    EXPECT_FALSE(screen->layerSelection()->isOpen());
    // Placed for the new width: 800 - 24 - 48 = 728.
    EXPECT_EQ(screen->layerSelection()->geometry().topLeft(), QPoint(800 - 24 - 48, 24));
}

TEST_F(JobLocationDetailsScreenTest, AnswersAfterTheScreenHasGoneChangeNothing) {
    JobLocationDetailsMap* screen = showScreen(kTabletLandscape);
    ASSERT_NE(screen, nullptr);
    // Held by a shared pointer, so the host can still be asked for its page after the screen is
    // deleted.
    const std::shared_ptr<IDetailsWidget> host = screen->detailsHost();
    // A position is set so that the follow request has an answer that would move a camera.
    geolocation->lastKnown = quillmere::Position{};
    screen->showLocationDetails(host, screen, 31, storedOf(*screen, 11), QString());
    // A stored load, an inline load and a follow request are all started, with no turn of the
    // event loop before the screen is deleted, so their remaining work finds it gone.
    screen->showLocationDetails(
        host, screen, 31, inlineLocation(-9, 1, {}, -41.29, 174.77, -41.28, 174.78), QString());
    screen->locationCubit()->followUserLocation();
    delete screen;
    // Time for a wrong page to come, which a slow machine only hides, never fails by.
    QTest::qWait(300);
    EXPECT_TRUE(pages.empty());
    // Checked as well as the list, because the connection that fills the list ended with the
    // screen, while a late page could still be put into the host.
    EXPECT_EQ(host->rootContainer(), nullptr);
}

}  // namespace job_location_details_map_cases
}  // namespace tarnwell::testing

// The job location map on a real encrypted file: what each trigger builds (showing, the filter's
// states), the start camera, the fit, the failures of its reads, the thumbnail's tap and the
// interactive map's taps, camera events and controllers.
#include <gtest/gtest.h>

#include <QPointer>
#include <algorithm>
#include <iterator>

#include "core/analytics/screen_tracker.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/utils/shared_preferences.h"
#include "features/job_location/presentation/pages/job_location_details_map.h"
#include "features/job_location/presentation/widgets/inline_location_layer.h"
#include "features/job_location/presentation/widgets/job_location_map_factory.h"
#include "features/location_feature/location_type/domain/models/location_type_model.h"
#include "job_location_map_fixture.h"
#include "mapview/marker_layer.h"
#include "support/printers.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace job_location_map_cases {

using Ids = std::vector<std::int64_t>;

// Turns name and ticked pairs into the filter's selection in the order given. An empty list and a
// list whose entries are all false are different inputs: the first means no choice was made, the
// second that everything is switched off.
JobLocationMapFilterState::LayerSelection choice(std::vector<std::pair<QString, bool>> entries) {
    JobLocationMapFilterState::LayerSelection selection;
    for (auto& [name, selected] : entries) {
        selection.push_back(std::make_shared<const JobLocationLayerSelectionModel>(name, selected));
    }
    return selection;
}

// The type cache is seeded with a blank entry first, so that finding it empty right after
// construction proves the constructor cleared it and did not merely find nothing there.
TEST_F(JobLocationMapTest, StartingEmptiesTheSharedCachesAndShowingLoadsTheLookupsThenTheMap) {
    viewModel->locationTypes->push_back(std::make_shared<LocationTypeModel>());
    auto* map = new JobLocationMap(sampleJobLocations(), false, true, nullptr, sampleJob(), {});
    // This map has no parent widget, so the test has to own it.
    std::unique_ptr<JobLocationMap> owned(map);
    // The main map's layers find the caches empty too, from the start step on.
    EXPECT_TRUE(viewModel->locationTypes->empty());
    // The controller exists from construction on, while the view is made only after the map has
    // been shown.
    EXPECT_EQ(map->mapView(), nullptr);
    EXPECT_NE(map->mapController(), nullptr);

    QSignalSpy mapShown(map, &JobLocationMap::mapShown);
    map->resize(400, 300);
    map->show();
    ASSERT_TRUE(mapShown.wait(remainingTestWaitMs()));
    ASSERT_NE(map->mapView(), nullptr);
    EXPECT_TRUE(map->mapView()->isVisible());
    // One entry means the stored type was read and the seeded blank one did not come back; with
    // both there would be two.
    EXPECT_EQ(viewModel->locationTypes->size(), 1u);
    // Layers bottom to top: basemap and content; the thumbnail draws no position.
    EXPECT_EQ(map->mapView()->layers().size(), 2u);
    EXPECT_FALSE(map->mapView()->options().interactive);
}

TEST_F(JobLocationMapTest, TheJobPagesFactoryMakesAThumbnailWithTheBoxsInlineSelection) {
    // The box is the parent of both thumbnails made in the loop and deletes them at the end of the
    // test.
    QWidget box;
    for (const bool expandable : {false, true}) {
        auto* map = qobject_cast<JobLocationMap*>(JobLocationMapFactory().makeJobLocationThumbnail(
            sampleJobLocations(), sampleJob(), expandable, inlineSelection.get(), &box));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->parent(), &box);
        EXPECT_FALSE(map->isInteractive());
        EXPECT_EQ(map->isExpandable(), expandable);
        EXPECT_EQ(map->jobLocations(), sampleJobLocations());
        EXPECT_EQ(map->job().id, 31);
    }
    box.resize(400, 300);
    box.findChildren<JobLocationMap*>().front()->resize(400, 300);
    box.show();
    // The content pointer stays null until the first build is done, so it serves as the sign that
    // loading has finished.
    ASSERT_TRUE(QTest::qWaitFor(
        [&box] { return box.findChildren<JobLocationMap*>().front()->content() != nullptr; },
        remainingTestWaitMs()));
    // The content build resets the selection the box holds.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return inlineSelection->state() == SelectInlineLocationResetState(); },
        remainingTestWaitMs()));
}

// No filter choice has been made when the map is shown, and the build then takes the job's current
// locations. The box runs from point 11 in the south west to point 12 in the north east.
TEST_F(JobLocationMapTest, TheContentOfTheFirstFilterStateIsTheCurrentStoredLocationsFitted) {
    JobLocationMap* map = showMap(false, true);
    EXPECT_EQ(tappableIds(*map), (Ids{11, 12, 13}));
    // 13 has no box: it is drawn but takes no part in the fit.
    ASSERT_TRUE(map->jobLocationBounds());
    EXPECT_EQ(*map->jobLocationBounds(), mapview::LatLngBounds(kSpot11, kSpot12));
    // Two content layers: the inline layer at the bottom, and above it the one for the stored
    // records, which is absent when their load fails.
    ASSERT_EQ(map->content()->size(), 2u);
    EXPECT_NE(dynamic_cast<InlineLocationLayer*>(map->content()->at(0)), nullptr);
    EXPECT_EQ(inlineSelection->state(), SelectInlineLocationResetState());

    // The fit is animated, so screen positions mean something only after the camera has come to
    // rest.
    settleCamera(*map);
    const mapview::MapCamera& camera = map->mapView()->camera();
    const QPointF southWest = camera.screenPointFor(kSpot11);
    const QPointF northEast = camera.screenPointFor(kSpot12);
    // Fitted with 48 pixels to spare on the tighter sides, more on the others.
    const double margins[] = {southWest.x(), 400 - northEast.x(), northEast.y(),
                              300 - southWest.y()};
    // The fit is limited by one direction, so only the smallest margin must equal the padding; a
    // pixel of tolerance covers rounding.
    EXPECT_NEAR(*std::min_element(std::begin(margins), std::end(margins)),
                JobLocationMap::kFitPadding, 1.0);
}

// Walks one map through a series of filter choices, so each case also shows that the records of
// the case before are gone.
TEST_F(JobLocationMapTest, EveryFilterStateBuildsTheContentOnceAndFitsToWhatItShows) {
    JobLocationMap* map = showMap(false, true);
    struct Case {
        const char* name;
        JobLocationMapFilterState::LayerSelection selection;
        Ids ids;
    };
    // A ticked day brings the records listed on it, and both days together bring each record once,
    // though 11 and 21 also belong to the first day alone. The empty choice gives the same ids as
    // ticking the current locations.
    const Case cases[] = {
        {"only a date",
         choice({{QStringLiteral("Current Locations"), false}, {kFirstDay, true}}),
         {11, 21}},
        {"only the current ones",
         choice({{QStringLiteral("Current Locations"), true}}),
         {11, 12, 13}},
        {"both days", choice({{kSecondDay, true}, {kFirstDay, true}}), {11, 21, 22}},
        {"no choice yet", {}, {11, 12, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spy has been counting since the map was shown, so the check needs the count from
        // before the change: three builds so far must become exactly four.
        const int before = int(shown->count());
        filter->setLayerSelection(c.selection);
        ASSERT_TRUE(waitForContent());
        // Time for a wrong second build to come, which a slow machine only hides, never fails by.
        QTest::qWait(50);
        // Two states in a row, one build.
        EXPECT_EQ(int(shown->count()), before + 1);
        EXPECT_EQ(tappableIds(*map), c.ids);
        settleCamera(*map);
        ASSERT_TRUE(map->jobLocationBounds());
        // Only the centre of the box is checked here; the exact padding is measured in the test of
        // the first filter state.
        EXPECT_TRUE(
            map->mapView()->camera().visibleBounds().contains(map->jobLocationBounds()->center()));
    }
}

// Entries that are present but unticked select nothing. An empty selection would not do here, as
// it falls back to the current locations.
TEST_F(JobLocationMapTest, NothingSelectedDrawsNothingAndLeavesTheCameraWhereItIs) {
    JobLocationMap* map = showMap(false, true);
    settleCamera(*map);
    const mapview::MapCamera before = map->mapView()->camera();
    filter->setLayerSelection(
        choice({{QStringLiteral("Current Locations"), false}, {kFirstDay, false}}));
    ASSERT_TRUE(waitForContent());
    settleCamera(*map);
    EXPECT_TRUE(tappableIds(*map).empty());
    // No record came back: the box is none, so the fit has nothing to go to.
    EXPECT_FALSE(map->jobLocationBounds());
    // The whole camera is compared, so a change of centre, zoom or rotation would all be noticed.
    EXPECT_EQ(map->mapView()->camera(), before);
}

// The jobs cover missing keys, empty lists, and historic entries whose date or ids are null or
// absent. None of them yields an id to read, and that must end in an empty map with no box.
TEST_F(JobLocationMapTest, JobsWithoutUsableLocationsDrawNothingWithoutError) {
    const char* jobs[] = {
        R"({})",
        R"({"currentLocations":{"type":"FeatureCollection","features":[]},"historicLocations":[]})",
        R"({"historicLocations":[{"date":null,"locationsIDs":null},{"locationsIDs":[]},)"
        R"({"date":"2024-03-05T01:00:00Z"}]})",
    };
    for (const char* text : jobs) {
        SCOPED_TRACE(text);
        // A day is ticked before the map is shown, so the build goes through the historic entries
        // and not just the current locations.
        filter->setLayerSelection(choice({{kFirstDay, true}}));
        JobLocationMap* map = showMap(false, true, nullptr, {400, 300},
                                      JobLocationsModel::fromJson(Json::parse(text)));
        EXPECT_TRUE(tappableIds(*map).empty());
        EXPECT_FALSE(map->jobLocationBounds());
        // Clears the choice again, so that ticking the day in the next round is a change of the
        // filter's state.
        filter->setLayerSelection({});
    }
}

// The centre needs both coordinates, while the zoom is taken on its own: latitude -41 without a
// longitude gives the default centre but still the stored zoom of 12.5.
TEST_F(JobLocationMapTest, TheStartCameraIsTheRegistrationsPositionWhenBothCoordinatesAreStored) {
    struct Case {
        std::optional<double> latitude;
        std::optional<double> longitude;
        std::optional<double> zoom;
        mapview::LatLng centre;
        double zoomWanted;
    };
    const Case cases[] = {
        {{}, {}, {}, JobLocationMap::kDefaultCentre, 16},
        {-41.0, 175.0, 12.5, {-41.0, 175.0}, 12.5},
        {-41.0, {}, 12.5, JobLocationMap::kDefaultCentre, 12.5},
        {{}, 175.0, {}, JobLocationMap::kDefaultCentre, 16},
    };
    for (const Case& c : cases) {
        // The preferences are one shared instance, so values left by the case before would
        // otherwise fill the gaps this case wants to test.
        for (const QString& key :
             {RegistrationLocalStorage::kLatitude, RegistrationLocalStorage::kLongitude,
              RegistrationLocalStorage::kZoom}) {
            SharedPreferences::instance().remove(key);
        }
        if (c.latitude) {
            SharedPreferences::instance().setDouble(RegistrationLocalStorage::kLatitude,
                                                    *c.latitude);
        }
        if (c.longitude) {
            SharedPreferences::instance().setDouble(RegistrationLocalStorage::kLongitude,
                                                    *c.longitude);
        }
        if (c.zoom) {
            SharedPreferences::instance().setDouble(RegistrationLocalStorage::kZoom, *c.zoom);
        }
        // The camera is the same for both kinds of map; the flag passes through to the options and
        // changes nothing else checked here.
        for (const bool interactive : {false, true}) {
            const mapview::MapOptions options = JobLocationMap::startOptions(interactive);
            EXPECT_EQ(options.initialCenter, c.centre);
            EXPECT_EQ(options.initialZoom, c.zoomWanted);
            EXPECT_EQ(options.initialRotation, 0.0);
            EXPECT_EQ(options.maxZoom, std::optional<double>(24));
            EXPECT_EQ(options.lowestZoom(), 0.0);
            EXPECT_EQ(options.interactive, interactive);
        }
    }
}

// A failed read is not the same as an empty result: with nothing selected the box is dropped,
// while after a failure the last good box stays and only the records' layer goes missing.
TEST_F(JobLocationMapTest, AFailedRecordLoadDrawsTheInlineLayerOnlyAndKeepsTheEarlierBox) {
    JobLocationMap* map = showMap(false, true);
    settleCamera(*map);
    // Copied before the failure, so the comparison below is with the earlier value and not with
    // the map's present one.
    const auto box = map->jobLocationBounds();
    ASSERT_TRUE(box);
    // Without a stored ERP instance the read by ids fails before it queries.
    forgetErpInstance();
    // Names explicitly what the empty choice already showed. The records wanted are the same, but
    // the state is new and so starts another build.
    filter->setLayerSelection(choice({{QStringLiteral("Current Locations"), true}}));
    ASSERT_TRUE(waitForContent());
    EXPECT_TRUE(tappableIds(*map).empty());
    EXPECT_EQ(map->jobLocationBounds(), box);
    ASSERT_EQ(map->content()->size(), 1u);
    EXPECT_NE(dynamic_cast<InlineLocationLayer*>(map->content()->at(0)), nullptr);
}

// The sample job's fourth current location has no stored record: the inline layer draws it.
TEST_F(JobLocationMapTest, TheInlineLayerDrawsTheJobsOwnLocationOnceAndEmphasisesItsSelection) {
    JobLocationMap* map = showMap(false, true);
    // The inline layer loads its records separately from the content build, so its ids can still
    // be missing when showMap returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !inlineIds(*map).empty(); }, remainingTestWaitMs()));
    EXPECT_EQ(inlineIds(*map), (Ids{-1}));
    const mapview::LatLng own{-41.2860, 174.7730};
    // A single point gives a box whose two corners are equal, not an absent one.
    EXPECT_EQ(map->inlineLocationBounds(), mapview::LatLngBounds(own, own));
    auto* layer = dynamic_cast<InlineLocationLayer*>(map->content()->at(0));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->size(), 1u);
    auto* markers = dynamic_cast<mapview::MarkerLayer*>(layer->at(0));
    ASSERT_NE(markers, nullptr);
    ASSERT_EQ(markers->markers().size(), 1u);
    // 42 pixels is the unselected size; once selected, the marker is drawn at 1.5 times that,
    // which is 63.
    EXPECT_EQ(markers->markers()[0].size, QSizeF(42, 42));

    // Selected: drawn larger, the camera left where it is; again and again, one record.
    settleCamera(*map);
    const mapview::MapCamera before = map->mapView()->camera();
    // Tappable locations hold either drawn map rows or full records. The inline location is a full
    // record and stands last, after the stored rows, so the variant is asked for that alternative.
    const auto* record =
        std::get_if<std::shared_ptr<const LocationModel>>(&map->tappableLocations().back());
    ASSERT_NE(record, nullptr);
    // Connected only now, after the first drawing, so the wait below ends on the redraw that the
    // selection causes.
    QSignalSpy drawn(layer, &InlineLocationLayer::drawn);
    inlineSelection->setLocation(*record);
    ASSERT_TRUE(drawn.wait(remainingTestWaitMs()));
    settleCamera(*map);
    // The marker layer is fetched afresh after the redraw, so the size is read from what the
    // inline layer holds now and not through the earlier pointer.
    markers = dynamic_cast<mapview::MarkerLayer*>(layer->at(0));
    ASSERT_NE(markers, nullptr);
    EXPECT_EQ(markers->markers()[0].size, QSizeF(63, 63));
    EXPECT_EQ(map->mapView()->camera(), before);
    inlineSelection->clearLocations();
    ASSERT_TRUE(drawn.wait(remainingTestWaitMs()));
    // After selecting and clearing, the id is still there just once: a redraw replaces the drawn
    // records and does not add to them.
    EXPECT_EQ(inlineIds(*map), (Ids{-1}));
}

// Shows that a failed load leaves the inline layer empty but still listening: the next selection
// state starts a new load, which succeeds once the instance is stored again.
TEST_F(JobLocationMapTest, AFailedInlineLoadDrawsNothingAndTheNextStateLoadsAgain) {
    JobLocationMap* map = showMap(false, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !inlineIds(*map).empty(); }, remainingTestWaitMs()));
    auto* layer = dynamic_cast<InlineLocationLayer*>(map->content()->at(0));
    ASSERT_NE(layer, nullptr);
    QSignalSpy drawn(layer, &InlineLocationLayer::drawn);
    // The read by ids fails without a stored ERP instance; the types come from the cache.
    forgetErpInstance();
    // Any new selection state makes the layer load again, so clearing serves here as the trigger
    // of the load that fails.
    inlineSelection->clearLocations();
    // Time for a wrong drawing to come, which a slow machine only hides, never fails by.
    QTest::qWait(300);
    EXPECT_EQ(drawn.count(), 0);
    // The layer has dropped its earlier marker, although no drawing was announced.
    EXPECT_EQ(layer->size(), 0u);

    // The instance must be back before the reset, because the reset starts the load that reads it.
    SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, kErpInstance);
    inlineSelection->reset();
    ASSERT_TRUE(drawn.wait(remainingTestWaitMs()));
    EXPECT_EQ(layer->size(), 1u);
    EXPECT_EQ(inlineIds(*map), (Ids{-1}));
}

TEST_F(JobLocationMapTest, FailingLookupsStillBuildTheMap) {
    // Without a stored ERP instance neither the types nor the renderers can be read.
    forgetErpInstance();
    // The instance is forgotten before the map is shown, so the lookups and the first read of
    // records all fail, and the map must appear regardless.
    JobLocationMap* map = showMap(false, true);
    ASSERT_NE(map->mapView(), nullptr);
    EXPECT_TRUE(map->mapView()->isVisible());
    // The basemap and the content, which holds only the job's own inline locations.
    EXPECT_EQ(map->mapView()->layers().size(), 2u);
    EXPECT_TRUE(tappableIds(*map).empty());
    EXPECT_FALSE(map->jobLocationBounds());
    ASSERT_EQ(map->content()->size(), 1u);
    EXPECT_NE(dynamic_cast<InlineLocationLayer*>(map->content()->at(0)), nullptr);
}

// Hiding and showing starts the whole sequence over: lookups, then the map at the start camera,
// then the content and its fit.
TEST_F(JobLocationMapTest, ShowingTheMapAgainLoadsAgainFromTheStartCamera) {
    JobLocationMap* map = showMap(false, true);
    settleCamera(*map);
    // The fitted zoom must differ from the default one; if they were equal, the later checks could
    // not tell a restarted camera from one left alone.
    ASSERT_NE(map->mapView()->camera().zoom(), JobLocationMap::kDefaultZoom);
    // Made after the first showing, so it can only catch the signal of the second.
    QSignalSpy mapShown(map, &JobLocationMap::mapShown);
    map->hide();
    map->show();
    // Empty while the lookups run.
    EXPECT_FALSE(map->mapView()->isVisible());
    ASSERT_TRUE(mapShown.wait(remainingTestWaitMs()));
    // Read as soon as the map is shown again, before the new content arrives and its fit moves the
    // camera away from the start zoom.
    EXPECT_EQ(map->mapView()->camera().zoom(), JobLocationMap::kDefaultZoom);
    ASSERT_TRUE(waitForContent());
    settleCamera(*map);
    EXPECT_NE(map->mapView()->camera().zoom(), JobLocationMap::kDefaultZoom);
}

class JobLocationThumbnailTapTest : public JobLocationMapTest {
protected:
    // The router is made after the base set-up and destroyed before the base tear-down, so it
    // lives wholly within the fixture's life. The tracker starts with job_list as the current
    // screen and map as the previous one.
    void SetUp() override {
        JobLocationMapTest::SetUp();
        router = std::make_unique<AppRouter>();
        ScreenTracker::reset(QStringLiteral("job_list"), QStringLiteral("map"));
    }
    void TearDown() override {
        router.reset();
        JobLocationMapTest::TearDown();
    }

    std::unique_ptr<AppRouter> router;
};

TEST_F(JobLocationThumbnailTapTest, ADragDoesNothingAndATapDoesNothingWhileNotExpandable) {
    JobLocationMap* map = showMap(false, false);
    settleCamera(*map);
    const mapview::MapCamera before = map->mapView()->camera();
    // A drag of 150 by 100 pixels is far too long to count as a tap, so an unchanged camera shows
    // that the thumbnail ignores panning.
    drag(*map->mapView(), {100, 100}, {250, 200});
    tap(*map->mapView(), {200, 150});
    EXPECT_EQ(map->mapView()->camera(), before);
    // The router still has an empty location, which means that no page was opened.
    EXPECT_EQ(router->location(), QString());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(ScreenTracker::currentScreen(), QStringLiteral("job_list"));
}

TEST_F(JobLocationThumbnailTapTest, ATapOpensTheFullScreenMapWithTheUnfilteredLocations) {
    // Ticked before the map is shown, so the thumbnail draws a subset; only then does the page's
    // full list prove that the filter is not handed on.
    filter->setLayerSelection(choice({{kFirstDay, true}}));
    JobLocationMap* map = showMap(false, true);
    ASSERT_EQ(tappableIds(*map), (Ids{11, 21}));
    tap(*map->mapView(), {200, 150});
    // Lets pending events run, so that the page is in place before the router is asked for it.
    QCoreApplication::processEvents();
    EXPECT_EQ(router->location(), QStringLiteral("/job_location_details_map_screen"));
    const auto* page = qobject_cast<JobLocationDetailsMap*>(router->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->args().jobLocations, sampleJobLocations());
    EXPECT_EQ(page->args().job.id, 31);
    // The analytics event arrives on its own after the tap, so it has to be waited for before its
    // name and parameters are read.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !analytics->events.empty(); }, remainingTestWaitMs()));
    // Time for a wrong second event to come, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_EQ(analytics->names(), std::vector<QString>{QStringLiteral("view_jobMapFullScreen")});
    EXPECT_EQ(analytics->events.front().parameters, Json::object());
    // The name is overwritten; the previous one stays.
    EXPECT_EQ(ScreenTracker::currentScreen(), QString());
    EXPECT_EQ(ScreenTracker::previousScreen(), QStringLiteral("map"));
}

// Calls the tap handler directly with a screen point and its matching position, which leaves out
// real input; the offset kept in the state must be that same screen point.
TEST_F(JobLocationMapTest, InteractiveTapsSelectTheRecordsUnderThemOrNone) {
    JobLocationMap* map = showMap(true, false);
    settleCamera(*map);
    const mapview::MapCamera& camera = map->mapView()->camera();
    const QPointF at11 = camera.screenPointFor(kSpot11);
    map->mapTap(at11, kSpot11);
    ASSERT_EQ(tapSelection->state().kind(), SelectLocationOnMapState::Kind::locationsSet);
    ASSERT_EQ(tapSelection->state().locations().size(), 1u);
    EXPECT_EQ(idOf(tapSelection->state().locations().front()), 11);
    EXPECT_EQ(tapSelection->state().offset(), at11);
    // 13 has no box and is never hit, though it lies next to the tap.
    const mapview::LatLng nowhere = camera.positionFor({5, 5});
    map->mapTap({5, 5}, nowhere);
    EXPECT_EQ(tapSelection->state(), SelectLocationOnMapInitState());
}

// Tells the user's camera movements from the program's own. A fit moves the camera but leaves the
// selection and the following alone, while a drag resets both.
TEST_F(JobLocationMapTest, AUserDragResetsTheTapSelectionAndStopsFollowingButAFitDoesNot) {
    // Made without a parent, so neither the map nor its window deletes it; the test does that at
    // the end.
    auto* controller = new mapview::AnimatedMapController(nullptr);
    // A guarded pointer turns null when its object is deleted, which lets the test see whether the
    // map destroyed a controller it does not own.
    QPointer<mapview::AnimatedMapController> handed(controller);
    JobLocationMap* map = showMap(true, false, controller);
    EXPECT_EQ(map->mapController(), controller);
    EXPECT_EQ(controller->view(), map->mapView());
    EXPECT_TRUE(map->mapView()->options().interactive);
    // Basemap, content and the device's position.
    EXPECT_EQ(map->mapView()->layers().size(), 3u);

    locationCubit->followUserLocation();
    filter->setLayerSelection(choice({{kSecondDay, true}}));
    ASSERT_TRUE(waitForContent());
    // The content is there but the animated fit has not finished, so this is a camera from before
    // the end of the movement.
    const mapview::MapCamera before = map->mapView()->camera();
    settleCamera(*map);
    EXPECT_NE(map->mapView()->camera(), before) << "the fit moves the camera";
    EXPECT_EQ(locationCubit->state(), FollowLocationState());

    map->mapTap(map->mapView()->camera().screenPointFor(kSpot22), kSpot22);
    ASSERT_EQ(tapSelection->state().kind(), SelectLocationOnMapState::Kind::locationsSet);
    // A fit of the program's own keeps the selection and the following.
    map->mapView()->moveTo(map->mapView()->camera().withZoom(12));
    // The camera was set to zoom 12 just before, so the fit has a way to go, and ending at
    // kMaxZoom proves that it ran.
    map->setMapExtent();
    settleCamera(*map);
    EXPECT_EQ(map->mapView()->camera().zoom(), JobLocationMap::kMaxZoom);
    EXPECT_EQ(tapSelection->state().kind(), SelectLocationOnMapState::Kind::locationsSet);
    EXPECT_EQ(locationCubit->state(), FollowLocationState());
    drag(*map->mapView(), {100, 100}, {250, 200});
    EXPECT_EQ(tapSelection->state(), SelectLocationOnMapInitState());
    EXPECT_EQ(locationCubit->state(), UnfollowLocationState());

    // The map disposes the controller it was handed; the screen that made it still owns it.
    window.reset();
    ASSERT_TRUE(handed);
    EXPECT_TRUE(handed->isDisposed());
    // The map has disposed the controller but not deleted it, so this is the one place that frees
    // it.
    delete controller;
}

// Counterpart to a controller handed in from outside: one that the map made itself goes with it,
// so the guarded pointer must be null once the window is gone.
TEST_F(JobLocationMapTest, TheThumbnailMakesItsOwnControllerAndDisposesIt) {
    JobLocationMap* map = showMap(false, true);
    QPointer<mapview::AnimatedMapController> own(map->mapController());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->view(), map->mapView());
    window.reset();
    EXPECT_FALSE(own);
}

}  // namespace job_location_map_cases
}  // namespace tarnwell::testing

// The map screen on the root view with the real layers over an encrypted file: where the camera
// starts, the follow decision, which map events reload and unfollow, the reload when a move of
// the program rests on the device's position, the loads of loadData, leaving and returning, and
// the tap chain with its stops.
#include "features/map/presentation/map_screen_fixture.h"

#include <QTest>
#include <cmath>
#include <limits>

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/layer_selection/services/i_layer_selection_service.h"
#include "features/location_feature/location/presentation/location_layer_fakes.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/widgets/follow_location.h"
#include "features/map/features/layers/presentation/bloc/health_and_safety_bloc.h"
#include "features/map/features/layers/presentation/widgets/health_and_safety_layer_widget.h"
#include "features/map/presentation/cubit/location_layer_load_data_cubit.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/map/presentation/held_layer_selection_service.h"
#include "features/map/presentation/utils/use_animated_map_controller.h"
#include "features/map/presentation/widgets/action_buttons/active_map_action_button.h"
#include "features/map/presentation/widgets/adhoc/add_adhoc_job_button.h"
#include "features/map/presentation/widgets/adhoc/i_adhoc_job_button_handler.h"
#include "features/map/presentation/widgets/job_marker_layer_widget.h"
#include "features/map/presentation/widgets/location_driven_widget.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "state_recorder.h"
#include "task_outcome.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace map_screen_cases {

using mapview::LatLng;
using mapview::MapEvent;
using mapview::MapEventKind;
using mapview::MapEventSource;
using Kind = LocationState::Kind;

// The id also goes into the title, so job 31 reads "Job 31" and a failing expectation shows which
// job it met.
JobModel mapScreenJobAt(std::int64_t id, LatLng at) {
    JobModel job = jobWith(id, QStringLiteral("Job %1").arg(id));
    job.lat = at.latitude;
    job.long_ = at.longitude;
    return job;
}

// A number is stored as a double whatever its form, so a zoom of 13 goes in as 13.0, and text is
// stored as text, which lets a case put the wrong type under a key. A null value matches neither
// branch and writes nothing, so the caller must remove the key first if it is to be absent.
void storeValue(const QString& key, const Json& value) {
    if (value.is_number()) {
        SharedPreferences::instance().setDouble(key, value.get<double>());
    } else if (value.is_string()) {
        SharedPreferences::instance().setString(key,
                                                QString::fromStdString(value.get<std::string>()));
    }
}

TEST_F(MapScreenTest, TheCameraStartsAtTheLastCameraElseTheStoredPositionElseTheDefault) {
    // A null value stands for a key that is absent from the preferences, because storeValue skips
    // it.
    const Json none;
    const struct {
        const char* name;
        // The last centre and zoom must be given together: the loop tests only the centre before
        // it reads both.
        std::optional<LatLng> lastCentre;
        std::optional<double> lastZoom;
        Json latitude, longitude, zoom;
        // Centre and zoom fall back separately. A latitude alone with zoom 13 gives the default
        // centre at zoom 13, while a full position without a zoom gives that position at zoom 16.
        // The centre needs both coordinates as numbers; half a pair, or a latitude stored as text,
        // counts as no position.
        LatLng centre;
        double zoomShown;
    } cases[] = {
        {"nothing kept or stored", {}, {}, none, none, none, MapScreen::kDefaultCentre, 16},
        {"the registration's position and zoom", {}, {}, -41.1, 174.9, 12.5, {-41.1, 174.9}, 12.5},
        {"stored position without zoom", {}, {}, -41.1, 174.9, none, {-41.1, 174.9}, 16},
        {"a latitude alone", {}, {}, -41.1, none, 13, MapScreen::kDefaultCentre, 13},
        {"a longitude alone", {}, {}, none, 174.9, none, MapScreen::kDefaultCentre, 16},
        {"a latitude stored as text", {}, {}, "-41.1", 174.9, none, MapScreen::kDefaultCentre, 16},
        {"the last camera over the stored one",
         LatLng{-40.5, 175.5},
         9,
         -41.1,
         174.9,
         12,
         {-40.5, 175.5},
         9},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The preferences are one instance shared by the cases, and storeValue leaves a key alone
        // for a null value, so without the removals a case would read what the case before it
        // stored.
        SharedPreferences::instance().remove(RegistrationLocalStorage::kLatitude);
        SharedPreferences::instance().remove(RegistrationLocalStorage::kLongitude);
        SharedPreferences::instance().remove(RegistrationLocalStorage::kZoom);
        storeValue(RegistrationLocalStorage::kLatitude, each.latitude);
        storeValue(RegistrationLocalStorage::kLongitude, each.longitude);
        storeValue(RegistrationLocalStorage::kZoom, each.zoom);
        // A fresh notifier for each case has no last camera, so the stored values count unless the
        // case puts a camera in.
        MapDetailsStateNotifier kept;
        if (each.lastCentre) {
            kept.updateMapState(
                mapview::MapCamera(*each.lastCentre, *each.lastZoom, 0, QSizeF(100, 100)));
        }
        // The options come from a static function of the notifier and the preferences, so no
        // screen has to be opened here.
        const mapview::MapOptions options = MapScreen::startOptions(kept);
        EXPECT_EQ(options.initialCenter, each.centre);
        EXPECT_EQ(options.initialZoom, each.zoomShown);
        EXPECT_EQ(options.initialRotation, 0);
        EXPECT_EQ(options.minZoom, 1);
        EXPECT_EQ(options.maxZoom, 24);
    }
}

TEST_F(MapScreenTest, TheFollowDecisionReadsTheKeptModeThenTheStoredPositionAndIsLoggedEachTime) {
    const Json none;
    const struct {
        const char* name;
        std::optional<AlignmentMode> mode;
        Json latitude, longitude;
        // A kept mode wins over the stored position: always follows even with a position stored,
        // never unfollows without one. With no mode kept, one numeric coordinate is enough to
        // unfollow, whereas the camera's start needs both. A latitude stored as text does not
        // count, so that case follows.
        Kind expected;
    } cases[] = {
        {"nothing kept or stored", {}, none, none, Kind::follow},
        {"a stored position", {}, -41.1, 174.9, Kind::unfollow},
        {"a stored latitude alone", {}, -41.1, none, Kind::unfollow},
        {"a stored longitude alone", {}, none, 174.9, Kind::unfollow},
        {"a latitude stored as text", {}, "-41.1", none, Kind::follow},
        {"kept always", AlignmentMode::always, -41.1, 174.9, Kind::follow},
        {"kept never", AlignmentMode::never, none, none, Kind::unfollow},
        {"kept once", AlignmentMode::once, none, none, Kind::location},
    };
    // The recorded events are not cleared between the cases, so the number of follow events must
    // keep step with the number of screens opened so far.
    int screens = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        SharedPreferences::instance().remove(RegistrationLocalStorage::kLatitude);
        SharedPreferences::instance().remove(RegistrationLocalStorage::kLongitude);
        storeValue(RegistrationLocalStorage::kLatitude, each.latitude);
        storeValue(RegistrationLocalStorage::kLongitude, each.longitude);
        // A new run of the application: nothing kept yet.
        notifier_ = std::make_shared<MapDetailsStateNotifier>();
        if (each.mode) {
            // The mode has to be in the notifier before the screen opens, because the decision
            // under test is the one taken at opening.
            notifier_->setAlignmentMode(*each.mode);
        }
        // The earlier screen goes before the next one opens, so a single screen exists at a time.
        // On the first pass the pointer is null and the delete does nothing.
        delete screen_;
        MapScreen& screen = openScreen();
        ++screens;
        EXPECT_EQ(screen.locationCubit()->state().kind(), each.expected);
        std::vector<std::pair<QString, Json>> logged;
        // Other analytics events may be in the list as well, so it is filtered by name before it
        // is counted.
        for (const auto& event : analytics_->events) {
            if (event.name == MapScreen::kFollowEvent) {
                logged.emplace_back(event.name, event.parameters);
            }
        }
        // One event is due per opening, whatever the decision was: after the third case there must
        // be three. The assertion stops the test here if there are none, since back() on an empty
        // vector is undefined.
        ASSERT_EQ(logged.size(), static_cast<std::size_t>(screens));
        EXPECT_EQ(logged.back().second,
                  (Json{{"map_element_type", "follow user location button"}}));
    }
}

TEST_F(MapScreenTest, MapEventsReloadWhenMovementEndsAndUnfollowOnAllButTapsMoveStepsAndResizes) {
    const struct {
        MapEventKind kind;
        MapEventSource source;
        // Reloading and unfollowing are separate decisions. A drag's start unfollows without a
        // reload, its end does both, and its steps in between do neither. A rotation step, unlike
        // a move step, does unfollow.
        bool reloads;
        bool unfollows;
    } cases[] = {
        {MapEventKind::MoveStart, MapEventSource::Drag, false, true},
        {MapEventKind::MoveStep, MapEventSource::Drag, false, false},
        {MapEventKind::MoveStep, MapEventSource::Controller, false, false},
        {MapEventKind::MoveEnd, MapEventSource::Drag, true, true},
        {MapEventKind::FlingStart, MapEventSource::Fling, false, true},
        {MapEventKind::FlingEnd, MapEventSource::Fling, true, true},
        {MapEventKind::DoubleTapZoomStart, MapEventSource::DoubleTap, false, true},
        {MapEventKind::DoubleTapZoomEnd, MapEventSource::DoubleTap, true, true},
        {MapEventKind::RotateStart, MapEventSource::MultiFinger, false, true},
        {MapEventKind::RotateStep, MapEventSource::MultiFinger, false, true},
        {MapEventKind::RotateEnd, MapEventSource::MultiFinger, true, true},
        {MapEventKind::ScrollWheelZoom, MapEventSource::ScrollWheel, true, true},
        {MapEventKind::Tap, MapEventSource::None, false, false},
        {MapEventKind::SecondaryTap, MapEventSource::None, false, true},
        {MapEventKind::LongPress, MapEventSource::None, false, true},
        {MapEventKind::NonRotatedSizeChange, MapEventSource::None, false, false},
    };
    MapScreen& screen = openScreen();
    for (const auto& each : cases) {
        SCOPED_TRACE(mapview::toString(each.kind));
        // One screen serves all the cases, so follow mode is switched on again each time.
        // Otherwise an unfollow in one case would still be in force in the next and hide that its
        // event did nothing.
        screen.locationCubit()->followUserLocation();
        settle();
        int loads = 0;
        const auto counting = QObject::connect(&screen, &MapScreen::dataLoaded,
                                               [&loads](const mapview::LatLngBounds&) { ++loads; });
        // The event carries the camera the map already has, so the outcome depends on the kind and
        // source of the event and not on a changed view.
        MapEvent event{.kind = each.kind,
                       .source = each.source,
                       .camera = screen.mapView()->camera(),
                       .screenPoint = QPointF(400, 300),
                       .position = screen.mapView()->camera().center()};
        screen.handelMapEvent(event);
        // The counter is taken off straight after the call, before the event loop runs again. Only
        // a load announced inside handelMapEvent itself is counted, so a reload put off to a later
        // turn would fail the case.
        QObject::disconnect(counting);
        EXPECT_EQ(loads, each.reloads ? 1 : 0);
        // A tap starts the tap chain, whose layers may end follow mode themselves.
        if (each.kind != MapEventKind::Tap) {
            EXPECT_EQ(screen.locationCubit()->state().kind() == Kind::unfollow, each.unfollows);
        }
        // What this event set going is finished here, so that late answers do not reach the next
        // case.
        settleScreen();
        // The static predicates are checked against the same table as the behaviour, so the two
        // cannot drift apart unnoticed.
        EXPECT_EQ(MapScreen::reloadsOn(event), each.reloads);
        EXPECT_EQ(MapScreen::unfollowsOn(event), each.unfollows);
    }
    // Each wheel step reloads on its own: nothing is debounced.
    int loads = 0;
    QObject::connect(&screen, &MapScreen::dataLoaded,
                     [&loads](const mapview::LatLngBounds&) { ++loads; });
    // The three events come with no turn of the event loop between them. A delay or a merging of
    // loads would leave fewer than three at the check below.
    for (int step = 0; step < 3; ++step) {
        screen.handelMapEvent(MapEvent{.kind = MapEventKind::ScrollWheelZoom,
                                       .source = MapEventSource::ScrollWheel,
                                       .camera = screen.mapView()->camera()});
    }
    EXPECT_EQ(loads, 3);
}

TEST_F(MapScreenTest, AMoveOfTheProgramReloadsOnlyWhenItRestsExactlyOnTheDevicePosition) {
    const LatLng device{-41.2870, 174.7790};
    const struct {
        const char* name;
        std::optional<LatLng> known;
        // The comparison with the device's position is exact. The second case stops 0.0001 degrees
        // of latitude away, roughly eleven metres, and must not reload.
        LatLng target;
        // While held is set, the answer to a position request waits for releaseAll. That opens a
        // gap between the end of the move and the answer, in which the last case deletes the
        // screen.
        bool held;
        bool leaveFirst;
        int reloads;
    } cases[] = {
        {"rests on the device", device, device, false, false, 1},
        {"rests elsewhere", device, LatLng{-41.2871, 174.7790}, false, false, 0},
        {"no position known", {}, device, false, false, 0},
        {"the answer comes after the screen went", device, device, true, true, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        geolocation_->lastKnown =
            each.known ? std::optional(positionAt(*each.known)) : std::nullopt;
        geolocation_->held = each.held;
        // With the mode at never the screen opens unfollowed, so following adds no camera moves to
        // the one the test starts.
        notifier_->setAlignmentMode(AlignmentMode::never);
        delete screen_;
        MapScreen& screen = openScreen();
        settle();
        // Counting starts after the opening has settled, so the screen's own first load is not
        // taken for a reload caused by the move.
        int loads = 0;
        QObject::connect(&screen, &MapScreen::dataLoaded,
                         [&loads](const mapview::LatLngBounds&) { ++loads; });
        auto move = screen.controller()->animateTo(each.target);
        finishAnimations();
        // The camera has reached its target before any held answer is released: the move does not
        // wait for the device's position, only the reload does.
        EXPECT_EQ(screen.mapView()->camera().center(), each.target);
        // The screen goes after the animation has ended but before the answer arrives. The answer
        // must then find nobody to reload, and it must not touch the deleted screen.
        if (each.leaveFirst) {
            delete screen_;
            settle();
        }
        // Holding is switched off before the waiting answers are let go, so a request made in
        // response to one of them is answered at once.
        geolocation_->held = false;
        geolocation_->releaseAll();
        settle();
        // In the last case the counter also shows that no signal came once the screen was gone.
        EXPECT_EQ(loads, each.reloads);
        // Every camera change went into the notifier, the last one included.
        EXPECT_EQ(notifier_->lastCenter(), each.target);
    }
}

TEST_F(MapScreenTest, FollowingMovesTheCameraToTheLastKnownPositionWhenThereIsOne) {
    // Opened unfollowed, the screen changes state when followUserLocation is called below, and
    // that change is what should move the camera.
    notifier_->setAlignmentMode(AlignmentMode::never);
    MapScreen& screen = openScreen();
    const LatLng start = screen.mapView()->camera().center();
    // None known: nothing moves.
    screen.locationCubit()->followUserLocation();
    finishAnimations();
    EXPECT_EQ(screen.mapView()->camera().center(), start);
    // Follow mode is left again first, so that the second call is a real change from unfollow to
    // follow.
    screen.locationCubit()->unfollowUserLocation();
    const LatLng device{-41.2870, 174.7790};
    // The position becomes known only after the screen has opened, so it must be asked for at the
    // moment of following and not remembered from the start.
    geolocation_->lastKnown = positionAt(device);
    // Following changes the centre alone; the zoom the user chose has to survive it.
    const double zoom = screen.mapView()->camera().zoom();
    screen.locationCubit()->followUserLocation();
    finishAnimations();
    EXPECT_EQ(screen.mapView()->camera().center(), device);
    EXPECT_EQ(screen.mapView()->camera().zoom(), zoom);
}

TEST_F(MapScreenTest, LoadDataStartsTheFourLoadsAndEmptiesTheHiddenPropertyLayer) {
    MapScreen& screen = openScreen();
    const auto propertyVisibility = sl().get<PropertyLayerVisibilityNotifier>();
    const auto property = sl().get<PropertyCubit>();
    // The recorders watch the holders the screen really uses: two belong to the screen, the other
    // two come from the service locator.
    StateRecorder<HealthAndSafetyBloc> healthAndSafety(*screen.healthAndSafetyBloc());
    StateRecorder<LocationLayerLoadDataCubit> locationReloads(*screen.locationLayerLoadData());
    StateRecorder<JobSelectionCubit> jobs(*sl().get<JobSelectionCubit>());
    StateRecorder<PropertyCubit> properties(*property);
    const mapview::LatLngBounds bounds(LatLng{-41.30, 174.77}, LatLng{-41.28, 174.79});
    // The shown pass comes first, so the hidden pass runs on a cubit that has already been through
    // a load and must still end up empty.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "property layer shown" : "property layer hidden");
        propertyVisibility->setVisible(shown);
        // Clearing after the visibility has been set drops the states recorded so far, including
        // those of the opening and of the pass before.
        healthAndSafety.states.clear();
        locationReloads.states.clear();
        jobs.states.clear();
        properties.states.clear();
        screen.loadData(bounds);
        settleScreen();
        ASSERT_FALSE(healthAndSafety.states.empty());
        // Loading as the first state shows that loadData asked for fresh records and did not
        // simply repeat the old ones.
        EXPECT_EQ(healthAndSafety.states.front().status, HealthAndSafetyStatus::loading);
        ASSERT_FALSE(jobs.states.empty());
        EXPECT_EQ(jobs.states.back().status, JobSelectionStatus::onMapLoadedSuccess);
        // Each load gives this cubit exactly two states, and the last one carries the extent. The
        // corners must arrive unswapped: the south-west corner as the minima -41.30 and 174.77,
        // the north-east corner as the maxima -41.28 and 174.79.
        ASSERT_EQ(locationReloads.states.size(), 2u);
        const std::optional<GeometryExtent> extent = locationReloads.states.back().extent();
        ASSERT_TRUE(extent.has_value());
        EXPECT_EQ(extent->minLat, -41.30);
        EXPECT_EQ(extent->minLong, 174.77);
        EXPECT_EQ(extent->maxLat, -41.28);
        EXPECT_EQ(extent->maxLong, 174.79);
        // A state is expected in both passes. With the layer hidden the cubit is not just left
        // alone: it ends ready with an empty list, so properties loaded earlier do not stay
        // behind. With the layer shown it begins by getting data.
        ASSERT_FALSE(properties.states.empty());
        if (shown) {
            EXPECT_EQ(properties.states.front().kind(), PropertyState::Kind::gettingData);
        } else {
            EXPECT_EQ(properties.states.back().kind(), PropertyState::Kind::dataReady);
            EXPECT_TRUE(property->state().properties().empty());
        }
    }
}

TEST_F(MapScreenTest, LeavingAndReturningKeepsCameraAndFollowModeAndMakesANewController) {
    notifier_->setAlignmentMode(AlignmentMode::never);
    MapScreen& first = openScreen();
    // The guarded pointer turns null when the controller is destroyed, which is how the test sees
    // later that the controller went with the screen.
    QPointer<mapview::AnimatedMapController> oldController = first.controller();
    // Holding the old cubit and bloc keeps them alive past the screen. Their addresses cannot be
    // used again, so the later inequality checks prove that new objects were made, and the old
    // bloc can still be asked whether it is closed.
    const std::shared_ptr<LocationCubit> oldFollow = first.locationCubit();
    const std::shared_ptr<HealthAndSafetyBloc> oldBloc = first.healthAndSafetyBloc();
    const LatLng left{-41.2811, 174.7712};
    auto rest = first.controller()->animateTo(left, 14.0);
    finishAnimations();
    EXPECT_EQ(finish(std::move(rest)), mapview::MoveOutcome::Finished);
    // No device position is known here, so following records the mode without moving the camera
    // away from the place just reached.
    first.locationCubit()->followUserLocation();
    settle();
    // A move under way when the tab is left ends cancelled with the old controller.
    auto underWay = first.controller()->animateTo(LatLng{-41.0, 174.0});
    // Only 16 milliseconds pass on the clock of the newest screen, so the move has begun but is
    // far from done. The camera is then somewhere between the two places, and that point must be
    // kept.
    clocks_.back()->advance(16);
    const std::optional<LatLng> leftAt = notifier_->lastCenter();
    ASSERT_TRUE(leftAt.has_value());
    EXPECT_NE(*leftAt, left) << "the move was under way";
    delete screen_;
    settle();
    EXPECT_TRUE(oldController.isNull());
    EXPECT_TRUE(oldBloc->isClosed());
    // The task is finished after its controller has gone. It has to complete with Cancelled; a
    // task left waiting would never let a caller go on.
    EXPECT_EQ(finish(std::move(underWay)), mapview::MoveOutcome::Cancelled);

    MapScreen& second = openScreen();
    EXPECT_NE(second.locationCubit(), oldFollow);
    EXPECT_NE(second.healthAndSafetyBloc(), oldBloc);
    // The interrupted move named no zoom, so the 14 of the finished move before it is what
    // returns.
    EXPECT_EQ(second.mapView()->camera().zoom(), 14.0);
    EXPECT_NEAR(second.mapView()->camera().center().latitude, leftAt->latitude, 1e-9);
    EXPECT_NEAR(second.mapView()->camera().center().longitude, leftAt->longitude, 1e-9);
    // followUserLocation had put always into the notifier. That replaces the never set at the
    // start of the test, and the new screen reads it as follow.
    EXPECT_EQ(second.locationCubit()->state().kind(), Kind::follow)
        << "the mode kept when the tab was left was always";
}

// The health-and-safety markers the screen draws at the point.
int healthAndSafetyMarkersAt(const MapScreen& screen, LatLng point) {
    int found = 0;
    const mapview::LayerGroup& layers = screen.mapView()->layers();
    for (std::size_t index = 0; index < layers.size(); ++index) {
        // The group holds layers of different types, so the cast picks out the health-and-safety
        // layers and leaves the others out of the count.
        const auto* layer = dynamic_cast<const HealthAndSafetyLayerWidget*>(layers.at(index));
        if (layer == nullptr) {
            continue;
        }
        for (const mapview::Marker& marker : layer->markerLayer().markers()) {
            // Positions are compared exactly, so a marker drawn even slightly off the record's
            // point is not counted.
            found += marker.position == point ? 1 : 0;
        }
    }
    return found;
}

// The last step of the record download, as a synchronisation runs it: the point's record
// comes as the office has left it.
void writePointRecord(bool active) {
    const auto records = sl().get<HealthAndSafetyBusinessDataService>();
    HealthAndSafetyModel point;
    point.id = health_and_safety_samples::point;
    point.isActive = active;
    point.locationId = 1;
    point.recordClassificationId = 1;
    // The record goes into staging first and reaches the primary table only with the last call
    // below. A failed assertion returns from this helper alone, which is why the callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(finish(records->insertStagingTable({{point}})).isRight());
    const auto record = finish(records->getLatestDownloadRecord());
    ASSERT_TRUE(record.isRight());
    // The download record may have no sync control yet. The id then stays empty and is passed on
    // that way, not replaced by a made-up number.
    std::optional<std::int64_t> control;
    if (record.right().syncControl) {
        control = record.right().syncControl->id;
    }
    // The control values name the data set of the download record just read, so this call must
    // follow that read.
    ASSERT_TRUE(
        finish(records->syncDataFromStagingToPrimaryTable(business_data_service::syncControlValues(
                   control, record.right().datasetId, DateTime::now())))
            .isRight());
}

TEST_F(MapScreenTest, RecordsASynchronisationWroteAreDrawnWhereTheMapStandsAndWhenItComesBack) {
    const LatLng point = health_and_safety_samples::kPoint;
    // The screen starts from the notifier's last camera, so putting the point there opens the map
    // right on the record, with nothing to pan.
    notifier_->updateMapState(mapview::MapCamera(point, 17, 0, QSizeF(1000, 700)));
    notifier_->setAlignmentMode(AlignmentMode::never);
    MapScreen& shown = openScreen();
    // The camera is copied, because the screen it came from is deleted before the last comparison.
    const mapview::MapCamera camera = shown.mapView()->camera();
    // Exactly one marker has to be there before the record is closed; otherwise the wait for zero
    // would succeed without anything having been removed.
    ASSERT_EQ(healthAndSafetyMarkersAt(shown, point), 1);

    // Closed by the office while the map is shown: gone without the map moving.
    ASSERT_NO_FATAL_FAILURE(writePointRecord(false));
    // The test calls neither loadData nor a map event here, so the marker can go only because the
    // screen reacts to the write. That takes some turns of the event loop, hence the polling.
    ASSERT_TRUE(QTest::qWaitFor([&] { return healthAndSafetyMarkersAt(shown, point) == 0; }, 10000))
        << "the closed record is still drawn";
    EXPECT_EQ(shown.mapView()->camera().center(), camera.center());

    // Opened again while another tab is shown: drawn when the map comes back to the same place.
    delete screen_;
    settle();
    // No screen exists during this write, so the new one has to find the record through its own
    // first load.
    ASSERT_NO_FATAL_FAILURE(writePointRecord(true));
    MapScreen& back = openScreen();
    EXPECT_EQ(back.mapView()->camera().center(), camera.center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return healthAndSafetyMarkersAt(back, point) == 1; }, 10000))
        << "the opened record is not drawn";
}

TEST_F(MapScreenTest, TheScreenProvidesItsHoldersBelowItAndTheRootsThroughIt) {
    MapScreen& screen = openScreen();
    // The lookup starts from a widget inside the screen, as a button would do it, and climbs
    // towards the root.
    QWidget* below = screen.buttonColumn();
    EXPECT_EQ(TopLevelBlocs::find<LocationCubit>(below), screen.locationCubit());
    EXPECT_EQ(TopLevelBlocs::find<HealthAndSafetyBloc>(below), screen.healthAndSafetyBloc());
    EXPECT_EQ(TopLevelBlocs::find<LocationLayerLoadDataCubit>(below),
              screen.locationLayerLoadData());
    // The screen does not provide this cubit anew: the lookup passes through it and ends at the
    // instance the service locator holds.
    EXPECT_EQ(TopLevelBlocs::find<JobSelectionCubit>(below), sl().get<JobSelectionCubit>());
    // Seen from the root the screen's cubit is not found, so what the screen provides stays below
    // it.
    EXPECT_EQ(TopLevelBlocs::find<LocationCubit>(root_.get()), nullptr);
    // The buttons' column: 24 from the right, 100 from the bottom, the two buttons 20 apart.
    const QRect column = screen.buttonColumn()->geometry();
    // QRect::right() and bottom() name the last pixel inside the rectangle, hence the minus one.
    // On a screen 1000 wide, a column ending 24 short of the edge has its last pixel at 975, and
    // 1000 - 975 - 1 = 24.
    EXPECT_EQ(screen.width() - column.right() - 1, MapScreen::kButtonsRightInset);
    EXPECT_EQ(screen.height() - column.bottom() - 1, MapScreen::kButtonsBottomInset);
    EXPECT_EQ(screen.addJobButton()->y() - screen.followButton()->geometry().bottom() - 1,
              MapScreen::kButtonsGap);
    EXPECT_TRUE(screen.addJobButton()->hasIcon());
}

// The ad-hoc flow's hook, recording what the screen tells it.
class RecordingAdhocHandler final : public IAdhocJobButtonHandler {
public:
    void onAdhocJobButtonCreated(QWidget* area, std::shared_ptr<CreateAdhocJobCubit>) override {
        // Areas are kept as guarded pointers, so the recorder owns none of them and a test can see
        // when one has been destroyed.
        created.push_back(area);
    }
    void onAdhocJobButtonPressed(QWidget* area) override { pressed.push_back(area); }
    std::vector<QPointer<QWidget>> created;
    std::vector<QPointer<QWidget>> pressed;
};

TEST_F(MapScreenTest, TheAddJobButtonTellsTheRegisteredHandlerAndDoesNothingWithoutOne) {
    // Without a handler a press changes nothing.
    MapScreen& idle = openScreen();
    QTest::mouseClick(idle.addJobButton(), Qt::LeftButton);
    // The handler is registered only after the first screen has gone, and before the second opens,
    // since a screen tells the handler about its button while it is being set up.
    delete screen_;
    auto handler = std::make_shared<RecordingAdhocHandler>();
    sl().registerSingleton<IAdhocJobButtonHandler>(handler);
    MapScreen& screen = openScreen();
    // One call per screen: the first screen opened without a handler and left no trace in the
    // list.
    ASSERT_EQ(handler->created.size(), 1u);
    EXPECT_EQ(handler->created.front(), screen.buttonColumn());
    QTest::mouseClick(screen.addJobButton(), Qt::LeftButton);
    QTest::mouseClick(screen.addJobButton(), Qt::LeftButton);
    // Both clicks must arrive; neither the first press nor its handling may block the second.
    EXPECT_EQ(handler->pressed.size(), 2u);
    delete screen_;
    EXPECT_TRUE(handler->created.front().isNull()) << "the listener's parent goes with the screen";
}

// The tap chain on the screen: a job at kJob (job layer shown unless the case hides it), the
// health-and-safety samples of the file, no property, and shown locations of the selected type
// 1 at kLocation (one with an unreadable geometry before it when asked).
class MapScreenTapTest : public MapScreenTest {
protected:
    static constexpr LatLng kCentre{-41.2880, 174.7770};
    static constexpr LatLng kJob{-41.2872, 174.7790};
    static constexpr LatLng kLocation{-41.2888, 174.7784};
    static constexpr LatLng kNothing = health_and_safety_samples::kNothingHere;

    void SetUp() override {
        // The base class has to set up first, because the lines after it use the fakes and the
        // notifier it makes.
        MapScreenTest::SetUp();
        jobs_->jobs = {mapScreenJobAt(31, kJob)};
        // Each test of this class starts from this camera, at zoom 17 around a centre that lies
        // within about 0.002 degrees of the job and the location.
        notifier_->updateMapState(mapview::MapCamera(kCentre, 17, 0, QSizeF(1000, 700)));
        notifier_->setAlignmentMode(AlignmentMode::never);
    }

    void showLocations(bool unreadableFirst) {
        // After the location layer's first load, which would put its own list in place.
        ASSERT_TRUE(waitUntil(
            [this] {
                return screen_->locationLayer()->isInitialLoadDone()
                       && screen_->locationLayer()->isNewestQueryAnswered();
            },
            "the location layer's first load"));
        auto viewModel = sl().get<LocationSelectionViewModel>();
        // Both types have a layer, but the copy for type 2 is switched off, so location 42 is in
        // the list and still must not be hit.
        viewModel->layerSelections =
            std::make_shared<std::vector<std::shared_ptr<const LayerSelectionModel>>>(
                std::vector{layerOf(1, 1, 5, QStringLiteral("Hydrants")),
                            layerOf(2, 2, 5, QStringLiteral("Hidden"))->copyWith(false)});
        std::vector<std::shared_ptr<const MapLocationModel>> shown;
        if (unreadableFirst) {
            // The JSON breaks off after "coordinates":, so it cannot be parsed. It stands before
            // location 41, so a test that gave up at the first bad geometry would miss 41.
            shown.push_back(
                mapLocation(40, QStringLiteral(R"({"type":"Point","coordinates":)"), 1));
        }
        // GeoJSON puts the longitude first, so the text holds [174.778400,-41.288800], the reverse
        // of LatLng's order.
        const QString point = QStringLiteral(R"({"type":"Point","coordinates":[%1,%2]})")
                                  .arg(kLocation.longitude, 0, 'f', 6)
                                  .arg(kLocation.latitude, 0, 'f', 6);
        shown.push_back(mapLocation(41, point, 1));
        // Drawn, but of a type whose layer is not selected.
        shown.push_back(mapLocation(42, point, 2));
        // A new list is put in place of the old one as a whole, so whoever still holds the old
        // list sees no change in it.
        viewModel->mapLocations =
            std::make_shared<std::vector<std::shared_ptr<const MapLocationModel>>>(shown);
    }

    static std::vector<std::int64_t> idsOf(const SelectLocationOnMapLayerState& state) {
        // The order of the state's locations is kept, so comparisons with the result check order
        // as well as content.
        std::vector<std::int64_t> ids;
        for (const auto& location : state.locations()) {
            ids.push_back(location->id);
        }
        return ids;
    }
};

TEST_F(MapScreenTapTest, TheFirstLayerWithAHitEndsTheChain) {
    using Status = HealthAndSafetyStatus;
    const struct {
        const char* name;
        LatLng tapped;
        bool jobLayerShown;
        // The tap is given as a position, not as a pixel, so turning the map by 180 degrees must
        // not change what it hits.
        double rotation;
        bool unreadableLocation;
        bool jobFound;
        // No value means that the step was never reached, because an earlier layer had a hit. This
        // differs from a step that ran and found nothing: that one gives onTapObjectNotFound here
        // and an empty list, not an absent one, for the locations.
        std::optional<Status> healthAndSafety;
        std::optional<std::vector<std::int64_t>> locations;
    } cases[] = {
        {"a job", kJob, true, 0, false, true, {}, {}},
        {"a job on a map turned 180 degrees", kJob, true, 180, false, true, {}, {}},
        {"a job with the job layer hidden", kJob, false, 0, false, false,
         Status::onTapObjectNotFound, std::vector<std::int64_t>{}},
        {"a health-and-safety record",
         health_and_safety_samples::kPoint,
         true,
         0,
         false,
         false,
         Status::onTapLoadedSuccess,
         {}},
        {"a location", kLocation, true, 0, false, false, Status::onTapObjectNotFound,
         std::vector<std::int64_t>{41}},
        {"a location after one whose geometry cannot be read", kLocation, true, 0, true, false,
         Status::onTapObjectNotFound, std::vector<std::int64_t>{41}},
        {"nothing", kNothing, true, 0, false, false, Status::onTapObjectNotFound,
         std::vector<std::int64_t>{}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        delete screen_;
        MapScreen& screen = openScreen();
        jobVisibility_->setVisible(each.jobLayerShown);
        // A job selected by an earlier case would otherwise still be there and pass for a hit of
        // this one.
        jobMapLayer_->setSelectedJob(std::nullopt);
        const mapview::MapCamera now = screen.mapView()->camera();
        // Only the rotation changes; centre, zoom and size are taken over from the camera the
        // screen opened with.
        ASSERT_TRUE(screen.mapView()->moveTo(
            mapview::MapCamera(now.center(), now.zoom(), each.rotation, now.size())));
        settleScreen();
        showLocations(each.unreadableLocation);
        // Confirms that no late load has put its own list over the one just set: locations 41 and
        // 42, with 40 added in the unreadable case.
        ASSERT_EQ(sl().get<LocationSelectionViewModel>()->mapLocations->size(),
                  each.unreadableLocation ? 3u : 2u);
        // Opening the screen reads jobs by extent too, so only the difference from this count
        // belongs to the tap.
        const int readsBefore = jobs_->extentReads;
        StateRecorder<HealthAndSafetyBloc> healthAndSafety(*screen.healthAndSafetyBloc());
        const auto taps = sl().get<SelectLocationOnMapLayerCubit>();
        StateRecorder<SelectLocationOnMapLayerCubit> locations(*taps);
        finish(screen.mapTap(each.tapped));
        settleScreen();

        // With the job layer shown a tap costs one read, hit or miss. With the layer hidden the
        // job step must not even ask.
        EXPECT_EQ(jobs_->extentReads - readsBefore, each.jobLayerShown ? 1 : 0);
        EXPECT_EQ(jobMapLayer_->selectedJob().has_value(), each.jobFound);
        std::vector<Status> tapStatuses;
        for (const HealthAndSafetyState& state : healthAndSafety.states) {
            // Loading and map-loaded states can come from the map's own loads at any moment. What
            // is left after the filter belongs to the tap.
            if (state.status != Status::loading && state.status != Status::onMapLoadedSuccess) {
                tapStatuses.push_back(state.status);
            }
        }
        if (each.healthAndSafety) {
            ASSERT_FALSE(tapStatuses.empty());
            EXPECT_EQ(tapStatuses.back(), *each.healthAndSafety);
        } else {
            EXPECT_TRUE(tapStatuses.empty());
        }
        if (each.locations) {
            // The location step gives two states whenever it is reached: tapOnStart, then the
            // result, which may be empty.
            ASSERT_EQ(locations.states.size(), 2u);
            EXPECT_EQ(locations.states[0].kind(), SelectLocationOnMapLayerState::Kind::tapOnStart);
            EXPECT_EQ(idsOf(locations.states[1]), *each.locations);
        } else {
            EXPECT_TRUE(locations.states.empty()) << "the locations were not asked";
        }
    }
}

// Clicks on the drawn map reach the location step through the map view's own taps: a pin's
// body stands above its point and is hit there; a line is hit on it and beside it.
TEST_F(MapScreenTapTest, AClickOnAPinsBodyOrBesideALineSelectsTheLocation) {
    const struct {
        const char* name;
        // An offset in pixels from the pin's tip. Screen y grows downwards, so -22 lies above the
        // tip, on the pin's body.
        QPointF fromPoint;
        std::vector<std::int64_t> hit;
    } cases[] = {
        {"the pin's tip", {0, 0}, {41}},           {"the pin's body", {0, -22}, {41}},
        {"on the line", {120, 0}, {43}},           {"well away from both", {60, 70}, {}},
        {"just beside the line", {150, 12}, {43}},
    };
    MapScreen& screen = openScreen();
    // With the job layer hidden the job step is out of the way, so a job cannot answer a click
    // before the locations are asked.
    jobVisibility_->setVisible(false);
    settleScreen();
    showLocations(false);
    // A line of the selected type from 80 to 200 pixels right of the pin, level with its point.
    const mapview::MapCamera camera = screen.mapView()->camera();
    const QPointF pin = camera.screenPointFor(kLocation);
    // The line's ends are worked out from pixels, so the offsets in the table hold on the screen.
    // {120, 0} lies 40 pixels along the line, {150, 12} is 12 pixels below it, and {60, 70} is 20
    // pixels left of its start and 70 below. This rests on the camera staying still until the last
    // click.
    const LatLng from = camera.positionFor(pin + QPointF(80, 0));
    const LatLng to = camera.positionFor(pin + QPointF(200, 0));
    auto viewModel = sl().get<LocationSelectionViewModel>();
    // The shared list is copied and extended, then set anew below, so locations 41 and 42 stay in
    // it beside the line.
    auto shown = *viewModel->mapLocations;
    shown.push_back(
        mapLocation(43,
                    QStringLiteral(R"({"type":"LineString","coordinates":[[%1,%2],[%3,%4]]})")
                        .arg(from.longitude, 0, 'f', 8)
                        .arg(from.latitude, 0, 'f', 8)
                        .arg(to.longitude, 0, 'f', 8)
                        .arg(to.latitude, 0, 'f', 8),
                    1));
    viewModel->mapLocations =
        std::make_shared<std::vector<std::shared_ptr<const MapLocationModel>>>(shown);
    const auto taps = sl().get<SelectLocationOnMapLayerCubit>();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A new recorder for each click keeps the states of the click before out of the count
        // awaited below.
        StateRecorder<SelectLocationOnMapLayerCubit> locations(*taps);
        QTest::mouseClick(screen.mapView(), Qt::LeftButton, {}, (pin + each.fromPoint).toPoint());
        // The second state is the result, so two states mean that the click went through the whole
        // chain. The wait is needed because the steps before it finish in later turns of the event
        // loop.
        ASSERT_TRUE(QTest::qWaitFor([&locations] { return locations.states.size() >= 2; }, 5000))
            << "the click reached the location step";
        EXPECT_EQ(idsOf(locations.states.back()), each.hit);
        settleScreen();
    }
}

TEST_F(MapScreenTapTest, LeavingWhileAJobQueryWaitsStopsTheChainAndTwoTapsRunSideBySide) {
    MapScreen& screen = openScreen();
    jobVisibility_->setVisible(true);
    showLocations(false);
    // Reads are held only from here on, after the screen has opened and loaded, so the two taps
    // account for the held ones.
    jobs_->holdsExtentReads = true;
    const auto taps = sl().get<SelectLocationOnMapLayerCubit>();
    StateRecorder<SelectLocationOnMapLayerCubit> locations(*taps);
    // This place holds location 41, so a chain that ran on after the screen had gone would record
    // states and fail the last check.
    auto first = screen.mapTap(kLocation);
    auto second = screen.mapTap(kNothing);
    settle();
    EXPECT_EQ(jobs_->heldExtentReads.size(), 2u) << "the second tap did not wait for the first";
    delete screen_;
    settle();
    // Holding stops before the release, so a read that the released answers might bring about
    // would not be held in turn.
    jobs_->holdsExtentReads = false;
    jobs_->releaseExtentReads();
    // Both tasks have to run to their end although their screen is gone; finish would not return
    // normally from one that stayed suspended.
    finish(std::move(first));
    finish(std::move(second));
    settle();
    EXPECT_TRUE(locations.states.empty()) << "no location test once the screen has gone";
}

TEST(SelectLocationOnMapLayerTapTest, ALocationIsHitByItsSelectedLayerAndItsGeometryAlone) {
    auto viewModel = std::make_shared<LocationSelectionViewModel>();
    SelectLocationOnMapLayerCubit cubit(viewModel);
    // The order is minimum latitude, minimum longitude, maximum latitude, maximum longitude.
    const GeometryExtent box{-41.30, 174.77, -41.28, 174.79};
    const auto pointAt = [](double lat, double lng) {
        // The arguments come in as latitude and longitude but are written longitude first, as
        // GeoJSON wants: pointAt(-41.29, 174.78) gives [174.78,-41.29].
        return QStringLiteral(R"({"type":"Point","coordinates":[%1,%2]})").arg(lng).arg(lat);
    };
    viewModel->layerSelections =
        std::make_shared<std::vector<std::shared_ptr<const LayerSelectionModel>>>(
            std::vector{layerOf(1, 1), layerOf(2, 2)->copyWith(false), layerOf(3, std::nullopt)});
    auto withoutGeometry =
        std::make_shared<MapLocationModel>(*mapLocation(5, pointAt(-41.29, 174.78)));
    withoutGeometry->geometry.reset();
    // Location 1 lies inside the box and 7 on its corner. Location 2 belongs to the layer that is
    // switched off, 3 has no layer matching its type, 4 has a shape GeoJSON does not know, 5 has
    // no geometry, and 6 at latitude -41.40 lies south of the minimum -41.30.
    viewModel->mapLocations =
        std::make_shared<std::vector<std::shared_ptr<const MapLocationModel>>>(std::vector{
            mapLocation(1, pointAt(-41.29, 174.78), 1), mapLocation(2, pointAt(-41.29, 174.78), 2),
            mapLocation(3, pointAt(-41.29, 174.78), 3),
            mapLocation(4, QStringLiteral(R"({"type":"Circle","coordinates":[174.78,-41.29]})"), 1),
            std::shared_ptr<const MapLocationModel>(withoutGeometry),
            mapLocation(6, pointAt(-41.40, 174.78), 1),
            mapLocation(7, pointAt(-41.28, 174.79), 1)});
    StateRecorder<SelectLocationOnMapLayerCubit> states(cubit);
    // The returned value tells the caller whether something was hit, which is what a chain of
    // layers needs to decide whether to stop.
    EXPECT_TRUE(finish(cubit.tapOnLayer(box)));
    ASSERT_EQ(states.states.size(), 2u);
    std::vector<std::int64_t> hit;
    for (const auto& location : states.states[1].locations()) {
        hit.push_back(location->id);
    }
    // A selected layer of the type, a stored readable geometry in the box (edges included).
    EXPECT_EQ(hit, (std::vector<std::int64_t>{1, 7}));
    // A miss still ends on a tap state, which takes the emphasis away.
    EXPECT_FALSE(finish(cubit.tapOnLayer(GeometryExtent{10, 10, 11, 11})));
    // Two states for each tap make four, so index 3 is the result of the miss.
    ASSERT_EQ(states.states.size(), 4u);
    EXPECT_TRUE(states.states[3].locations().empty());
}

TEST(AnimatedMapControllerSlotTest, OneControllerPerViewKeptAcrossCallsAndDisposedWithTheView) {
    auto view = std::make_unique<QWidget>();
    // The clock passed with the first call is the one the controller is made with. The second call
    // below brings another clock but gets the same controller back.
    mapview::AnimatedMapController* first = useAnimatedMapController(
        view.get(), std::make_unique<mapview::testing::SteppedFrameClock>());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(useAnimatedMapController(view.get(),
                                       std::make_unique<mapview::testing::SteppedFrameClock>()),
              first);
    // A different widget gets a controller of its own, so the slot belongs to the widget and is
    // not global.
    QWidget other;
    EXPECT_NE(useAnimatedMapController(&other), first);
    // The map view is a child of the view, so the reset below destroys it together with the
    // attached controller, and that has to work with the two still connected.
    auto* map = new mapview::MapView(mapview::MapOptions{.initialZoom = 10}, view.get());
    map->resize(200, 200);
    EXPECT_TRUE(first->attach(map));
    QPointer<mapview::AnimatedMapController> watched = first;
    view.reset();
    EXPECT_TRUE(watched.isNull());
    // A null view gives a null controller instead of one that nothing would ever dispose of.
    EXPECT_EQ(useAnimatedMapController(nullptr), nullptr);
}

// "Map" on a job's page while the user had the job layer off: the press opens the map screen,
// whose start-up reads the stored choice while the press switches the layer on. The switch
// stands, so the markers are drawn as the layer panel's tick says, and taps find the job.
TEST_F(MapScreenTest, MapOnAJobPageWithTheJobLayerOffDrawsTheJobsWhateverTheStartUpRead) {
    const LatLng centre{-41.2880, 174.7770};
    // The job stands at the centre of the camera set below, so its marker and the search for it
    // fall inside the loaded area without any move.
    jobs_->jobs = {mapScreenJobAt(31, centre)};
    notifier_->updateMapState(mapview::MapCamera(centre, 17, 0, QSizeF(1000, 700)));
    notifier_->setAlignmentMode(AlignmentMode::never);
    // Registered only when missing, so a cubit that is already there is kept and the button and
    // this test share it.
    if (!sl().isRegistered<AppMenuBarCubit>()) {
        sl().registerSingleton<AppMenuBarCubit>(std::make_shared<AppMenuBarCubit>(analytics_));
    }
    OfflineDatabase& db = health_and_safety_samples::HealthAndSafetySampleFile::db();
    // Both tables are emptied first, so rows left from elsewhere cannot decide whether the job
    // layer counts as selected.
    for (const char* table : {"map_layer_schema", "user_layer_selection_schema"}) {
        finish(db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)), {}));
    }
    insertUsers(db, {1});
    const auto layers = sl().get<ILayerSelectionService>();
    finish(layers->syncLayerSelection());
    // Each call asks the service again, so the checks at the end see what is stored then and not a
    // copy from the start.
    const auto stored = [&layers] {
        return finish(layers->getOptionalLayerSelectionByLayerName(QStringLiteral("Job")));
    };
    ASSERT_TRUE(stored());
    // The stored choice is switched off first, and the helper then brings its static flag into
    // line with it. The assertion after that makes sure the test really starts with the layer off.
    finish(layers->toggleLayerSelection(stored()->copyWith(false)));
    finish(MapLayerHelper::setMapLayerVisibility());
    ASSERT_FALSE(MapLayerHelper::jobLayerActive);

    // The map tab builds the map screen as the home screen does, in the press itself.
    const auto menuBar = TopLevelBlocs::of(root_.get())->get<AppMenuBarCubit>();
    // The connection is tied to this object and ends with it, so the lambda is not called after
    // the test's locals have gone.
    QObject home;
    QObject::connect(menuBar.get(), &StateHolderBase::stateChanged, &home, [&] {
        // The cubit may announce further states while the map stays selected; the null check keeps
        // these from building a second screen.
        if (menuBar->state().option() == AppMenuBarMenuOption::map && !screen_) {
            root_->resize(1000, 700);
            screen_ = new MapScreen(analytics_, nullptr, notifier_,
                                    MapScreenDevices{.geolocation = geolocation_,
                                                     .permissions = permissions_,
                                                     .positionSource = nullptr,
                                                     .clocks = nullptr},
                                    root_.get());
            screen_->setGeometry(root_->rect());
            screen_->show();
        }
    });
    auto* page = new QWidget(root_.get());
    auto* button = new ActiveMapActionButton(31);
    // The page owns the button from here on, and the page hangs below the root, where the
    // top-level holders are found.
    button->setParent(page);
    page->show();
    QTest::mouseClick(button->look(), Qt::LeftButton);
    // Checked without running the event loop: the screen is built inside the click, so its
    // start-up and the switching on of the layer really overlap.
    ASSERT_NE(screen_, nullptr);
    // The start-up, which reads the stored choice, must be over before the result is judged;
    // otherwise a late read could still turn the layer off after the checks.
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen_->isStartUpDone(); }, 5000));
    settleScreen();
    ASSERT_TRUE(QTest::qWaitFor([&stored] { return stored()->isSelected(); }, 5000));

    // The stored choice, the visibility notifier and the static flag must all agree. If the
    // start-up's older reading won in one of them, the panel and the map would show different
    // things.
    EXPECT_TRUE(stored()->isSelected()) << "the layer panel shows Job ticked";
    EXPECT_TRUE(jobVisibility_->isVisible());
    EXPECT_TRUE(MapLayerHelper::jobLayerActive);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !screen_->jobLayer()->markerLayer().markers().empty(); }, 5000))
        << "no job marker is drawn";
    // The press also has to select the job on the map, which succeeds only if the job step is not
    // skipped for a hidden layer.
    ASSERT_TRUE(QTest::qWaitFor([this] { return jobMapLayer_->selectedJob().has_value(); }, 5000))
        << "the job is not found on the map";
    EXPECT_EQ(jobMapLayer_->selectedJob()->id, 31);
}

}  // namespace map_screen_cases
}  // namespace tarnwell::testing

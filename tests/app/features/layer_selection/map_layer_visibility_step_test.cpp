// What a switched layer changes on the main map, with the real map state over MapLayerHelper's
// flags, the real visibility notifiers, property holder and follow-mode holder.
#include "features/layer_selection/presentation/utils/map_layer_visibility_step.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/utils/main_map_layer_state.h"
#include "features/map/presentation/utils/map_layer_helper.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "features/property/property_test_support.h"
#include "mapview/map_camera.h"
#include "state_recorder.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {
namespace layer_visibility_step_cases {

// The level must differ from 3, the level set before each case, because observe recognises a
// silent store by the level having moved away from 3.
constexpr double kLevel = 14.5;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kBelow = 12;
constexpr double kAbove = 17;

// What the notifier went through: "stored <level>" when only its level changed, silently;
// "shown"/"hidden <level>" when it was set once the frame was over; "nothing".
enum class Call { stored, shown, hidden, nothing };

// flagBefore and flagAfter are the MapLayerHelper flag of the layer under test, and call is what
// observe must report for its notifier.
struct StepCase {
    const char* name;
    bool selected;
    double zoom;
    bool flagBefore;
    Call call;
    bool flagAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StepCase. A failing case is then reported by its name and not as raw bytes.
void PrintTo(const StepCase& row, std::ostream* out) {
    *out << row.name;
}

// All twelve combinations of selection, side of the level and earlier flag. A zoom equal to the
// level counts as reached: selected at 14.5 with the flag off gives shown. Below the level a
// selected layer is stored whatever the flag was, and a deselected layer looks only at the flag
// and not at the zoom.
const StepCase kCases[] = {
    {"selected below the level, off", true, kBelow, false, Call::stored, true},
    {"selected below the level, on", true, kBelow, true, Call::stored, true},
    {"selected at the level, off", true, kLevel, false, Call::shown, true},
    {"selected at the level, on", true, kLevel, true, Call::nothing, true},
    {"selected above the level, off", true, kAbove, false, Call::shown, true},
    {"selected above the level, on", true, kAbove, true, Call::nothing, true},
    {"deselected below the level, off", false, kBelow, false, Call::nothing, false},
    {"deselected below the level, on", false, kBelow, true, Call::hidden, false},
    {"deselected at the level, off", false, kLevel, false, Call::nothing, false},
    {"deselected at the level, on", false, kLevel, true, Call::hidden, false},
    {"deselected above the level, off", false, kAbove, false, Call::nothing, false},
    {"deselected above the level, on", false, kAbove, true, Call::hidden, false},
};

// Only the name, the selection and the level vary, since these are what the cases turn on. The ids
// and the other values are the same for each layer.
std::shared_ptr<const LayerSelectionModel> layerOf(const char* name, bool selected,
                                                   double level = kLevel) {
    return std::make_shared<LayerSelectionModel>(40, 3, QString::fromUtf8(name), std::nullopt,
                                                 std::nullopt, 3, 7, level, selected, true);
}

class MapLayerVisibilityStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The locator and the helper's flags are shared by the whole process, so they are emptied
        // before the case as well as after it, and what an earlier test left cannot decide the
        // outcome.
        sl().reset();
        MapLayerHelper::reset();
        sl().registerSingleton<JobLayerVisibilityNotifier>(job_);
        sl().registerSingleton<PropertyLayerVisibilityNotifier>(property_);
        sl().registerSingleton<PropertyCubit>(properties_);
        map_->attachLocationCubit(location_);
        // Visible at level 3 before each case, so that a hide and a silent store both show.
        job_->setLayerVisibilityZoomLevel(true, 3);
        property_->setLayerVisibilityZoomLevel(true, 3);
    }
    void TearDown() override {
        MapLayerHelper::reset();
        sl().reset();
    }

    // Several rounds are run so that work queued by an event of one round still gets its turn in
    // the next.
    static void endFrame() {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
        }
    }

    // Runs the step and tells what the notifier went through.
    static Call observe(LayerVisibilityNotifier& notifier, const std::function<void()>& step) {
        // The notifier is read twice, right after the step and again after the frame. One signal
        // means it was set, and its visibility tells shown from hidden. No signal with a level
        // other than 3 means a silent store, for example 14.5 after a selection at zoom 12. No
        // signal with the level still at 3 means nothing happened.
        QSignalSpy told(&notifier, &LayerVisibilityNotifier::changed);
        step();
        // These values must be read before endFrame, as they show what the step did at once, apart
        // from what it put off to the end of the frame.
        const bool visibleBefore = notifier.isVisible();
        const double levelBefore = notifier.zoomLevel();
        const qsizetype toldBeforeFrame = told.count();
        endFrame();
        EXPECT_EQ(toldBeforeFrame, 0) << "nothing is told before the frame ends";
        if (told.count() == 1) {
            // Hiding carries the layer's level along just as showing does, so 14.5 is expected in
            // both cases.
            EXPECT_EQ(notifier.zoomLevel(), kLevel);
            return notifier.isVisible() ? Call::shown : Call::hidden;
        }
        EXPECT_EQ(told.count(), 0);
        EXPECT_EQ(notifier.isVisible(), visibleBefore);
        // NaN is not equal to itself, so an unchanged NaN level needs a check of its own.
        EXPECT_TRUE(notifier.zoomLevel() == levelBefore
                    || (std::isnan(levelBefore) && std::isnan(notifier.zoomLevel())));
        // NaN also differs from 3, so a stored level that is no number is reported as stored too.
        if (levelBefore != 3) {
            EXPECT_TRUE(levelBefore == kLevel || std::isnan(levelBefore));
            return Call::stored;
        }
        return Call::nothing;
    }

    // Declared first, so it is in place before the notifiers and cubits below are built and is
    // destroyed after them.
    StoredRegistration registration_{7, 3};
    std::shared_ptr<JobLayerVisibilityNotifier> job_ =
        std::make_shared<JobLayerVisibilityNotifier>();
    std::shared_ptr<PropertyLayerVisibilityNotifier> property_ =
        std::make_shared<PropertyLayerVisibilityNotifier>();
    std::shared_ptr<PropertyCubit> properties_ = std::make_shared<PropertyCubit>(
        std::make_shared<ScriptedPropertySource>(), std::make_shared<RecordingAnalyticsService>(),
        std::make_shared<PropertyLayerViewModel>());
    std::shared_ptr<LocationCubit> location_ =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    std::shared_ptr<MainMapLayerState> map_ =
        std::make_shared<MainMapLayerState>(std::make_shared<MapDetailsStateNotifier>());
};

// The shared fixture is a plain test class, so the parameter is mixed in here. That lets the same
// set-up serve the TEST_F cases further down.
class JobLayerStepTest : public MapLayerVisibilityStepTest,
                         public ::testing::WithParamInterface<StepCase> {};
class PropertyLayerStepTest : public MapLayerVisibilityStepTest,
                              public ::testing::WithParamInterface<StepCase> {};

TEST_P(JobLayerStepTest, TheJobLayerFollowsItsSelectionAndTheZoom) {
    const StepCase& row = GetParam();
    // Set after SetUp, which clears the flags. The other layer's flag stays false, so the checks
    // at the end can tell whether the step touched it.
    MapLayerHelper::jobLayerActive = row.flagBefore;
    StateRecorder locationStates(*location_);
    StateRecorder propertyStates(*properties_);
    EXPECT_EQ(observe(*job_,
                      [&] {
                          MapLayerVisibilityStep::apply(*layerOf("Job", row.selected), row.zoom,
                                                        map_);
                          // Checked inside the step, before the frame ends: the flag changes
                          // immediately, while the notifier is told only afterwards.
                          EXPECT_EQ(MapLayerHelper::jobLayerActive, row.flagAfter)
                              << "the flag follows at once";
                      }),
              row.call);
    EXPECT_EQ(MapLayerHelper::jobLayerActive, row.flagAfter);
    EXPECT_FALSE(MapLayerHelper::propertyLayerActive);
    EXPECT_EQ(property_->zoomLevel(), 3);
    // Unlike the property layer, the job layer asks for no reload when shown and empties nothing
    // when hidden.
    EXPECT_TRUE(locationStates.states.empty());
    EXPECT_TRUE(propertyStates.states.empty());
}

TEST_P(PropertyLayerStepTest, ThePropertyLayerFollowsItsSelectionAndTheZoom) {
    const StepCase& row = GetParam();
    MapLayerHelper::propertyLayerActive = row.flagBefore;
    StateRecorder locationStates(*location_);
    StateRecorder propertyStates(*properties_);
    EXPECT_EQ(observe(*property_,
                      [&] {
                          MapLayerVisibilityStep::apply(*layerOf("Property", row.selected),
                                                        row.zoom, map_);
                      }),
              row.call);
    EXPECT_EQ(MapLayerHelper::propertyLayerActive, row.flagAfter);
    EXPECT_FALSE(MapLayerHelper::jobLayerActive);
    EXPECT_EQ(job_->zoomLevel(), 3);
    // Shown: the map reloads its data; hidden: no property is drawn any more.
    const std::vector<LocationState> reload{LocationState(QStringLiteral("init")),
                                            CenterMapLocationState()};
    // Only shown reloads. A layer selected below its level is merely stored, so it must leave the
    // location cubit without any new state.
    EXPECT_EQ(locationStates.states,
              row.call == Call::shown ? reload : std::vector<LocationState>{});
    if (row.call == Call::hidden) {
        // Hiding runs the property cubit through a whole cycle, and it is the empty list in the
        // last state that takes the drawn properties away.
        ASSERT_EQ(propertyStates.states.size(), 2u);
        EXPECT_EQ(propertyStates.states[0].kind(), PropertyState::Kind::gettingData);
        EXPECT_EQ(propertyStates.states[1].kind(), PropertyState::Kind::dataReady);
        EXPECT_TRUE(propertyStates.states[1].properties().empty());
    } else {
        EXPECT_TRUE(propertyStates.states.empty());
    }
}

// Both suites run the same table, so a row changed for one layer changes what is expected of the
// other.
INSTANTIATE_TEST_SUITE_P(Cases, JobLayerStepTest, ::testing::ValuesIn(kCases));
INSTANTIATE_TEST_SUITE_P(Cases, PropertyLayerStepTest, ::testing::ValuesIn(kCases));

// The zoom of 17 would show the layer at any ordinary level used here, but no number compares as
// equal to or above NaN. The layer is therefore treated as below its level: the flag goes on and
// the level is stored without a signal.
TEST_F(MapLayerVisibilityStepTest, ALevelThatIsNoNumberOnlyStoresItAsBelow) {
    for (const bool flag : {false, true}) {
        MapLayerHelper::jobLayerActive = flag;
        EXPECT_EQ(
            observe(
                *job_,
                [&] { MapLayerVisibilityStep::apply(*layerOf("Job", true, kNaN), kAbove, map_); }),
            Call::stored);
        EXPECT_TRUE(std::isnan(job_->zoomLevel()));
        EXPECT_TRUE(MapLayerHelper::jobLayerActive);
        // Puts the level back to 3 for the second turn, as observe takes any other level for a
        // store made by the step.
        job_->setLayerVisibilityZoomLevel(true, 3);
    }
}

TEST_F(MapLayerVisibilityStepTest, OtherLayersChangeNothingOnTheMap) {
    // Location-type layers, the one that is no editable switch of the map, a name that differs
    // only in case from a dataset's, and one that names no dataset at all.
    for (const char* name : {"Bore", "Health And Safety", "job", "Jobs", ""}) {
        SCOPED_TRACE(name);
        for (const bool selected : {false, true}) {
            // Both flags start opposite to the selection and the zoom is above the level. A layer
            // wrongly taken for a dataset would thus flip a flag and be shown or hidden, so the
            // case cannot pass by chance.
            MapLayerHelper::jobLayerActive = !selected;
            MapLayerHelper::propertyLayerActive = !selected;
            StateRecorder locationStates(*location_);
            EXPECT_EQ(
                observe(
                    *job_,
                    [&] { MapLayerVisibilityStep::apply(*layerOf(name, selected), kAbove, map_); }),
                Call::nothing);
            EXPECT_EQ(property_->zoomLevel(), 3);
            EXPECT_EQ(MapLayerHelper::jobLayerActive, !selected);
            EXPECT_EQ(MapLayerHelper::propertyLayerActive, !selected);
            EXPECT_TRUE(locationStates.states.empty());
        }
    }
}

TEST_F(MapLayerVisibilityStepTest, AShowingAfterTheMapHasGoneReloadsNothing) {
    // The step only queues the showing. The location cubit is let go between the step and the end
    // of the frame, so the queued work runs without the fixture holding it any longer.
    MapLayerVisibilityStep::apply(*layerOf("Property", true), kAbove, map_);
    location_.reset();
    endFrame();
    // The layer itself still ends up shown with its flag on; only the reload has no one left to
    // ask for it.
    EXPECT_TRUE(property_->isVisible());
    EXPECT_TRUE(MapLayerHelper::propertyLayerActive);
}

// The zoom the list compares with: the map's last camera zoom, else the stored "zoom" when it is
// a number, else 16.
struct ZoomCase {
    const char* name;
    std::optional<double> cameraZoom;
    // Held as Json so that one column can carry a fraction, a whole number, a text or a flag, and
    // no value at all when nothing is stored.
    std::optional<Json> stored;
    double expected;
};

void PrintTo(const ZoomCase& row, std::ostream* out) {
    *out << row.name;
}

const ZoomCase kZoomCases[] = {
    {"the camera's zoom first", 12.25, Json(9.5), 12.25},
    {"the camera's zoom alone", 12.25, std::nullopt, 12.25},
    {"the stored zoom without a camera", std::nullopt, Json(9.5), 9.5},
    {"a stored whole number", std::nullopt, Json(11), 11},
    {"a stored text is no zoom", std::nullopt, Json("15"), 16},
    {"a stored flag is no zoom", std::nullopt, Json(true), 16},
    {"neither", std::nullopt, std::nullopt, 16},
};

class CurrentZoomTest : public ::testing::TestWithParam<ZoomCase> {
protected:
    StoredRegistration registration_{7, 3};
};

TEST_P(CurrentZoomTest, TheCameraThenTheStoreThenSixteen) {
    const ZoomCase& row = GetParam();
    auto details = std::make_shared<MapDetailsStateNotifier>();
    // Without this call the notifier has never been given a camera, which is the state in which
    // the store is consulted.
    if (row.cameraZoom) {
        details->updateMapState(mapview::MapCamera({-41, 174}, *row.cameraZoom, 0, {400, 400}));
    }
    SharedPreferences& store = SharedPreferences::instance();
    if (row.stored) {
        // The store has a setter for each type, and the type is what the lookup depends on, so 9.5
        // goes in as a double and 11 as an integer. The last branch takes the flag, the one kind
        // left in the table.
        if (row.stored->is_number_float()) {
            store.setDouble(QStringLiteral("zoom"), row.stored->get<double>());
        } else if (row.stored->is_number_integer()) {
            store.setInt(QStringLiteral("zoom"), row.stored->get<qint64>());
        } else if (row.stored->is_string()) {
            store.setString(QStringLiteral("zoom"),
                            QString::fromStdString(row.stored->get<std::string>()));
        } else {
            store.setBool(QStringLiteral("zoom"), row.stored->get<bool>());
        }
    }
    const MainMapLayerState map(details);
    EXPECT_EQ(MapLayerVisibilityStep::currentZoom(&map), row.expected);
    // Without the map feature the store and the default still serve.
    if (!row.cameraZoom) {
        // Left out for rows with a camera, because their expected zoom comes from the map and a
        // null map has none to give.
        EXPECT_EQ(MapLayerVisibilityStep::currentZoom(nullptr), row.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrentZoomTest, ::testing::ValuesIn(kZoomCases));

}  // namespace layer_visibility_step_cases
}  // namespace tarnwell::testing

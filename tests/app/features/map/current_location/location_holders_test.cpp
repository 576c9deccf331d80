/*
 * Drives the state holders behind the map's current location and compares what their listeners
 * receive. The follow-mode cases run a list of operations on a fresh LocationCubit and match the
 * recorded messages, which shows when a repeated state is dropped. Further tests cover state
 * equality, the layer's reload states, the camera and mode kept by the notifier, and the lifetimes
 * the service locator gives. That locator is shared by the whole process, so its fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <vector>

#include "core/utils/service_locator.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/cubit/location_layer_load_data_cubit.h"
#include "mapview/map_camera.h"
#include "service_locator_functions.h"
#include "state_recorder.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using Operation = std::function<void(LocationCubit&)>;

// The operations run in order on one cubit; `delivered` holds the messages expected after the
// recorder starts, so the initial "Init" is not among them.
struct FollowCase {
    const char* name;
    std::vector<Operation> operations;
    std::vector<QString> delivered;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case shows its name
// instead of raw bytes.
void PrintTo(const FollowCase& c, std::ostream* stream) {
    *stream << c.name;
}

// std::function takes a member-function pointer with the object as first argument, so
// operation(cubit) calls the member. These constants must stay above kFollowCases, which copies
// them: namespace-scope objects of one file are initialised in order of definition.
const Operation follow = &LocationCubit::followUserLocation;
const Operation unfollow = &LocationCubit::unfollowUserLocation;
const Operation centre = &LocationCubit::loadMapDataAfterAutomaticLocationChanged;

class LocationCubitEmissionTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(LocationCubitEmissionTest, DeliversEachChangeOfTheFollowMode) {
    LocationCubit cubit(std::make_shared<ToggleFollowUserLocationUsecase>());
    EXPECT_EQ(cubit.state().message(), QStringLiteral("Init"));
    testing::StateRecorder recorder(cubit);
    for (const Operation& operation : GetParam().operations) {
        operation(cubit);
    }
    std::vector<QString> delivered;
    for (const LocationState& state : recorder.states) {
        delivered.push_back(state.message());
    }
    EXPECT_EQ(delivered, GetParam().delivered);
}

const QString kFollow = QStringLiteral("Follow user location");
const QString kUnfollow = QStringLiteral("Unfollow user location");
// The lower-case i matters: the text differs from the "Init" of a fresh holder, so the first
// automatic move counts as a change and is delivered.
const QString kInit = QStringLiteral("init");
const QString kCentre = QStringLiteral("Center map location state");

// A state equal to the current one is not delivered: follow, unfollow, follow, follow gives three
// messages, since the fourth call changes nothing.
const FollowCase kFollowCases[] = {
    {"FollowFromTheStart", {follow}, {kFollow}},
    {"SecondUnfollowInARowIsDropped", {unfollow, unfollow}, {kUnfollow}},
    {"FollowAgainAfterUnfollowing",
     {follow, unfollow, follow, follow},
     {kFollow, kUnfollow, kFollow}},
    // The step in between lets every automatic move reach the listeners.
    {"TwoAutomaticMovesBothDeliverTheCentre", {centre, centre}, {kInit, kCentre, kInit, kCentre}},
    {"AutomaticMoveWhileFollowing", {follow, centre}, {kFollow, kInit, kCentre}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, LocationCubitEmissionTest, ::testing::ValuesIn(kFollowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The text alone does not make two states equal: a plain state carrying the follow message still
// differs from FollowLocationState.
TEST(LocationStateTest, ComparesByKindAndText) {
    EXPECT_EQ(LocationState(), LocationState(QStringLiteral("Init")));
    EXPECT_NE(LocationState(), LocationState(QStringLiteral("init")));
    EXPECT_EQ(FollowLocationState(), FollowLocationState());
    EXPECT_NE(LocationState(kFollow), FollowLocationState());
}

TEST(LocationLayerLoadDataCubitTest, EveryRefreshReloadsOnceAlsoWithTheSameExtent) {
    LocationLayerLoadDataCubit cubit;
    EXPECT_EQ(cubit.state().kind(), LocationLayerLoadDataState::Kind::loadData);
    testing::StateRecorder recorder(cubit);
    const GeometryExtent extent{-39.6, 174.1, -39.2, 174.9};
    cubit.refresh(extent);
    cubit.refresh(extent);

    using Kind = LocationLayerLoadDataState::Kind;
    // Two calls give two states each, so the refresh states that carry the extent sit at 1 and 3.
    // The size is asserted first because the indexing below relies on it.
    ASSERT_EQ(recorder.states.size(), 4u);
    EXPECT_EQ(recorder.states[0].kind(), Kind::refreshStart);
    EXPECT_FALSE(recorder.states[0].extent());
    for (std::size_t i : {1u, 3u}) {
        EXPECT_EQ(recorder.states[i].kind(), Kind::refresh);
        ASSERT_TRUE(recorder.states[i].extent());
        EXPECT_EQ(recorder.states[i].extent()->toBounds(), extent.toBounds());
    }
}

TEST(MapDetailsStateNotifierTest, KeepsTheCameraAndNotifiesOnEveryUpdateButNotTheMode) {
    MapDetailsStateNotifier notifier;
    EXPECT_FALSE(notifier.lastCenter());
    EXPECT_FALSE(notifier.lastZoom());
    EXPECT_FALSE(notifier.alignmentMode());
    QSignalSpy changes(&notifier, &MapDetailsStateNotifier::changed);

    const mapview::MapCamera camera({-39.58, 174.268}, 16, 0, QSizeF(800, 600));
    notifier.updateMapState(camera);
    // The same camera again still signals, so the count reaches 2; the notifier does not filter
    // equal updates.
    notifier.updateMapState(camera);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(notifier.lastCenter(), camera.center());
    EXPECT_EQ(notifier.lastZoom(), 16.0);

    // The mode is stored without a signal: the count stays at 2.
    notifier.setAlignmentMode(AlignmentMode::never);
    EXPECT_EQ(notifier.alignmentMode(), AlignmentMode::never);
    EXPECT_EQ(changes.count(), 2);
}

class CurrentLocationRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        sl().reset();
        injectCurrentLocationServiceLocator();
    }
    void TearDown() override { sl().reset(); }
};

TEST_F(CurrentLocationRegistrationTest, EveryMapGetsItsOwnFollowModeAndTheToggleIsShared) {
    const auto first = sl().get<LocationCubit>();
    // Changing the first holder before the second is made shows that no follow mode leaks between
    // them: the second still starts at "Init".
    first->unfollowUserLocation();
    const auto second = sl().get<LocationCubit>();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->state().message(), QStringLiteral("Init"));
    EXPECT_EQ(sl().get<ToggleFollowUserLocationUsecase>(),
              sl().get<ToggleFollowUserLocationUsecase>());
    const auto result =
        testing::finish(sl().get<ToggleFollowUserLocationUsecase>()->call(NoParams()));
    ASSERT_TRUE(result.isRight());
    EXPECT_TRUE(result.right());
}

}  // namespace
}  // namespace tarnwell

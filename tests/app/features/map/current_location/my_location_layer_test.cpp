/*
 * Checks how MyLocationLayer chooses its alignment mode and what that does to the camera. The mode
 * comes from two places: the value stored in the shared notifier, read when the layer is made, and
 * the states the holder emits afterwards. The layer writes its choice back to the notifier, so the
 * table cases compare both sides. The last test puts the layer on a shown map with a hand-fed
 * position source and a stepped clock, so camera moves happen only when the test advances time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/current_location/presentation/widgets/my_location_layer.h"
#include "features/map/current_location/scripted_location_cubit.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "support/hand_fed_position_source.h"
#include "support/stepped_frame_clock.h"

namespace tarnwell {
namespace {

using testing::ScriptedLocationCubit;

// An empty `stored` means the notifier was never given a mode; `states` are emitted in order once
// the layer exists.
struct ModeCase {
    const char* name;
    std::optional<AlignmentMode> stored;
    std::vector<LocationState> states;
    AlignmentMode layer;
    std::optional<AlignmentMode> storedAfter;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class MyLocationLayerModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(MyLocationLayerModeTest, PicksTheModeAndWritesItBack) {
    auto notifier = std::make_shared<MapDetailsStateNotifier>();
    // The mode has to be stored before the layer is made, because the constructor already reads it
    // and, when it finds none, stores `once`.
    if (GetParam().stored) {
        notifier->setAlignmentMode(*GetParam().stored);
    }
    auto cubit = std::make_shared<ScriptedLocationCubit>();
    // The position source and the controller are null here: choosing a mode needs neither.
    MyLocationLayer layer(notifier, cubit, nullptr, nullptr);
    for (const LocationState& state : GetParam().states) {
        cubit->emitNext(state);
    }
    EXPECT_EQ(layer.alignmentMode(), GetParam().layer);
    EXPECT_EQ(notifier->alignmentMode(), GetParam().storedAfter);
}

using Mode = AlignmentMode;
const LocationState kAutomaticMoveInit(QStringLiteral("init"));

// Example: with nothing stored the layer starts at `once`; the follow state turns both sides to
// `always`, the "init" step reads that back, and the centre state changes nothing, so both end at
// `always`.
const ModeCase kModeCases[] = {
    {"MadeWithNothingStoredCentresOnce", std::nullopt, {}, Mode::once, Mode::once},
    {"MadeKeepsAStoredNever", Mode::never, {}, Mode::never, Mode::never},
    {"MadeKeepsAStoredAlways", Mode::always, {}, Mode::always, Mode::always},
    {"FollowingIsAlways", Mode::never, {FollowLocationState()}, Mode::always, Mode::always},
    {"UnfollowedIsNever", Mode::always, {UnfollowLocationState()}, Mode::never, Mode::never},
    {"AnAutomaticMoveKeepsFollowing",
     std::nullopt,
     {FollowLocationState(), kAutomaticMoveInit, CenterMapLocationState()},
     Mode::always,
     Mode::always},
    {"AnAutomaticMoveKeepsUnfollowed",
     std::nullopt,
     {UnfollowLocationState(), kAutomaticMoveInit, CenterMapLocationState()},
     Mode::never,
     Mode::never},
    {"FollowAgainAfterUnfollowing",
     Mode::once,
     {UnfollowLocationState(), FollowLocationState()},
     Mode::always,
     Mode::always},
};

INSTANTIATE_TEST_SUITE_P(States, MyLocationLayerModeTest, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MyLocationLayerTest, TheCentreStateChangesNeitherTheLayerNorTheNotifier) {
    auto notifier = std::make_shared<MapDetailsStateNotifier>();
    auto cubit = std::make_shared<ScriptedLocationCubit>();
    MyLocationLayer layer(notifier, cubit, nullptr, nullptr);
    ASSERT_EQ(layer.alignmentMode(), AlignmentMode::once);
    // Another map writes the shared mode meanwhile.
    notifier->setAlignmentMode(AlignmentMode::never);
    // The layer now holds `once` and the notifier `never`. A centre state that read or wrote the
    // mode would make the two agree, so both checks are needed.
    cubit->emitNext(CenterMapLocationState());
    EXPECT_EQ(layer.alignmentMode(), AlignmentMode::once);
    EXPECT_EQ(notifier->alignmentMode(), AlignmentMode::never);
    // Any other state reads it.
    cubit->emitNext(kAutomaticMoveInit);
    EXPECT_EQ(layer.alignmentMode(), AlignmentMode::never);
}

// The layer on a shown map: following pulls the camera to each position, unfollowing lets go.
TEST(MyLocationLayerTest, FollowsTheDeviceWhileTheHolderFollows) {
    const mapview::LatLng start{-41.2865, 174.7762};
    mapview::MapView view(
        mapview::MapOptions{.initialCenter = start, .initialZoom = 16, .initialRotation = 30});
    view.resize(412, 860);
    view.show();
    auto ownedClock = std::make_unique<mapview::testing::SteppedFrameClock>();
    // The controller takes ownership of the clock, so this raw pointer is valid only while the
    // controller lives.
    mapview::testing::SteppedFrameClock* clock = ownedClock.get();
    mapview::AnimatedMapController controller(&view, std::move(ownedClock));
    mapview::testing::HandFedPositionSource source;
    auto notifier = std::make_shared<MapDetailsStateNotifier>();
    // Without a stored mode the layer would start at `once` and not at rest, and the first
    // position could not show that the camera stays put.
    notifier->setAlignmentMode(AlignmentMode::never);
    auto cubit = std::make_shared<ScriptedLocationCubit>();
    view.layers().add(std::make_unique<MyLocationLayer>(notifier, cubit, &source, &controller));

    const mapview::LatLng first{-41.2890, 174.7801};
    source.feed(first, 10.0, 80.0);
    clock->advance(200);
    EXPECT_EQ(view.camera().center(), start);

    // This is the inherited operation, not a scripted state, so the path from holder to layer to
    // camera is covered as a whole.
    cubit->followUserLocation();
    const mapview::LatLng second{-41.2902, 174.7815};
    source.feed(second, 10.0, 80.0);
    // The move is animated over frames, so the clock has to advance before the centre equals the
    // fed position exactly.
    clock->advance(100);
    clock->advance(100);
    EXPECT_EQ(view.camera().center(), second);
    // Following moves the centre only; the initial rotation of 30 is kept.
    EXPECT_EQ(view.camera().rotation(), 30.0);

    cubit->unfollowUserLocation();
    // The position differs from the current centre, so a layer that still followed would visibly
    // move the camera back.
    source.feed(first, 10.0, 80.0);
    clock->advance(200);
    EXPECT_EQ(view.camera().center(), second);
    EXPECT_EQ(notifier->alignmentMode(), AlignmentMode::never);
}

}  // namespace
}  // namespace tarnwell

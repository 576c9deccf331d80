/*
 * Drives a location cubit by hand and checks how the follow button looks and what a press does.
 * Each table case builds the button, runs its steps on the cubit, compares the icon, then clicks
 * and compares the cubit's state and the logged event. A second fixture shows the button and
 * examines its pixels. Both rest on a base fixture that registers a recording analytics sink and
 * sets the drawings' folder before a button is built.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "core/presentation/assets/app_assets.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/map/current_location/presentation/widgets/follow_location.h"
#include "features/map/current_location/scripted_location_cubit.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::RecordingAnalyticsService;
using testing::ScriptedLocationCubit;
using Step = std::function<void(ScriptedLocationCubit&)>;

// Steps call the cubit's methods and don't set a state directly, so a case is described by what
// happened and not by a state made up for it.
const Step followStep = [](ScriptedLocationCubit& cubit) {
    cubit.followUserLocation();
};
const Step unfollowStep = [](ScriptedLocationCubit& cubit) {
    cubit.unfollowUserLocation();
};
const Step automaticMoveStep = [](ScriptedLocationCubit& cubit) {
    cubit.loadMapDataAfterAutomaticLocationChanged();
};

struct FaceCase {
    const char* name;
    // Run in order after the button has been built, so it lives through each change. An empty list
    // leaves the cubit in its first state.
    std::vector<Step> steps;
    QString icon;
    // What the holder's state is after a press.
    LocationState::Kind afterPress;
};

void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << c.name;
}

// A recording analytics sink in the locator and the drawings in place.
class FollowLocationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sl().reset();
        sl().registerSingleton<IAnalyticsService>(analytics);
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
    }
    void TearDown() override {
        AppAssets::setFolder(QString());
        sl().reset();
    }

    // GoogleTest builds a new fixture for each test, so the list of events starts empty every
    // time.
    std::shared_ptr<RecordingAnalyticsService> analytics =
        std::make_shared<RecordingAnalyticsService>();
};

// The base fixture already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FollowLocationTest : public FollowLocationFixture,
                           public ::testing::WithParamInterface<FaceCase> {};

const RecordingAnalyticsService::Event kPressEvent{
    QStringLiteral("track_currentLocation"),
    Json{{"map_element_type", "follow user location button"}}};

TEST_P(FollowLocationTest, ShowsItsFaceAndPressesFromTheStateItWasBuiltFrom) {
    auto cubit = std::make_shared<ScriptedLocationCubit>();
    FollowLocation button(cubit);
    for (const Step& step : GetParam().steps) {
        step(*cubit);
    }
    EXPECT_EQ(button.iconKey(), GetParam().icon);

    // The event is delivered straight to the widget, which needn't be shown, and the outcome is
    // checked right after without a wait.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(cubit->state().kind(), GetParam().afterPress);
    // Comparing the whole list shows that the press logged exactly once and that the steps before
    // it logged nothing.
    EXPECT_EQ(analytics->events, std::vector{kPressEvent});
}

using Kind = LocationState::Kind;
const QString kOn = FollowLocation::kLocationOnIcon;
const QString kOff = FollowLocation::kLocationOffIcon;

// From the off icon a press leads to follow. From the on icon it depends on the path: after
// followStep alone the state stays follow, but after followStep and an automatic move it becomes
// centerMap.
const FaceCase kFaces[] = {
    // A press in the first state only logs.
    {"Initial", {}, kOn, Kind::location},
    {"Following", {followStep}, kOn, Kind::follow},
    {"Unfollowed", {unfollowStep}, kOff, Kind::follow},
    {"FollowingAgain", {unfollowStep, followStep}, kOn, Kind::follow},
    // The automatic move's states are not built from: the button still shows unfollowed and
    // still follows on a press.
    {"UnfollowedThroughAnAutomaticMove", {unfollowStep, automaticMoveStep}, kOff, Kind::follow},
    {"FollowingThroughAnAutomaticMove", {followStep, automaticMoveStep}, kOn, Kind::centerMap},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(States, FollowLocationTest, ::testing::ValuesIn(kFaces),
                         [](const auto& info) { return std::string(info.param.name); });

class FollowLocationLookTest : public FollowLocationFixture {
protected:
    // Counts pure white only; the blended pixels along an icon's smoothed edges are left out.
    static int whitePixels(const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(FollowLocationLookTest, IsARoundButtonInThePrimaryColourWhoseIconTurns) {
    auto cubit = std::make_shared<ScriptedLocationCubit>();
    FollowLocation button(cubit);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button, tarnwell::testing::remainingTestWaitMs()));
    const QImage on = button.grab().toImage();
    cubit->unfollowUserLocation();
    // grab renders the widget on the spot, so the new icon is in the picture without waiting for a
    // paint event.
    const QImage off = button.grab().toImage();

    EXPECT_EQ(on.size(), QSize(FollowLocation::kSide, FollowLocation::kSide));
    // Three pixels below the top on the vertical middle line lies inside the disc but above the
    // icon, while the corner at 0, 0 lies outside the circle.
    const QPoint edge(FollowLocation::kSide / 2, 3);
    EXPECT_EQ(on.pixelColor(edge), QColor(0x78, 0x27, 0xFF));
    EXPECT_NE(on.pixelColor(0, 0), QColor(0x78, 0x27, 0xFF));
    // Both drawings show, white on the disc; location on has its dot in the middle.
    const QPoint middle(FollowLocation::kSide / 2, FollowLocation::kSide / 2);
    EXPECT_EQ(on.pixelColor(middle), QColor(Qt::white));
    // A disc without its drawing would have next to no white, so the count catches an icon that
    // failed to load.
    EXPECT_GT(whitePixels(on), 40);
    EXPECT_GT(whitePixels(off), 40);
    EXPECT_NE(on, off);
}

}  // namespace
}  // namespace tarnwell

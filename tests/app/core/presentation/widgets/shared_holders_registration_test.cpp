/*
 * Checks what the core registrations hand out: whether two lookups of a holder give one instance
 * or two, what state a holder starts in, and whether widgets under a root find the holders that
 * provideRootStateHolders put there. The fixture sets up fake platform services before it injects
 * the core registrations, and clears the globals again afterwards. The tests then compare
 * pointers, taken from the locator directly or found through a widget's ancestors.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "core/platform/platform.h"
#include "core/platform/platform_channel.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/utils/dot_env.h"
#include "core/utils/secure_storage.h"
#include "core/utils/service_locator.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "message_router.h"
#include "root_state_holders.h"
#include "service_locator_functions.h"
#include "support/fake_keyring_plugin.h"
#include "support/fake_platform.h"

namespace tarnwell {
namespace {

// The core registrations, on fake platform services.
class SharedHoldersRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The locator and the storage instance are global, so whatever an earlier test left is
        // dropped before the core services are registered anew.
        sl().reset();
        SecureStorage::setInstance(nullptr);
        DotEnv::instance().loadFromText({});
        Platform::setCurrent(platform_);
        PlatformChannel::setMessenger(router_.messenger());
        injectCoreServiceLocator();
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the globals are cleared while platform_ and
        // router_ still exist.
        sl().reset();
        SecureStorage::setInstance(nullptr);
        PlatformChannel::setMessenger(nullptr);
        Platform::setCurrent(nullptr);
    }

    std::shared_ptr<testing::FakePlatform> platform_ = std::make_shared<testing::FakePlatform>();
    engine::MessageRouter router_;
    // Declared after router_, since members are built in declaration order and this one takes the
    // router's messenger.
    testing::FakeKeyringPlugin keyring_{router_.messenger()};
};

TEST_F(SharedHoldersRegistrationTest, SingletonsAreSharedAndFactoriesMakeNewHolders) {
    EXPECT_EQ(sl().get<SplitScreenCubit>(), sl().get<SplitScreenCubit>());
    EXPECT_EQ(sl().get<ActionableDetailsWidgetNotifier>(),
              sl().get<ActionableDetailsWidgetNotifier>());
    // Both pointers live until the comparison ends, so a second holder cannot reuse the first
    // one's address and pass for it.
    EXPECT_NE(sl().get<WindowCubit>(), sl().get<WindowCubit>());
    EXPECT_NE(sl().get<ItemStateControlCubit>(), sl().get<ItemStateControlCubit>());

    EXPECT_EQ(sl().get<SplitScreenCubit>()->state().kind(), SplitScreenState::Kind::initial);
    EXPECT_TRUE(sl().get<ActionableDetailsWidgetNotifier>()->isActionable());
    EXPECT_EQ(sl().get<WindowCubit>()->state().kind(), WindowState::Kind::initial);
    EXPECT_EQ(sl().get<ItemStateControlCubit>()->state().kind(),
              ItemStateControlState::Kind::initial);
}

// Every window host below the root must hear the same window state.
TEST_F(SharedHoldersRegistrationTest, TheRootGivesEveryViewBelowItTheSameHolders) {
    QWidget root;
    provideRootStateHolders(*new TopLevelBlocs(&root));
    auto* map = new QWidget(&root);
    // One level deeper than map, so the lookup has to climb past a plain widget to reach the root.
    auto* list = new QWidget(new QWidget(&root));

    // The locator makes a new WindowCubit at each get, so equal pointers mean that both widgets
    // found the one held at the root.
    EXPECT_EQ(WindowCubit::of(map), WindowCubit::of(list));
    EXPECT_EQ(ItemStateControlCubit::find(map), ItemStateControlCubit::find(list));
    EXPECT_EQ(SplitScreenCubit::of(map), sl().get<SplitScreenCubit>());

    QWidget elsewhere;
    // Has no parent and no holders of its own: find answers null and of throws.
    EXPECT_EQ(WindowCubit::find(&elsewhere), nullptr);
    EXPECT_THROW(WindowCubit::of(&elsewhere), std::logic_error);
}

// The map's shared state lives for the whole run, and every view finds the one instance.
TEST_F(SharedHoldersRegistrationTest, TheRootProvidesTheMapsSingleNotifierAndLayerFilter) {
    injectJobLocationServiceLocator();
    const auto notifier = sl().get<MapDetailsStateNotifier>();
    EXPECT_EQ(notifier, sl().get<MapDetailsStateNotifier>());
    EXPECT_FALSE(notifier->lastCenter());
    EXPECT_FALSE(notifier->lastZoom());
    EXPECT_FALSE(notifier->alignmentMode());

    QWidget root;
    auto* blocs = new TopLevelBlocs(&root);
    provideRootStateHolders(*blocs);
    auto* view = new QWidget(new QWidget(&root));
    // The view must get the very instance that the locator gave before the root existed.
    EXPECT_EQ(TopLevelBlocs::of(view)->get<MapDetailsStateNotifier>(), notifier);
    EXPECT_EQ(TopLevelBlocs::of(view)->get<JobLocationMapFilterCubit>(),
              sl().get<JobLocationMapFilterCubit>());
}

}  // namespace
}  // namespace tarnwell

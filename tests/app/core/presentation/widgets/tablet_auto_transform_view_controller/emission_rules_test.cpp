/*
 * Pins down which calls on the state holders notify their listeners and which stay silent. A
 * helper for each holder type builds a fresh holder, connects a listener that turns each
 * notification into a short string, runs the given steps and returns the log. One table pairs such
 * runs with the log expected, so a missing, extra or misordered notification shows up as a
 * different list. A separate test checks that the drawer header's extents follow the height
 * notifier in the locator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/default_drawer_header_delegate.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/layer_visibility_notifier.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/service_locator.h"
#include "core/presentation/widgets/support/test_pages.h"

namespace tarnwell {
namespace {

using Log = std::vector<std::string>;

// Without a default branch the compiler can warn when a new kind is not named here; the question
// mark is reached only by a value outside the listed kinds.
std::string nameOf(ItemStateControlState::Kind kind) {
    switch (kind) {
        case ItemStateControlState::Kind::initial:
            return "initial";
        case ItemStateControlState::Kind::refreshing:
            return "refreshing";
        case ItemStateControlState::Kind::refreshed:
            return "refreshed";
    }
    return "?";
}

// The short names say which panels are on show, so a log such as one+two, two+three reads as the
// sequence of layouts.
std::string nameOf(SplitScreenState::Kind kind) {
    switch (kind) {
        case SplitScreenState::Kind::initial:
            return "initial";
        case SplitScreenState::Kind::panelOneFullScreen:
            return "one";
        case SplitScreenState::Kind::panelOnePanelTwo:
            return "one+two";
        case SplitScreenState::Kind::panelTwoPanelThree:
            return "two+three";
    }
    return "?";
}

// Runs the steps on a fresh holder and notes what its listener hears: the value after each
// notification.
Log actionable(const std::function<void(ActionableDetailsWidgetNotifier&)>& steps) {
    ActionableDetailsWidgetNotifier notifier;
    Log heard;
    // Connected after construction, so the starting value is not in the log. The listener has no
    // receiver object and is therefore called directly, within the step that notifies, and reads
    // the value as it is at that moment.
    QObject::connect(&notifier, &ActionableDetailsWidgetNotifier::changed,
                     [&] { heard.push_back(notifier.isActionable() ? "actionable" : "inactive"); });
    steps(notifier);
    return heard;
}

Log layer(const std::function<void(LayerVisibilityNotifier&)>& steps) {
    LayerVisibilityNotifier notifier;
    Log heard;
    QObject::connect(&notifier, &LayerVisibilityNotifier::changed, [&] {
        // Joins both values into one entry, the zoom level cut to a whole number: visible at 12
        // gives on@12. A notification sent before both were written would show the old one.
        heard.push_back((notifier.isVisible() ? "on@" : "off@")
                        + std::to_string(int(notifier.zoomLevel())));
    });
    steps(notifier);
    return heard;
}

Log itemState(const std::function<void(ItemStateControlCubit&)>& steps) {
    ItemStateControlCubit cubit;
    Log heard;
    // The signal is that of the common base, so the listener reads the kind from the cubit itself.
    // Two states emitted in one call are still two entries, because each is noted as it is
    // emitted.
    QObject::connect(&cubit, &StateHolderBase::stateChanged,
                     [&] { heard.push_back(nameOf(cubit.state().kind())); });
    steps(cubit);
    return heard;
}

Log splitScreen(const std::function<void(SplitScreenCubit&)>& steps) {
    SplitScreenCubit cubit;
    Log heard;
    QObject::connect(&cubit, &StateHolderBase::stateChanged,
                     [&] { heard.push_back(nameOf(cubit.state().kind())); });
    steps(cubit);
    return heard;
}

Log window(const std::function<void(WindowCubit&)>& steps) {
    WindowCubit cubit;
    Log heard;
    QObject::connect(&cubit, &StateHolderBase::stateChanged, [&] {
        const WindowState& state = cubit.state();
        // The target type is read only for closeTarget, the one kind here that is logged with it.
        // Closing form pages gives close FormPage; a kind not tested for falls through to initial.
        heard.push_back(state.kind() == WindowState::Kind::opened     ? "opened"
                        : state.kind() == WindowState::Kind::closeAll ? "closeAll"
                        : state.kind() == WindowState::Kind::closeTarget
                            ? "close " + state.targetType()->name().toStdString()
                            : "initial");
    });
    steps(cubit);
    return heard;
}

TEST(EmissionRulesTest, EachHolderNotifiesAsItsRuleSays) {
    // Two distinct hosts, so that panels two and three can be given different ones. They outlive
    // the cases that capture them by reference, as the cases run inside this test.
    const auto host = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    const auto form = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    const RootContainerType formType = RootContainerType::of<testing::FormPage>();
    // The run is stored as a function and not as a finished log, so nothing happens until the loop
    // below calls it. An empty heard list means that the steps must notify nobody.
    struct Case {
        std::string name;
        std::function<Log()> run;
        Log heard;
    };
    const std::vector<Case> cases = {
        {"inaction twice notifies once",
         [] {
             // The first call turns the flag off and is heard; the second finds it already off and
             // adds nothing, which leaves one entry.
             return actionable([](auto& n) {
                 n.inactionDetailsWidget();
                 n.inactionDetailsWidget();
             });
         },
         {"inactive"}},
        {"action on an actionable notifier notifies nothing",
         [] { return actionable([](auto& n) { n.actionDetailsWidget(); }); },
         {}},
        {"every change of the actionable flag notifies",
         [] {
             return actionable([](auto& n) {
                 n.inactionDetailsWidget();
                 n.actionDetailsWidget();
             });
         },
         {"inactive", "actionable"}},
        {"layer values already held still notify",
         [] {
             return layer([](auto& n) {
                 n.setLayerVisibilityZoomLevel(true, 12);
                 n.setLayerVisibilityZoomLevel(true, 12);
             });
         },
         {"on@12", "on@12"}},
        {"the visible flag alone notifies, also unchanged",
         [] { return layer([](auto& n) { n.setVisible(false); }); },
         {"off@0"}},
        {"the zoom level written alone is silent",
         [] {
             // Only the second step may add an entry, and that entry carries the 15 written before
             // it. If setZoomLevel notified as well, the log would hold two entries.
             return layer([](auto& n) {
                 n.setZoomLevel(15);
                 n.setVisible(true);
             });
         },
         {"on@15"}},
        {"a refresh is heard as refreshing then refreshed, every time",
         [] {
             // Each call emits two states in order, so two calls give four entries, with the
             // second pair not suppressed for being equal to the first.
             return itemState([](auto& c) {
                 c.refreshItemState();
                 c.refreshItemState();
             });
         },
         {"refreshing", "refreshed", "refreshing", "refreshed"}},
        {"panel one alone twice draws once, also from the initial state",
         [] {
             // The starting state counts as different from panel one alone, so the first call is
             // heard although both show the same panel; only the repeat is dropped.
             return splitScreen([](auto& c) {
                 c.displayPanelOneFullScreen();
                 c.displayPanelOneFullScreen();
             });
         },
         {"one"}},
        {"states with hosts are emitted anew every time",
         [&] {
             // Repeating a call with the same hosts is heard again, unlike panel one alone: five
             // calls give five entries.
             return splitScreen([&](auto& c) {
                 c.displayPanelOnePanelTwo(host);
                 c.displayPanelOnePanelTwo(host);
                 c.displayPanelTwoPanelThree(form, host);
                 c.displayPanelTwoPanelThree(form, host);
                 c.displayPanelOneFullScreen();
             });
         },
         {"one+two", "one+two", "two+three", "two+three", "one"}},
        {"every window state is emitted, also the same again",
         [&] {
             return window([&](auto& c) {
                 c.openWindow();
                 c.openWindow();
                 c.closeTargetWindow(formType);
                 c.closeTargetWindow(formType);
                 c.closeAllWindows();
                 c.closeAllWindows();
             });
         },
         {"opened", "opened", "close FormPage", "close FormPage", "closeAll", "closeAll"}},
    };
    // Each run builds its own holder, so the cases do not depend on their order, and the name
    // tells which one failed.
    for (const Case& each : cases) {
        EXPECT_EQ(each.run(), each.heard) << each.name;
    }
}

TEST(DefaultDrawerHeaderDelegateTest, ExtentsFollowTheMeasuredHeaderHeight) {
    // The delegate is given no notifier, so its height comes from the one registered here. The
    // test keeps its own pointer to that instance to change it later.
    sl().reset();
    auto heights = std::make_shared<DrawerHeightNotifier>();
    sl().registerSingleton<DrawerHeightNotifier>(heights);
    const DefaultDrawerHeaderDelegate delegate(nullptr, {}, nullptr, true, nullptr);
    // 350 is the extent before any height has been set. Both extents are equal, so the header has
    // no range to shrink in.
    EXPECT_EQ(delegate.minExtent(), 350);
    EXPECT_EQ(delegate.maxExtent(), 350);
    heights->setDrawerHeight(212);
    // The delegate was built before the height changed, so 212 shows that the extents are read at
    // each call and not stored at construction.
    EXPECT_EQ(delegate.minExtent(), 212);
    EXPECT_EQ(delegate.maxExtent(), 212);
    sl().reset();
}

}  // namespace
}  // namespace tarnwell

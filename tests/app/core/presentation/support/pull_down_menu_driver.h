#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "core/presentation/widgets/pull_down_button/i_haptic_feedback.h"
#include "core/presentation/widgets/pull_down_button/menu_action_button.h"
#include "core/presentation/widgets/pull_down_button/pull_down_button.h"
#include "core/presentation/widgets/pull_down_button/pull_down_menu_route.h"
#include "core/presentation/widgets/pull_down_button/route_pull_down_menu.h"
#include "test_deadline.h"

namespace tarnwell::testing {

// Counts the selection clicks the menu asks for.
class RecordingHaptics final : public IHapticFeedback {
public:
    void selectionClick() override { ++clicks; }
    int clicks = 0;
};

// Presses the button's view as a user does and waits until its menu has finished opening.
inline PullDownMenuRoute* openMenu(PullDownButton* button) {
    QTest::mouseClick(button->buttonView(), Qt::LeftButton);
    PullDownMenuRoute* route = button->route();
    if (route == nullptr) {
        return nullptr;
    }
    bool opened = false;
    QObject::connect(route, &PullDownMenuRoute::opened, [&opened] { opened = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, remainingTestWaitMs()))
        << "the menu never opened";
    return route;
}

// Waits until the button's menu has closed and its action, if any, has run.
inline bool waitUntilClosed(PullDownButton* button) {
    return QTest::qWaitFor(
        [button] {
            return button->route() == nullptr
                   && button->animationState() == PullDownButtonAnimationState::closed;
        },
        remainingTestWaitMs());
}

// The rows of the open menu's entries, top to bottom.
inline QList<MenuActionButton*> entryRows(PullDownMenuRoute* route) {
    QList<MenuActionButton*> rows = route->menu()->findChildren<MenuActionButton*>();
    std::sort(rows.begin(), rows.end(), [](const QWidget* a, const QWidget* b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    return rows;
}

// A point of a view in the coordinates of its window.
inline QPoint inWindow(const QWidget* view, QPoint at) {
    return view->mapTo(view->window(), at);
}

}  // namespace tarnwell::testing

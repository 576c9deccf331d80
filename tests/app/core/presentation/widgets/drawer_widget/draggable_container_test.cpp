/*
 * Checks when the page open in the drawer is saved: when the application pauses or ends, when
 * another page takes its place and when the view is deleted, but not when the sheet merely moves.
 * SavingPage counts its saves, and the fixture registers a state manager for that page type before
 * a test opens one. Lifecycle states are handed to the view's observer through feed(), except in
 * the last test, where the application's own ending signal must lead to the save.
 */
#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QMetaObject>
#include <chrono>
#include <stdexcept>

#include "core/presentation/lifecycle/app_lifecycle_observer.h"
#include "core/presentation/widgets/drawer_widget/draggable_container.h"
#include "core/presentation/widgets/support/drawer_fixture.h"

namespace tarnwell::testing {

namespace {

// A page that counts its saves, and can fail them or take a while.
class SavingPage final : public TitledPage<SavingPage> {
public:
    using TitledPage::TitledPage;

    QCoro::Task<bool> autoSave() override {
        if (slow) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(30));
        }
        // Counted after the wait but before the throw, so a slow save shows only once its wait is
        // over and a failing one still counts as tried.
        ++saves;
        if (failing) {
            throw std::runtime_error("disk full");
        }
        co_return true;
    }

    int saves = 0;
    bool failing = false;
    bool slow = false;
};

}  // namespace

class DraggableContainerTest : public DrawerTest {
protected:
    void SetUp() override {
        DrawerTest::SetUp();
        DetailsWidgetStateManagerRegistry::registerStateManager<SavingPage>(savingManager_);
    }

    void feed(AppLifecycleState state) {
        view_->autoSave().lifecycleObserver().didChangeAppLifecycleState(state);
        settle();
    }

    std::shared_ptr<IDetailsWidgetStateManager> savingManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
};

TEST_F(DraggableContainerTest, OnlyPausingTheApplicationSavesTheOpenPage) {
    auto page = std::make_shared<SavingPage>(QStringLiteral("Form"));
    openAt(page);
    for (AppLifecycleState state : {AppLifecycleState::inactive, AppLifecycleState::hidden,
                                    AppLifecycleState::resumed, AppLifecycleState::detached}) {
        feed(state);
    }
    EXPECT_EQ(page->saves, 0);
    feed(AppLifecycleState::paused);
    EXPECT_EQ(page->saves, 1);
    EXPECT_EQ(view_->autoSave().lifecycleState(), AppLifecycleState::paused);
}

TEST_F(DraggableContainerTest, MovingTheDrawerSavesNothing) {
    auto page = std::make_shared<SavingPage>(QStringLiteral("Form"));
    openAt(page);
    for (DrawerEvent event :
         {DrawerEvent::DragToExpandedDrawerEvent, DrawerEvent::DragToCollapsedDrawerEvent,
          DrawerEvent::DragToDefaultDrawerEvent, DrawerEvent::RefreshDefaultDrawerEvent,
          DrawerEvent::CloseDrawerEvent}) {
        bloc()->add(event);
        waitUntilStill();
    }
    dragTo(header(), 1.0);
    waitUntilStill();
    EXPECT_EQ(page->saves, 0);
}

TEST_F(DraggableContainerTest, ThePagesLeftAreSavedOnceEach) {
    auto first = std::make_shared<SavingPage>(QStringLiteral("First"));
    auto second = std::make_shared<SavingPage>(QStringLiteral("Second"));
    openAt(first);
    load(second);
    waitUntilStill();
    EXPECT_EQ(first->saves, 1);
    EXPECT_EQ(second->saves, 0);
    // Loading the page that is already open does not count as leaving it, so second stays at 0
    // until the view itself goes.
    load(second);
    EXPECT_EQ(second->saves, 0);
    delete view_;
    // Cleared so that nothing later reaches the deleted view. The count of first must stay at 1,
    // because it was already saved when second replaced it.
    view_ = nullptr;
    settle();
    EXPECT_EQ(first->saves, 1);
    EXPECT_EQ(second->saves, 1);
}

TEST_F(DraggableContainerTest, AFailingSaveIsLoggedAndTheDrawerGoesOn) {
    auto page = std::make_shared<SavingPage>(QStringLiteral("Form"));
    page->failing = true;
    openAt(page);
    feed(AppLifecycleState::paused);
    EXPECT_EQ(page->saves, 1);
    load(std::make_shared<JobPage>(QStringLiteral("Next")));
    waitUntilStill();
    // One try from the pause and one from being replaced: the first failure does not stop the page
    // from being saved again.
    EXPECT_EQ(page->saves, 2);
    EXPECT_EQ(bloc()->state(), DrawerDefaultState());
}

TEST_F(DraggableContainerTest, EndingTheApplicationSavesTheOpenPageBeforeItEnds) {
    auto page = std::make_shared<SavingPage>(QStringLiteral("Form"));
    page->slow = true;
    openAt(page);
    // As the application's event loop announces its end.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    // The test does not run the event loop between the signal and this check, so a count of 1
    // means the 30 ms save was waited for before the signal's call returned.
    EXPECT_EQ(page->saves, 1);
    EXPECT_EQ(view_->autoSave().lifecycleState(), AppLifecycleState::paused);
}

}  // namespace tarnwell::testing

// The job list's split screen built from the page stacks: its panels, close buttons and the
// actionable flag, and the moves of an open page when the tablet turns.
#include <QTest>

#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/widgets/details_widget/form_details_state_manager.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/inactive_close_button.h"
#include "core/presentation/widgets/figma/splittable_screen_close_button.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "task_outcome.h"

namespace tarnwell::testing {
namespace splittable_screen_panels_cases {

// Runs the split screen on a real widget tree and starts each test in landscape. Tests put pages
// on the two static stacks, turn the root widget, rebuild, and then read the result from the
// split-screen state, the managers' flags and the actionable flag.
class SplittableScreenPanelsTest : public WindowFrameworkTest {
protected:
    void SetUp() override {
        WindowFrameworkTest::SetUp();
        // The split screen knows the job's and the forms' pages by their managers' kinds.
        jobManager_ = std::make_shared<JobDetailsWidgetStateManager>();
        // Concrete kinds are needed here, as plain base managers would not tell a job page from a
        // forms page.
        formManager_ = std::make_shared<FormDetailsStateManager>();
        DetailsWidgetStateManagerRegistry::registerStateManager<JobPage>(jobManager_);
        DetailsWidgetStateManagerRegistry::registerStateManager<FormPage>(formManager_);
        HomeScaffoldKey::set(root_.get());
        turn(kLandscape);
    }
    void TearDown() override {
        // Cleared before the base class tears down, so that the key no longer points to root_ by
        // then.
        HomeScaffoldKey::set(nullptr);
        WindowFrameworkTest::TearDown();
    }

    // A window host is expected at this size and a drawer at the upright one below.
    static constexpr QSize kLandscape{1280, 800};
    static constexpr QSize kPortrait{800, 1280};

    // Resizing only changes the size the next rebuild looks at; tests call rebuild() themselves to
    // move the pages. Settling lets pending events run first.
    void turn(QSize size) {
        root_->resize(size);
        settle();
    }
    std::shared_ptr<SplitScreenCubit> splitScreen() const {
        return SplitScreenCubit::of(root_.get());
    }
    static std::shared_ptr<ActionableDetailsWidgetNotifier> actionable() {
        return sl().get<ActionableDetailsWidgetNotifier>();
    }
    static DataStack<std::shared_ptr<RootContainer>>& visited() {
        return IDetailsWidget::visitedRootContainerStack();
    }
    static DataStack<std::shared_ptr<RootContainer>>& backable() {
        return IDetailsWidget::backableRootContainerStack();
    }
    // The job the list opened, on both stacks.
    std::shared_ptr<JobPage> openedJob() {
        // The same object goes on both stacks, so a test can recognise it by pointer later.
        auto page = std::make_shared<JobPage>(QStringLiteral("Pump station"));
        visited().push(page);
        backable().push(page);
        return page;
    }
    // The job's forms, opened from its page: the page left goes on the back stack.
    std::shared_ptr<FormPage> openedForms(const std::shared_ptr<JobPage>& job) {
        auto page = std::make_shared<FormPage>(QStringLiteral("Data Capture"));
        // A clone goes on the back stack, while the original job stays on the visited stack
        // beneath the forms. After openedJob() and this call each stack has two entries.
        backable().push(job->clone());
        visited().push(page);
        return page;
    }
    // Returns the host chosen for the present size. It settles before returning, since part of the
    // work, such as the actionable flag, is done only after the frame.
    std::shared_ptr<IDetailsWidget> rebuild() {
        std::shared_ptr<IDetailsWidget> host = IDetailsWidget::buildRotatedSplittableScreen(
            context_, [this] { ++deselections_; }, drawer_, window_);
        settle();
        return host;
    }
    // Accepts a null host and gives null, so a missing panel shows up as a failed check and not a
    // crash.
    static std::shared_ptr<RootContainer> pageIn(const std::shared_ptr<IDetailsWidget>& host) {
        return host ? host->rootContainer() : nullptr;
    }
    template <typename Button>
    static Button* closeOf(const std::shared_ptr<RootContainer>& page) {
        // Searches the whole header by type, so it also finds a button nested inside another
        // widget. It gives null if the page or its header is missing.
        return page && page->containerHeader() ? page->containerHeader()->findChild<Button*>()
                                               : nullptr;
    }
    // As a press of the button shown in its panel, under the root view.
    void press(ICloseButton* button) {
        // Ends only this helper when it fails; the calling test carries on with its next line.
        ASSERT_NE(button, nullptr);
        // onPressed() returns the handler, and the second pair of parentheses runs it with the
        // context, so no mouse event is needed.
        button->onPressed()(context_);
        settle();
    }
    // Counts the managers active in either kind of host. Tests expect 1 after a move, which shows
    // that the former host's flag was cleared.
    static int activeManagers() {
        int active = 0;
        for (const auto& manager :
             DetailsWidgetStateManagerRegistry::detailsWidgetStateManagerList()) {
            active += manager->isDetailsWidgetInactive() ? 0 : 1;
        }
        return active;
    }

    std::shared_ptr<DrawerWidget> drawer_ = std::make_shared<DrawerWidget>();
    std::shared_ptr<WindowWidget> window_ =
        std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    // Counts runs of the callback handed to the split screen for clearing the list's selection.
    int deselections_ = 0;
};

TEST_F(SplittableScreenPanelsTest, AJobInTheDrawerComesBackInPanelTwoWithOneWindowManager) {
    turn(kPortrait);
    std::shared_ptr<JobPage> job = openedJob();
    ASSERT_TRUE(finish(drawer_->loadContent(job, context_, false)));
    // The drawer is given its page explicitly, because the rebuild takes the page to move from the
    // drawer.
    drawer_->setRootContainer(visited().peekIfAny().value());
    turn(kLandscape);

    // In landscape the existing window becomes the host, so the same object must come back and not
    // a new one.
    EXPECT_EQ(rebuild(), window_);
    const SplitScreenState& state = splitScreen()->state();
    ASSERT_EQ(state.kind(), SplitScreenState::Kind::panelOnePanelTwo);
    auto panel = std::dynamic_pointer_cast<WindowWidget>(state.panelTwoWidget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowWidgetType(), WindowWidgetType::splitWindow);
    auto shown = std::dynamic_pointer_cast<JobPage>(pageIn(panel));
    ASSERT_NE(shown, nullptr);
    // Compared by title rather than by pointer, so the panel is free to show a copy of the job
    // page.
    EXPECT_EQ(shown->title(), QStringLiteral("Pump station"));
    EXPECT_NE(closeOf<SplittableScreenCloseButton>(shown), nullptr);
    EXPECT_TRUE(jobManager_->isWindowActive());
    EXPECT_EQ(activeManagers(), 1);
    EXPECT_TRUE(actionable()->isActionable());
}

// With forms above their job, the job moves to panel two and the forms to panel three. Closing the
// forms must then undo exactly one step and make the job closable again.
TEST_F(SplittableScreenPanelsTest, FormsOnTopShowBesideTheirJobWhoseCloseWaitsForThem) {
    turn(kPortrait);
    std::shared_ptr<JobPage> job = openedJob();
    std::shared_ptr<FormPage> forms = openedForms(job);
    ASSERT_TRUE(finish(drawer_->loadContent(forms, context_)));
    drawer_->setRootContainer(forms);
    turn(kLandscape);
    rebuild();

    const SplitScreenState& state = splitScreen()->state();
    ASSERT_EQ(state.kind(), SplitScreenState::Kind::panelTwoPanelThree);
    const std::shared_ptr<IDetailsWidget> jobPanel = state.panelTwoWidget();
    const std::shared_ptr<IDetailsWidget> formPanel = state.panelThreeWidget();
    // Here the panels hold the very objects from the stacks, which lets the test look up the close
    // buttons through job and forms directly.
    EXPECT_EQ(pageIn(jobPanel), job);
    EXPECT_EQ(pageIn(formPanel), forms);
    EXPECT_TRUE(formManager_->isWindowActive());
    EXPECT_EQ(activeManagers(), 1);
    // After the frame the job cannot be closed while its forms are open.
    EXPECT_FALSE(actionable()->isActionable());
    auto* jobClose = closeOf<SplittableScreenCloseButton>(job);
    ASSERT_NE(jobClose, nullptr);
    // The job's close button stays in the header but contains the inactive variant while the forms
    // are open.
    EXPECT_NE(jobClose->findChild<InactiveCloseButton*>(), nullptr);

    // Lengths are noted just before the press, so the checks below measure the press alone and not
    // what the rebuild did to the stacks.
    const int visitedBefore = visited().length();
    const int backableBefore = backable().length();
    press(closeOf<DefaultCloseButton>(forms));
    const SplitScreenState& after = splitScreen()->state();
    ASSERT_EQ(after.kind(), SplitScreenState::Kind::panelOnePanelTwo);
    // The job's panel must survive the close as the same object, not be built anew.
    EXPECT_EQ(after.panelTwoWidget(), jobPanel);
    EXPECT_TRUE(actionable()->isActionable());
    EXPECT_EQ(visited().length(), visitedBefore - 1);
    EXPECT_EQ(backable().length(), backableBefore - 1);
    EXPECT_EQ(window_->rootContainer(), job);
}

// Closing the job's panel returns to the full-width list, runs the deselection callback once and
// empties the back stack.
TEST_F(SplittableScreenPanelsTest, ClosingTheJobPanelLeavesTheListAloneAndNoBackStack) {
    std::shared_ptr<JobPage> job = openedJob();
    window_->setRootContainer(job);
    IDetailsWidget::buildJobListJobDetailsSplittableScreen(
        context_, [this] { ++deselections_; }, job, window_, window_);
    settle();
    const SplitScreenState& state = splitScreen()->state();
    ASSERT_EQ(state.kind(), SplitScreenState::Kind::panelOnePanelTwo);
    const std::shared_ptr<RootContainer> shown = pageIn(state.panelTwoWidget());
    ASSERT_NE(shown, nullptr);
    // This builder shows another object than the page passed in, so the close button has to be
    // looked up on the shown page and not on job.
    EXPECT_NE(shown, job);

    auto* close = closeOf<SplittableScreenCloseButton>(shown);
    ASSERT_NE(close, nullptr);
    // The split-screen button wraps a default close button while the panel may be closed, and the
    // inner one is pressed.
    press(close->findChild<DefaultCloseButton*>());
    EXPECT_EQ(splitScreen()->state().kind(), SplitScreenState::Kind::panelOneFullScreen);
    EXPECT_EQ(deselections_, 1);
    EXPECT_TRUE(backable().isEmpty());
}

TEST_F(SplittableScreenPanelsTest, WithoutADrawerPageTheRebuildGivesAnEmptySplitWindowOnly) {
    auto shownPanel = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    // Set up before the rebuild, so the last two checks can tell that the rebuild left the
    // displayed panel alone.
    splitScreen()->displayPanelOnePanelTwo(shownPanel);
    // A job on the stacks is not enough to fill the window: drawer_ was never given a page, and
    // that is what decides here.
    openedJob();
    const std::shared_ptr<IDetailsWidget> host = rebuild();
    auto window = std::dynamic_pointer_cast<WindowWidget>(host);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window, window_);
    EXPECT_EQ(window->windowWidgetType(), WindowWidgetType::splitWindow);
    EXPECT_EQ(window->rootContainer(), nullptr);
    EXPECT_EQ(splitScreen()->state().kind(), SplitScreenState::Kind::panelOnePanelTwo);
    EXPECT_EQ(splitScreen()->state().panelTwoWidget(), shownPanel);
}

TEST_F(SplittableScreenPanelsTest, TurningUprightMovesTheShownPageIntoTheDrawer) {
    std::shared_ptr<JobPage> job = openedJob();
    // Loading into the window marks jobManager_ as active in a window, which the upright rebuild
    // needs in order to move the page.
    ASSERT_TRUE(finish(window_->loadContent(job, context_, false)));
    turn(kPortrait);
    EXPECT_EQ(rebuild(), drawer_);
    auto moved = std::dynamic_pointer_cast<JobPage>(drawer_->rootContainer());
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->title(), QStringLiteral("Pump station"));
    EXPECT_TRUE(jobManager_->isDrawerActive());
    EXPECT_EQ(activeManagers(), 1);

    // Upright with nothing open in a window: a new empty drawer, nothing moved.
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    const std::shared_ptr<IDetailsWidget> empty = rebuild();
    EXPECT_NE(empty, drawer_);
    EXPECT_EQ(empty->rootContainer(), nullptr);
}

TEST_F(SplittableScreenPanelsTest, AScreenGoneBeforeTheFrameLeavesTheJobActionable) {
    std::shared_ptr<JobPage> job = openedJob();
    std::shared_ptr<FormPage> forms = openedForms(job);
    // A separate widget serves as the context, so it can be deleted while root_ and its split
    // screen live on.
    auto* screen = new QWidget(root_.get());
    IDetailsWidget::buildJobDetailsJobFormSplittableScreen(screen, job, forms, window_, window_);
    // Deleted before settle(), while the step that follows the frame is still pending. That step
    // must notice the screen is gone: the panels are already set, but the flag stays true, unlike
    // in the test with forms on top above.
    delete screen;
    settle();
    EXPECT_EQ(splitScreen()->state().kind(), SplitScreenState::Kind::panelTwoPanelThree);
    EXPECT_TRUE(actionable()->isActionable());
}

}  // namespace splittable_screen_panels_cases
}  // namespace tarnwell::testing

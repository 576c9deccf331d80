// The job page's "Capture" buttons under the root's real holders, on a job and its forms in an
// encrypted file: the forms page they open in the job's host or beside it in the split screen,
// the split close, a failed generation, and their copies.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <string_view>
#include <utility>

#include "core/analytics/screen_name.h"
#include "core/presentation/screens/alert_overlay.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_capture_action_button.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_navigate_action_button.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/i_close_button.h"
#include "core/presentation/widgets/figma/i_header.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_state.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/presentation/widgets/window/window_widget_view.h"
#include "features/map/presentation/widgets/action_buttons/active_non_splittable_screen_capture_action_button.h"
#include "features/map/presentation/widgets/action_buttons/active_splittable_screen_capture_button.h"
#include "page_action_buttons_fixture.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace {

// The tests that click a button follow one pattern: place it in the fixture's row, press it, wait
// for a condition on the hosts, alerts or split state, then assert on the hosts, the two static
// page stacks, the logged events and the notifier. Stacks and recorded pages outlive a single
// pass, so tests that loop over cases must reset whatever their conditions read.
class CaptureActionButtonsTest : public PageActionButtonsTest {
protected:
    // A press, once what it leads to has come.
    template <typename Condition>
    static void press(IActionButton* button, Condition&& done, std::string_view what) {
        QTest::mouseClick(button->look(), Qt::LeftButton);
        // A failed ASSERT leaves only this helper, not the test that called it. After a timeout
        // the caller runs on without the settling, so callers check again what they are about to
        // dereference.
        ASSERT_TRUE(waitUntil(std::forward<Condition>(done), what));
        settle();
    }
    // Whether the one forms page opened is what the host shows.
    bool formsShownIn(const IDetailsWidget& host) const {
        // The size test comes first, so front() is not reached on an empty list. A second page
        // makes this false as well, so a form opened twice ends as a timeout in the waits that use
        // it.
        return formsPages_->pages.size() == 1 && host.rootContainer() == formsPages_->pages.front();
    }
    std::vector<QString> alertTitles() const {
        std::vector<QString> titles;
        // The search goes through the whole tree below the window, and overlays that are not
        // visible are skipped. The first label of a card is read as its title, so a card must hold
        // at least one label: value(0) gives null on an empty list.
        for (AlertOverlay* alert : root_->window()->findChildren<AlertOverlay*>()) {
            if (alert->isVisible()) {
                titles.push_back(alert->card()->findChildren<QLabel*>().value(0)->text());
            }
        }
        return titles;
    }
    int eventCount(const char* name) const {
        // Counts over the whole recorded list, so a caller that repeats a scenario has to clear
        // the events or compare with an earlier count.
        return int(std::ranges::count(analytics_->names(), QString::fromLatin1(name)));
    }
    static std::shared_ptr<RootContainer> top(DataStack<std::shared_ptr<RootContainer>>& stack) {
        // An empty stack becomes a null page, so callers can compare the result directly. A bare
        // "not equal to some page" check therefore also passes on an empty stack.
        return stack.peekIfAny().value_or(nullptr);
    }
    std::shared_ptr<ActionableDetailsWidgetNotifier> actionable() const {
        return sl().get<ActionableDetailsWidgetNotifier>();
    }
    // A broken form definition: the job's forms fail to open.
    static void breakTheJobsForm() {
        // A lone opening brace is an object that is not closed, so the definition cannot be
        // parsed. The row itself stays, so the form is still found for the job and the failure
        // comes from reading it.
        finish(db().execute(QStringLiteral("UPDATE form_schema SET definition = '{' WHERE id = ?"),
                            {SqlValue(kForm)}));
    }
};

// The first drawer shows the job page while the second starts without content. One press has to
// put the same forms page object into both, not one page for each.
TEST_F(CaptureActionButtonsTest, CaptureOpensTheFormsInTheSameDrawerAtFullHeight) {
    insertPart(kValid);
    auto jobPage = std::make_shared<JobPage>(QStringLiteral("Job 101"));
    const auto drawer = drawerShowing(jobPage);
    const auto forUpdate = std::make_shared<DrawerWidget>();
    auto* button =
        new ActiveNonSplittableScreenCaptureActionButton(drawer, forUpdate, kJob, root_.get());
    showRow({button});

    // The wait covers both drawers, so the checks below cannot run between the filling of one and
    // the filling of the other.
    press(
        button, [&] { return formsShownIn(*drawer) && formsShownIn(*forUpdate); },
        "the forms in the drawer");
    ASSERT_EQ(formsPages_->pages.size(), 1u);
    const std::shared_ptr<RootContainer> forms = formsPages_->pages.front();
    // Comparing the whole list checks two things at once: the flag is false for a job that is not
    // completed, and it was handed over exactly once.
    EXPECT_EQ(formsPages_->completedGiven, std::vector<bool>{false});
    EXPECT_EQ(drawer->rootContainer(), forms);
    EXPECT_EQ(forUpdate->rootContainer(), forms);
    EXPECT_EQ(top(IDetailsWidget::visitedRootContainerStack()), forms);
    // The page to go back to is a JobPage, but not the object that was on show, so code that
    // returns to the job must not look for the old pointer. The null check has to come first,
    // because a null page would also differ from jobPage.
    const std::shared_ptr<RootContainer> back = top(IDetailsWidget::backableRootContainerStack());
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, jobPage);
    EXPECT_NE(std::dynamic_pointer_cast<JobPage>(back), nullptr);
    EXPECT_EQ(eventCount("open_form"), 1);
    EXPECT_TRUE(alertTitles().empty());

    // The forms page's close closes the drawer and leaves the job page free to act.
    ASSERT_NE(forms->closeButton(), nullptr);
    // onPressed() returns the handler and the second pair of brackets runs it with the root as its
    // context, so the close is exercised without a click on the header.
    forms->closeButton()->onPressed()(root_.get());
    ASSERT_TRUE(waitUntil([this] { return actionable()->isActionable(); }, "the job page free"));
    EXPECT_TRUE(actionable()->isActionable());
}

// A job page opened from the map, in the phone's drawer and in the side window of a tablet held
// sideways: the forms take its place under its screen name, and the back button returns to it.
TEST_F(CaptureActionButtonsTest, OutsideTheSplitScreenTheFormsReplaceTheJobAndBackReturnsToIt) {
    insertPart(kValid);
    struct Case {
        const char* name;
        QSize size;
        bool drawer;
    };
    // Both layouts run through the same checks; the drawer flag picks the kind of host and adds
    // the checks on the drawer's state. The phone case is taller than wide, 412 by 860, and the
    // tablet case wider than tall, 1280 by 800.
    for (const Case& layout : {Case{"phone drawer", QSize(412, 860), true},
                               Case{"map side window", QSize(1280, 800), false}}) {
        SCOPED_TRACE(layout.name);
        // The stacks and the current drawer state are static, and the recorded pages belong to the
        // fixture, so all of them would carry over from the first layout. A page left in the list
        // would keep formsShownIn() false, as it asks for exactly one.
        IDetailsWidget::clearAllRootContainerStack();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        formsPages_->pages.clear();
        // Resized before the host's view is made, since the view takes its geometry from the
        // root's rectangle below.
        root_->resize(layout.size);
        // The host on screen, so that the pages' headers sit below the root's holders.
        std::shared_ptr<IDetailsWidget> host;
        std::unique_ptr<QWidget> hostView;
        if (layout.drawer) {
            auto drawer = std::make_shared<DrawerWidget>();
            hostView = std::make_unique<DrawerWidgetView>(drawer, root_.get());
            host = drawer;
        } else {
            auto window = std::make_shared<WindowWidget>();
            hostView = std::make_unique<WindowWidgetView>(window, root_.get());
            host = window;
        }
        // The view is placed by hand over the whole root. A child widget added to a parent that is
        // already visible stays hidden until it is shown, hence the explicit show().
        hostView->setGeometry(root_->rect());
        hostView->show();
        auto jobPage = std::make_shared<JobPage>(QStringLiteral("Job 101"));
        // The job page gets its screen name here. The forms page is later expected to report the
        // same name, which shows that it was taken over from the page it replaced.
        jobPage->initRootContainer(root_.get(), new DefaultCloseButton({}), host, {},
                                   ScreenName::map);
        ASSERT_TRUE(finish(host->loadContent(jobPage, root_.get())));
        // The job page is put on both stacks by hand, as the page the user has already reached.
        // The stack lengths checked after going back rest on these two entries.
        IDetailsWidget::backableRootContainerStack().push(jobPage);
        IDetailsWidget::visitedRootContainerStack().push(jobPage);
        auto* button =
            new ActiveNonSplittableScreenCaptureActionButton(host, nullptr, kJob, root_.get());
        showRow({button});

        // In the drawer the content alone is not enough: the wait also asks for the expanded
        // state. For the side window the condition stops at !layout.drawer, so no drawer bloc is
        // looked up there.
        press(
            button,
            [&] {
                return formsShownIn(*host)
                       && (!layout.drawer
                           || DrawerBloc::find(root_.get())->state().kind()
                                  == DrawerState::Kind::expanded);
            },
            "the forms in the host");
        ASSERT_EQ(formsPages_->pages.size(), 1u);
        const std::shared_ptr<RootContainer> forms = formsPages_->pages.front();
        EXPECT_EQ(host->rootContainer(), forms);
        EXPECT_EQ(forms->currentScreenName(), std::optional<ScreenName>(ScreenName::map));
        // Either kind of host may be the active one, so the same two checks serve the drawer and
        // the side window: the forms side is active and the job side no longer is.
        EXPECT_TRUE(formPages_->isDrawerActive() || formPages_->isWindowActive());
        EXPECT_FALSE(jobPages_->isDrawerActive() || jobPages_->isWindowActive());
        if (layout.drawer) {
            EXPECT_EQ(DrawerBloc::find(root_.get())->state().kind(), DrawerState::Kind::expanded);
        }

        // The header comes back as a more general type, and the back action belongs to the IHeader
        // interface. Both the cast and the back button are confirmed before the header is told to
        // go back.
        auto* header = dynamic_cast<IHeader*>(forms->containerHeader());
        ASSERT_NE(header, nullptr);
        ASSERT_TRUE(header->canDisplayBackButton());
        // Taken after the press, so the check is relative: going back must remove one visited
        // entry. A depth of 2 here has to be 1 afterwards.
        const int visitedBefore = IDetailsWidget::visitedRootContainerStack().length();
        header->backToPreviousPage();
        ASSERT_TRUE(waitUntil(
            [&] {
                return IDetailsWidget::visitedRootContainerStack().length() == visitedBefore - 1
                       && host->rootContainer() != forms && actionable()->isActionable();
            },
            "the job page back"));
        EXPECT_EQ(IDetailsWidget::visitedRootContainerStack().length(), visitedBefore - 1);
        EXPECT_EQ(IDetailsWidget::backableRootContainerStack().length(), 1);
        // The returned page is judged by its type and by not being the forms page. It is not
        // compared with jobPage, since the page kept for going back can be another object.
        EXPECT_NE(std::dynamic_pointer_cast<JobPage>(host->rootContainer()), nullptr);
        EXPECT_NE(host->rootContainer(), forms);
        EXPECT_NE(top(IDetailsWidget::visitedRootContainerStack()), forms);
        EXPECT_TRUE(actionable()->isActionable());
        // The button goes before the view of the host it was built with. Emptying the row also
        // means that takeAt(0) finds the next pass's own button, and settling lets pending events
        // run before the stacks are cleared again.
        delete row_->layout()->takeAt(0)->widget();
        hostView.reset();
        settle();
    }
}

TEST_F(CaptureActionButtonsTest, ACompletedJobsFormsOpenFlaggedCompleted) {
    // The stored status is what turns the flag: the same job with the same part gave false in the
    // first test. It is written before the press, which has to read it.
    finish(db().execute(
        QStringLiteral("UPDATE job_schema SET job_lifecycle_status = 'completed' WHERE id = ?"),
        {SqlValue(kJob)}));
    insertPart(kValid);
    const auto drawer = drawerShowing(std::make_shared<JobPage>(QStringLiteral("Job 101")));
    // No second drawer is passed, so this press also covers a null holder for the update.
    auto* button =
        new ActiveNonSplittableScreenCaptureActionButton(drawer, nullptr, kJob, root_.get());
    showRow({button});
    press(
        button, [&] { return formsShownIn(*drawer); }, "the forms in the drawer");
    EXPECT_EQ(formsPages_->completedGiven, std::vector<bool>{true});
}

TEST_F(CaptureActionButtonsTest, AFailedGenerationShowsTheErrorAndKeepsTheJobPage) {
    insertPart(kValid);
    breakTheJobsForm();
    struct Case {
        const char* name;
        bool split;
    };
    for (const Case& layout : {Case{"alone", false}, Case{"split", true}}) {
        SCOPED_TRACE(layout.name);
        // The count of "open_form" must start from zero in each pass, as the two layouts expect
        // different numbers.
        analytics_->events.clear();
        auto jobPage = std::make_shared<JobPage>(QStringLiteral("Job 101"));
        const auto drawer = drawerShowing(jobPage);
        const auto panelThree = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
        // The two button classes are different types, so one branch is cast to the shared
        // interface to give the conditional a common type. In the "alone" case panel three is
        // given to no button and simply stays empty.
        IActionButton* button =
            layout.split ? static_cast<IActionButton*>(
                new ActiveSplittableScreenCaptureButton(nullptr, drawer, panelThree, kJob))
                         : new ActiveNonSplittableScreenCaptureActionButton(drawer, nullptr, kJob,
                                                                            root_.get());
        showRow({button});
        press(
            button, [this] { return !alertTitles().empty(); }, "the error");
        EXPECT_EQ(alertTitles(), std::vector<QString>{QStringLiteral("Error")});
        EXPECT_EQ(drawer->rootContainer(), jobPage);
        EXPECT_EQ(panelThree->rootContainer(), nullptr);
        EXPECT_TRUE(formsPages_->pages.empty());
        // The button for a single host logs the event even though the forms then fail to open. The
        // split button logs none, here as well as when its forms do open.
        EXPECT_EQ(eventCount("open_form"), layout.split ? 0 : 1);
        // A failure must not leave the job page blocked, or the user could not try again.
        EXPECT_TRUE(actionable()->isActionable());
        // An alert left over from the first layout would satisfy the second one's wait at once,
        // before its own press had any effect. findChildren() returns a finished list, so deleting
        // the overlays does not disturb the loop.
        for (AlertOverlay* alert : root_->window()->findChildren<AlertOverlay*>()) {
            delete alert;
        }
        delete row_->layout()->takeAt(0)->widget();
    }
}

TEST_F(CaptureActionButtonsTest, SplitCaptureOpensPanelThreeAndItsCloseBringsTheListBack) {
    insertPart(kValid);
    struct Case {
        const char* name;
        bool closeAccepted;
    };
    // The two cases differ only in the answer panel three gives when it is asked to close. The
    // opening half is therefore checked twice, and the checks part after the close handler has
    // run.
    for (const Case& close : {Case{"accepted", true}, Case{"refused", false}}) {
        SCOPED_TRACE(close.name);
        IDetailsWidget::clearAllRootContainerStack();
        formsPages_->pages.clear();
        auto jobPage = std::make_shared<JobPage>(QStringLiteral("Job 101"));
        const auto panelTwo = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
        ASSERT_TRUE(finish(panelTwo->loadContent(jobPage, root_.get(), false)));
        const bool accepts = close.closeAccepted;
        // The callback decides whether panel three may close: true lets the close go through,
        // false stops it. The coroutine reads the captured value from the lambda object, so that
        // object has to live until the answer is given.
        const auto panelThree = std::make_shared<WindowWidget>(
            WindowWidgetType::splitWindow,
            [accepts](QWidget*, std::shared_ptr<IDetailsWidget>) -> QCoro::Task<bool> {
                co_return accepts;
            });
        // A third holder, updated along with the panels: it receives the forms page when panel
        // three opens and the job page again once the close is accepted.
        const auto window = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
        auto* button = new ActiveSplittableScreenCaptureButton(window, panelTwo, panelThree, kJob);
        showRow({button});

        // The page in panel three and the state of the split screen are separate results of the
        // press, so the wait asks for both before either is checked.
        press(
            button,
            [&] {
                return formsShownIn(*panelThree)
                       && splitScreen_->state().kind()
                              == SplitScreenState::Kind::panelTwoPanelThree;
            },
            "the forms in panel three");
        ASSERT_EQ(formsPages_->pages.size(), 1u);
        const std::shared_ptr<RootContainer> forms = formsPages_->pages.front();
        EXPECT_EQ(panelThree->rootContainer(), forms);
        EXPECT_EQ(window->rootContainer(), forms);
        EXPECT_EQ(splitScreen_->state().kind(), SplitScreenState::Kind::panelTwoPanelThree);
        EXPECT_EQ(splitScreen_->state().panelThreeWidget(), panelThree);
        EXPECT_EQ(splitScreen_->state().panelTwoWidget(), panelTwo);
        // The job page is blocked for as long as the forms stand beside it. The accepted close
        // frees it again, while a refused one must leave it blocked.
        EXPECT_FALSE(actionable()->isActionable());
        EXPECT_EQ(top(IDetailsWidget::visitedRootContainerStack()), forms);
        EXPECT_NE(top(IDetailsWidget::backableRootContainerStack()), nullptr);
        EXPECT_EQ(eventCount("open_form"), 0);

        ASSERT_NE(forms->closeButton(), nullptr);
        forms->closeButton()->onPressed()(root_.get());
        if (close.closeAccepted) {
            ASSERT_TRUE(waitUntil(
                [&] { return actionable()->isActionable() && window->rootContainer() == jobPage; },
                "the job page back"));
        } else {
            // The refusal changes nothing to wait for: time for a wrong close to show, which a
            // slow machine only hides, never fails by.
            settleFor(200);
        }
        if (close.closeAccepted) {
            EXPECT_TRUE(actionable()->isActionable());
            EXPECT_EQ(splitScreen_->state().kind(), SplitScreenState::Kind::panelOnePanelTwo);
            EXPECT_EQ(window->rootContainer(), jobPage);
            // An accepted close takes away the forms page and the page to go back to, so both
            // stacks end empty. After a refusal the forms page must still be on top of the visited
            // ones.
            EXPECT_TRUE(IDetailsWidget::visitedRootContainerStack().isEmpty());
            EXPECT_TRUE(IDetailsWidget::backableRootContainerStack().isEmpty());
        } else {
            EXPECT_FALSE(actionable()->isActionable());
            EXPECT_EQ(splitScreen_->state().kind(), SplitScreenState::Kind::panelTwoPanelThree);
            EXPECT_EQ(panelThree->rootContainer(), forms);
            EXPECT_EQ(top(IDetailsWidget::visitedRootContainerStack()), forms);
        }
        actionable()->actionDetailsWidget();
        delete row_->layout()->takeAt(0)->widget();
    }
}

TEST_F(CaptureActionButtonsTest, CopiesOfTheCaptureButtons) {
    const auto drawer = std::make_shared<DrawerWidget>();
    const auto forUpdate = std::make_shared<DrawerWidget>();
    // The job number is only carried and compared here, with no press, so it needs no stored job.
    // The source is const, which also shows that clone() works on a const button.
    const ActiveNonSplittableScreenCaptureActionButton source(drawer, forUpdate, 120, root_.get());
    std::unique_ptr<IActionButton> copy(source.clone());
    auto* capture = dynamic_cast<ActiveNonSplittableScreenCaptureActionButton*>(copy.get());
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->detailsWidget(), drawer);
    // The copy drops the second drawer although the source was given one. The split button's copy
    // below behaves differently and keeps its window for the update.
    EXPECT_EQ(capture->detailsWidgetForUpdate(), nullptr);
    EXPECT_EQ(capture->jobId(), 120);
    EXPECT_EQ(capture->context(), root_.get());
    // Copies carry the clone key and the source has none, which is how the two can be told apart.
    EXPECT_EQ(capture->viewKey(), IActionButton::kCloneWidgetKey);
    EXPECT_FALSE(source.viewKey().has_value());

    const auto window = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    // Three different hosts fill the three places, so a clone that mixed up its arguments would
    // fail one of the checks below.
    const ActiveSplittableScreenCaptureButton split(window, drawer, forUpdate, 120);
    std::unique_ptr<IActionButton> splitCopy(split.clone());
    auto* splitCapture = dynamic_cast<ActiveSplittableScreenCaptureButton*>(splitCopy.get());
    ASSERT_NE(splitCapture, nullptr);
    EXPECT_EQ(splitCapture->windowWidgetForUpdate(), window);
    EXPECT_EQ(splitCapture->panelTwoWidget(), drawer);
    EXPECT_EQ(splitCapture->panelThreeWidget(), forUpdate);
    EXPECT_EQ(splitCapture->jobId(), 120);

    // The disabled ones: every copy shows the one keyed constant, not the placed one.
    const InactiveCaptureActionButton placedCapture;
    const InactiveNavigateActionButton placedNavigate;
    std::unique_ptr<IActionButton> captureCopy(placedCapture.clone());
    std::unique_ptr<IActionButton> navigateCopy(placedNavigate.clone());
    // Addresses are compared, not values: two equal constants would not do, as the copy has to
    // refer to the very same shared object.
    EXPECT_EQ(&static_cast<InactiveActionButton*>(captureCopy.get())->constant(),
              &InactiveCaptureActionButton::copyConstant());
    EXPECT_EQ(&static_cast<InactiveActionButton*>(navigateCopy.get())->constant(),
              &InactiveNavigateActionButton::copyConstant());
    EXPECT_NE(&placedCapture.constant(), &InactiveCaptureActionButton::copyConstant());
}

TEST(CaptureActionButtonLooks, TheDisabledCaptureAndNavigateLooks) {
    // This test has no fixture and no root, but it still builds widgets, so a QApplication must
    // already exist when it runs.
    const InactiveCaptureActionButton capture;
    EXPECT_EQ(capture.look()->iconKey(), QStringLiteral("assets/icons/job/job_capture_icon.svg"));
    EXPECT_EQ(capture.look()->colors(),
              (ActionButtonColors{QColor(0xB6, 0xB6, 0xB6), QColor(Qt::white)}));
    EXPECT_FALSE(capture.look()->isEnabled());
    const InactiveNavigateActionButton navigate;
    // The same grey, 0xB6 in all three channels, is the second colour here and the first one in
    // the capture button's look, so the order within the pair matters.
    EXPECT_EQ(navigate.look()->colors(),
              (ActionButtonColors{QColor(0xF5, 0xF5, 0xF5), QColor(0xB6, 0xB6, 0xB6)}));
    EXPECT_EQ(navigate.look()->gap(), 4);
}

}  // namespace
}  // namespace tarnwell::testing

/*
 * Checks a page header's back arrow, its way back to the previous page and its shadow copy,
 * against real windows filled with probe pages. Going back takes the top of the backable stack,
 * reloads it through the host window and, once that succeeds, pops an entry and makes the notifier
 * actionable again. The two page stacks, the notifier and the registry of state managers are
 * reached through static access and shared by the tests, so stacks are cleared where their depth
 * matters. A page is loaded before its stack entries are recorded, and settle() runs before
 * visible state is read.
 */
#include "core/presentation/widgets/figma/default_header.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/presentation/widgets/details_widget/unsupported_operation_error.h"
#include "core/presentation/widgets/figma/arrow_back_button.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/figma_icon_button.h"
#include "core/presentation/widgets/figma/job_form_close_button.h"
#include "core/presentation/widgets/support/probe_page.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;
using testing::ProbePage;
using testing::ProbeRecord;
using testing::ReturningProbePage;
using testing::UnmanagedPage;

// A window whose reload for back answers as the test says: as usual, no, with a failure, or as
// usual after a wait.
class ScriptedBackWindow final : public WindowWidget {
public:
    enum class Reload { asUsual, refuse, fail, afterAWait };

    // The fallback must outlive a reload that waits, because it replaces a caller that was deleted
    // meanwhile.
    explicit ScriptedBackWindow(QWidget* fallbackContext) : fallbackContext_(fallbackContext) {}

    [[nodiscard]] QCoro::Task<bool> backToLoadPreviousContent(std::shared_ptr<RootContainer> page,
                                                              QWidget* context) override {
        // Counted on entry, so refused, failing and still waiting reloads count as well; the tests
        // use this to prove how many presses got through.
        ++reloads;
        // The caller can be a widget of the page being replaced, so it may be gone when the
        // coroutine resumes. The QPointer turns null in that case, where the raw context would
        // dangle; the page is held by the shared pointer parameter.
        const QPointer<QWidget> caller = context;
        if (reload == Reload::afterAWait) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(30));
        }
        if (reload == Reload::refuse) {
            co_return false;
        }
        if (reload == Reload::fail) {
            // Thrown inside a coroutine, this reaches the caller when the task is awaited, not at
            // the call itself.
            throw std::runtime_error("the open form could not be saved");
        }
        QWidget* reachable = caller ? caller.data() : fallbackContext_;
        // The qualified call runs the real reload; without the class name it would call this
        // override again.
        QCoro::Task<bool> loading = WindowWidget::backToLoadPreviousContent(page, reachable);
        const bool loaded = co_await std::move(loading);
        co_return loaded;
    }

    // Starts as usual because a test must first load its pages normally; it is changed just before
    // going back.
    Reload reload = Reload::asUsual;
    int reloads = 0;

private:
    QWidget* fallbackContext_;
};

class DefaultHeaderTest : public testing::WindowFrameworkTest {
protected:
    // Each page type gets its own manager, kept in the fixture, so a test can ask which type the
    // window is active for. UnmanagedPage gets none here, which one test relies on.
    void SetUp() override {
        WindowFrameworkTest::SetUp();
        DetailsWidgetStateManagerRegistry::registerStateManager<ReturningProbePage>(jobKind_);
        DetailsWidgetStateManagerRegistry::registerStateManager<ProbePage>(formKind_);
    }

    static DataStack<std::shared_ptr<RootContainer>>& backable() {
        return IDetailsWidget::backableRootContainerStack();
    }
    static DataStack<std::shared_ptr<RootContainer>>& visited() {
        return IDetailsWidget::visitedRootContainerStack();
    }
    static std::shared_ptr<ActionableDetailsWidgetNotifier> notifier() {
        return sl().get<ActionableDetailsWidgetNotifier>();
    }

    // Gives null when the page has no header or one of another class, so tests that replace the
    // header check the result first.
    static DefaultHeader* headerOf(const std::shared_ptr<RootContainer>& page) {
        return qobject_cast<DefaultHeader*>(page->containerHeader());
    }

    // A job page opened from the job list, then a forward step to a form: the road to back.
    struct Road {
        std::shared_ptr<ReturningProbePage> job;
        // The copy of the job page stored when the form opens. Going back must show this object
        // and leave job as the remaining entry.
        std::shared_ptr<RootContainer> jobLeft;
        std::shared_ptr<ProbePage> form;
    };
    // Leaves two entries on each stack: job and jobLeft on the backable one, job and form on the
    // visited one. With two pages to go back to, the form's arrow shows, and one step back must
    // leave one entry on each.
    Road openJobThenForm(const std::shared_ptr<WindowWidget>& host) {
        Road road;
        road.job = std::make_shared<ReturningProbePage>(ProbeRecord{QStringLiteral("Job 7"), 2});
        // The job list is given as the screen here and nowhere else on the road, so finding it
        // later on jobLeft shows that cloning and going back kept it.
        road.job->initRootContainer(context_, new DefaultCloseButton({}), host, {},
                                    ScreenName::jobList);
        finish(host->loadContent(road.job, context_));
        // Drops what loading or an earlier round left behind, so that the depths below are exact
        // even when a test calls this in a loop.
        IDetailsWidget::clearAllRootContainerStack();
        backable().push(road.job);
        visited().push(road.job);

        // Cloned before the form loads, while the job page is still the one on display.
        road.jobLeft = road.job->clone();
        backable().push(road.jobLeft);
        road.form = std::make_shared<ProbePage>(ProbeRecord{QStringLiteral("Inspection"), 1});
        road.form->initRootContainer(context_, new JobFormCloseButton({}), host);
        finish(host->loadContent(road.form, context_));
        visited().push(road.form);
        // Lets the header react to the stack changes made after the load; before that the arrow's
        // visibility may be out of date.
        settle();
        return road;
    }

    std::shared_ptr<IDetailsWidgetStateManager> jobKind_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> formKind_ =
        std::make_shared<IDetailsWidgetStateManager>();
};

TEST_F(DefaultHeaderTest, TheBackArrowShowsOnlyInAFreeWindowWithTwoPagesToGoBackTo) {
    struct Case {
        WindowWidgetType type;
        int depth;
        bool arrow;
    };
    // The arrow needs both conditions: a normal window and at least two entries. One entry is not
    // enough, and a split window shows no arrow even with two.
    const std::vector<Case> cases = {
        {WindowWidgetType::normalWindow, 0, false}, {WindowWidgetType::normalWindow, 1, false},
        {WindowWidgetType::normalWindow, 2, true},  {WindowWidgetType::splitWindow, 0, false},
        {WindowWidgetType::splitWindow, 1, false},  {WindowWidgetType::splitWindow, 2, false},
    };
    for (const Case& each : cases) {
        const std::string name =
            std::string(each.type == WindowWidgetType::normalWindow ? "a normal window"
                                                                    : "a split window")
            + " with " + std::to_string(each.depth) + " pages behind";
        auto host = std::make_shared<WindowWidget>(each.type);
        WindowWidgetView* view = placeView(host);
        auto page = std::make_shared<ProbePage>(ProbeRecord{QStringLiteral("Inspection")});
        page->initRootContainer(context_, new DefaultCloseButton({}), host);
        finish(host->loadContent(page, context_));
        // The stacks change after the load, as the features record their pages.
        IDetailsWidget::clearAllRootContainerStack();
        for (int entry = 0; entry < each.depth; ++entry) {
            // Just the number of entries matters here, so copies of the shown page will do.
            backable().push(page->clone());
        }
        settle();
        DefaultHeader* header = headerOf(page);
        // Checks the rule and the drawn result separately, since a header that was not refreshed
        // could answer correctly and still show the old state.
        EXPECT_EQ(header->canDisplayBackButton(), each.arrow) << name;
        EXPECT_EQ(header->backButton()->isVisible(), each.arrow) << name;
        delete view;
    }
}

TEST_F(DefaultHeaderTest, BackRebuildsTheJobPageForItsOwnTypeAndScreenAndPopsOneEntry) {
    auto host = std::make_shared<WindowWidget>();
    WindowWidgetView* view = placeView(host);
    const Road road = openJobThenForm(host);
    ASSERT_TRUE(headerOf(road.form)->backButton()->isVisible());
    // Turned off first, so that finding it actionable afterwards proves that going back switched
    // it on.
    notifier()->inactionDetailsWidget();

    headerOf(road.form)->backButton()->icon()->click();
    settle();

    // The window's own record and the frame on display must agree on the page.
    EXPECT_EQ(host->rootContainer(), road.jobLeft);
    EXPECT_EQ(view->frame()->rootContainer(), road.jobLeft);
    EXPECT_TRUE(notifier()->isActionable());
    // Two entries became one: jobLeft was popped, and the check of the top entry below confirms
    // that job is what remains.
    EXPECT_EQ(backable().length(), 1);
    EXPECT_EQ(visited().length(), 1);
    EXPECT_EQ(backable().peekIfAny(), std::optional<std::shared_ptr<RootContainer>>(road.job));
    EXPECT_EQ(road.jobLeft->currentScreenName(), ScreenName::jobList);
    // Going back must hand activity from the form's manager to the job's; leaving both active
    // would make the window count for two page types.
    EXPECT_TRUE(jobKind_->isWindowActive());
    EXPECT_FALSE(formKind_->isWindowActive());
    DefaultHeader* header = headerOf(road.jobLeft);
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->backButton()->isVisible()) << "one page left behind";

    // The new close button closes this host for the job's type.
    auto* closeButton = dynamic_cast<DefaultCloseButton*>(road.jobLeft->closeButton());
    ASSERT_NE(closeButton, nullptr);
    // Being inside the frame shows that this is the button on display and not one left over from
    // before the rebuild.
    EXPECT_TRUE(view->frame()->isAncestorOf(closeButton));
    closeButton->icon()->click();
    settle();
    EXPECT_FALSE(showsFrame(view));
    EXPECT_TRUE(jobKind_->isDetailsWidgetInactive());
}

TEST_F(DefaultHeaderTest, BackShowsOtherKindsAsTheyWereLeft) {
    auto host = std::make_shared<WindowWidget>();
    placeView(host);
    auto left = std::make_shared<ProbePage>(ProbeRecord{QStringLiteral("Property 12")});
    left->initRootContainer(context_, new DefaultCloseButton({}), host, {}, ScreenName::map);
    QWidget* leftHeader = left->containerHeader();
    auto shown = std::make_shared<ProbePage>(ProbeRecord{QStringLiteral("Inspection")});
    shown->initRootContainer(context_, new DefaultCloseButton({}), host);
    finish(host->loadContent(shown, context_));
    backable().push(shown);
    // The page to return to goes on top, above the one being shown, because going back takes the
    // last entry.
    backable().push(left);

    EXPECT_TRUE(finish(IHeader::loadPreviousPage(host, context_)));
    EXPECT_EQ(host->rootContainer(), left);
    // The same header object must come back. A ReturningProbePage gets a new one in the test
    // above, whereas a plain ProbePage is shown as it is.
    EXPECT_EQ(left->containerHeader(), leftHeader);
    EXPECT_EQ(left->bodiesBuilt, 1);
    EXPECT_EQ(backable().length(), 1);
}

TEST_F(DefaultHeaderTest, AReloadThatSaysNoOrFailsChangesNeitherStacksNorNotifier) {
    for (const auto reload :
         {ScriptedBackWindow::Reload::refuse, ScriptedBackWindow::Reload::fail}) {
        auto host = std::make_shared<ScriptedBackWindow>(context_);
        placeView(host);
        const Road road = openJobThenForm(host);
        notifier()->inactionDetailsWidget();
        host->reload = reload;

        // A reload that throws is reported as false, just like a refusal; the exception does not
        // reach the caller. A missing state manager, tested further down, does throw.
        EXPECT_FALSE(finish(IHeader::loadPreviousPage(host, headerOf(road.form))));
        EXPECT_EQ(host->reloads, 1);
        EXPECT_EQ(host->rootContainer(), road.form);
        EXPECT_FALSE(notifier()->isActionable());
        EXPECT_EQ(backable().length(), 2);
        EXPECT_EQ(visited().length(), 2);
        // The flag has to be released after a failure too, or every later press would be ignored.
        EXPECT_FALSE(IHeader::isReturning());
    }
}

TEST_F(DefaultHeaderTest, ASecondPressWhileGoingBackDoesNothing) {
    auto host = std::make_shared<ScriptedBackWindow>(context_);
    placeView(host);
    const Road road = openJobThenForm(host);
    host->reload = ScriptedBackWindow::Reload::afterAWait;

    ArrowBackButton* arrow = headerOf(road.form)->backButton();
    // The click runs the coroutine up to its wait, so returning is already set on the next line,
    // while the form and its arrow are still in place for the second press.
    arrow->icon()->click();
    ASSERT_TRUE(IHeader::isReturning());
    arrow->icon()->click();
    while (IHeader::isReturning()) {
        // Sleeps until an event arrives instead of spinning; the reload's 30 ms timer is what
        // wakes it.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    settle();

    EXPECT_EQ(host->reloads, 1);
    EXPECT_EQ(host->rootContainer(), road.jobLeft);
    // A second step back would have reloaded twice and taken this entry as well.
    EXPECT_EQ(backable().length(), 1);
    EXPECT_EQ(visited().length(), 1);
}

TEST_F(DefaultHeaderTest, BackToAPageTypeWithoutAManagerFailsBeforeChangingAnything) {
    auto host = std::make_shared<WindowWidget>();
    auto shown = std::make_shared<ProbePage>(ProbeRecord{QStringLiteral("Inspection")});
    shown->initRootContainer(context_, new DefaultCloseButton({}), host);
    finish(host->loadContent(shown, context_));
    backable().push(shown);
    // The page without a manager must be on top, since that is the one going back picks.
    backable().push(std::make_shared<UnmanagedPage>(QStringLiteral("Odd")));

    try {
        finish(IHeader::loadPreviousPage(host, context_));
        FAIL() << "went back";
    } catch (const UnsupportedOperationError& error) {
        EXPECT_STREQ(error.what(), "No constructor found for UnmanagedPage.");
    }
    // The missing manager is noticed before the reload, so the page and both entries are
    // untouched, and the returning flag is cleared although an exception left the call.
    EXPECT_EQ(host->rootContainer(), shown);
    EXPECT_EQ(backable().length(), 2);
    EXPECT_FALSE(IHeader::isReturning());
}

TEST_F(DefaultHeaderTest, AShadowCopyIsANewKeyedHeaderOfTheSameTitleCloseKindAndHost) {
    auto host = std::make_shared<WindowWidget>();
    int presses = 0;
    // The counter is captured by reference, so a press on the copied button shows whether the
    // callback was carried over to it.
    DefaultHeader header(new DrawerTitle(QStringLiteral("Job 7")),
                         new JobFormCloseButton([&presses](QWidget*) { ++presses; }), host);
    std::unique_ptr<DefaultHeader> copy(header.shadowCopy());

    EXPECT_EQ(copy->objectName(), QStringLiteral("shadow-copy-widget-key"));
    // Another object with the same text: a widget can have just one parent, so the copy cannot
    // share the original's title or close button.
    EXPECT_NE(copy->title(), header.title());
    EXPECT_EQ(copy->title()->title(), QStringLiteral("Job 7"));
    EXPECT_EQ(copy->detailsWidget(), host);
    auto* closeCopy = dynamic_cast<JobFormCloseButton*>(copy->closeButton());
    ASSERT_NE(closeCopy, nullptr);
    EXPECT_NE(copy->closeButton(), header.closeButton());
    closeCopy->icon()->click();
    EXPECT_EQ(presses, 1);

    // A header without a close button is allowed, and its copy must have none either instead of
    // gaining a default one.
    DefaultHeader bare(new DrawerTitle(QStringLiteral("Layers")), nullptr, host);
    EXPECT_EQ(bare.closeButton(), nullptr);
    EXPECT_EQ(std::unique_ptr<DefaultHeader>(bare.shadowCopy())->closeButton(), nullptr);
}

}  // namespace
}  // namespace tarnwell

/*
 * Exercises how a page derived from RootContainer builds its views for a host window and builds
 * them again. initRootContainer makes the body, header and action buttons, and loadContent then
 * puts the page into the host's view. ProbePage records what its build steps saw and how often
 * they ran, which makes their order visible from outside. Tests that look at a shown frame place a
 * view for the host first, and call settle() between a rebuild or click and the checks that
 * follow.
 */
#include "core/presentation/widgets/root_container/root_container.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/default_header.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/figma_icon_button.h"
#include "core/presentation/widgets/support/probe_page.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;
using testing::ProbePage;
using testing::ProbeRecord;

class RootContainerTest : public testing::WindowFrameworkTest {
protected:
    void SetUp() override {
        WindowFrameworkTest::SetUp();
        // The test framework creates a new fixture for each test, so a fresh manager is registered
        // every time. The fixture shares ownership of it, which lets a test ask afterwards whether
        // closing a page reached the manager registered for ProbePage.
        DetailsWidgetStateManagerRegistry::registerStateManager<ProbePage>(probeManager_);
    }

    std::shared_ptr<IDetailsWidgetStateManager> probeManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
};

// The name is replaced between the two build steps. In the last case the body still sees map from
// the constructor, while the actions already see jobList from the call.
TEST_F(RootContainerTest, TheBodyIsBuiltBeforeTheScreenNameIsSetAndTheActionsAfter) {
    struct Case {
        std::string name;
        std::optional<ScreenName> constructed;
        std::optional<ScreenName> given;
    };
    const std::vector<Case> cases = {
        {"no screen name anywhere", std::nullopt, std::nullopt},
        {"a name at construction only is dropped", ScreenName::map, std::nullopt},
        {"a name given to the call only", std::nullopt, ScreenName::jobList},
        {"the call's name replaces the constructor's", ScreenName::map, ScreenName::jobList},
    };
    // Two separate windows are used so that mixing up the host and the host for updates would fail
    // the identity checks below.
    auto host = std::make_shared<WindowWidget>();
    auto forUpdate = std::make_shared<WindowWidget>();
    for (const Case& each : cases) {
        ProbePage page(ProbeRecord{QStringLiteral("Job 7"), 1}, each.constructed);
        EXPECT_EQ(page.currentScreenName(), each.constructed) << each.name;

        RootContainer& returned = page.initRootContainer(context_, new DefaultCloseButton({}), host,
                                                         forUpdate, each.given);
        EXPECT_EQ(&returned, &page) << each.name;
        EXPECT_EQ(page.screenNameSeenByBody, each.constructed) << each.name;
        EXPECT_EQ(page.screenNameSeenByActions, each.given) << each.name;
        // An omitted name also overwrites: a page constructed with map and initialised without a
        // name ends up with none, and both screen checks below are then false.
        EXPECT_EQ(page.currentScreenName(), each.given) << each.name;
        EXPECT_EQ(page.isOnTheJobListScreen(), each.given == ScreenName::jobList) << each.name;
        EXPECT_EQ(page.isOnTheMapScreen(), each.given == ScreenName::map) << each.name;
        EXPECT_EQ(page.actionHost, host) << each.name;
        EXPECT_EQ(page.actionHostForUpdate, forUpdate) << each.name;
    }
}

TEST_F(RootContainerTest, InitialisingBuildsAHeaderOfTheTitleAndCloseButtonForTheHost) {
    auto host = std::make_shared<WindowWidget>();
    ProbePage page(ProbeRecord{QStringLiteral("Job 7"), 2});
    auto* closeButton = new DefaultCloseButton({});
    page.initRootContainer(context_, closeButton, host);

    // The cast gives null for a missing header or one of another type, so the assertion must come
    // before the header is used.
    auto* header = qobject_cast<DefaultHeader*>(page.containerHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->title()->title(), QStringLiteral("Job 7"));
    EXPECT_EQ(header->closeButton(), closeButton);
    EXPECT_EQ(page.closeButton(), closeButton);
    EXPECT_EQ(header->detailsWidget(), host);
    EXPECT_TRUE(header->isAncestorOf(closeButton));
    EXPECT_EQ(page.detailsContainer()->objectName(), QStringLiteral("probeBody"));
    // The second value of ProbeRecord sets how many action buttons the probe builds, here two.
    EXPECT_EQ(page.actionButtons().size(), 2);
}

// Back builds a shown page again: the window must show the new views, and the old ones go.
TEST_F(RootContainerTest, InitialisingAgainReplacesTheViewsAndTheShowingFrameTakesThem) {
    auto host = std::make_shared<WindowWidget>();
    WindowWidgetView* view = placeView(host);
    auto page = std::make_shared<ProbePage>(ProbeRecord{QStringLiteral("Job 7"), 2});
    page->initRootContainer(context_, new DefaultCloseButton({}), host);
    finish(host->loadContent(page, context_));
    // QPointer turns null when its object is destroyed, so these can be tested after the rebuild,
    // where plain pointers would dangle.
    QPointer<QWidget> oldHeader = page->containerHeader();
    QPointer<QWidget> oldBody = page->detailsContainer();
    QPointer<QWidget> oldAction = page->actionButtons().first();
    QPointer<ICloseButton> oldClose = page->closeButton();
    QPointer<IWindowContainer> frame = view->frame();
    ASSERT_TRUE(frame->isAncestorOf(oldHeader));

    auto* newClose = new DefaultCloseButton({});
    // The page is already loaded and loadContent is not called again, so the frame has to pick up
    // the new views from this call alone.
    page->initRootContainer(context_, newClose, host, {}, ScreenName::jobList);
    settle();

    EXPECT_EQ(page->bodiesBuilt, 2);
    EXPECT_EQ(page->actionRuns, 2);
    EXPECT_TRUE(oldHeader.isNull());
    EXPECT_TRUE(oldBody.isNull());
    EXPECT_TRUE(oldAction.isNull());
    EXPECT_TRUE(oldClose.isNull());
    // This is an assertion because the checks below use the frame.
    ASSERT_EQ(view->frame(), frame.data()) << "the same page keeps its frame";
    EXPECT_TRUE(frame->isAncestorOf(page->containerHeader()));
    EXPECT_TRUE(frame->isAncestorOf(page->detailsContainer()));
    EXPECT_TRUE(frame->isAncestorOf(newClose));
    ASSERT_EQ(page->actionButtons().size(), 2);
    for (QWidget* button : page->actionButtons()) {
        EXPECT_TRUE(frame->isAncestorOf(button));
        // isVisible is true only if the ancestors are shown too, so this proves more than that the
        // button has the right parent.
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_TRUE(page->containerHeader()->isVisible());
    EXPECT_TRUE(page->detailsContainer()->isVisible());
}

TEST_F(RootContainerTest, ASplitScreenHeaderHasItsOwnCloseButtonAndThePageKeepsItsOwn) {
    auto host = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    WindowWidgetView* view = placeView(host);
    auto page = std::make_shared<ProbePage>(ProbeRecord{QStringLiteral("Job 7"), 0});
    auto* ownClose = new DefaultCloseButton({});
    page->initRootContainer(context_, ownClose, host);
    finish(host->loadContent(page, context_));

    auto* splitClose = new DefaultCloseButton({});
    // Just the header is rebuilt here, around a second close button. The page's own button was in
    // the first header and must not be destroyed along with it, since the page still hands it out.
    RootContainer& returned = page->buildHeaderForSplittableScreen(splitClose, host);
    settle();
    EXPECT_EQ(&returned, page.get());
    auto* header = qobject_cast<DefaultHeader*>(page->containerHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->closeButton(), splitClose);
    EXPECT_EQ(page->closeButton(), ownClose) << "the page's own close button survives";
    EXPECT_FALSE(header->isAncestorOf(ownClose));
    EXPECT_TRUE(view->frame()->isAncestorOf(splitClose));

    // This call rebuilds the body, bringing the count to 2, and sets the job list screen without
    // being given a name. It must leave the split-screen header alone.
    page->initRootContainerForSplittableScreen(context_);
    EXPECT_EQ(page->bodiesBuilt, 2);
    EXPECT_TRUE(page->isOnTheJobListScreen());
    EXPECT_EQ(page->containerHeader(), header) << "the split-screen body keeps the header";
}

TEST_F(RootContainerTest, ARotatedCopyClosesItsNewHostByItsOwnTypeAndHasNoScreenName) {
    // The source page gets map both at construction and in the call, so the missing name on the
    // copy cannot come from the source lacking one.
    ProbePage page(ProbeRecord{QStringLiteral("Job 7"), 1}, ScreenName::map);
    page.initRootContainer(context_, new DefaultCloseButton({}), std::make_shared<WindowWidget>(),
                           {}, ScreenName::map);
    auto window = std::make_shared<WindowWidget>();
    WindowWidgetView* view = placeView(window);

    const std::shared_ptr<RootContainer> copy =
        page.createRotatedWindowRootContainer(context_, window);
    ASSERT_NE(copy.get(), &page);
    // The copy is returned through the base type; the cast checks that it is again a ProbePage,
    // carrying the same title and action count.
    auto* rotated = dynamic_cast<ProbePage*>(copy.get());
    ASSERT_NE(rotated, nullptr);
    EXPECT_EQ(rotated->containerData().title, QStringLiteral("Job 7"));
    EXPECT_EQ(rotated->currentScreenName(), std::nullopt);
    EXPECT_EQ(rotated->actionButtons().size(), 1);
    auto* closeButton = dynamic_cast<DefaultCloseButton*>(rotated->closeButton());
    ASSERT_NE(closeButton, nullptr);

    finish(window->loadContent(copy, context_));
    ASSERT_TRUE(showsFrame(view));
    // The test never supplied this button, so the copy made it itself. Clicking it must empty the
    // new window and also turn the manager registered for ProbePage inactive, which shows that the
    // close went by the page's own type.
    closeButton->icon()->click();
    settle();
    EXPECT_FALSE(showsFrame(view));
    EXPECT_TRUE(probeManager_->isDetailsWidgetInactive());
}

TEST_F(RootContainerTest, ThePageBaseSavesNothingAndSaysSo) {
    ProbePage page(ProbeRecord{QStringLiteral("Job 7")});
    // The page was never initialised, so autoSave has to finish with true even without a host or
    // any views.
    EXPECT_TRUE(finish(page.autoSave()));
}

}  // namespace
}  // namespace tarnwell

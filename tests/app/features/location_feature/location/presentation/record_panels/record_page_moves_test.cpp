// Record pages moving between the drawer and the window when the screen turns, and a location
// page coming back from the job's forms.
#include <gtest/gtest.h>

#include <QTest>

#include "core/presentation/widgets/figma/i_header.h"
#include "features/enterprise_job_feature/enterprise_job/presentation/widgets/enterprise_job_details_root_container.h"
#include "features/location_feature/location/presentation/widgets/location_details_root_container.h"
#include "features/property/presentation/widgets/property_details_root_container.h"
#include "features/property/property_test_support.h"
#include "features/register_feature/register/presentation/widgets/register_details_root_container.h"
#include "record_panel_fixture.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace {

// Keeps its own handle on the state manager of each of the four page kinds, so a test can read
// which host a kind is active in after the registry has been given the managers.
class RecordPageMovesTest : public RecordPanelTest {
protected:
    void SetUp() override {
        RecordPanelTest::SetUp();
        DetailsWidgetStateManagerRegistry::registerStateManager<LocationDetailsRootContainer>(
            locationManager_);
        DetailsWidgetStateManagerRegistry::registerStateManager<RegisterDetailsRootContainer>(
            registerManager_);
        DetailsWidgetStateManagerRegistry::registerStateManager<EnterpriseJobDetailsRootContainer>(
            enterpriseJobManager_);
        DetailsWidgetStateManagerRegistry::registerStateManager<PropertyDetailsRootContainer>(
            propertyManager_);
    }

    // Initialises the page before the host loads it, and waits for the load to finish. A failed
    // assertion in here ends only this helper, so the calling test runs on.
    void show(const std::shared_ptr<RootContainer>& page,
              const std::shared_ptr<IDetailsWidget>& host) {
        page->initRootContainer(context_, new DefaultCloseButton({}), host);
        ASSERT_TRUE(finish(host->loadContent(page, context_)));
    }

    // Root and context are resized together so that both agree on the screen's shape, and pending
    // work is settled before the test looks. The tests expect the drawer at 800 by 1280 and the
    // window at 1280 by 800.
    void turnTo(QSize size) {
        root_->resize(size);
        context_->resize(size);
        settle();
    }

    // The record behind a page of any of the four kinds.
    static const void* recordOf(const RootContainer& page) {
        // The address returned is used only for comparing: equal addresses mean that both pages
        // hold the same record object, not an equal copy.
        if (auto* location = dynamic_cast<const LocationBaseRootContainer*>(&page)) {
            return location->sharedLocation().get();
        }
        if (auto* property = dynamic_cast<const PropertyDetailsRootContainer*>(&page)) {
            // The address of the outline stands for the property, since copies of the model share
            // it.
            return &property->containerData().geometry();
        }
        return nullptr;
    }

    std::shared_ptr<IDetailsWidgetStateManager> locationManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> registerManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> enterpriseJobManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> propertyManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
};

TEST_F(RecordPageMovesTest, EachKindMovesWithItsRecordAndBack) {
    // The two arrays run in parallel: pages[kind] belongs to managers[kind], so a new kind needs
    // an entry at the same place in both.
    const std::shared_ptr<RootContainer> pages[] = {
        std::make_shared<LocationDetailsRootContainer>(std::make_shared<LocationModel>()),
        std::make_shared<RegisterDetailsRootContainer>(registerRecord()),
        std::make_shared<EnterpriseJobDetailsRootContainer>(enterpriseJob()),
        std::make_shared<PropertyDetailsRootContainer>(squareProperty(12, -41.29, 174.77, 0.001),
                                                       false)};
    const std::shared_ptr<IDetailsWidgetStateManager> managers[] = {
        locationManager_, registerManager_, enterpriseJobManager_, propertyManager_};
    for (std::size_t kind = 0; kind < std::size(pages); ++kind) {
        const std::shared_ptr<RootContainer>& page = pages[kind];
        SCOPED_TRACE(page->toString().toStdString());
        turnTo({800, 1280});
        show(page, drawer_);
        turnTo({1280, 800});
        EXPECT_EQ(IDetailsWidget::getRotatedDetailsWidget(context_, drawer_, window_), window_);
        const std::shared_ptr<RootContainer> inWindow = window_->rootContainer();
        ASSERT_NE(inWindow, nullptr);
        // The window gets a new page object, of the same type and over the same record as the one
        // in the drawer.
        EXPECT_NE(inWindow, page);
        EXPECT_EQ(inWindow->type(), page->type());
        EXPECT_EQ(recordOf(*inWindow), recordOf(*page));
        EXPECT_TRUE(managers[kind]->isWindowActive());

        turnTo({800, 1280});
        EXPECT_EQ(IDetailsWidget::getRotatedDetailsWidget(context_, drawer_, window_), drawer_);
        const std::shared_ptr<RootContainer> inDrawer = drawer_->rootContainer();
        ASSERT_NE(inDrawer, nullptr);
        EXPECT_EQ(inDrawer->type(), page->type());
        EXPECT_EQ(recordOf(*inDrawer), recordOf(*page));
        EXPECT_TRUE(managers[kind]->isDrawerActive());
        // Its close button closes the drawer for its own kind.
        inDrawer->closeButton()->onPressed()(context_);
        // Closing may finish later than the press, so the wait polls the manager until it reports
        // no active host, within the time the test has left.
        const std::shared_ptr<IDetailsWidgetStateManager> manager = managers[kind];
        ASSERT_TRUE(QTest::qWaitFor([manager] { return manager->isDetailsWidgetInactive(); },
                                    remainingTestWaitMs()));
        // The stack is reached through static calls and outlives each pass, so it is emptied
        // before the next kind starts.
        IDetailsWidget::clearAllRootContainerStack();
    }
}

TEST_F(RecordPageMovesTest, BackFromTheFormsReopensTheLocationWithACloseButtonForItsKind) {
    auto location = std::make_shared<LocationModel>();
    location->label = QStringLiteral("Culvert C-3");
    // Job id 41 has to come through the clone, the stack and the return, along with the location.
    const auto page = std::make_shared<LocationDetailsRootContainer>(
        location, LocationDetailsRootContainer::JobValues{.jobId = 41});
    show(page, drawer_);
    // What "Request an Update" leaves behind when it opens the forms over the location.
    IDetailsWidget::backableRootContainerStack().push(page->clone());
    show(std::make_shared<JobPage>(QStringLiteral("Forms")), drawer_);

    // Loads the clone pushed above in place of the forms.
    ASSERT_TRUE(finish(IHeader::loadPreviousPage(drawer_, context_)));
    const auto back =
        std::dynamic_pointer_cast<LocationDetailsRootContainer>(drawer_->rootContainer());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->location().label, location->label);
    EXPECT_EQ(back->jobValues().jobId, 41);
    // The button must belong to the location kind: pressing it below has to make the location's
    // manager inactive.
    ASSERT_NE(back->closeButton(), nullptr);
    EXPECT_TRUE(locationManager_->isDrawerActive());
    back->closeButton()->onPressed()(context_);
    EXPECT_TRUE(QTest::qWaitFor([this] { return locationManager_->isDetailsWidgetInactive(); },
                                remainingTestWaitMs()));
}

}  // namespace
}  // namespace tarnwell::testing

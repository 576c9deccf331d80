/*
 * Tests the drawer's pinned header inside a live drawer: its handle strip, corners, measured
 * height and back arrow. The height is measured after a frame and shared through a notifier, so
 * tests wait for the drawer to come to rest before they read sizes. Corners are judged from a
 * grabbed image, and pages are loaded through the fixture's drawer.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "core/presentation/widgets/drawer_widget/drawer_handle.h"
#include "core/presentation/widgets/figma/arrow_back_button.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/default_header.h"
#include "core/presentation/widgets/support/drawer_fixture.h"

namespace tarnwell::testing {

class DefaultDrawerHeaderTest : public DrawerTest {
protected:
    void SetUp() override {
        DrawerTest::SetUp();
        // A dark screen shows where the sheet's corners let it through.
        screen_->setAutoFillBackground(true);
        // Starts from the present palette so that only the background role changes.
        QPalette palette = screen_->palette();
        palette.setColor(QPalette::Window, Qt::black);
        screen_->setPalette(palette);
    }

    // The screen's pixel at the sheet's top-left corner.
    QColor cornerPixel() const {
        // Grabs the whole root widget, since the dark screen behind the sheet must be in the
        // picture for a rounded corner to show it.
        const QImage image = root_->grab().toImage();
        return image.pixelColor(view_->geometry().topLeft());
    }
};

TEST_F(DefaultDrawerHeaderTest, TheHandleStripIsEmptyAndTheCornersSquareOnlyWhenExpanded) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job")));
    ASSERT_NE(header(), nullptr);
    EXPECT_FALSE(header()->isExpanded());
    ASSERT_NE(header()->handle(), nullptr);
    EXPECT_TRUE(header()->handle()->isVisible());
    // Not plain white, because the rounded corner lets the black screen through; once expanded,
    // the same pixel must be white.
    EXPECT_NE(cornerPixel(), QColor(Qt::white));

    bloc()->add(DrawerEvent::DragToExpandedDrawerEvent);
    waitUntilStill();
    EXPECT_TRUE(header()->isExpanded());
    EXPECT_EQ(header()->handle(), nullptr);
    // Looks through the child widgets as well, so a handle that was merely forgotten by the
    // accessor would be caught.
    EXPECT_EQ(header()->findChild<DrawerHandle*>(), nullptr);
    EXPECT_EQ(cornerPixel(), QColor(Qt::white));
}

TEST_F(DefaultDrawerHeaderTest, ThePinnedHeaderTakesTheMeasuredHeightAfterTheNextFrame) {
    auto plain = std::make_shared<JobPage>(QStringLiteral("Plain"));
    load(plain);
    EXPECT_EQ(header()->actionButtonRow(), nullptr);
    waitUntilStill();
    const int measured = header()->contentHeight();
    EXPECT_GT(measured, DefaultDrawerHeader::kHandleStripHeight);
    EXPECT_LT(measured, 350);
    EXPECT_DOUBLE_EQ(sl().get<DrawerHeightNotifier>()->height(), measured);
    EXPECT_EQ(header()->height(), measured);

    // The second argument gives the page action buttons, whose row must make the header taller
    // than the plain one.
    auto withActions = std::make_shared<JobPage>(QStringLiteral("Actions"), 2);
    load(withActions);
    ASSERT_NE(header()->actionButtonRow(), nullptr);
    waitUntilStill();
    EXPECT_GT(header()->height(), measured);
    EXPECT_EQ(header()->height(), header()->contentHeight());
}

TEST_F(DefaultDrawerHeaderTest, AHeaderNotLaidOutYetKeepsTheLastHeight) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job")));
    const double measured = sl().get<DrawerHeightNotifier>()->height();
    // Built but never shown, so it has no layout to measure and must not overwrite the shared
    // height.
    DefaultDrawerHeader hidden(nullptr, {}, nullptr, false, host_);
    settle();
    EXPECT_DOUBLE_EQ(sl().get<DrawerHeightNotifier>()->height(), measured);
}

TEST_F(DefaultDrawerHeaderTest, TheBackArrowShowsWithTwoPagesToGoBackTo) {
    auto page = std::make_shared<JobPage>(QStringLiteral("Job"));
    page->initRootContainer(context_, new DefaultCloseButton({}), host_);
    openAt(page);
    auto* title = qobject_cast<DefaultHeader*>(page->containerHeader());
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(header()->isAncestorOf(title));
    EXPECT_FALSE(title->backButton()->isVisible());

    IDetailsWidget::backableRootContainerStack().push(page->clone());
    IDetailsWidget::backableRootContainerStack().push(page->clone());
    // The page is loaded again after the two pushes, so the arrow is checked against the new
    // stack.
    load(page);
    waitUntilStill();
    EXPECT_TRUE(title->backButton()->isVisible());
}

}  // namespace tarnwell::testing

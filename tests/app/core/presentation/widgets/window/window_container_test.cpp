/*
 * Places window hosts on the fixture's root widget and measures the frame their view shows once a
 * page has loaded: its position and size, its row of action buttons, and which widget lies under a
 * given point. Most tests go through one helper that builds host and view, sizes the view and
 * finishes the load, so geometry can be read as soon as it returns. The last test does these steps
 * by hand because it also needs the state before the load.
 */
#include "core/presentation/widgets/window/window_container.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/presentation/widgets/window/split_window_container.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;
using testing::JobPage;

class WindowContainerTest : public testing::WindowFrameworkTest {
protected:
    WindowWidgetView* open(WindowWidgetType type, std::shared_ptr<RootContainer> page,
                           QSize area = QSize(1000, 700)) {
        auto host = std::make_shared<WindowWidget>(type);
        WindowWidgetView* view = placeView(host);
        // The area is set before the load, so the frame is laid out against the size the test
        // expects.
        view->resize(area);
        finish(host->loadContent(std::move(page), context_));
        return view;
    }
};

TEST_F(WindowContainerTest, FramesLieWhereTheirKindSays) {
    struct Case {
        std::string name;
        WindowWidgetType type;
        int contentHeight;
        QSize area;
        QRect frame;
        const char* objectName;
    };
    // Header 30, content as given, no action buttons.
    const std::vector<Case> cases = {
        {"a window as tall as its content", WindowWidgetType::normalWindow, 40, QSize(1000, 700),
         QRect(24, 24, 393, 70), "windowContainer"},
        {"a tall window ends 100 above the bottom", WindowWidgetType::normalWindow, 900,
         QSize(1000, 700), QRect(24, 24, 393, 576), "windowContainer"},
        {"a split window fills its panel but for 64 above and 24 below",
         WindowWidgetType::splitWindow, 40, QSize(576, 700), QRect(0, 64, 393, 612),
         "splitWindowContainer"},
        {"a split window never overflows a narrow panel", WindowWidgetType::splitWindow, 40,
         QSize(352, 700), QRect(0, 64, 352, 612), "splitWindowContainer"},
    };
    // Content of 40 gives 30 + 40 = 70. Content of 900 would need 930, but an area of 700 less 24
    // above and 100 below leaves 576. A split frame ignores its content: 700 - 64 - 24 = 612 high,
    // and as wide as the smaller of 393 and the panel.
    for (const Case& each : cases) {
        WindowWidgetView* view =
            open(each.type, std::make_shared<JobPage>(QStringLiteral("Job"), 0, each.contentHeight),
                 each.area);
        // This must stop the test, because the next checks dereference the frame.
        ASSERT_NE(view->frame(), nullptr) << each.name;
        EXPECT_EQ(view->frame()->objectName(), QString::fromLatin1(each.objectName)) << each.name;
        EXPECT_EQ(view->frame()->geometry(), each.frame) << each.name;
        // The next case starts on a root without the window of this one.
        delete view;
    }
}

TEST_F(WindowContainerTest, AWindowGrowsWhenItsContentDoes) {
    auto page = std::make_shared<JobPage>(QStringLiteral("Job"));
    WindowWidgetView* view = open(WindowWidgetType::normalWindow, page);
    EXPECT_EQ(view->frame()->height(), 70);
    // The page's own widget is resized, not the view, so the frame has to follow its content: 30 +
    // 200 = 230.
    page->detailsContainer()->setFixedHeight(200);
    settle();
    EXPECT_EQ(view->frame()->height(), 230);
}

TEST_F(WindowContainerTest, ActionButtonsShareOneRowEquallyBelowTheHeader) {
    auto page = std::make_shared<JobPage>(QStringLiteral("Job"), 3);
    WindowWidgetView* view = open(WindowWidgetType::normalWindow, page);
    auto* band = view->frame()->findChild<QWidget*>(QStringLiteral("actionButtonSection"));
    ASSERT_NE(band, nullptr);
    // QRect::bottom() is the last row inside the rectangle, so the first row below the header is
    // bottom() + 1.
    EXPECT_EQ(band->geometry().top(), page->containerHeader()->geometry().bottom() + 1);
    EXPECT_LT(band->geometry().bottom(), page->detailsContainer()->geometry().top());

    const QList<QWidget*> buttons = page->actionButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->geometry().left(), 16);
    EXPECT_EQ(buttons[0]->geometry().top(), 16);
    EXPECT_EQ(band->height() - buttons[0]->geometry().bottom() - 1, 4);
    // right() is inclusive as well, hence one more pixel off beyond the margin of 16.
    EXPECT_EQ(buttons[2]->geometry().right(), band->width() - 16 - 1);
    for (int index = 1; index < 3; ++index) {
        // The width left after margins and gaps need not divide by three, so one pixel of
        // difference is allowed.
        EXPECT_NEAR(buttons[index]->width(), buttons[0]->width(), 1);
        EXPECT_EQ(buttons[index]->geometry().left() - buttons[index - 1]->geometry().right() - 1,
                  8);
        EXPECT_TRUE(buttons[index]->isVisible());
    }

    // A page without action buttons gets no button section at all, rather than an empty one.
    delete view;
    WindowWidgetView* plain =
        open(WindowWidgetType::normalWindow, std::make_shared<JobPage>(QStringLiteral("Job")));
    EXPECT_EQ(plain->frame()->findChild<QWidget*>(QStringLiteral("actionButtonSection")), nullptr);
}

// A window over a map must leave the map usable beside it.
TEST_F(WindowContainerTest, ClicksBesideTheFrameReachTheViewBeneath) {
    auto* beneath = new QPushButton(QStringLiteral("map"), root_.get());
    // The button fills the root, so any point the window does not claim resolves to it.
    beneath->setGeometry(root_->rect());
    beneath->show();
    auto host = std::make_shared<WindowWidget>();
    WindowWidgetView* view = placeView(host);
    view->raise();
    // With its default page the frame covers x 24 to 416 and y 24 to 93, so the first point lies
    // outside it and the second on its header.
    const QPoint beside(800, 300);
    const QPoint onFrame(100, 50);
    EXPECT_EQ(root_->childAt(beside), beneath) << "nothing shown yet";
    EXPECT_EQ(root_->childAt(onFrame), beneath);

    finish(host->loadContent(std::make_shared<JobPage>(QStringLiteral("Job")), context_));
    EXPECT_EQ(root_->childAt(beside), beneath);
    ASSERT_NE(root_->childAt(onFrame), nullptr);
    // childAt returns the innermost widget at the point, which is a descendant of the frame and
    // not the frame itself.
    EXPECT_TRUE(view->frame()->isAncestorOf(root_->childAt(onFrame)));

    host->closeWithoutTypeChecking(context_);
    settle();
    EXPECT_EQ(root_->childAt(onFrame), beneath);
}

}  // namespace
}  // namespace tarnwell

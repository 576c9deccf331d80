// The button rows of a job page in the drawer, in the side window and in the split screen, and
// the property and location pages' buttons, as the user sees them, for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>

#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_map_action_button.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_details_container.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/presentation/widgets/window/window_widget_view.h"
#include "features/map/presentation/widgets/action_buttons/adhoc_job_button.h"
#include "features/map/presentation/widgets/action_buttons/job_page_action_button_factory.h"
#include "features/map/presentation/widgets/action_buttons/request_an_update_action_button.h"
#include "page_action_buttons_fixture.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace {

using MakeJobPageButtons =
    std::function<QList<QWidget*>(const std::shared_ptr<IDetailsWidget>& host)>;

// A job's page whose row holds the buttons the job page factory gives.
class ButtonRowJobPage final : public RootContainer {
public:
    // Keeps the function and not the buttons, which are made when the page is asked to add them.
    explicit ButtonRowJobPage(MakeJobPageButtons makeButtons)
        : makeButtons_(std::move(makeButtons)) {}

    DrawerTitle* buildTitle() const override {
        return new DrawerTitle(QStringLiteral("Culvert clearance at 84 Harrowgate Road"));
    }
    // The body does not use the parent it is offered. The layout installs itself on the body, and
    // the label becomes the body's child once it is added to the rows.
    IDetailsContainer* buildDetailsContainer(QWidget*) override {
        auto* body = new IDetailsContainer();
        auto* rows = new QVBoxLayout(body);
        rows->setContentsMargins(16, 8, 16, 16);
        auto* line = new QLabel(QStringLiteral("Adhoc job made on this device"));
        // Keeps QLabel from guessing whether the text is rich text.
        line->setTextFormat(Qt::PlainText);
        rows->addWidget(line);
        // The line stays under the buttons in a host that gives the body more height.
        rows->addStretch(1);
        return body;
    }
    // The buttons are made here because the delete button needs the host, which is not known
    // before this call. Their order in the list is the order in which they are added to the row.
    void addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget>) override {
        for (QWidget* button : makeButtons_(host)) {
            addActionButton(button);
        }
    }
    // Passes on the function that makes the buttons, so that a copy of the page builds widgets of
    // its own and shares none with this one.
    std::shared_ptr<RootContainer> clone() const override {
        return std::make_shared<ButtonRowJobPage>(makeButtons_);
    }

private:
    MakeJobPageButtons makeButtons_;
};

// Places whole pages in their hosts, saves a picture of the root for each and then samples the
// buttons. The pictures are for the eye, while the checks catch a blank face or a wrapped label
// without anyone looking.
class PageActionButtonsScreenshotsTest : public PageActionButtonsTest {
protected:
    // The base runs first, as the lines after it use jobPages_ and root_, which this class
    // inherits. The page class exists in this file alone, so its state manager has to be
    // registered here before a host loads such a page.
    void SetUp() override {
        PageActionButtonsTest::SetUp();
        DetailsWidgetStateManagerRegistry::registerStateManager<ButtonRowJobPage>(jobPages_);
        // Makes the root paint its palette's window colour. The light grey set below then lies
        // behind whatever the hosts leave uncovered in the picture.
        root_->setAutoFillBackground(true);
        QPalette ground = root_->palette();
        ground.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
        root_->setPalette(ground);
    }

    std::shared_ptr<ButtonRowJobPage> jobPage(MakeJobPageButtons makeButtons) {
        return std::make_shared<ButtonRowJobPage>(std::move(makeButtons));
    }
    // Map or Jobs first, then Delete, as the job page asks the factory for them.
    static MakeJobPageButtons fromTheFactory(bool openedFromTheList) {
        // The flag is captured by value, so the function stays valid after fromTheFactory
        // returned. True puts Map first and false puts Jobs first, with Delete second in both
        // cases.
        return [openedFromTheList](const std::shared_ptr<IDetailsWidget>& host) {
            const JobPageActionButtonFactory factory;
            QWidget* first = openedFromTheList ? factory.makeMapButton(kAdhocJob)
                                               : factory.makeJobListButton(kAdhocJob);
            return QList<QWidget*>{first, factory.makeDeleteJobButton(kAdhocJob, host.get())};
        };
    }

    // Lets pending work finish and waits for the drawing to come to rest before the grab, so that
    // no half-finished state is saved. A failed save ends this helper alone, and the test that
    // called it goes on.
    void capture(const QString& name) {
        settle();
        EXPECT_TRUE(waitUntilDrawnAtRest(*root_)) << name.toStdString();
        const QImage image = root_->grab().toImage();
        // The folder is a macro that must expand to a string literal, as QStringLiteral takes
        // nothing else. The name is given without its ending, so "map_panel_buttons_window"
        // becomes "map_panel_buttons_window.png".
        const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }
    // Every button of the row drew its face: its background fills its middle.
    static void expectFacesDrawn(const QList<QWidget*>& buttons) {
        for (QWidget* widget : buttons) {
            // An unchecked cast, so the list may hold nothing but action buttons.
            auto* button = static_cast<IActionButton*>(widget);
            ASSERT_TRUE(button->isVisible()) << button->look()->label().toStdString();
            const QImage face = button->look()->grab().toImage();
            // One pixel, 4 in from the left at half the height, stands for the face: one 40 high
            // is read at (4, 20). This holds as long as the icon and the label stay clear of that
            // column.
            EXPECT_EQ(face.pixelColor(4, face.height() / 2), button->look()->colors().background)
                << button->look()->label().toStdString();
            // A label that no longer fits its button would wrap to a second line and fail here.
            EXPECT_EQ(button->look()->labelLineCount(), 1) << button->look()->label().toStdString();
        }
    }
};

// Shows one kind of page in three hosts: the drawer at two sizes, the side window, and the right
// part of a split screen. Each host's view is a separate step on the same root, so the order of
// making and deleting them matters.
TEST_F(PageActionButtonsScreenshotsTest, AJobPagesRowInTheDrawerTheSideWindowAndTheSplitScreen) {
    row_->hide();
    for (const auto& [suffix, size] :
         {std::pair{"phone", QSize(412, 860)}, std::pair{"tablet_portrait", QSize(800, 1280)}}) {
        // Precedes the view, whose geometry is copied from the root's rectangle a few lines below.
        root_->resize(size);
        auto drawer = std::make_shared<DrawerWidget>();
        auto* view = new DrawerWidgetView(drawer, root_.get());
        view->setGeometry(root_->rect());
        view->show();
        root_->show();
        auto page = jobPage(fromTheFactory(true));
        // The page is given its context, its close button and its host before the host loads it.
        // The close button's callback is empty because nothing here presses it.
        page->initRootContainer(root_.get(), new DefaultCloseButton({}), drawer);
        ASSERT_TRUE(finish(drawer->loadContent(page, root_.get())));
        capture(QStringLiteral("map_panel_buttons_drawer_") + QString::fromLatin1(suffix));
        expectFacesDrawn(page->actionButtons());
        // Removes this view before the next host is drawn on the same root, where it would
        // otherwise still be in the picture. The drawer object is still alive at this point.
        delete view;
        settle();
    }

    // Wider than tall from here on, for the two hosts that stand at the side.
    root_->resize(1280, 800);
    auto window = std::make_shared<WindowWidget>();
    auto* windowView = new WindowWidgetView(window, root_.get());
    windowView->setGeometry(root_->rect());
    windowView->show();
    auto fromTheMap = jobPage(fromTheFactory(false));
    fromTheMap->initRootContainer(root_.get(), new DefaultCloseButton({}), window);
    ASSERT_TRUE(finish(window->loadContent(fromTheMap, root_.get())));
    capture(QStringLiteral("map_panel_buttons_window"));
    expectFacesDrawn(fromTheMap->actionButtons());
    delete windowView;
    settle();

    // The split screen: the list on the left, the job beside it while its view is not
    // actionable, so the disabled Map stands first.
    auto* list = new QLabel(QStringLiteral("Job list"), root_.get());
    // The list takes 480 of the 1280 pixels and the split window the remaining 800, starting at x
    // 480, so the two meet without a gap or an overlap.
    list->setGeometry(0, 0, 480, 800);
    list->setAlignment(Qt::AlignCenter);
    list->show();
    auto split = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    auto* splitView = new WindowWidgetView(split, root_.get());
    splitView->setGeometry(480, 0, 800, 800);
    splitView->show();
    // Builds its row by hand, as fromTheFactory can put an active Map or Jobs first but not the
    // disabled Map.
    auto inSplit = jobPage([](const std::shared_ptr<IDetailsWidget>& host) {
        return QList<QWidget*>{
            new InactiveMapActionButton(),
            JobPageActionButtonFactory().makeDeleteJobButton(kAdhocJob, host.get())};
    });
    inSplit->initRootContainer(root_.get(), new DefaultCloseButton({}), split);
    ASSERT_TRUE(finish(split->loadContent(inSplit, root_.get())));
    capture(QStringLiteral("map_panel_buttons_split_screen"));
    expectFacesDrawn(inSplit->actionButtons());
}

// Places the two buttons directly in a row through showRow, without a page or a host around them.
TEST_F(PageActionButtonsScreenshotsTest, ThePropertyAndLocationPagesButtonsOnAPhone) {
    auto* create =
        new AdhocJobButton(std::make_shared<AdhocJobParams>(),
                           std::make_shared<const MapPolygon>(std::vector<MapPolygonRing>{}));
    RequestAnUpdateActionButton::Fields fields;
    fields.jobId = kJob;
    auto* update = new RequestAnUpdateActionButton(fields);
    showRow({create, update});
    capture(QStringLiteral("map_panel_buttons_property_location_phone"));
    expectFacesDrawn({create, update});
    // "Request an Update" is the longer of the two labels, so it is the one checked for running
    // past the right edge of its button.
    EXPECT_LE(update->look()->labelRect().right(), update->look()->width());
}

}  // namespace
}  // namespace tarnwell::testing

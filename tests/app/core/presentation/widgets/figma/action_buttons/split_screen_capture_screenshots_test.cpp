// "Capture" on the job list's split screen on a sideways tablet, with the application's own job
// page, page buttons and forms page: the forms open in panel three beside the job, and their
// close brings the list back. Drawn into the screenshot folder for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_capture_action_button.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_map_action_button.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/i_close_button.h"
#include "core/presentation/widgets/figma/inactive_close_button.h"
#include "core/presentation/widgets/figma/splittable_screen_close_button.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_state.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/splittable_screen.h"
#include "core/presentation/widgets/window/i_window_container.h"
#include "core/presentation/widgets/window/window_widget_view.h"
#include "features/form/presentation/widgets/form_details_root_container.h"
#include "features/form/presentation/widgets/job_forms_page_factory.h"
#include "features/job/presentation/screens/device_job_list.h"
#include "features/job/presentation/widgets/i_job_page_action_button_factory.h"
#include "features/job/presentation/widgets/job_card.h"
#include "features/job/presentation/widgets/job_details_page_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/map/presentation/widgets/action_buttons/active_splittable_screen_capture_button.h"
#include "features/map/presentation/widgets/action_buttons/form_page_action_button_factory.h"
#include "features/map/presentation/widgets/action_buttons/job_page_action_button_factory.h"
#include "page_action_buttons_fixture.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace {

// The job list screen filling a sideways tablet, its pages and buttons the application's own.
class SplitScreenCaptureScreenshotsTest : public PageActionButtonsTest {
protected:
    // The job's row is filled in before the screen is made, so the list finds the title and the
    // template when it first reads them. The root is resized before its rectangle is copied to the
    // screen.
    void SetUp() override {
        PageActionButtonsTest::SetUp();
        registerApplicationButtons();
        insertPart(kValid);
        // The values are bound in the order of the question marks: title, template, id. The
        // adjacent raw strings join into one JSON text with a single section that holds two items,
        // "Work order" and "Scope".
        finish(db().execute(
            QStringLiteral(
                "UPDATE job_schema SET title = ?, job_details_template = ? WHERE id = ?"),
            {SqlValue(QStringLiteral("Culvert clearance at 84 Harrowgate Road")),
             SqlValue(QStringLiteral(
                 R"({"Sections":[{"Label":"Job details","SectionType":"General","SectionItems":[)"
                 R"({"Items":[{"Label":"Work order","Value":"WO-20931"},)"
                 R"({"Label":"Scope","Value":"Clear the culvert inlet and check the grate."}]}]}]})")),
             SqlValue(kJob)}));
        row_->hide();
        root_->resize(1280, 800);
        // The screen fills the root, above the fixture's row.
        screen_ = new DeviceJobList(root_.get());
        screen_->setGeometry(root_->rect());
        // State outside the fixture that refers to this test's root, which is why TearDown sets it
        // back to null.
        HomeScaffoldKey::set(root_.get());
        root_->show();
    }
    std::shared_ptr<IJobFormsPageFactory> jobFormsPages() const override {
        return std::make_shared<JobFormsPageFactory>();
    }
    std::shared_ptr<IJobDetailsPageFactory> jobDetailsPages() const override {
        return std::make_shared<JobDetailsPageFactory>();
    }
    // The key and the form engines are cleared before the base tears down, so that neither is left
    // behind for the next test and the key does not outlast the root it refers to.
    void TearDown() override {
        HomeScaffoldKey::set(nullptr);
        FormEngineManager::clearAll();
        PageActionButtonsTest::TearDown();
    }

    // Returns null as long as no visible card has the id, which lets the test poll it until the
    // list is filled. Hidden cards are passed over, because a click on one would not be what a
    // user can do.
    JobCard* cardOf(std::int64_t id) const {
        for (JobCard* card : screen_->findChildren<JobCard*>()) {
            if (card->isVisible() && card->job().id == id) {
                return card;
            }
        }
        return nullptr;
    }
    SplitScreenState::Kind splitKind() const { return splitScreen_->state().kind(); }
    // The page a panel of the split screen shows on screen, none when it shows none.
    std::shared_ptr<RootContainer> shownIn(QWidget* panel) const {
        // Takes the first view that is visible, has a frame and shows that frame. The null check
        // has to stand before the frame is asked for its visibility. The page is returned as a
        // shared pointer, so a caller may keep it for comparing later.
        for (WindowWidgetView* view : panel->findChildren<WindowWidgetView*>()) {
            if (view->isVisible() && view->frame() != nullptr && view->frame()->isVisible()) {
                return view->frame()->rootContainer();
            }
        }
        return nullptr;
    }
    template <typename Button>
    Button* visibleIn(QWidget* panel) const {
        // Finds by type, subclasses included, and skips hidden widgets, so a null result means
        // that the user sees no such button in the panel. The test uses it both to find buttons
        // and to show that they are gone.
        for (Button* button : panel->findChildren<Button*>()) {
            if (button->isVisible()) {
                return button;
            }
        }
        return nullptr;
    }
    // Waits until the drawing is at rest before the grab. A failed save returns from this helper
    // and does not stop the test.
    void capture(const QString& name) {
        EXPECT_TRUE(waitUntilDrawnAtRest(*root_)) << name.toStdString();
        const QImage image = root_->grab().toImage();
        const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }

    DeviceJobList* screen_ = nullptr;
};

// Follows one round trip: a press on the card opens the job in panel two, Capture moves the split
// to panels two and three, and the close of the forms brings it back to panels one and two. After
// each step it waits first for the state and then for the widgets, as the state can change before
// they are built and moved.
TEST_F(SplitScreenCaptureScreenshotsTest, CaptureOpensTheFormsBesideTheJobAndTheirCloseReturns) {
    // The card has to exist before the next line presses it, since that line uses the pointer
    // unchecked.
    ASSERT_TRUE(QTest::qWaitFor([this] { return cardOf(kJob) != nullptr; }, remainingTestWaitMs()));
    // Presses near the top left corner, where QTest would otherwise take the middle of the card
    // and whatever is shown there.
    QTest::mouseClick(cardOf(kJob), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return splitKind() == SplitScreenState::Kind::panelOnePanelTwo; },
                        remainingTestWaitMs()));
    auto* split = screen_->findChild<SplittableScreen*>();
    ASSERT_NE(split, nullptr);
    // The new state says which panels belong on screen, not that the page in them is ready. Hence
    // this second wait for the job's page and its active Capture.
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::dynamic_pointer_cast<JobDetailsRootContainer>(shownIn(split->panelTwo()))
                       != nullptr
                   && visibleIn<ActiveSplittableScreenCaptureButton>(split->panelTwo()) != nullptr;
        },
        "the job's page beside the list"));
    // Kept to show later, by comparing pointers, that the very same page stays in panel two
    // through the whole trip.
    const std::shared_ptr<RootContainer> job = shownIn(split->panelTwo());
    ASSERT_NE(std::dynamic_pointer_cast<JobDetailsRootContainer>(job), nullptr);
    // Good for the click that follows and no further, because a resting button takes its place
    // once the forms are open.
    auto* captureButton = visibleIn<ActiveSplittableScreenCaptureButton>(split->panelTwo());
    ASSERT_NE(captureButton, nullptr);

    QTest::mouseClick(captureButton->look(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return splitKind() == SplitScreenState::Kind::panelTwoPanelThree; },
        remainingTestWaitMs()));
    // Waits for panel three to show the page named by the state and for the list to leave the
    // root. Without the null check, an empty panel could match a widget whose page is still null.
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::shared_ptr<RootContainer> shown = shownIn(split->panelThree());
            return shown != nullptr
                   && shown == splitScreen_->state().panelThreeWidget()->rootContainer()
                   && !split->panelOne()->geometry().intersects(root_->rect());
        },
        "the forms beside the job, the list gone"));
    // The page is read from the state and then compared with what the panel shows, so the two are
    // checked against each other.
    const auto forms = std::dynamic_pointer_cast<FormDetailsRootContainer>(
        splitScreen_->state().panelThreeWidget()->rootContainer());
    ASSERT_NE(forms, nullptr);
    // Panel two keeps the job, panel three shows the forms; the job's Map and Capture rest.
    EXPECT_EQ(shownIn(split->panelTwo()), job);
    EXPECT_EQ(shownIn(split->panelThree()), forms);
    EXPECT_NE(visibleIn<InactiveCaptureActionButton>(split->panelTwo()), nullptr);
    EXPECT_NE(visibleIn<InactiveMapActionButton>(split->panelTwo()), nullptr);
    EXPECT_EQ(visibleIn<ActiveSplittableScreenCaptureButton>(split->panelTwo()), nullptr);
    // The job's close rests while its forms are open.
    auto* jobClose = visibleIn<SplittableScreenCloseButton>(split->panelTwo());
    ASSERT_NE(jobClose, nullptr);
    // The outer close button stays in place and swaps the button inside it, so jobClose can be
    // asked again after the forms are closed.
    EXPECT_NE(qobject_cast<InactiveCloseButton*>(jobClose->shown()), nullptr);
    // A panel counts as gone when its rectangle shares no pixel with the root's: one 480 wide at x
    // -480 ends at -1, just outside. Visibility is not asked, because a panel moved aside may
    // still count as visible.
    EXPECT_FALSE(split->panelOne()->geometry().intersects(root_->rect()));
    EXPECT_TRUE(split->panelThree()->geometry().intersects(root_->rect()));
    capture(QStringLiteral("map_form_buttons_split_screen_capture"));

    // The forms page's close brings the list back beside the job, which may capture again.
    ASSERT_NE(forms->closeButton(), nullptr);
    // Calls the stored callback directly, with the button as its context, so this step covers what
    // the close does and not the click that leads to it.
    forms->closeButton()->onPressed()(forms->closeButton());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return splitKind() == SplitScreenState::Kind::panelOnePanelTwo; },
                        remainingTestWaitMs()));
    // The mirror of the wait above: panel three is empty, the list is back inside the root and
    // Capture is active again.
    ASSERT_TRUE(waitUntil(
        [&] {
            return shownIn(split->panelThree()) == nullptr
                   && split->panelOne()->geometry().intersects(root_->rect())
                   && visibleIn<ActiveSplittableScreenCaptureButton>(split->panelTwo()) != nullptr;
        },
        "the list back beside the job"));
    // The same object as before Capture, so the job was neither reloaded nor copied on the way
    // back.
    EXPECT_EQ(shownIn(split->panelTwo()), job);
    EXPECT_EQ(shownIn(split->panelThree()), nullptr);
    EXPECT_NE(visibleIn<ActiveSplittableScreenCaptureButton>(split->panelTwo()), nullptr);
    // The same outer button as before now holds the pressable kind again.
    EXPECT_NE(qobject_cast<DefaultCloseButton*>(jobClose->shown()), nullptr);
    EXPECT_TRUE(split->panelOne()->geometry().intersects(root_->rect()));
    capture(QStringLiteral("map_form_buttons_split_screen_closed"));
}

}  // namespace
}  // namespace tarnwell::testing

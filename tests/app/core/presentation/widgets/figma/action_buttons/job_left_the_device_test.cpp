// A job that leaves the device takes its pages with it: the job list's job page and forms page,
// in the drawer and in the split screen, with the application's own pages and buttons and its
// registered job service on an encrypted file; and "Capture" on a job that is gone opens no
// forms.
#include <gtest/gtest.h>

#include <QTest>

#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/widgets/lazy_row_list/lazy_row_list.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_state.h"
#include "core/utils/dot_env.h"
#include "features/form/presentation/widgets/form_details_container.h"
#include "features/form/presentation/widgets/form_details_root_container.h"
#include "features/form/presentation/widgets/form_part_add_control.h"
#include "features/form/presentation/widgets/job_forms_page_factory.h"
#include "features/job/presentation/screens/device_job_list.h"
#include "features/job/presentation/widgets/i_job_page_action_button_factory.h"
#include "features/job/presentation/widgets/job_card.h"
#include "features/job/presentation/widgets/job_details_page_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/job/services/job_feature_as_registered.h"
#include "features/map/presentation/widgets/action_buttons/active_non_splittable_screen_capture_action_button.h"
#include "features/map/presentation/widgets/action_buttons/active_splittable_screen_capture_button.h"
#include "features/map/presentation/widgets/action_buttons/form_page_action_button_factory.h"
#include "features/map/presentation/widgets/action_buttons/job_page_action_button_factory.h"
#include "page_action_buttons_fixture.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {
namespace {

struct DeviceClass {
    const char* name;
    QSize size;
};

const DeviceClass kDeviceClasses[] = {
    {"phone", {412, 860}}, {"tablet_portrait", {800, 1200}}, {"tablet_landscape", {1280, 720}}};

// The job list screen filling the root, its pages and buttons the application's own; the job
// leaves through the job service the application registers.
class JobLeftTheDeviceTest : public PageActionButtonsTest {
protected:
    void SetUp() override {
        PageActionButtonsTest::SetUp();
        registeredJobs_ = jobServiceAsRegistered();
        // The fixture's registrations again; the pages and buttons the application's own.
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        injectDynamicFormServiceLocator();
        registerServices();
        registerPages();
        registerApplicationButtons();
        row_->hide();
        HomeScaffoldKey::set(root_.get());
    }
    // The job service the application registers, made with its collaborators on the file.
    std::shared_ptr<IJobService> jobServiceAsRegistered() {
        registerJobFeatureAsTheApplicationDoes(sharedDb(), analytics_);
        return sl().get<IJobService>();
    }
    std::shared_ptr<IJobFormsPageFactory> jobFormsPages() const override {
        return std::make_shared<JobFormsPageFactory>();
    }
    std::shared_ptr<IJobDetailsPageFactory> jobDetailsPages() const override {
        return std::make_shared<JobDetailsPageFactory>();
    }
    void TearDown() override {
        delete screen_;
        settle();
        HomeScaffoldKey::set(nullptr);
        FormEngineManager::clearAll();
        DotEnv::instance().loadFromText({});
        PageActionButtonsTest::TearDown();
    }

    // The job with its one form part on the device, nothing open, nothing selected.
    void startAfresh() {
        delete screen_;
        settle();
        empty(QStringLiteral("job_schema"));
        empty(QStringLiteral("job_form_part_schema"));
        insertJob(kJob);
        insertPart(kValid);
        IDetailsWidget::clearAllRootContainerStack();
        DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        sl().get<DrawerBloc>()->add(DrawerEvent::CloseDrawerEvent);
        splitScreen_->displayPanelOneFullScreen();
        jobList_->resetJobListState();
        FormEngineManager::clearAll();
        settle();
    }

    // The job list tab chosen: a new screen, its list loaded.
    void showJobList(QSize size) {
        root_->resize(size);
        screen_ = new DeviceJobList(root_.get());
        screen_->setGeometry(root_->rect());
        root_->show();
        screen_->show();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const JobListState::Kind kind = jobList_->state().kind();
                return kind != JobListState::Kind::init && kind != JobListState::Kind::gettingData
                       && screen_->findChild<LazyRowList*>() != nullptr;
            },
            30000))
            << "the list did not load";
        settleFor(100);
    }

    // On screen: a closed drawer keeps its sheet, no higher than nothing.
    static bool onScreen(const QWidget* view) {
        if (!view->isVisible()) {
            return false;
        }
        QRect seen = view->rect();
        for (const QWidget* at = view; at->parentWidget() != nullptr; at = at->parentWidget()) {
            seen = seen.translated(at->pos()).intersected(at->parentWidget()->rect());
        }
        return !seen.isEmpty();
    }
    template <typename View>
    View* visible() const {
        for (View* view : root_->findChildren<View*>()) {
            if (onScreen(view)) {
                return view;
            }
        }
        return nullptr;
    }
    JobCard* cardOf(std::int64_t id) const {
        for (JobCard* card : root_->findChildren<JobCard*>()) {
            if (onScreen(card) && card->job().id == id) {
                return card;
            }
        }
        return nullptr;
    }
    // The job page's Capture, in the drawer or beside the list.
    IActionButton* visibleCapture() const {
        if (auto* inDrawer = visible<ActiveNonSplittableScreenCaptureActionButton>()) {
            return inDrawer;
        }
        return visible<ActiveSplittableScreenCaptureButton>();
    }
    void press(IActionButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button->look(), Qt::LeftButton);
    }

    // The job's card tapped, and with forms its Capture pressed.
    void openJob(bool withForms) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return cardOf(kJob) != nullptr; }, 10000));
        QTest::mouseClick(cardOf(kJob), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(QTest::qWaitFor([this] { return visibleCapture() != nullptr; }, 10000))
            << "the job's page did not open";
        if (!withForms) {
            return;
        }
        press(visibleCapture());
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return visible<FormDetailsContainer>() != nullptr; }, 10000))
            << "the job's forms did not open";
    }

    bool showsNoPageOfTheJob() const {
        return visibleCapture() == nullptr && visible<FormDetailsContainer>() == nullptr;
    }
    // Nothing of the job is shown, kept to be shown again, or selected.
    void expectTheJobsPagesClosed() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return showsNoPageOfTheJob(); }, 10000))
            << (visibleCapture() != nullptr ? "the job's page is shown" : "its forms are shown");
        settleFor(300);
        EXPECT_TRUE(showsNoPageOfTheJob()) << "a page of the job came back";
        EXPECT_TRUE(jobPages_->isDetailsWidgetInactive());
        EXPECT_TRUE(formPages_->isDetailsWidgetInactive());
        EXPECT_TRUE(IDetailsWidget::visitedRootContainerStack().isEmpty())
            << IDetailsWidget::visitedRootContainerStack().toString().toStdString();
        EXPECT_TRUE(IDetailsWidget::backableRootContainerStack().isEmpty())
            << IDetailsWidget::backableRootContainerStack().toString().toStdString();
        const SplitScreenState::Kind split = splitScreen_->state().kind();
        EXPECT_TRUE(split == SplitScreenState::Kind::panelOneFullScreen
                    || split == SplitScreenState::Kind::initial);
        EXPECT_FALSE(jobList_->state().selectedJob().has_value());
        EXPECT_TRUE(QTest::qWaitFor([this] { return cardOf(kJob) == nullptr; }, 10000))
            << "the list still shows the job";
    }

    std::shared_ptr<IJobService> registeredJobs_;
    DeviceJobList* screen_ = nullptr;
};

TEST_F(JobLeftTheDeviceTest, TheJobAndFormsPagesOfAJobThatLeftTheDeviceCloseOnEveryDevice) {
    for (const DeviceClass& device : kDeviceClasses) {
        for (const bool away : {true, false}) {
            SCOPED_TRACE(std::string(device.name)
                         + (away ? ", the job leaving while the data tab is shown"
                                 : ", the job leaving with its pages on screen"));
            startAfresh();
            ASSERT_NO_FATAL_FAILURE(showJobList(device.size));
            ASSERT_NO_FATAL_FAILURE(openJob(true));
            if (away) {
                delete screen_;
                settle();
            }
            // Uploaded, or finished on the server: its rows and folder go.
            ASSERT_TRUE(finish(registeredJobs_->deleteJob(kJob)));
            if (away) {
                // "Done" on the synchronisation page, as it resets the list and shows it.
                jobList_->resetJobListState();
                ASSERT_NO_FATAL_FAILURE(showJobList(device.size));
            }
            expectTheJobsPagesClosed();
            if (away) {
                saveScreenshot(root_.get(), QStringLiteral("job_list_after_the_job_left_%1")
                                                .arg(QString::fromLatin1(device.name)));
            }
        }
    }
}

TEST_F(JobLeftTheDeviceTest, CaptureOnAJobNoLongerOnTheDeviceOpensNoFormsAndClosesItsPage) {
    for (const DeviceClass& device : kDeviceClasses) {
        SCOPED_TRACE(device.name);
        startAfresh();
        ASSERT_NO_FATAL_FAILURE(showJobList(device.size));
        ASSERT_NO_FATAL_FAILURE(openJob(false));
        // Gone by a way that told no page.
        finish(db().execute(QStringLiteral("DELETE FROM job_form_part_schema WHERE job_id = ?"),
                            {SqlValue(kJob)}));
        finish(
            db().execute(QStringLiteral("DELETE FROM job_schema WHERE id = ?"), {SqlValue(kJob)}));
        press(visibleCapture());
        expectTheJobsPagesClosed();
        EXPECT_EQ(visible<FormDetailsContainer>(), nullptr);
    }
}

}  // namespace
}  // namespace tarnwell::testing

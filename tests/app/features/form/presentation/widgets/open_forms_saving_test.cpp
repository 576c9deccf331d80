// An open forms page is saved whenever the worker could leave it: its close button, another home
// tab, the window left, the application ending, a turn of the screen into another device class.
// The home screen's real job list on a sideways tablet, the real job and forms pages and their
// buttons, answers typed into the real form view and read back from the encrypted file.
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "core/features/app_menu_bar/presentation/widgets/menu_bar_button.h"
#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/lifecycle/app_ending.h"
#include "core/presentation/widgets/figma/action_buttons/page_action_buttons_fixture.h"
#include "core/presentation/widgets/figma/i_close_button.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/splittable_screen.h"
#include "core/presentation/widgets/window/i_window_container.h"
#include "core/presentation/widgets/window/window_widget_view.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"
#include "features/form/presentation/widgets/form_auto_save.h"
#include "features/form/presentation/widgets/form_details_container.h"
#include "features/form/presentation/widgets/form_details_root_container.h"
#include "features/form/presentation/widgets/job_forms_page_factory.h"
#include "features/home/presentation/home_navigation.h"
#include "features/job/presentation/screens/device_job_list.h"
#include "features/job/presentation/widgets/i_job_page_action_button_factory.h"
#include "features/job/presentation/widgets/job_card.h"
#include "features/job/presentation/widgets/job_details_page_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/map/presentation/widgets/action_buttons/active_splittable_screen_capture_button.h"
#include "features/map/presentation/widgets/action_buttons/form_page_action_button_factory.h"
#include "features/map/presentation/widgets/action_buttons/job_page_action_button_factory.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/reusable_widgets/snack_bar.h"

namespace tarnwell::testing {
namespace {

constexpr int kWaitMs = 10000;

class OpenFormsSavingTest : public PageActionButtonsTest {
protected:
    void SetUp() override {
        PageActionButtonsTest::SetUp();
        // One form actions holder, the locator's, as the root view provides it: the automatic
        // save takes it from the locator, the page and its buttons from the view tree.
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        TopLevelBlocs::of(root_.get())->provide<FormActionCubit>(sl().get<FormActionCubit>());
        registerApplicationButtons();
        // The data tab's driver; nothing here starts a run.
        sl().registerFactory<DataSynchronisationManagementCubit>([] {
            return std::make_shared<DataSynchronisationManagementCubit>(
                ManualSynchronisationOperations{});
        });
        part_ = insertPart(kValid);
        row_->hide();
        root_->resize(1280, 800);
        home_ = new HomeNavigation({}, root_.get());
        home_->setGeometry(root_->rect());
        root_->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return cardOf(kJob) != nullptr; }, kWaitMs));
    }
    std::shared_ptr<IJobFormsPageFactory> jobFormsPages() const override {
        return std::make_shared<JobFormsPageFactory>();
    }
    std::shared_ptr<IJobDetailsPageFactory> jobDetailsPages() const override {
        return std::make_shared<JobDetailsPageFactory>();
    }
    void TearDown() override {
        // The screen goes first, its forms saved while they are still open.
        delete home_;
        settle();
        EXPECT_TRUE(QTest::qWaitFor([] { return !FormAutoSave::isSaving(kJob); }, kWaitMs));
        HomeScaffoldKey::set(nullptr);
        FormEngineManager::clearAll();
        PageActionButtonsTest::TearDown();
    }

    DeviceJobList* jobList() const { return qobject_cast<DeviceJobList*>(home_->tabScreen()); }
    JobCard* cardOf(std::int64_t id) const {
        for (JobCard* card : root_->findChildren<JobCard*>()) {
            if (card->isVisible() && card->job().id == id) {
                return card;
            }
        }
        return nullptr;
    }
    template <typename View>
    View* visible() const {
        for (View* view : root_->findChildren<View*>()) {
            if (view->isVisible()) {
                return view;
            }
        }
        return nullptr;
    }
    // The forms page on screen, in panel three or in the drawer.
    FormDetailsContainer* shownForms() const {
        FormDetailsContainer* body = visible<FormDetailsContainer>();
        return body != nullptr && body->shown() == FormDetailsContainer::Shown::forms ? body
                                                                                      : nullptr;
    }
    QLineEdit* siteNameField() const {
        FormDetailsContainer* body = shownForms();
        return body != nullptr ? body->findChild<QLineEdit*>() : nullptr;
    }

    // The job picked from the list and its "Capture" pressed: the forms show beside the job.
    void openForms() {
        const auto capture = [this] {
            return visible<ActiveSplittableScreenCaptureButton>();
        };
        // The job's page stays open beside the list once its forms closed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return capture() != nullptr || cardOf(kJob) != nullptr; },
                                    kWaitMs));
        if (capture() == nullptr) {
            QTest::mouseClick(cardOf(kJob), Qt::LeftButton, {}, QPoint(10, 10));
            ASSERT_TRUE(QTest::qWaitFor([&] { return capture() != nullptr; }, kWaitMs))
                << "the job's page with its Capture";
        }
        QTest::mouseClick(capture()->look(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return siteNameField() != nullptr; }, kWaitMs))
            << "the job's forms";
    }
    // Typed at the end of the site name, as a worker does.
    void type(const QString& text) {
        QLineEdit* field = siteNameField();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->end(false);
        QTest::keyClicks(field, text);
        settle();
    }
    QString storedAnswers() const {
        const std::optional<LatestRow> row = latestRow(part_);
        return row ? row->data : QString();
    }
    [[nodiscard]] bool waitUntilStored(const QString& text) const {
        return QTest::qWaitFor([&] { return storedAnswers().contains(text); }, kWaitMs);
    }
    // As the desktop reports another program's window taken, the window minimised or hidden,
    // or the window back.
    static void reportApplicationState(Qt::ApplicationState state) {
        ASSERT_TRUE(QMetaObject::invokeMethod(qGuiApp, "applicationStateChanged",
                                              Q_ARG(Qt::ApplicationState, state)));
        settle();
    }
    void pressCloseOfTheForms() {
        FormDetailsContainer* body = shownForms();
        ASSERT_NE(body, nullptr);
        auto* frame = qobject_cast<IWindowContainer*>(body->parentWidget());
        ASSERT_NE(frame, nullptr);
        ICloseButton* close = frame->rootContainer()->closeButton();
        ASSERT_NE(close, nullptr);
        close->onPressed()(close);
        settle();
    }

    HomeNavigation* home_ = nullptr;
    std::int64_t part_ = 0;
};

TEST_F(OpenFormsSavingTest, TheFormsCloseButtonSavesWhatWasTypedAndTheFormsReopenWithIt) {
    ASSERT_NO_FATAL_FAILURE(openForms());
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral(" north")));
    pressCloseOfTheForms();
    ASSERT_TRUE(waitUntilStored(QStringLiteral("Pump 4 north"))) << storedAnswers().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownForms() == nullptr; }, kWaitMs));

    ASSERT_NO_FATAL_FAILURE(openForms());
    EXPECT_EQ(siteNameField()->text(), QStringLiteral("Pump 4 north"));
}

TEST_F(OpenFormsSavingTest, AnotherHomeTabSavesTheOpenForms) {
    ASSERT_NO_FATAL_FAILURE(openForms());
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral(" east")));
    auto* dataTab =
        root_->findChild<MenuBarButton*>(QStringLiteral("TabletInactiveDataManagementButton"));
    ASSERT_NE(dataTab, nullptr);
    QTest::mouseClick(dataTab, Qt::LeftButton);
    EXPECT_TRUE(waitUntilStored(QStringLiteral("Pump 4 east"))) << storedAnswers().toStdString();
    EXPECT_EQ(jobList(), nullptr);
}

TEST_F(OpenFormsSavingTest, LeavingTheWindowSavesTheOpenFormsAndComingBackDoesNot) {
    ASSERT_NO_FATAL_FAILURE(openForms());
    const std::int64_t rows = historyRowsOf(part_);
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral(" west")));
    reportApplicationState(Qt::ApplicationInactive);
    EXPECT_TRUE(waitUntilStored(QStringLiteral("Pump 4 west"))) << storedAnswers().toStdString();
    reportApplicationState(Qt::ApplicationActive);
    reportApplicationState(Qt::ApplicationInactive);
    settleFor(200);
    // Unchanged answers are not stored again.
    EXPECT_EQ(historyRowsOf(part_), rows + 1);
    EXPECT_NE(shownForms(), nullptr) << "the forms stay open";
}

TEST_F(OpenFormsSavingTest, TheApplicationsEndSavesTheOpenFormsBeforeItsServicesGo) {
    ASSERT_NO_FATAL_FAILURE(openForms());
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral(" south")));
    ::testing::internal::CaptureStderr();
    // The engine's shutdown of the module announces it; the database must still be there after.
    AppEnding::instance().announce();
    EXPECT_TRUE(storedAnswers().contains(QStringLiteral("Pump 4 south")))
        << storedAnswers().toStdString();
    // What goes after the end saves nothing more and has nothing to complain of.
    const std::int64_t rows = historyRowsOf(part_);
    delete home_;
    home_ = nullptr;
    settleFor(100);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(historyRowsOf(part_), rows);
    EXPECT_EQ(errors.find("Saving the open page failed"), std::string::npos) << errors;
}

TEST_F(OpenFormsSavingTest, AFailedSaveSaysWhyOnceAndKeepsWhatWasStoredAndTyped) {
    ASSERT_NO_FATAL_FAILURE(openForms());
    finish(save_->call(JobFormParams{kJob, kForm}));
    const QString stored = storedAnswers();
    const std::int64_t rows = historyRowsOf(part_);
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral(" north-east")));
    failHistoryWritesOf(part_);
    quillmere::PageHost* home = quillmere::PageHost::of(HomeScaffoldKey::current());
    // The automatic save, with the page's own "Save" on screen, which follows the same holder.
    reportApplicationState(Qt::ApplicationInactive);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return home->snackBar() != nullptr && !FormAutoSave::isSaving(kJob); }, kWaitMs))
        << "the save's notice";
    // Every notice of the save, shown or waiting.
    const QStringList notices = QStringList{home->snackBar()->text()} + home->waitingSnackBars();
    ASSERT_EQ(notices.size(), 1) << notices.join(" | ").toStdString();
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Form save failed: ")))
        << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QStringLiteral("disk full"))) << notices[0].toStdString();
    EXPECT_EQ(storedAnswers(), stored);
    EXPECT_EQ(historyRowsOf(part_), rows);
    ASSERT_NE(siteNameField(), nullptr);
    EXPECT_EQ(siteNameField()->text(), QStringLiteral("Pump 4 north-east"));
}

TEST_F(OpenFormsSavingTest, TurningIntoAPhoneSavesTheOpenFormsAndKeepsThemOpen) {
    ASSERT_NO_FATAL_FAILURE(openForms());
    // An earlier save leaves the form actions in a save state: the turned page opens the forms
    // anew from the file.
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral(" one")));
    reportApplicationState(Qt::ApplicationInactive);
    ASSERT_TRUE(waitUntilStored(QStringLiteral("Pump 4 one"))) << storedAnswers().toStdString();
    reportApplicationState(Qt::ApplicationActive);
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral(" two")));

    root_->resize(412, 860);
    home_->setGeometry(root_->rect());
    EXPECT_TRUE(waitUntilStored(QStringLiteral("Pump 4 one two"))) << storedAnswers().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return siteNameField() != nullptr; }, kWaitMs))
        << "the forms in the drawer";
    EXPECT_EQ(siteNameField()->text(), QStringLiteral("Pump 4 one two"));
}

}  // namespace
}  // namespace tarnwell::testing

// The data management tab on a virtual display with the real driver and services, a registered
// device on an encrypted file and the local server: a run of the jobs to "Done", then a run
// whose bookings the server reloaded, through its failure page and "Try Again".
#include <QCheckBox>
#include <QTest>
#include <QVBoxLayout>

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_data_management_state.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "core/presentation/widgets/figma/text_runs_view.h"
#include "features/data_synchronisation_management/presentation/screens/data_synchronisation_management_screen_builder.h"
#include "features/data_synchronisation_management/presentation/screens/data_synchronisation_screen.h"
#include "features/data_synchronisation_management/presentation/screens/data_synchronisation_syc_failure_screen.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_builder.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_done_button_builder.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_try_again_button.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_failure_details_panel.h"
#include "features/data_synchronisation_management/support/manual_synchronisation_fixture.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/users/user_profile/presentation/device_data_settings.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace data_synchronisation_tab_cases {

using namespace manual_synchronisation;
using Kind = DataSynchronisationManagementState::Kind;

// Drives the data management tab through its own widgets and checks what is shown, what reached
// the database and what the server was asked for. openTab() builds a window and finds the screen
// builder in it. page() and kind() then ask that builder afresh on every call, because the page
// widget is replaced as the cubit changes state. Clicks start the work, waitFor() waits for the
// cubit to reach a given kind, and capture() saves the window along the way. openTab() has to come
// first, since the helpers that read the page, the kind or the window rely on the pointers it
// sets.
class DataSynchronisationTabDisplayTest : public ManualSynchronisationTest {
protected:
    static void SetUpTestSuite() {
        ManualSynchronisationTest::SetUpTestSuite();
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }
    void SetUp() override {
        ManualSynchronisationTest::SetUp();
        // The menu bar's entries have to be in the locator before the next line and the test body
        // resolve AppMenuBarCubit from it.
        injectAppMenuBarServiceLocator();
        // Starts the menu bar on data management, so that the jobList option checked later shows a
        // change made during the test.
        sl().get<AppMenuBarCubit>()->menuBarStateChanged(AppMenuBarDataManagementState());
    }
    void TearDown() override {
        // The window and its child widgets go while the things set up by the base fixture still
        // exist. No event loop runs at this point, so objects waiting on deleteLater() are deleted
        // by sending those events by hand.
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ManualSynchronisationTest::TearDown();
    }

    // The tab as the home screen builds it, in a tablet's window.
    void openTab() {
        // A second call builds the new window before the assignment destroys the old one. From
        // then until findChild() below, builder_ still refers to the old tree.
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new DeviceDataSettings(new QWidget()));
        window_->resize(1280, 800);
        ThemeStyleSheet::apply(window_.get(), getAppTheme(window_.get()));
        window_->show();
        // ASSERT_ macros need a function that returns void. A failure leaves this helper only, and
        // the calling test carries on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), remainingTestWaitMs()));
        builder_ = window_->findChild<DataSynchronisationManagementScreenBuilder*>();
        ASSERT_NE(builder_, nullptr);
    }
    QWidget* page() const { return builder_->page(); }
    Kind kind() const { return builder_->cubit()->state().kind(); }
    ::testing::AssertionResult waitFor(Kind wanted) {
        return waitUntil([this, wanted] { return kind() == wanted; },
                         "the state of kind " + std::to_string(int(wanted)));
    }
    void click(QWidget* view, QPoint at = {}) {
        ASSERT_NE(view, nullptr);
        // A default QPoint is (0, 0), which counts as null and means the centre: a view of 100 by
        // 40 is clicked at (49, 19). The exact top left corner can therefore not be asked for.
        QTest::mouseClick(view, Qt::LeftButton, {}, at.isNull() ? view->rect().center() : at);
    }
    void untickOfflineData() {
        auto* box = page()->findChild<QCheckBox*>(QStringLiteral("offlineDataCheckbox"));
        ASSERT_NE(box, nullptr);
        // The box's own square, where a finger would tap.
        click(box, QPoint(12, box->height() / 2));
        // The click toggles, so this also proves that the box was ticked beforehand.
        ASSERT_FALSE(box->isChecked());
    }
    void pressSync() {
        auto* stage = page()->findChild<DataSynchronisationButtonBuilder*>();
        ASSERT_NE(stage, nullptr);
        // Checked before the press, so that a button which is not ready fails here and not later
        // as a wait that runs out.
        ASSERT_EQ(stage->look(), DataSynchronisationButtonBuilder::Look::active);
        click(stage->button());
    }
    // A passing state is taken as it is shown: it may not stay until it is drawn to rest.
    void capture(const QString& name, Drawing drawing = Drawing::atRest) {
        saveScreenshot(window_.get(), QStringLiteral("data_sync_display_") + name, drawing);
    }

    std::unique_ptr<QWidget> window_;
    // Borrowed from the widget tree of window_, and valid until that window is replaced or reset.
    DataSynchronisationManagementScreenBuilder* builder_ = nullptr;
};

// Both runs share one test because the second starts from the data the first one left on the
// device.
TEST_F(DataSynchronisationTabDisplayTest, ARunToDoneThenAReloadedDatasetThroughTryAgain) {
    openTab();
    capture(QStringLiteral("selection"));
    untickOfflineData();
    pressSync();
    // The run's page follows the run's first state, which the press only starts.
    ASSERT_TRUE(
        waitUntil([this] { return qobject_cast<DataSynchronisationScreen*>(page()) != nullptr; },
                  "the run's page"));
    capture(QStringLiteral("syncing"), Drawing::live);
    ASSERT_TRUE(waitFor(Kind::dataSynchronisationSuccessResult)) << int(kind());
    capture(QStringLiteral("completed"));
    // Two groups took part and the third did not, which matches the one box that was unticked.
    EXPECT_EQ(builder_->cubit()->state().groups(), (DataSynchronisationGroups{true, true, false}));
    const std::shared_ptr<JobListCubit> jobList = sl().get<JobListCubit>();
    // Loads the jobs so that the list has left its initial state. Without this the check after
    // "Done" would hold even if the button reset nothing.
    finish(jobList->getJobData());
    ASSERT_NE(jobList->state(), JobListState::initial());
    auto* done = page()->findChild<DataSynchronisationDoneButtonBuilder*>();
    ASSERT_TRUE(done->isVisible());
    click(done->button());
    EXPECT_EQ(sl().get<AppMenuBarCubit>()->state().option(), AppMenuBarMenuOption::jobList);
    EXPECT_EQ(jobList->state(), JobListState::initial());

    // The bookings reloaded on the server since: "Sync Incomplete", then the failure page.
    server().admin("POST", "/admin/datasets/job-resource-bookings/reload");
    openTab();
    // Needed again for the new tab: a box that had stayed clear would be ticked by this click and
    // fail the helper's assertion.
    untickOfflineData();
    pressSync();
    // This kind gives way to the failure result without a further click, so the button's look is
    // read and the picture taken at once.
    ASSERT_TRUE(waitFor(Kind::dataSyncingFailureDetected));
    EXPECT_EQ(page()->findChild<DataSynchronisationButtonBuilder*>()->look(),
              DataSynchronisationButtonBuilder::Look::syncingFailureDetected);
    capture(QStringLiteral("sync_incomplete"), Drawing::live);
    ASSERT_TRUE(waitFor(Kind::dataSynchronisationFailureResult));
    auto* failure = qobject_cast<DataSynchronisationSycFailureScreen*>(page());
    ASSERT_NE(failure, nullptr);
    // The link is a run of text and not a button, so the click is aimed at the centre of the first
    // rectangle of run 1. The list must not be empty when front() is called.
    const QList<QRectF> link = failure->viewDetailsLine()->runRects(1);
    ASSERT_FALSE(link.isEmpty());
    click(failure->viewDetailsLine(), link.front().center().toPoint());
    ASSERT_TRUE(failure->detailsShown());
    capture(QStringLiteral("failure_details"));

    // Drops the requests of the earlier runs, so that the loop below sees just those made by "Try
    // Again".
    server().clearRequests();
    click(failure->tryAgainButton());
    ASSERT_TRUE(waitFor(Kind::dataSynchronisationSuccessResult)) << int(kind());
    bool bookingsInFull = false;
    for (const auto& request : server().requests()) {
        // The whole target is compared, and modifiedSince has no value in it, so a request for
        // changes since some date does not match. One match among the requests is enough, and an
        // entry without a target counts as an empty string.
        bookingsInFull = bookingsInFull
                         || request.value("target", std::string())
                                == kPrefix
                                       + "job-resource-bookings?limit=10000&requestToken&"
                                         "modifiedSince";
    }
    EXPECT_TRUE(bookingsInFull);
    // A booking set stored twice or in part would change this total.
    EXPECT_EQ(rowsOf("job_resource_booking_schema"),
              std::int64_t(sampleSize("job-resource-bookings")));
    capture(QStringLiteral("completed_after_try_again"));
}

}  // namespace data_synchronisation_tab_cases

}  // namespace tarnwell::testing

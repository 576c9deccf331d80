// The data management tab's pages on the real widgets, driven by a driver whose operations are
// scripted on a manual clock (and whose state a test may also set), with the correction service
// over a real encrypted file; every page and state drawn in the three device classes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "core/analytics/screen_tracker.h"
#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/features/app_menu_bar/domain/i_resettable_job_list.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_data_management_state.h"
#include "core/features/app_menu_bar/presentation/widgets/app_menu_bar.h"
#include "core/platform/platform.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/support/fake_analytics_service.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "core/presentation/widgets/figma/plain_text_paragraph.h"
#include "core/presentation/widgets/figma/text_runs_view.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/data_synchronisation_management/presentation/screens/data_synchronisation_management_screen.h"
#include "features/data_synchronisation_management/presentation/screens/data_synchronisation_management_screen_builder.h"
#include "features/data_synchronisation_management/presentation/screens/data_synchronisation_screen.h"
#include "features/data_synchronisation_management/presentation/screens/data_synchronisation_syc_failure_screen.h"
#include "features/data_synchronisation_management/presentation/widgets/data_management_synchronisation_summary.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_builder.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_syncing.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_colours.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_done_button_builder.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_ignore_failure_button.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_progress_bar.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_try_again_button.h"
#include "features/data_synchronisation_management/presentation/widgets/job_synchronisation_checkbox.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_failure_detail_display_widget.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_failure_details_panel.h"
#include "features/data_synchronisation_management/presentation/widgets/syncing_data_percentage_number.h"
#include "features/data_synchronisation_management/support/scripted_synchronisation.h"
#include "service_locator_functions.h"
#include "support/fake_crash_reporter.h"
#include "support/fake_platform.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace data_synchronisation_screens_cases {

using namespace scripted_synchronisation;
using Kind = DataSynchronisationManagementState::Kind;
using Look = DataSynchronisationButtonBuilder::Look;

constexpr DataSynchronisationGroups kAll{true, true, true};

// The fields are the total received, existing jobs that failed to sync, downloaded, updated and
// cancelled. The total of 12 is 5 + 4 + 3, and only the second field varies between the cases.
SynchronisationResult downloadCounts(int existingFailed) {
    return JobDownloadResult{12, existingFailed, 5, 4, 3};
}
// Two jobs uploaded and one whose file upload failed, which the summary shows as its last two
// rows.
SynchronisationResult uploadCounts() {
    return JobUploadResult{2, 1};
}
// The counts above with the jobs the upload names; a server's message may hold "|".
SynchronisationResult uploadNamingJobs() {
    // The same two counts, then the lists behind them: one job whose files still wait, and one the
    // server refused with its status and message.
    return JobUploadResult{2,
                           1,
                           {{"HV-0061", "Kerb repair"}},
                           {{{"HV-0062", "Pump check"}, 404, "Job 62 was not found | 404"}}};
}
SynchronisationResult attachmentsNotDownloaded(std::vector<QString> names) {
    return AttachmentDownloadResult{std::move(names)};
}

// Remembers each reset of the job list, as the job feature's state holder would do it.
class RecordingJobList final : public IResettableJobList {
public:
    // Only counts, so that a test can tell a single reset from none or several.
    void resetJobListState() override { ++resets; }
    int resets = 0;
};

// Puts the real widgets, the service locator and the table fixture's database together with a
// driver whose operations are scripted. Tests either press the controls and move the clock, or
// push a state into the driver and look at the page that comes of it.
class DataSynchronisationScreensTest : public TableTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the base class's one of the same name, so the base's must be
        // called here or its part of the suite would not be set up.
        TableTest::SetUpTestSuite();
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    void SetUp() override {
        ASSERT_TRUE(settings_.isValid());
        SharedPreferences& preferences = SharedPreferences::instance();
        // The preferences are read from a temporary folder, so the ids set next belong to this
        // test alone.
        preferences.load(settings_.path());
        // The instance 7 and the user 3 are the ones in the sync rows that the correction tests
        // insert. A correction finds those rows only while the numbers agree.
        preferences.setInt(RegistrationLocalStorage::kErpInstanceId, 7);
        preferences.setInt(RegistrationLocalStorage::kUserId, 3);
        RegistrationLocalStorage::openStore();
        // Tests count the rows that a correction leaves, so the table has to start empty.
        empty(QStringLiteral("sync_control_schema"));
        finish(DatasetSeed::populateAppFeatureTable(db()));
        Platform::setCurrent(platform_);
        // The locator is global. It is emptied first, then given the database, the analytics and
        // the menu bar, and only then do the two injection functions add the services that build
        // on them.
        sl().reset();
        ScreenTracker::reset({}, {});
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<IAnalyticsService>(analytics_);
        menuBar_ = std::make_shared<AppMenuBarCubit>(analytics_);
        sl().registerSingleton<AppMenuBarCubit>(menuBar_);
        injectOnboardingDataSynchronisationServiceLocator();
        injectDataManagementServiceLocator();
        // Kept outside the locator, so that a test can push states into it, read it and replace
        // it.
        driver_ = std::make_shared<PushableDataSynchronisationDriver>(
            scripted_.operations(), std::shared_ptr<IDelay>(clock_, clock_.get()));
    }

    void TearDown() override {
        // The widgets go first, since they use the driver and the services that are released
        // further down.
        window_.reset();
        // Objects given to deleteLater are destroyed here, while the services they may still use
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A run left waiting on the clock ends before its driver's services go.
        clock_->runUntilIdle();
        driver_.reset();
        sl().reset();
        Platform::setCurrent(nullptr);
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // The tab's content in a window of the size, with the application's look.
    DataSynchronisationManagementScreenBuilder& open(QSize size = {412, 860}) {
        // Replacing the window destroys the previous one with all its children, so a test may open
        // the tab repeatedly.
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // Owned by the window through its parent. The member is a plain pointer and is valid only
        // until the window is replaced or closed.
        builder_ = new DataSynchronisationManagementScreenBuilder(driver_, window_.get());
        layout->addWidget(builder_);
        window_->resize(size);
        // The theme is taken from the window, so the size has to be set before it is asked for.
        ThemeStyleSheet::apply(window_.get(), getAppTheme(window_.get()));
        window_->show();
        settle();
        return *builder_;
    }

    // Handling one event can post others, for instance when a new state replaces the page, so
    // several turns are made. Deferred deletions need their own call because processEvents does
    // not carry them out at this level.
    static void settle() {
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    template <typename Page>
    Page* pageAs() const {
        // Null when another page is showing, which lets a test check the kind of page and get at
        // it in one step.
        return qobject_cast<Page*>(builder_->page());
    }
    QWidget* page() const { return builder_->page(); }

    template <typename View = QWidget>
    View* find(const QString& name) const {
        // Searches by object name, below the current page only. A pointer taken before a state
        // change may belong to a page that has since been replaced, so look it up again.
        return page()->findChild<View*>(name);
    }

    void click(QWidget* view) {
        // A fatal check in a helper leaves only the helper; the test itself goes on after the
        // call.
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view, Qt::LeftButton);
        settle();
    }
    void clickBox(const QString& name) { click(find<QCheckBox>(name)); }
    void pressSync() {
        DataSynchronisationButtonBuilder* stage =
            pageAs<DataSynchronisationManagementScreen>()->stageButton();
        // Needs the selection page with at least one box ticked, as the button is not active
        // otherwise.
        ASSERT_EQ(stage->look(), Look::active);
        click(stage->button());
    }

    // The run's failure result with these lines, reached through scripted failures: the
    // attachments fail with each line in turn.
    void failWith(std::vector<SynchronisationFailureDetailsModel> lines, bool jobs = true) {
        // Pushes the finished state straight into the driver, so no operation is called and the
        // clock stands still. The counts are always there, and whether the page shows them depends
        // on the jobs flag.
        driver_->push(DataSynchronisationManagementDataSynchronisationFailureResult(
            {jobs, true, true}, {SynchronisationResult(), uploadCounts(), downloadCounts(0)},
            std::move(lines)));
        settle();
    }

    // Draws the window once for each device size under a name such as "data_sync_syncing_"
    // followed by the variant. The theme is applied again after each resize, as it depends on the
    // window.
    void capture(const QString& name) {
        for (const ScreenshotVariant& variant : kScreenshotVariants) {
            window_->resize(variant.size);
            ThemeStyleSheet::apply(window_.get(), getAppTheme(window_.get()));
            settle();
            // The turning icon of a run turns for as long as it is shown.
            QList<QWidget*> turning;
            // These are left out of the wait for a still picture; waiting for them too would never
            // end while a run is showing.
            for (QWidget* icon : window_->findChildren<DataSynchronisationButtonSyncing*>()) {
                turning.append(icon);
            }
            EXPECT_TRUE(waitUntilDrawnAtRestAround(*window_, turning)) << name.toStdString();
            saveScreenshot(
                window_.get(),
                QStringLiteral("data_sync_%1_%2").arg(name, QString::fromLatin1(variant.name)),
                Drawing::live);
        }
        // Back to the phone size the window was opened with, so the next step does not start from
        // the last variant.
        window_->resize(412, 860);
        settle();
    }

    QTemporaryDir settings_;
    std::shared_ptr<FakePlatform> platform_ = std::make_shared<FakePlatform>();
    std::shared_ptr<FakeAnalyticsService> analytics_ = std::make_shared<FakeAnalyticsService>();
    std::shared_ptr<AppMenuBarCubit> menuBar_;
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    // Built from the clock, so it has to be declared after it.
    ScriptedOperations scripted_{*clock_};
    std::shared_ptr<PushableDataSynchronisationDriver> driver_;
    std::unique_ptr<QWidget> window_;
    DataSynchronisationManagementScreenBuilder* builder_ = nullptr;
};

// What the tab shows in each state, element by element.
TEST_F(DataSynchronisationScreensTest, EachStateShowsItsPageAndElements) {
    // One row per state: the page's class, the stage button's look, the bar with its colour, fill
    // and percentage, and whether the summary, the done button and the tab bar are there. Fields
    // for a bar that is not shown stay empty and are not compared.
    struct Case {
        const char* name;
        std::function<DataSynchronisationManagementState()> state;
        const char* page;
        Look look;
        bool barShown;
        QColor barColour;
        double barFill;
        QString percentage;
        bool summary;
        bool done;
        bool tabBar;
    };
    // Captured by reference in the cases below, so it has to live as long as they do.
    const std::vector<SynchronisationResult> counts = {SynchronisationResult(), uploadCounts(),
                                                       downloadCounts(0)};
    const Case cases[] = {
        {"initial",
         [] { return DataSynchronisationManagementInitial(); },
         "DataSynchronisationManagementScreen",
         Look::active,
         false,
         {},
         0,
         {},
         false,
         false,
         true},
        {"syncing", [] { return DataSynchronisationManagementDataSyncing(kAll, 0.6); },
         "DataSynchronisationScreen", Look::syncing, true, DataSynchronisationColours::kTeal, 0.6,
         "60%", false, false, false},
        {"failure detected",
         [] { return DataSynchronisationManagementDataSyncingFailureDetected(kAll); },
         "DataSynchronisationScreen", Look::syncingFailureDetected, true,
         DataSynchronisationColours::kRed, 1.0, "", false, false, false},
        {"success",
         [&counts] {
             return DataSynchronisationManagementDataSynchronisationSuccessResult(kAll, counts);
         },
         "DataSynchronisationScreen", Look::syncSuccess, true, DataSynchronisationColours::kTeal,
         1.0, "100%", true, true, false},
        {"failure result",
         [&counts] {
             return DataSynchronisationManagementDataSynchronisationFailureResult(
                 kAll, counts, {{QStringLiteral("Job attempt upload failed."), {}, {}}});
         },
         "DataSynchronisationSycFailureScreen",
         Look::none,
         false,
         {},
         0,
         {},
         false,
         false,
         false},
        {"ignored",
         [] { return DataSynchronisationManagementDataSynchronisationFailureResultIgnore(); },
         "DataSynchronisationManagementScreen",
         Look::active,
         false,
         {},
         0,
         {},
         false,
         false,
         true},
    };
    // Opened once, and the states then follow each other on the same window, so the change from
    // page to page is tested too.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The driver starts in this state, so there is nothing to push for it.
        if (std::string(c.name) != "initial") {
            driver_->push(c.state());
            settle();
        }
        ASSERT_NE(page(), nullptr);
        // Qt reports the class name with its namespace, hence the prefix.
        EXPECT_EQ(QString::fromLatin1(page()->metaObject()->className()),
                  QStringLiteral("tarnwell::") + c.page);
        EXPECT_EQ(page()->findChild<AppMenuBar*>() != nullptr, c.tabBar);
        auto* stage = page()->findChild<DataSynchronisationButtonBuilder*>();
        // A page without the stage button counts as having no look, so the failure page needs no
        // special case.
        EXPECT_EQ(stage ? stage->look() : Look::none, c.look);
        if (stage != nullptr && stage->button() != nullptr) {
            EXPECT_EQ(stage->button()->isEnabled(), c.look == Look::active);
        }
        auto* syncing = page()->findChild<DataSynchronisationButtonSyncing*>();
        EXPECT_EQ(syncing != nullptr, c.look == Look::syncing);
        auto* bar = page()->findChild<DataSynchronisationProgressBar*>();
        // Fatal, because the block below reads the bar whenever there is one. With a bar present,
        // the percentage, the summary and the done button must exist as well; the last two may be
        // hidden.
        ASSERT_EQ(bar != nullptr, c.barShown);
        if (bar != nullptr) {
            EXPECT_EQ(bar->fillColour(), c.barColour);
            EXPECT_DOUBLE_EQ(bar->progress(), c.barFill);
            // A progress of 0.6 reads "60%". The detected failure fills the bar completely but
            // leaves the text empty, so red never stands beside "100%".
            EXPECT_EQ(page()->findChild<SyncingDataPercentageNumber*>()->text(), c.percentage);
            EXPECT_EQ(page()->findChild<DataManagementSynchronisationSummary*>()->isVisible(),
                      c.summary);
            EXPECT_EQ(page()->findChild<DataSynchronisationDoneButtonBuilder*>()->isVisible(),
                      c.done);
        }
        if (c.look == Look::syncing) {
            const double before = syncing->angle();
            // The icon turns by itself in real time. The manual clock is not moved here, so the
            // test waits for the angle to change.
            EXPECT_TRUE(waitUntil([&] { return syncing->angle() != before; }, "a turn"));
            EXPECT_TRUE(syncing->isTurning());
            EXPECT_NE(syncing->angle(), before) << "the refresh icon turns";
        }
    }
}

// The ticks as the user leaves them, whether "Sync" may be pressed, and the groups that reach the
// run when it is.
TEST_F(DataSynchronisationScreensTest, TickSequencesDecideTheGroupsOfTheRun) {
    // The jobs box takes the attachments with it both ways, while the attachments box moves alone.
    // Traced for "JOJ": all ticked, then J leaves {false, false, true}, O leaves nothing, and J
    // brings back {true, true, false}. In "AJ" the attachments are already off when the jobs go,
    // so only the offline data stays.
    struct Case {
        const char* clicks;  // J(obs), A(ttachments), O(ffline)
        DataSynchronisationGroups ticks;
        bool enabled;
    };
    const Case cases[] = {
        {"", {true, true, true}, true},       {"J", {false, false, true}, true},
        {"JJ", {true, true, true}, true},     {"JA", {false, true, true}, true},
        {"A", {true, false, true}, true},     {"O", {true, true, false}, true},
        {"JO", {false, false, false}, false}, {"JOA", {false, true, false}, true},
        {"JOJ", {true, true, false}, true},   {"AJ", {false, false, true}, true},
        {"AO", {true, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        // Lets the run started by the previous case end before its driver is replaced below.
        clock_->runUntilIdle();
        // A driver that has already run is no longer in its initial state, so each case gets a new
        // one.
        driver_ = std::make_shared<PushableDataSynchronisationDriver>(
            scripted_.operations(), std::shared_ptr<IDelay>(clock_, clock_.get()));
        open();
        for (const char* click = c.clicks; *click != '\0'; ++click) {
            // Any letter other than J and A means the offline box.
            clickBox(*click == 'J'   ? QStringLiteral("jobsCheckbox")
                     : *click == 'A' ? QStringLiteral("jobAttachmentsCheckbox")
                                     : QStringLiteral("offlineDataCheckbox"));
        }
        auto* selection = pageAs<DataSynchronisationManagementScreen>();
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(selection->ticks(), c.ticks);
        // The boxes are compared one by one besides the page's own record, as the two could drift
        // apart when one box changes another.
        EXPECT_EQ(find<QCheckBox>(QStringLiteral("jobsCheckbox"))->isChecked(),
                  c.ticks.syncJobData);
        EXPECT_EQ(find<QCheckBox>(QStringLiteral("jobAttachmentsCheckbox"))->isChecked(),
                  c.ticks.syncJobAttachments);
        EXPECT_EQ(find<QCheckBox>(QStringLiteral("offlineDataCheckbox"))->isChecked(),
                  c.ticks.syncOfflineData);
        QPushButton* sync = selection->stageButton()->button();
        ASSERT_NE(sync, nullptr);
        EXPECT_EQ(sync->isEnabled(), c.enabled);
        EXPECT_EQ(sync->text(), QStringLiteral("Sync"));
        // With nothing ticked the press must have no effect. The state stays initial and the rest
        // of the case, which needs a run, is skipped.
        if (!c.enabled) {
            click(sync);
            EXPECT_EQ(driver_->state().kind(), Kind::initial);
            continue;
        }
        pressSync();
        EXPECT_EQ(driver_->state().kind(), Kind::dataSyncing);
        // The groups are followed from the ticks into the driver's state and on to the run page,
        // so a swap on the way would show.
        EXPECT_EQ(driver_->state().groups(), c.ticks);
        ASSERT_NE(pageAs<DataSynchronisationScreen>(), nullptr);
        EXPECT_EQ(pageAs<DataSynchronisationScreen>()->groups(), c.ticks);
    }
}

// The job counts on the run page after a success, and in the failure page's details.
TEST_F(DataSynchronisationScreensTest, TheSummaryShowsTheJobCountsOrWhatIsMissing) {
    // Each row is a label and its value joined by "|". The numbers come from the two count
    // helpers: 12, 5, 4 and 3 from the download, 2 and 1 from the upload.
    const QStringList sixRows = {"Total jobs received from server:|12",
                                 "Jobs downloaded:|5",
                                 "Jobs updated:|4",
                                 "Jobs cancelled:|3",
                                 "Jobs uploaded:|2",
                                 "Jobs where file upload failed:|1"};
    QStringList sevenRows = sixRows;
    // The row for existing failures appears only when its count is above zero, directly below the
    // total.
    sevenRows.insert(1, QStringLiteral("Existing jobs failed to sync:|2"));
    struct Case {
        const char* name;
        bool jobs;
        std::vector<SynchronisationResult> results;
        QStringList rows;
    };
    // A missing count result is reported in words only while the jobs are ticked. With two
    // download results the first one counts: the case with 2 and 9 must show 2. Attachments that
    // were not downloaded are listed even without the jobs, but the jobs an upload names are not.
    const Case cases[] = {
        {"jobs not ticked",
         false,
         {SynchronisationResult(), uploadCounts(), downloadCounts(0)},
         {}},
        {"no download result",
         true,
         {SynchronisationResult(), uploadCounts()},
         {"Cannot find job download result while job synchronisation is checked"}},
        {"no upload result",
         true,
         {SynchronisationResult(), downloadCounts(0)},
         {"Cannot find job upload result while job synchronisation is checked"}},
        {"no existing failures",
         true,
         {SynchronisationResult(), uploadCounts(), downloadCounts(0)},
         sixRows},
        {"existing failures",
         true,
         {downloadCounts(2), SynchronisationResult(), uploadCounts(), downloadCounts(9)},
         sevenRows},
        {"jobs and attachments named",
         true,
         {uploadNamingJobs(), downloadCounts(0),
          attachmentsNotDownloaded({"site-plan.pdf", "notes.txt"})},
         sixRows
             + QStringList{"Files waiting for upload: Kerb repair (HV-0061)",
                           "Refused by the server: Pump check (HV-0062): Job 62 was not "
                           "found | 404",
                           "Attachment not downloaded: site-plan.pdf",
                           "Attachment not downloaded: notes.txt"}},
        {"attachments named without the jobs",
         false,
         {uploadNamingJobs(), downloadCounts(0), attachmentsNotDownloaded({"site-plan.pdf"})},
         {"Attachment not downloaded: site-plan.pdf"}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataSynchronisationGroups groups{c.jobs, true, true};
        driver_->push(
            DataSynchronisationManagementDataSynchronisationSuccessResult(groups, c.results));
        settle();
        auto* summary = page()->findChild<DataManagementSynchronisationSummary*>();
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->shownRows(), c.rows);
        // A summary without rows is hidden instead of leaving an empty box on the page.
        EXPECT_EQ(summary->isVisible(), !c.rows.isEmpty());
        // A server's message is one text, whatever it holds.
        const QString refused = QStringLiteral(
            "Refused by the server: Pump check (HV-0062): Job 62 was not found | 404");
        // The server's text itself holds "|", the same sign that joins a label to its value in the
        // rows. Cutting the text there would give two labels, so one label must hold the whole of
        // it.
        if (c.rows.contains(refused)) {
            QStringList labels;
            for (const QLabel* label : summary->findChildren<QLabel*>()) {
                labels << label->text();
            }
            EXPECT_TRUE(labels.contains(refused)) << labels.join(QLatin1Char('\n')).toStdString();
        }

        // The same results again as a failure, to show that the details page lists the rows that
        // the success page showed.
        driver_->push(DataSynchronisationManagementDataSynchronisationFailureResult(
            groups, c.results, {{QStringLiteral("Job attempt download failed."), {}, {}}}));
        settle();
        auto* failure = pageAs<DataSynchronisationSycFailureScreen>();
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->findChild<DataManagementSynchronisationSummary*>(), nullptr)
            << "the details are hidden until asked for";
        // Called directly here; the tap on the link has its own test.
        failure->showDetails();
        auto* details = failure->detailsPanel()->findChild<DataManagementSynchronisationSummary*>();
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->shownRows(), c.rows);
        settle();
        // A maximum of 0 means that there is nothing to scroll.
        EXPECT_EQ(failure->detailsPanel()->verticalScrollBar()->maximum(), 0)
            << "details that fit take their own height";
        // Leaves the failure page for the run page, so the next case's success arrives where a
        // real run would end.
        driver_->push(DataSynchronisationManagementDataSyncing(groups, 0.0));
        settle();
    }
}

// "View Details" shows the summary over every failure as the tasks reported it, never read as
// markup; long entries scroll inside two fifths of the window's height.
TEST_F(DataSynchronisationScreensTest, TheDetailsShowPlainTextAndScrollWithinTheirShare) {
    // The first entry holds tags that would turn bold or into a link if the text were read as
    // markup. The second is a single word of 10000 letters with no place to break, and 58 ordinary
    // ones bring the total to 60.
    std::vector<SynchronisationFailureDetailsModel> lines = {
        {QStringLiteral("<b>Record Classification</b>: Server data reloaded."),
         QStringLiteral("<a href=\"http://example.com\">Status code 416</a>"),
         {}}};
    lines.push_back(
        {QStringLiteral("Species: Error downloading data."), QString(10000, QLatin1Char('x')), {}});
    for (int i = 0; i < 58; ++i) {
        lines.push_back({QStringLiteral("Dataset %1: Error downloading data.").arg(i),
                         QStringLiteral("Status code 500"),
                         {}});
    }
    open();
    failWith(lines);
    auto* failure = pageAs<DataSynchronisationSycFailureScreen>();
    ASSERT_NE(failure, nullptr);
    EXPECT_FALSE(failure->detailsShown());
    // The link is the line's second run.
    const QList<QRectF> link = failure->viewDetailsLine()->runRects(1);
    ASSERT_FALSE(link.isEmpty());
    QTest::mouseClick(failure->viewDetailsLine(), Qt::LeftButton, {},
                      link.front().center().toPoint());
    settle();
    ASSERT_TRUE(failure->detailsShown());
    // Two fifths of 860 is 344, and one pixel less is accepted for rounding.
    EXPECT_GE(failure->detailsPanel()->height(), int(860 * 0.4) - 1)
        << "as tall as it may be from the start";
    QTest::mouseClick(failure->viewDetailsLine(), Qt::LeftButton, {},
                      link.front().center().toPoint());
    settle();
    EXPECT_TRUE(failure->detailsShown()) << "a second tap leaves them shown";

    const auto entries =
        failure->detailsPanel()->findChildren<SynchronisationFailureDetailDisplayWidget*>();
    ASSERT_EQ(entries.size(), 60);
    // The shown text equals the reported one, tags included, which it would not if they had been
    // interpreted.
    EXPECT_EQ(entries[0]->message()->text(), lines[0].message);
    EXPECT_EQ(entries[0]->detail()->text(), lines[0].details);
    // The summary's labels are the panel's only labels.
    for (const QLabel* label : failure->detailsPanel()->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    SynchronisationFailureDetailsPanel* panel = failure->detailsPanel();
    // The limit follows the window: 344 of 860, 320 of 800 and 512 of 1280. With 60 entries the
    // panel fills its share in every size, so it may be neither taller nor more than a pixel
    // shorter, and the rest has to scroll.
    for (const QSize size : {QSize(412, 860), QSize(1280, 800), QSize(800, 1280)}) {
        SCOPED_TRACE(size.width());
        window_->resize(size);
        settle();
        EXPECT_LE(panel->height(), int(size.height() * 0.4));
        EXPECT_GE(panel->height(), int(size.height() * 0.4) - 1);
        EXPECT_GT(panel->verticalScrollBar()->maximum(), 0);
        EXPECT_LE(panel->content()->width(), panel->viewport()->width())
            << "a long word wraps instead of widening the panel";
    }
}

// "Try Again" repairs the bookkeeping the lines ask for, then runs the same groups; a second
// press meanwhile does nothing.
TEST_F(DataSynchronisationScreensTest, TryAgainCorrectsOnceThenRunsTheSameGroups) {
    // Two rows for the registered instance and user. The correction for the record classification
    // must remove dataset 6 and leave 8 alone.
    finish(db().execute(QStringLiteral(
        "INSERT INTO sync_control_schema (dataset_id, erp_instance_id, user_id, last_sync_date) "
        "VALUES (6, 7, 3, 1700000000), (8, 7, 3, 1700000000)")));
    open();
    const DataSynchronisationCorrection reload{
        DatasetName::recordClassification,
        DataSynchronisationCorrectionOperation::
            serverReloadData416DeleteDatasetDownloadRecordToSyncDatasetFromServerAgain};
    // The jobs are off in this state, so the repeated run can be told apart from one that fell
    // back to all groups.
    driver_->push(DataSynchronisationManagementDataSynchronisationFailureResult(
        {false, true, true}, {SynchronisationResult()},
        {{QStringLiteral("Record Classification: Server data reloaded."),
          QStringLiteral("Status code 416"), reload}}));
    settle();
    auto* failure = pageAs<DataSynchronisationSycFailureScreen>();
    ASSERT_NE(failure, nullptr);
    DataSynchronisationTryAgainButton* tryAgain = failure->tryAgainButton();
    ASSERT_TRUE(tryAgain->isVisible());

    QTest::mouseClick(tryAgain, Qt::LeftButton);
    EXPECT_FALSE(tryAgain->isEnabled()) << "disabled at the press";
    // Pressed again before any event has been handled, while the correction is still to be done.
    // The button is disabled by then, and a disabled widget does not react to the mouse.
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    // The correction works on the real database, so the test waits in real time, up to the time it
    // has left, for the run to start.
    ASSERT_TRUE(QTest::qWaitFor([this] { return driver_->isRunning(); }, remainingTestWaitMs()));
    settle();

    // The row must be gone by the time the run begins, as it is the run that downloads the dataset
    // again.
    EXPECT_EQ(select(QStringLiteral("SELECT dataset_id FROM sync_control_schema")).size(), 1u)
        << "the reloaded dataset's row is gone, the other stays";
    ASSERT_NE(pageAs<DataSynchronisationScreen>(), nullptr);
    EXPECT_EQ(driver_->state().groups(), (DataSynchronisationGroups{false, true, true}));
    clock_->runUntilIdle();
    // Each run calls the control refresh once, so this number is the number of runs.
    EXPECT_EQ(scripted_.calls.count(kControl), 1) << "one run";
    EXPECT_EQ(driver_->state().kind(), Kind::dataSynchronisationSuccessResult);
}

// A correction that cannot be applied leaves the failure page as it was and starts no run.
TEST_F(DataSynchronisationScreensTest, AFailedCorrectionStartsNoRun) {
    finish(db().executeScript(QStringLiteral(
        "CREATE TRIGGER keep_sync_rows BEFORE DELETE ON sync_control_schema BEGIN SELECT "
        "RAISE(ABORT, 'sync rows are kept'); END;")));
    finish(db().execute(QStringLiteral(
        "INSERT INTO sync_control_schema (dataset_id, erp_instance_id, user_id, last_sync_date) "
        "VALUES (6, 7, 3, 1700000000)")));
    // Created before the press, so that it is there when the correction fails.
    FakeCrashReporter crashReports;
    open();
    driver_->push(DataSynchronisationManagementDataSynchronisationFailureResult(
        kAll, {},
        {{QStringLiteral("Record Classification: Server data reloaded."), QString(),
          DataSynchronisationCorrection{
              DatasetName::recordClassification,
              DataSynchronisationCorrectionOperation::
                  serverReloadData416DeleteDatasetDownloadRecordToSyncDatasetFromServerAgain}}}));
    settle();
    auto* failure = pageAs<DataSynchronisationSycFailureScreen>();
    ASSERT_NE(failure, nullptr);
    QTest::mouseClick(failure->tryAgainButton(), Qt::LeftButton);
    // The button is disabled at the press, so being enabled again marks the end of the attempt.
    // Only then can the checks below tell that no run followed.
    ASSERT_TRUE(QTest::qWaitFor([failure] { return failure->tryAgainButton()->isEnabled(); },
                                remainingTestWaitMs()));
    // Removed as soon as the attempt is over, so that the table can be emptied again.
    finish(db().executeScript(QStringLiteral("DROP TRIGGER keep_sync_rows;")));

    // The same object and not just the same kind of page: the failure page was not built anew.
    EXPECT_EQ(pageAs<DataSynchronisationSycFailureScreen>(), failure);
    EXPECT_FALSE(driver_->isRunning());
    EXPECT_TRUE(scripted_.calls.isEmpty());
    // The aborted delete left the row in place, so a later try still has something to correct.
    EXPECT_EQ(count(QStringLiteral("sync_control_schema")), 1);
    EXPECT_FALSE(crashReports.reports.empty());
}

// After "Ignore" the selection comes back as a new page with every box ticked.
TEST_F(DataSynchronisationScreensTest, IgnoreBringsBackANewSelectionWithEveryBoxTicked) {
    open();
    // Traced from all ticked: the jobs box leaves only the offline data, the offline box leaves
    // nothing, and the attachments box then ticks the attachments alone.
    clickBox(QStringLiteral("jobsCheckbox"));
    clickBox(QStringLiteral("offlineDataCheckbox"));
    clickBox(QStringLiteral("jobAttachmentsCheckbox"));
    pressSync();
    // Scripted after the press but still in time, as the run is in its first wait and the
    // attachments come after it.
    scripted_.script(kAttachments, {{failed(QStringLiteral("Error attempt downloading files"))}});
    clock_->runUntilIdle();
    settle();
    auto* failure = pageAs<DataSynchronisationSycFailureScreen>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(driver_->state().groups(), (DataSynchronisationGroups{false, true, false}));

    click(failure->ignoreButton());
    auto* selection = pageAs<DataSynchronisationManagementScreen>();
    ASSERT_NE(selection, nullptr);
    // The ticks of the failed run, attachments alone, are not carried over.
    EXPECT_EQ(selection->ticks(), kAll);
    EXPECT_EQ(selection->stageButton()->look(), Look::active);
    pressSync();
    // This run is left waiting on the clock; TearDown lets it end.
    EXPECT_EQ(driver_->state().groups(), kAll);
}

// Turning the window across the phone and tablet line during a run keeps the driver and the
// page, and the run goes on to its end.
TEST_F(DataSynchronisationScreensTest, AResizeAcrossTheDeviceLineLeavesTheRunAlone) {
    DataSynchronisationManagementScreenBuilder& builder = open();
    pressSync();
    // A QPointer turns null when its widget is destroyed, so a page rebuilt during a resize makes
    // the comparison fail instead of leaving a stale address that might match by chance.
    QPointer<QWidget> runPage = page();
    // Halfway through the first one-second wait, so the run is under way in every resize.
    clock_->advance(std::chrono::milliseconds(500));
    for (const QSize size : {QSize(1280, 800), QSize(412, 860), QSize(800, 1280)}) {
        window_->resize(size);
        settle();
        EXPECT_EQ(builder.cubit(), driver_);
        EXPECT_EQ(page(), runPage.data());
    }
    clock_->runUntilIdle();
    settle();
    EXPECT_EQ(driver_->state().kind(), Kind::dataSynchronisationSuccessResult);
    // The result is shown on the page on which the run began.
    EXPECT_EQ(page(), runPage.data());
    // One pair for the whole run: a resize neither lets the display go nor asks for it a second
    // time.
    EXPECT_EQ(platform_->keepAwakeCalls, (std::vector<bool>{true, false}));
}

// "Done" resets the job list when the jobs feature has registered it, then shows its tab.
TEST_F(DataSynchronisationScreensTest, DoneResetsTheJobListAndShowsItsTab) {
    // Puts the menu on another tab first, so that the change to the job list can be seen.
    menuBar_->menuBarStateChanged(AppMenuBarDataManagementState());
    auto jobList = std::make_shared<RecordingJobList>();
    open();
    driver_->push(DataSynchronisationManagementDataSynchronisationSuccessResult(kAll, {}));
    settle();
    // Pressed while no job list is registered: the tab must change all the same, and nothing is
    // reset.
    click(page()->findChild<DataSynchronisationDoneButtonBuilder*>()->button());
    EXPECT_EQ(menuBar_->state().option(), AppMenuBarMenuOption::jobList);

    sl().registerSingleton<IResettableJobList>(jobList);
    // Back to the data management tab for the second press; the success page is still showing, so
    // its button can be used again.
    menuBar_->menuBarStateChanged(AppMenuBarDataManagementState());
    click(page()->findChild<DataSynchronisationDoneButtonBuilder*>()->button());
    EXPECT_EQ(jobList->resets, 1);
    EXPECT_EQ(menuBar_->state().option(), AppMenuBarMenuOption::jobList);
}

// Every page and state, drawn for review.
TEST_F(DataSynchronisationScreensTest, ScreenshotsOfEveryPageAndState) {
    open();
    capture(QStringLiteral("selection"));
    // The jobs box clears the attachments too, so two clicks are enough to leave nothing ticked
    // and the button disabled.
    clickBox(QStringLiteral("jobsCheckbox"));
    clickBox(QStringLiteral("offlineDataCheckbox"));
    capture(QStringLiteral("selection_nothing_ticked"));
    driver_->push(DataSynchronisationManagementDataSyncing(kAll, 0.3));
    settle();
    capture(QStringLiteral("syncing"));
    driver_->push(DataSynchronisationManagementDataSyncingFailureDetected(kAll));
    settle();
    capture(QStringLiteral("failure_detected"));
    // Uses two existing failures, so the picture has the row that appears only then, seven in all.
    driver_->push(DataSynchronisationManagementDataSynchronisationSuccessResult(
        kAll, {SynchronisationResult(), uploadCounts(), downloadCounts(2)}));
    settle();
    capture(QStringLiteral("success"));
    std::vector<SynchronisationFailureDetailsModel> lines = {
        {QStringLiteral("Record Classification: Server data reloaded."),
         QStringLiteral("Status code 416"),
         {}},
        {QStringLiteral("Job attempt upload failed."), {}, {}},
        {QStringLiteral("Error attempt downloading files"),
         QStringLiteral("Host 127.0.0.1 refused the connection"),
         {}}};
    failWith(lines);
    capture(QStringLiteral("failure"));
    pageAs<DataSynchronisationSycFailureScreen>()->showDetails();
    capture(QStringLiteral("failure_details"));
    // Forty more entries, each with a detail of 300 letters without a break, to draw the panel
    // both scrolling and wrapping.
    for (int i = 0; i < 40; ++i) {
        lines.push_back({QStringLiteral("Species %1: Error downloading data.").arg(i),
                         QString(300, QLatin1Char('w')),
                         {}});
    }
    // Puts the run page between the two failures, so the second one does not follow directly on
    // the page whose details are already open.
    driver_->push(DataSynchronisationManagementDataSyncing(kAll, 0.0));
    // With the jobs off the summary has no rows, so the failures fill the panel from the top.
    failWith(lines, false);
    pageAs<DataSynchronisationSycFailureScreen>()->showDetails();
    capture(QStringLiteral("failure_details_long"));
}

}  // namespace data_synchronisation_screens_cases

}  // namespace tarnwell::testing

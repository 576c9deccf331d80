// The first-run screen on the real widgets in its three variants, driven by states set on the
// holder or by the real driver on scripted tasks and a manual clock; every state drawn in the
// three device classes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "core/platform/platform.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "core/presentation/widgets/figma/plain_text_paragraph.h"
#include "core/presentation/widgets/figma/text_runs_view.h"
#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_syncing.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_colours.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_progress_bar.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_failure_detail_display_widget.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_failure_details_panel.h"
#include "features/data_synchronisation_management/presentation/widgets/syncing_data_percentage_number.h"
#include "features/data_synchronisation_management/support/scripted_synchronisation.h"
#include "features/onboarding_data_synchronisation/presentation/device_onboarding_data_synchronisation.h"
#include "features/onboarding_data_synchronisation/presentation/screens/mobile_onboarding_data_synchronisation_content.h"
#include "features/onboarding_data_synchronisation/presentation/screens/mobile_onboarding_data_synchronisation_content_builder.h"
#include "features/onboarding_data_synchronisation/presentation/screens/mobile_onboarding_data_synchronisation_failure_content.h"
#include "features/onboarding_data_synchronisation/presentation/screens/tablet_landscape_sync_data_to_start_screen.h"
#include "features/onboarding_data_synchronisation/presentation/screens/tablet_portrait_sync_data_to_start_dialog.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/onboarding_data_synchronisation_skip_button.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/onboarding_data_synchronisation_summary.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/onboarding_data_synchronisation_try_again_button.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/toggle_synchronisation_failure_details_widget.h"
#include "support/fake_crash_reporter.h"
#include "support/fake_platform.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace onboarding_screens_cases {

using namespace scripted_synchronisation;
using Stage = MobileOnboardingDataSynchronisationContent::Stage;

// A holder whose states a test may set directly, to show the screen in any state.
class PushableOnboardingCubit : public OnboardingDataSynchronisationCubit {
public:
    using OnboardingDataSynchronisationCubit::OnboardingDataSynchronisationCubit;

    // Hands the state straight to the inherited emitState, so it reaches the widgets as an
    // emission of a real run would, but with no task started and no time needed on the clock.
    void push(OnboardingDataSynchronisationState state) { emitState(std::move(state)); }
};

// The one key for the file download: the fixture registers the task under it, a test scripts its
// answer under it, and calls.count() with it tells how often the download was asked for. All three
// must use the same string, or the counts stay at 0.
const QString kOnboardingFiles = QStringLiteral("files-first-time-download-duration");

// Numbers the entries from 1, so failureEntries(60) runs from "Species 1" to "Species 60" and each
// entry differs in its message. The third field is left empty, and a count of 0 gives an empty
// list.
std::vector<SynchronisationFailureDetailsModel> failureEntries(int count) {
    std::vector<SynchronisationFailureDetailsModel> entries;
    for (int index = 0; index < count; ++index) {
        entries.push_back({QStringLiteral("Species %1: Failed to download data.").arg(index + 1),
                           QStringLiteral("Status code 503"),
                           {}});
    }
    return entries;
}

// Wires a holder, a scripted set of tasks and a manual clock to a real window. SetUp leaves the
// window unopened, so a test can script its answers first and then call open(). The tests look
// pages up again through builder(), content() and failurePage() instead of keeping pointers,
// because a new state or window size can replace the widgets.
class OnboardingDataSynchronisationScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Fonts, the asset folder and the screenshot folder are set through static calls for the
        // whole suite, so once before the first test is enough. mkpath also succeeds when the
        // folder is already there.
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    void SetUp() override {
        // The fake platform goes in before the holder is made, so the keep-awake calls of a run
        // land in platform_->keepAwakeCalls, which the run tests compare at their end.
        Platform::setCurrent(platform_);
        sl().reset();
        // The lambda captures this and puts together the operations from scripted_, so it may be
        // called only while the fixture lives. TearDown therefore resets the locator before the
        // members go.
        sl().registerFactory<OnboardingDataSynchronisationOperations>([this] {
            auto operations = std::make_shared<OnboardingDataSynchronisationOperations>();
            operations->syncLayerSelection = [] {
                return noLayers();
            };
            // The single task besides the files returns a list of 22 outcomes. The tests that need
            // a slow run script their own answer under this same name, again with 22 outcomes.
            operations->nonFileSynchronisationTasks.push_back(
                {QStringLiteral("species-first-time-download-duration"),
                 scripted_.list(QStringLiteral("species-first-time-download-duration"), 22)});
            operations->attemptFileDownload = scripted_.single(kOnboardingFiles);
            return operations;
        });
        // This form of shared_ptr shares the ownership of clock_ but points at it as an IDelay, so
        // the holder waits on the very clock that the tests advance by hand.
        cubit_ = std::make_shared<PushableOnboardingCubit>(
            std::shared_ptr<IDelay>(clock_, clock_.get()));
    }

    void TearDown() override {
        // The order matters: the window goes first, so no widget listens any more, then the
        // deletions it posted are carried out. Only then does the clock run out, which lets tasks
        // still waiting on it finish while scripted_ and the locator are still there. The holder
        // and the globals go last. A test that has already reset the window and the holder loses
        // nothing, as a reset of an empty pointer does nothing.
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock_->runUntilIdle();
        cubit_.reset();
        sl().reset();
        Platform::setCurrent(nullptr);
    }

    // The co_return makes this a coroutine although it awaits nothing, so the layer step of a run
    // ends without a wait on the clock.
    static QCoro::Task<void> noLayers() { co_return; }

    // May be called several times in one test: assigning the new window deletes the one before
    // together with its screen. The screen is built on the current cubit_, so a test that wants a
    // new holder must set it before this call.
    void open(QSize size) {
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The window owns the screen as its child. The raw pointer is valid only until window_ is
        // replaced or reset.
        screen_ = new DeviceOnboardingDataSynchronisation(cubit_, window_.get());
        layout->addWidget(screen_);
        window_->resize(size);
        // The theme is worked out from the window itself, so the size is set first. For the same
        // reason resize() applies the style sheet again after each change of size.
        ThemeStyleSheet::apply(window_.get(), getAppTheme(window_.get()));
        window_->show();
        settle();
    }

    void resize(QSize size) {
        window_->resize(size);
        ThemeStyleSheet::apply(window_.get(), getAppTheme(window_.get()));
        settle();
    }

    // One pass is not enough, because handling an event can post further events and deletions.
    // processEvents() leaves deferred deletions alone when no event loop is running, so they are
    // sent by hand; otherwise a replaced page would still be found by findChild. The manual clock
    // does not move here, so a task waiting on it goes on waiting.
    static void settle() {
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void push(OnboardingDataSynchronisationState state) {
        cubit_->push(std::move(state));
        settle();
    }

    // Needs an open window. The lookup is repeated on each call because a change of variant builds
    // a new builder, and a kept pointer would then be stale.
    MobileOnboardingDataSynchronisationContentBuilder* builder() const {
        return window_->findChild<MobileOnboardingDataSynchronisationContentBuilder*>();
    }
    // Null while the failure page is shown, since the cast then fails. failurePage() is the mirror
    // image, so a test tells from the two which page the builder has put up.
    MobileOnboardingDataSynchronisationContent* content() const {
        return qobject_cast<MobileOnboardingDataSynchronisationContent*>(builder()->page());
    }
    MobileOnboardingDataSynchronisationFailureContent* failurePage() const {
        return qobject_cast<MobileOnboardingDataSynchronisationFailureContent*>(builder()->page());
    }

    // Brings the window to the size first, then waits until the drawing has come to rest and saves
    // it. The name and variant are joined, so "failure" becomes "first_run_failure_" followed by
    // the variant's name.
    void capture(const QString& name, QSize size, const char* variant) {
        resize(size);
        // The turning icon of a run turns for as long as it is shown.
        QList<QWidget*> turning;
        // Collected after the resize, since that can replace the page and its icons. Without this
        // list the wait for a still picture would never end well during a run. An empty list means
        // that the whole window has to come to rest.
        for (QWidget* icon : window_->findChildren<DataSynchronisationButtonSyncing*>()) {
            turning.append(icon);
        }
        // A window that does not settle fails the test but does not stop it, so the picture is
        // still saved and shows what kept moving.
        EXPECT_TRUE(waitUntilDrawnAtRestAround(*window_, turning)) << name.toStdString();
        saveScreenshot(window_.get(),
                       QStringLiteral("first_run_%1_%2").arg(name, QString::fromLatin1(variant)),
                       Drawing::live);
    }

    std::shared_ptr<FakePlatform> platform_ = std::make_shared<FakePlatform>();
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    // Holds a reference to the clock, so clock_ has to stay declared above it: members are made in
    // the order of their declaration and destroyed in the reverse order.
    ScriptedOperations scripted_{*clock_};
    std::shared_ptr<PushableOnboardingCubit> cubit_;
    std::unique_ptr<QWidget> window_;
    DeviceOnboardingDataSynchronisation* screen_ = nullptr;
    FakeCrashReporter crashReports_;
};

// What the content page shows in each state, in the three variants, with its screenshot.
TEST_F(OnboardingDataSynchronisationScreensTest, EachStateShowsItsButtonBarPercentageAndNext) {
    struct Case {
        const char* name;
        // A function instead of a state, because the state is moved into the holder by push() and
        // needed a second time for the expected progress. Each call makes a new one.
        std::function<OnboardingDataSynchronisationState()> state;
        const char* button;
        QString label;
        bool enabled;
        bool bar;
        QColor barColour;
        QString percentage;
        bool next;
    };
    // Only "success" shows the next button; "success_detected" has the same button, bar and
    // percentage but not yet the way on. Where bar is false the colour is not compared, so
    // "initial" leaves it unset.
    const Case cases[] = {
        {"initial",
         [] { return OnboardingDataSynchronisationInitial(); },
         "OnboardingDataSynchronisationButtonActive",
         "Sync Data",
         true,
         false,
         {},
         {},
         false},
        {"syncing", [] { return OnboardingDataSynchronisationSyncing(0.5); },
         "OnboardingDataSynchronisationButtonClicked", "Syncing", false, true,
         DataSynchronisationColours::kTeal, "50%", false},
        {"success_detected", [] { return OnboardingDataSynchronisationSuccessDetected(); },
         "OnboardingDataSynchronisationButtonSuccess", "Completed", false, true,
         DataSynchronisationColours::kTeal, "100%", false},
        {"success", [] { return OnboardingDataSynchronisationSyncSuccessResult(); },
         "OnboardingDataSynchronisationButtonSuccess", "Completed", false, true,
         DataSynchronisationColours::kTeal, "100%", true},
        {"failure_detected", [] { return OnboardingDataSynchronisationSyncFailureDetected(); },
         "OnboardingDataSynchronisationButtonFailureDetected", "Sync Incomplete", false, true,
         DataSynchronisationColours::kRed, "", false},
    };
    for (const ScreenshotVariant& variant : kScreenshotVariants) {
        for (const Case& example : cases) {
            SCOPED_TRACE(std::string(example.name) + " " + variant.name);
            // A new holder and a new window for each pair of state and variant, so nothing that an
            // earlier case left behind can make a later one pass.
            cubit_ = std::make_shared<PushableOnboardingCubit>(
                std::shared_ptr<IDelay>(clock_, clock_.get()));
            open(variant.size);
            push(example.state());
            ASSERT_NE(content(), nullptr);
            QPushButton* button = content()->startButton();
            EXPECT_EQ(button->objectName(), QString::fromLatin1(example.button));
            EXPECT_EQ(button->text(), example.label);
            EXPECT_EQ(button->isEnabled(), example.enabled);
            EXPECT_TRUE(button->isVisible());
            EXPECT_EQ(content()->progressBar()->isVisible(), example.bar);
            if (example.bar) {
                EXPECT_EQ(content()->progressBar()->fillColour(), example.barColour);
                EXPECT_DOUBLE_EQ(content()->progressBar()->progress(), example.state().progress());
            }
            // A hidden label counts as an empty text, so one comparison covers both visibility and
            // content: "initial" and "failure_detected" expect "", while "syncing" with a progress
            // of 0.5 expects "50%".
            EXPECT_EQ(
                content()->percentage()->isVisible() ? content()->percentage()->text() : QString(),
                example.percentage);
            EXPECT_EQ(content()->nextButton()->isVisible(), example.next);
            // Nothing of the page runs off the window or under the card's edge.
            const QRect shown = content()->rect();
            // Each button's rectangle is carried over into the page's coordinates, since its own
            // position is relative to its direct parent. contains() asks for the whole rectangle,
            // so a button cut off by a single pixel fails. A hidden next button is left out, as
            // its geometry says nothing about what is seen.
            for (QWidget* part :
                 {static_cast<QWidget*>(button), static_cast<QWidget*>(content()->nextButton())}) {
                if (part->isVisible()) {
                    const QRect at(part->mapTo(content(), QPoint(0, 0)), part->size());
                    EXPECT_TRUE(shown.contains(at)) << part->objectName().toStdString();
                }
            }
            capture(QString::fromLatin1(example.name), variant.size, variant.name);
        }
    }
}

// The failure page: "Oops", the line, "Try Again" and "Skip"; the details only after
// "View Details", then the summary and one entry per failure, and a second tap changes nothing.
TEST_F(OnboardingDataSynchronisationScreensTest, FailurePageShowsItsDetailsOnlyAfterTheLink) {
    struct Case {
        const char* name;
        std::vector<SynchronisationResult> results;
        QStringList summary;
    };
    // A summary row with a value is written as label and value with a bar between them. Of the
    // five numbers {12, 2, 5, 4, 3}, the first is shown as the total, the second as existing jobs,
    // the third as downloaded and the last as cancelled; the 4 appears in no row. When the second
    // number is 0 its row is dropped, which is the one difference between the last two cases. A
    // result without job numbers gives a sentence in place of the rows.
    const Case cases[] = {
        {"no_job_result",
         {SynchronisationResult()},
         {"Cannot find job download result while job synchronisation is checked"}},
        {"no_existing_failed",
         {SynchronisationResult(JobDownloadResult{12, 0, 5, 4, 3})},
         {"Total jobs received from server:|12", "Jobs downloaded:|5", "Jobs cancelled:|3"}},
        {"existing_failed",
         {SynchronisationResult(JobDownloadResult{12, 2, 5, 4, 3})},
         {"Total jobs received from server:|12", "Existing jobs failed to sync:|2",
          "Jobs downloaded:|5", "Jobs cancelled:|3"}},
    };
    for (const ScreenshotVariant& variant : kScreenshotVariants) {
        for (const Case& example : cases) {
            SCOPED_TRACE(std::string(example.name) + " " + variant.name);
            cubit_ = std::make_shared<PushableOnboardingCubit>(
                std::shared_ptr<IDelay>(clock_, clock_.get()));
            open(variant.size);
            push(OnboardingDataSynchronisationSyncFailureResult(
                example.results, {{"Job attempt download failed.", "<b>Status code 503</b>", {}},
                                  {"Files: Failed to download data.", "timeout", {}}}));
            MobileOnboardingDataSynchronisationFailureContent* page = failurePage();
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->tryAgainButton()->isVisible());
            EXPECT_EQ(page->tryAgainButton()->text(), "Try Again");
            EXPECT_TRUE(page->skipButton()->isVisible());
            EXPECT_EQ(page->skipButton()->text(), "Skip");
            EXPECT_FALSE(page->details()->isVisible());
            // Before the link is tapped the page looks the same whatever the results are, so one
            // picture for each variant is enough.
            if (QString(example.name) == "no_job_result") {
                capture("failure", variant.size, variant.name);
            }
            for (int tap = 0; tap < 2; ++tap) {
                // Run 1 is the second run of the line, as the index starts at 0. Its rectangles
                // are read again for each tap, because opening the details can move the line. A
                // run broken over two lines has several rectangles, and the middle of the first
                // surely lies on the link.
                const QList<QRectF> link = page->viewDetailsLine()->runRects(1);
                ASSERT_FALSE(link.isEmpty());
                QTest::mouseClick(page->viewDetailsLine(), Qt::LeftButton, {},
                                  link.front().center().toPoint());
                settle();
            }
            // The second tap must leave the details open, so this would fail if the link worked as
            // a switch. Exactly two entries further down also show that the second tap added none.
            ASSERT_TRUE(page->details()->detailsShown());
            EXPECT_TRUE(page->details()->isVisible());
            auto* summary = page->details()->findChild<OnboardingDataSynchronisationSummary*>();
            ASSERT_NE(summary, nullptr);
            EXPECT_EQ(summary->shownRows(), example.summary);
            const auto entries =
                page->details()->findChildren<SynchronisationFailureDetailDisplayWidget*>();
            ASSERT_EQ(entries.size(), 2);
            EXPECT_EQ(entries[0]->message()->text(), "Job attempt download failed.");
            // Shown as it came, never read as markup.
            EXPECT_EQ(entries[0]->detail()->text(), "<b>Status code 503</b>");
            capture(QStringLiteral("failure_details_%1").arg(example.name), variant.size,
                    variant.name);
        }
    }
}

// Sixty entries keep the panel within 40 % of the window's height and scroll inside it.
TEST_F(OnboardingDataSynchronisationScreensTest, SixtyEntriesScrollInsideTheirShare) {
    for (const ScreenshotVariant& variant : kScreenshotVariants) {
        SCOPED_TRACE(variant.name);
        cubit_ = std::make_shared<PushableOnboardingCubit>(
            std::shared_ptr<IDelay>(clock_, clock_.get()));
        open(variant.size);
        push(OnboardingDataSynchronisationSyncFailureResult({}, failureEntries(60)));
        // Opens the details without the link, which the test above already covers. The resize to
        // the same size that follows applies the style sheet again and settles, so the panel has
        // its final height when it is measured.
        failurePage()->details()->showDetails();
        resize(variant.size);
        SynchronisationFailureDetailsPanel* panel = failurePage()->details()->panel();
        ASSERT_NE(panel, nullptr);
        // The extra pixel allows for rounding: a window 860 high gives 344, so a panel of up to
        // 345 passes. The scroll bar's maximum above 0 then proves that the entries are taller
        // than the panel and were not simply cut off.
        EXPECT_LE(panel->height(), int(window_->height() * 0.4) + 1);
        EXPECT_GT(panel->verticalScrollBar()->maximum(), 0);
        capture("failure_sixty_entries", variant.size, variant.name);
    }
}

// "Sync Data" disables at the press, so two presses make one run; the run replaces it with
// "Syncing" at 10 %. "Try Again" after a failure brings the content page back at 10 %.
TEST_F(OnboardingDataSynchronisationScreensTest, OnePressMakesOneRunAndTryAgainStartsAnother) {
    // Covers the first run alone: the second run, after "Try Again", finds no scripted failure
    // left and ends in success.
    scripted_.script(kOnboardingFiles, {{failed("Files: Failed to download data.")}});
    open({412, 860});
    QPushButton* start = content()->startButton();
    // Both presses come before any event is handled, so the second one meets the same button.
    // click() does nothing on a disabled button, which is why the button has to be disabled within
    // the first press and not by a later state.
    start->click();
    start->click();
    settle();
    EXPECT_EQ(content()->stage(), Stage::clicked);
    EXPECT_EQ(content()->percentage()->text(), "20%");
    clock_->runUntilIdle();
    settle();
    EXPECT_EQ(scripted_.calls.count(kOnboardingFiles), 1);
    ASSERT_NE(failurePage(), nullptr);

    // Emptied so that the count after the second run covers that run alone. Without it the count
    // would be 2.
    scripted_.calls.clear();
    failurePage()->tryAgainButton()->click();
    settle();
    ASSERT_NE(content(), nullptr);
    EXPECT_EQ(content()->stage(), Stage::clicked);
    EXPECT_TRUE(content()->percentage()->isVisible());
    clock_->runUntilIdle();
    settle();
    EXPECT_EQ(scripted_.calls.count(kOnboardingFiles), 1);
    EXPECT_EQ(cubit_->state().kind(), OnboardingDataSynchronisationState::Kind::syncSuccessResult);
    EXPECT_TRUE(content()->nextButton()->isVisible());
}

// Resizing and turning the window during a run rebuilds the variants on the same holder, and
// the run goes on to its end.
TEST_F(OnboardingDataSynchronisationScreensTest, TurningTheWindowDuringARunKeepsTheRun) {
    // The answer comes after 2000 on the clock, while the test moves it by 600 twice. At 1200 the
    // first task is still waiting, so both changes of size fall in the middle of the run.
    scripted_.script(QStringLiteral("species-first-time-download-duration"),
                     Answer{SynchronisationOutcomes(22, plain()), std::nullopt, Duration(2000)});
    open(kScreenshotVariants[1].size);
    ASSERT_NE(window_->findChild<TabletLandscapeSyncDataToStartScreen*>(), nullptr);
    content()->startButton()->click();
    settle();
    clock_->advance(Duration(600));
    resize(kScreenshotVariants[2].size);
    ASSERT_NE(window_->findChild<TabletPortraitSyncDataToStartDialog*>(), nullptr);
    EXPECT_EQ(content()->stage(), Stage::clicked);
    clock_->advance(Duration(600));
    resize(kScreenshotVariants[0].size);
    // Compares the pointers, so an equal holder made anew by a rebuild would not do.
    EXPECT_EQ(screen_->cubit(), cubit_);
    clock_->runUntilIdle();
    settle();
    EXPECT_EQ(cubit_->state().kind(), OnboardingDataSynchronisationState::Kind::syncSuccessResult);
    EXPECT_TRUE(content()->nextButton()->isVisible());
    // One call at the start and one at the end. A rebuild that started or ended the run again
    // would add further entries.
    EXPECT_EQ(platform_->keepAwakeCalls, (std::vector<bool>{true, false}));
}

// Closing the screen during a run: no crash, and the display is let go.
TEST_F(OnboardingDataSynchronisationScreensTest, ClosingTheScreenDuringARunEndsIt) {
    scripted_.script(QStringLiteral("species-first-time-download-duration"),
                     Answer{SynchronisationOutcomes(22, plain()), std::nullopt, Duration(2000)});
    open({412, 860});
    content()->startButton()->click();
    settle();
    // The window goes before the test's own hold on the holder, as it does when a user closes the
    // screen. The clock then runs past 2000, so the slow answer comes in when nothing shows it any
    // more.
    window_.reset();
    cubit_.reset();
    settle();
    clock_->runUntilIdle();
    // The download would follow the slow task, so a count of 0 proves that the run stopped there
    // and did not go on unseen. The false in the list below shows that the display was released
    // all the same.
    EXPECT_EQ(scripted_.calls.count(kOnboardingFiles), 0);
    EXPECT_EQ(platform_->keepAwakeCalls, (std::vector<bool>{true, false}));
}

}  // namespace onboarding_screens_cases

}  // namespace tarnwell::testing

// Draws the job list on a virtual display into the screenshot folder for review.
#include <gtest/gtest.h>

#include <QDir>

#include "core/presentation/support/screenshot_capture.h"
#include "job_list_screen_fixture.h"

namespace tarnwell::testing {

namespace {

// The two raw strings join into one JSON object: a single item with two label and value pairs.
// Only jobs 1 and 2 get it, so the pictures show rows with and without a card.
const QString kScreenshotCardTemplate = QStringLiteral(
    R"({"Items":[{"DisplayValues":[{"Label":"Asset","Value":"PS-0042 Harbour pump"},)"
    R"({"Label":"Priority","Value":"High"}]}]})");

class JobListScreenshotsTest : public JobListScreenTest {
protected:
    void SetUp() override {
        JobListScreenTest::SetUp();
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
        // The rows differ on purpose: job 2 has a card but no date, job 3 a date but no card, and
        // jobs 4 to 6 have neither.
        insertJobs({{1, QStringLiteral("Inspect harbour pump station"), QStringLiteral("overdue"),
                     QStringLiteral("2024-03-05"), kScreenshotCardTemplate},
                    {2, QStringLiteral("Replace valve on the reservoir outlet main"),
                     QStringLiteral("inProgress"), std::nullopt, kScreenshotCardTemplate},
                    {3, QStringLiteral("Read meters"), QStringLiteral("assigned"),
                     QStringLiteral("2024-03-07")},
                    {4, QStringLiteral("Clear storm drain"), QStringLiteral("assigned")},
                    {5, QStringLiteral("Check playground fence"), QStringLiteral("completed")},
                    {6, QStringLiteral("Unassigned road survey"), QStringLiteral("unassigned")}});
        // The rows above give no completion time, sync status or time of day, so these columns are
        // filled in by SQL afterwards.
        finish(db().execute(QStringLiteral(
            "UPDATE job_schema SET completed_on = 1700000000, job_sync_status = 'Pending sync', "
            "scheduled_time = '14:30' WHERE id = 5")));
        finish(db().execute(
            QStringLiteral("UPDATE job_schema SET scheduled_time = '09:15' WHERE id = 1")));
    }

    void shoot(const QString& name) {
        settle();
        saveScreenshot(root_.get(), name);
    }
};

// Nothing is asserted here; the test yields five pictures, and each screen size starts without the
// selection of the one before.
TEST_F(JobListScreenshotsTest, PhoneListTabletGroupsAndSplitScreen) {
    showScreen(kPhone);
    shoot(QStringLiteral("job_list_mobile"));
    tap(2);
    shoot(QStringLiteral("job_list_mobile_selected"));
    // The phone screen goes first, then the static page stacks and state managers that outlive it,
    // so the page opened by the tap cannot reach the tablet pictures.
    root_.reset();
    settle();
    IDetailsWidget::clearAllRootContainerStack();
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    cubit_->resetJobListState();

    showScreen(kTabletPortrait);
    shoot(QStringLiteral("job_list_tablet_portrait"));
    root_.reset();
    settle();
    // Nothing was tapped in portrait, so resetting the cubit is enough here.
    cubit_->resetJobListState();

    showScreen(kTabletLandscape);
    shoot(QStringLiteral("job_list_tablet_landscape"));
    tap(2);
    shoot(QStringLiteral("job_list_split_screen"));
}

}  // namespace

}  // namespace tarnwell::testing

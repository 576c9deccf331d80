// The job list screen on the real job service and an encrypted file, driven by taps.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/presentation/widgets/figma/splittable_screen_close_button.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/splittable_screen.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "features/job/presentation/screens/job_list_tablet.h"
#include "features/job/presentation/screens/mobile_job_list_screen.h"
#include "features/job/presentation/widgets/job_lifecycle_status_render_widget.h"
#include "job_list_screen_fixture.h"
#include "test_deadline.h"

namespace tarnwell::testing {

namespace {

// Keeps the order of the cards, so a test can compare the display order with a plain list of ids.
std::vector<std::int64_t> cardJobIdsOf(const std::vector<JobCard*>& cards) {
    std::vector<std::int64_t> ids;
    for (const JobCard* card : cards) {
        ids.push_back(card->job().id);
    }
    return ids;
}

class DeviceJobListTest : public JobListScreenTest {
protected:
    std::shared_ptr<SplitScreenCubit> splitScreen() const { return sl().get<SplitScreenCubit>(); }
};

TEST_F(DeviceJobListTest, ThePhoneListsTheJobsInDisplayOrder) {
    // Seeds without a status count as assigned. The expected order is 5, 4, 3, 1, 2: overdue
    // first, then the assigned job with a date, then the undated ones by title, where "a assigned"
    // comes before "b assigned" despite its higher id, and completed last.
    insertJobs(
        {{1, QStringLiteral("b assigned")},
         {2, QStringLiteral("Completed"), QStringLiteral("completed")},
         {3, QStringLiteral("a assigned")},
         {4, QStringLiteral("Scheduled"), QStringLiteral("assigned"), QStringLiteral("2024-03-05")},
         {5, QStringLiteral("Late"), QStringLiteral("overdue")}});
    showScreen(kPhone);
    // A null cast means the screen picked another layout for this size.
    ASSERT_NE(qobject_cast<MobileJobListScreen*>(screen_->listView()), nullptr);
    EXPECT_EQ(cardJobIdsOf(cards()), (std::vector<std::int64_t>{5, 4, 3, 1, 2}));
    // The phone shows one flat list; group headings belong to the tablet layout.
    EXPECT_EQ(screen_->findChildren<QLabel*>(QStringLiteral("groupHeading")).size(), 0);
}

TEST_F(DeviceJobListTest, TheTabletGroupsJobsByStatusInOrderUnderTheirHeadings) {
    // The statuses are inserted out of order and the three assigned jobs are scattered, so neither
    // the group order nor the count of 3 can come from insertion order.
    insertJobs({{1, QStringLiteral("Assigned one")},
                {2, QStringLiteral("Cancelled"), QStringLiteral("cancelled")},
                {3, QStringLiteral("Done"), QStringLiteral("completed")},
                {4, QStringLiteral("Assigned two")},
                {5, QStringLiteral("Working"), QStringLiteral("inProgress")},
                {6, QStringLiteral("Open"), QStringLiteral("unassigned")},
                {7, QStringLiteral("Late"), QStringLiteral("overdue")},
                {8, QStringLiteral("Assigned three")}});
    showScreen(kTabletPortrait);
    auto* tablet = qobject_cast<JobListTablet*>(screen_->listView());
    ASSERT_NE(tablet, nullptr);
    QStringList headings;
    for (const JobListGroupTablet& group : tablet->groups()) {
        headings << JobListGroupTablet::heading(group.status(), group.jobs().size());
    }
    // Headings are built from the groups themselves, which covers groups that may lie below the
    // visible part. The singular "1 job" and plural "3 jobs" are both checked.
    EXPECT_EQ(headings, (QStringList{"Overdue 1 job", "Unassigned 1 job", "In Progress 1 job",
                                     "Assigned 3 jobs", "Completed 1 job", "Cancelled 1 job"}));
    QStringList shown;
    for (const QLabel* label : screen_->findChildren<QLabel*>(QStringLiteral("groupHeading"))) {
        if (label->isVisible()) {
            shown << label->text();
        }
    }
    // Only the first group is looked for among the labels on screen, since lower headings need not
    // be in sight.
    EXPECT_TRUE(shown.contains(QStringLiteral("Overdue 1 job"))) << shown.join(",").toStdString();
    EXPECT_EQ(screen_->findChild<QLabel*>(QStringLiteral("jobsHeading"))->text(),
              QStringLiteral("Jobs"));
}

TEST_F(DeviceJobListTest, ATapOpensTheJobInTheDrawerAndASecondTapClosesIt) {
    insertJobs({{1, QStringLiteral("Pump station")}, {2, QStringLiteral("Reservoir")}});
    showScreen(kPhone);
    tap(2);
    // The content is loaded after the tap returns, so the test waits for it before reading the
    // page.
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen_->drawer()->rootContainer() != nullptr; },
                                remainingTestWaitMs()));
    EXPECT_EQ(cubit_->state().kind(), JobListState::Kind::itemSelected);
    // The static cast does not check the type; it relies on the drawer holding a JobPage after a
    // job has been tapped.
    EXPECT_EQ(std::static_pointer_cast<JobPage>(screen_->drawer()->rootContainer())->title(),
              QStringLiteral("Reservoir"));
    EXPECT_TRUE(jobManager_->isDrawerActive());
    EXPECT_TRUE(cardOf(2)->isHighlighted());
    EXPECT_FALSE(cardOf(1)->isHighlighted());
    EXPECT_FALSE(IDetailsWidget::visitedRootContainerStack().isEmpty());

    // A tap on another job moves the selection over; only a tap on the job that is already
    // selected closes the drawer.
    tap(1);
    EXPECT_TRUE(cardOf(1)->isHighlighted());
    EXPECT_FALSE(cardOf(2)->isHighlighted());
    tap(1);
    // Closing the drawer deselects and reloads.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return cubit_->state().kind() == JobListState::Kind::itemRefresh; },
        remainingTestWaitMs()));
    EXPECT_FALSE(jobManager_->isDrawerActive());
    // The reload can replace the cards, so the card is looked up again until it is there, and no
    // pointer from before is kept.
    ASSERT_TRUE(QTest::qWaitFor([this] { return cardOf(1) != nullptr; }, remainingTestWaitMs()));
    EXPECT_FALSE(cardOf(1)->isHighlighted());
    // Closing must also empty the stack of visited pages, or a later turn of the device could
    // bring back a job that is no longer open.
    EXPECT_TRUE(IDetailsWidget::visitedRootContainerStack().isEmpty());
}

TEST_F(DeviceJobListTest, SidewaysTheJobOpensInTheSplitScreenBesideTheList) {
    insertJobs({{1, QStringLiteral("Pump station")}});
    showScreen(kTabletLandscape);
    tap(1);
    // In landscape the job goes to the second panel of the split screen, so this waits for that
    // state and not for the drawer.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return splitScreen()->state().kind() == SplitScreenState::Kind::panelOnePanelTwo;
        },
        remainingTestWaitMs()));
    // The cast gives null if the panel holds something other than a window, which the next check
    // reports.
    auto window = std::dynamic_pointer_cast<WindowWidget>(splitScreen()->state().panelTwoWidget());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->rootContainer(), nullptr);
    EXPECT_EQ(std::static_pointer_cast<JobPage>(window->rootContainer())->title(),
              QStringLiteral("Pump station"));
    // The drawer must stay empty, so the job is never shown in two places at once.
    EXPECT_FALSE(screen_->drawer()->rootContainer());

    // Its close button gives the list the full width back and deselects the job.
    QWidget* header = window->rootContainer()->containerHeader();
    ASSERT_NE(header, nullptr);
    auto* close = header->findChild<SplittableScreenCloseButton*>();
    ASSERT_NE(close, nullptr);
    // Calls the button's handler directly with the button as its argument, so the test does not
    // depend on where the button lies on the screen.
    close->onPressed()(close);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return splitScreen()->state().kind() == SplitScreenState::Kind::panelOneFullScreen;
        },
        remainingTestWaitMs()));
    settle();
    // Leaving the split screen is not enough: the cubit must have dropped the selection too, or
    // the reloaded card would be highlighted again.
    EXPECT_FALSE(cubit_->state().selectedJob().has_value());
    ASSERT_TRUE(QTest::qWaitFor([this] { return cardOf(1) != nullptr; }, remainingTestWaitMs()));
    EXPECT_FALSE(cardOf(1)->isHighlighted());
}

// Turns from portrait to landscape and back with job 1 open. The job moves from the drawer to the
// split screen and returns, while the cubit's selection stays at 1.
TEST_F(DeviceJobListTest, TurningTheTabletWithAJobOpenKeepsTheSelection) {
    insertJobs({{1, QStringLiteral("Pump station")}, {2, QStringLiteral("Reservoir")}});
    showScreen(kTabletPortrait);
    tap(1);
    // The drawer has to be active before the turn, or there would be no open job to carry over.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return jobManager_->isDrawerActive(); }, remainingTestWaitMs()));
    turnTo(kTabletLandscape);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return splitScreen()->state().kind() == SplitScreenState::Kind::panelOnePanelTwo;
        },
        remainingTestWaitMs()));
    // An empty optional never equals a value, so this fails both for a lost selection and for a
    // different job.
    EXPECT_EQ(cubit_->state().selectedJob(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return cardOf(1) != nullptr; }, remainingTestWaitMs()));
    EXPECT_TRUE(cardOf(1)->isHighlighted());
    turnTo(kTabletPortrait);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return jobManager_->isDrawerActive(); }, remainingTestWaitMs()));
    EXPECT_EQ(cubit_->state().selectedJob(), 1);
    // The manager's flag alone could be set with nothing loaded, so the drawer's content is
    // checked as well.
    ASSERT_NE(screen_->drawer()->rootContainer(), nullptr);
}

TEST_F(DeviceJobListTest, TurningWithTheJobsFormsOpenShowsThemBesideTheJobAndBack) {
    insertJobs({{1, QStringLiteral("Pump station")}});
    showScreen(kTabletPortrait);
    tap(1);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return jobManager_->isDrawerActive(); }, remainingTestWaitMs()));
    // The job's forms opened over its page, as its capture button does.
    const std::shared_ptr<RootContainer> job =
        IDetailsWidget::visitedRootContainerStack().peekIfAny().value();
    // The back stack gets a clone, while the visited stack keeps the original, which is the
    // instance compared after the turn.
    IDetailsWidget::backableRootContainerStack().push(job->clone());
    auto forms = std::make_shared<FormPage>(QStringLiteral("Data Capture"));
    ASSERT_TRUE(finish(screen_->drawer()->loadContent(forms, screen_, true)));
    // Pushed only after the drawer has loaded the forms, so the visited stack reads job first,
    // forms on top. The turn is expected to lay them out in that order.
    IDetailsWidget::visitedRootContainerStack().push(forms);

    turnTo(kTabletLandscape);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            // With two pages open, the list gives up its place: the job takes panel two and the
            // forms panel three.
            return splitScreen()->state().kind() == SplitScreenState::Kind::panelTwoPanelThree;
        },
        remainingTestWaitMs()));
    // These compare pointers, so the pages themselves must be moved over; rebuilt ones with equal
    // content would fail, and would lose whatever had been entered in them.
    EXPECT_EQ(splitScreen()->state().panelTwoWidget()->rootContainer(), job);
    EXPECT_EQ(splitScreen()->state().panelThreeWidget()->rootContainer(), forms);
    EXPECT_TRUE(formManager_->isWindowActive());
    // The turn must neither push the pages again nor drop one, so the count stays at 2.
    EXPECT_EQ(IDetailsWidget::visitedRootContainerStack().length(), 2);

    turnTo(kTabletPortrait);
    // The drawer has room for one page, so going back to portrait shows the top one, the forms,
    // and the job's manager is active in neither place.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return formManager_->isDrawerActive(); }, remainingTestWaitMs()));
    EXPECT_NE(std::dynamic_pointer_cast<FormPage>(screen_->drawer()->rootContainer()), nullptr);
    EXPECT_FALSE(jobManager_->isDrawerActive() || jobManager_->isWindowActive());
}

TEST_F(DeviceJobListTest, ClosingAFormPageReloadsTheListWithTheJobsNewStatus) {
    insertJobs({{1, QStringLiteral("Pump station")}});
    showScreen(kPhone);
    // The badge's object name tells the status. Checking it first proves that the later name is a
    // change.
    ASSERT_EQ(cardOf(1)->findChild<JobLifecycleStatusRenderWidget*>()->badge()->objectName(),
              QStringLiteral("AssignedJobLifecycleStatusWidget"));
    ASSERT_TRUE(finish(screen_->drawer()->loadContent(
        std::make_shared<FormPage>(QStringLiteral("Form")), screen_, true)));
    // Writes straight to the table, bypassing the job service, so the list can learn of the new
    // status only by reading again.
    finish(db().execute(
        QStringLiteral("UPDATE job_schema SET job_lifecycle_status = 'inProgress' WHERE id = 1")));
    // Closes the drawer by naming the type of page it expects there; the result is checked because
    // a refused close would not lead to a reload.
    EXPECT_TRUE(finish(
        screen_->drawer()->closeWithTypeChecking(screen_, RootContainerType::of<FormPage>())));
    settle();
    EXPECT_EQ(cubit_->state().kind(), JobListState::Kind::itemRefresh);
    ASSERT_TRUE(QTest::qWaitFor([this] { return cardOf(1) != nullptr; }, remainingTestWaitMs()));
    // The card is fetched anew here, as the one checked at the start may have been replaced by the
    // reload.
    EXPECT_EQ(cardOf(1)->findChild<JobLifecycleStatusRenderWidget*>()->badge()->objectName(),
              QStringLiteral("InProgressJobLifecycleStatusWidget"));
}

// The list must create cards for the visible rows only. The count is checked at the top and again
// at the bottom, as cards left behind while scrolling would make it grow.
TEST_F(DeviceJobListTest, TwoThousandJobsMakeOnlyTheCardsInSight) {
    std::vector<Seed> seeds;
    for (std::int64_t id = 1; id <= 2000; ++id) {
        // Pads the number to four digits, so that sorting by title matches the numbers: "Job 0999"
        // comes before "Job 2000", where a plain "Job 999" would come after it and be the last
        // card.
        seeds.push_back({id, QStringLiteral("Job %1").arg(id, 4, 10, QLatin1Char('0'))});
    }
    insertJobs(seeds);
    for (const QSize size : {kPhone, kTabletPortrait}) {
        showScreen(size);
        const auto made = screen_->findChildren<JobCard*>().size();
        // The lower bound guards against a list that shows next to nothing, which would pass the
        // upper bound easily.
        EXPECT_GT(made, 2);
        EXPECT_LT(made, 60) << size.width();
        auto* list = screen_->listView()->findChild<LazyRowList*>();
        // Rows are numbered from 0, and a row need not match a job one to one, so the last row
        // comes from the list's own count and not from 2000.
        list->scrollToRow(list->rowCount() - 1);
        settle();
        EXPECT_LT(screen_->findChildren<JobCard*>().size(), 60);
        // Proves that the scroll reached the real end and that the cards there were filled with
        // the right jobs.
        EXPECT_EQ(cards().back()->job().title, QStringLiteral("Job 2000"));
    }
}

TEST_F(DeviceJobListTest, AFailedQueryShowsTheErrorDialog) {
    // No stored registration: the job service refuses the read.
    SharedPreferences::instance().remove(RegistrationLocalStorage::kUserId);
    showScreen(kPhone);
    EXPECT_EQ(cubit_->state().kind(), JobListState::Kind::dataError);
    QDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The dialog may appear only after the state, so each round looks it up again; the
            // pointer is kept for the checks that follow.
            dialog = root_->findChild<QDialog*>(QStringLiteral("jobListErrorDialog"));
            return dialog != nullptr && dialog->isVisible();
        },
        remainingTestWaitMs()));
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Error")));
    // The user must see the cubit's own message, so the expected text is taken from the state and
    // not written out here.
    EXPECT_TRUE(texts.contains(cubit_->state().message())) << texts.join("|").toStdString();
    QPushButton* ok = nullptr;
    // The button is found by its text, as a user would find it.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK")) {
            ok = button;
        }
    }
    ASSERT_NE(ok, nullptr);
    ok->click();
    // Waits until the dialog has left the widget tree, since a dialog that was only hidden would
    // still be found by name.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return root_->findChild<QDialog*>(QStringLiteral("jobListErrorDialog")) == nullptr; },
        remainingTestWaitMs()));
}

}  // namespace

}  // namespace tarnwell::testing

// What the job, property and location pages' buttons do when pressed, and how they follow the
// shared state holders, under the application's real holders on an encrypted file.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_menu_option.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_state.h"
#include "core/presentation/screens/alert_overlay.h"
#include "core/presentation/widgets/figma/job_form_close_button.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/job/presentation/widgets/adhoc_job_form_already_created_dialog.h"
#include "features/map/presentation/widgets/action_buttons/active_delete_job_button.h"
#include "features/map/presentation/widgets/action_buttons/active_job_list_action_button.h"
#include "features/map/presentation/widgets/action_buttons/active_map_action_button.h"
#include "features/map/presentation/widgets/action_buttons/adhoc_job_button.h"
#include "features/map/presentation/widgets/action_buttons/request_an_update_action_button.h"
#include "page_action_buttons_fixture.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/dialog_barrier.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace {

using quillmere::AlertDialogCard;

// Buttons are pressed with real mouse events, and the outcome is read from the fixture's shared
// holders, the database and the recorded analytics events. A press only settles the event loop;
// steps that a button delays or runs in the background have to be waited for by the test itself.
class PageActionButtonPressesTest : public PageActionButtonsTest {
protected:
    static void press(IActionButton* button) {
        // The click goes to the look, the widget that the button shows, not to the button object.
        QTest::mouseClick(button->look(), Qt::LeftButton);
        settle();
    }

    // The open dialog card of the root's page host, once it is there.
    AlertDialogCard* dialogCard() const {
        // Polls until the last of the host's dialogs is an alert card. Another kind of dialog
        // there casts to null and keeps the wait going. The result of the wait is dropped because
        // a null card already tells that the time ran out.
        AlertDialogCard* card = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const auto dialogs = quillmere::PageHost::of(root_.get())->dialogs();
                card = dialogs.empty() ? nullptr : qobject_cast<AlertDialogCard*>(dialogs.back());
                return card != nullptr;
            },
            remainingTestWaitMs()));
        return card;
    }
    static void answer(AlertDialogCard* card, const QString& label) {
        // Buttons are matched by their visible text. A label that no button carries clicks
        // nothing, and the dialog then stays open.
        for (QPushButton* button : card->actionButtons()) {
            if (button->text() == label) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        settle();
    }
    void tapBesideDialog() {
        // The barrier is looked up from the window, and the click lands at (4, 4), near its top
        // left corner, to miss the card. A missing barrier ends only this helper, so callers still
        // have to check what became of the dialog.
        auto* barrier = root_->window()->findChild<quillmere::DialogBarrier*>();
        ASSERT_NE(barrier, nullptr);
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(4, 4));
        settle();
    }
    std::vector<QString> eventNames() const { return analytics_->names(); }
    int eventCount(const char* name) const {
        const std::vector<QString> names = analytics_->names();
        return int(std::ranges::count(names, QString::fromLatin1(name)));
    }
};

// "Map" and "Jobs".

TEST_F(PageActionButtonPressesTest, MapSwitchesToTheMapTurnsTheJobLayerOnOnceAndSelectsTheJob) {
    // Counts the notifier's signals, not just its final value: a layer switched off and on again
    // would end up visible too, but with more than one change.
    int visibilityChanges = 0;
    QObject::connect(jobLayer_.get(), &LayerVisibilityNotifier::changed,
                     [&visibilityChanges] { ++visibilityChanges; });
    auto* button = new ActiveMapActionButton(kJob);
    showRow({button});

    QElapsedTimer sincePress;
    sincePress.start();
    press(button);
    // The order of these two reads matters. The status is taken first and the clock second, so if
    // the delay has not passed by the clock, it had not passed at the status either. On a slow
    // machine early is false and the check is left out instead of failing.
    const JobSelectionStatus atOnce = jobSelection_->state().status;
    const bool early = sincePress.elapsed() < ActiveMapActionButton::kSelectionDelay.count();
    EXPECT_EQ(ScreenTracker::previousScreen(), QStringLiteral("Job List"));
    EXPECT_EQ(ScreenTracker::currentScreen(), screenNameOf(AppMenuBarMenuOption::map));
    EXPECT_EQ(menuBar_->state().option(), AppMenuBarMenuOption::map);
    EXPECT_TRUE(jobLayer_->isVisible());
    EXPECT_EQ(visibilityChanges, 1);
    EXPECT_TRUE(MapLayerHelper::jobLayerActive);
    // The job is selected only once the map has had its moment.
    if (early) {
        EXPECT_EQ(atOnce, JobSelectionStatus::initial);
    }
    ASSERT_TRUE(waitUntil(
        [this] {
            return jobMapLayer_->selectedJob().has_value()
                   && jobSelection_->state().status == JobSelectionStatus::onTapLoadedSuccess;
        },
        "the job selected on the map"));
    // The clock was started before the press, so it can only show more time than the button's own
    // delay has used. The bound therefore holds on a slow machine as well.
    EXPECT_GE(sincePress.elapsed(), ActiveMapActionButton::kSelectionDelay.count());
    ASSERT_TRUE(jobMapLayer_->selectedJob().has_value());
    EXPECT_EQ(jobMapLayer_->selectedJob()->id, kJob);
    EXPECT_EQ(jobSelection_->state().status, JobSelectionStatus::onTapLoadedSuccess);
    EXPECT_TRUE(jobLayerSelected());
    EXPECT_EQ((std::vector<QString>{"view_jobOnMap", eventNameOf(AppMenuBarMenuOption::map),
                                    "add_LayerFromLibrary"}),
              eventNames());

    // Pressed again while the layer is shown: the layer is left alone, the rest happens again.
    menuBar_->menuBarStateChanged(AppMenuBarState(AppMenuBarMenuOption::jobList));
    // The first press left the job selected. Without clearing it, the wait below would be
    // satisfied at once and prove nothing about the second press.
    jobMapLayer_->setSelectedJob(std::nullopt);
    press(button);
    ASSERT_TRUE(waitUntil([this] { return jobMapLayer_->selectedJob().has_value(); },
                          "the job selected on the map again"));
    // Still 1 and still one "add_LayerFromLibrary", while "view_jobOnMap" has gone from 1 to 2:
    // the press is recorded each time, the layer only when it is turned on.
    EXPECT_EQ(visibilityChanges, 1);
    EXPECT_EQ(eventCount("add_LayerFromLibrary"), 1);
    EXPECT_EQ(eventCount("view_jobOnMap"), 2);
    EXPECT_EQ(menuBar_->state().option(), AppMenuBarMenuOption::map);
    ASSERT_TRUE(jobMapLayer_->selectedJob().has_value());

    // The user hid the layer in between, as the layer panel does: it is turned on again.
    MapLayerHelper::jobLayerActive = false;
    jobLayer_->setVisible(false);
    const auto jobLayer =
        finish(LayerSelectionService(std::make_shared<LayerSelectionDataAccess>(sharedDb()))
                   .getOptionalLayerSelectionByLayerName(QStringLiteral("Job")));
    ASSERT_NE(jobLayer, nullptr);
    // The stored row is read first and handed over as a copy with its selection off. The check on
    // the next line makes sure that the layer really is unticked, as the later wait for
    // jobLayerSelected() would otherwise pass by itself.
    finish(layerSelection_->toggleSelection(jobLayer->copyWith(false)));
    EXPECT_FALSE(jobLayerSelected());
    jobMapLayer_->setSelectedJob(std::nullopt);
    press(button);
    ASSERT_TRUE(
        waitUntil([this] { return jobMapLayer_->selectedJob().has_value() && jobLayerSelected(); },
                  "the job selected on the map, its layer ticked"));
    EXPECT_TRUE(jobLayer_->isVisible());
    EXPECT_TRUE(MapLayerHelper::jobLayerActive);
    EXPECT_TRUE(jobLayerSelected());
    // The first and the third press turned the layer on, the second did not, hence 2.
    EXPECT_EQ(eventCount("add_LayerFromLibrary"), 2);
}

TEST_F(PageActionButtonPressesTest, JobsSwitchesToTheListAndSelectsTheJobThere) {
    // The test has to start on the map, or "Map" could not be the previous screen after the press.
    // Events recorded up to here are then dropped, because the list compared below must hold the
    // press's own events and nothing else.
    menuBar_->menuBarStateChanged(AppMenuBarState(AppMenuBarMenuOption::map));
    analytics_->events.clear();
    auto* button = new ActiveJobListActionButton(kJob);
    showRow({button});

    QElapsedTimer sincePress;
    sincePress.start();
    press(button);
    // Read before the clock, for the same reason as in the map test: only a value known to be
    // taken within the delay may be expected to be empty.
    const bool selectedAtOnce = jobList_->state().selectedJob().has_value();
    const bool early = sincePress.elapsed() < ActiveJobListActionButton::kSelectionDelay.count();
    EXPECT_EQ(ScreenTracker::previousScreen(), QStringLiteral("Map"));
    EXPECT_EQ(menuBar_->state().option(), AppMenuBarMenuOption::jobList);
    EXPECT_EQ(
        (std::vector<QString>{"view_jobOnJobList", eventNameOf(AppMenuBarMenuOption::jobList)}),
        eventNames());
    // The card is selected only once the list has had its moment.
    if (early) {
        EXPECT_FALSE(selectedAtOnce);
    }
    ASSERT_TRUE(waitUntil([this] { return jobList_->state().selectedJob().has_value(); },
                          "the job selected in the list"));
    EXPECT_GE(sincePress.elapsed(), ActiveJobListActionButton::kSelectionDelay.count());
    EXPECT_EQ(jobList_->state().selectedJob(), std::optional<std::int64_t>(kJob));
    // The job layer is none of this button's business.
    EXPECT_FALSE(jobLayer_->isVisible());
}

// The delayed selection must not reach through the button that started it. Both buttons are
// destroyed with their row while their timers may still be running, and both selections have to
// arrive all the same.
TEST_F(PageActionButtonPressesTest, TheSelectionTimersFireAfterThePageHasGone) {
    auto* map = new ActiveMapActionButton(kJob);
    auto* jobs = new ActiveJobListActionButton(kJob);
    showRow({map, jobs});
    press(map);
    press(jobs);
    // The page, and with it its buttons, goes before the timers fire.
    delete row_;
    // The row is gone, so the fixture's pointer to it must not be left dangling.
    row_ = nullptr;
    ASSERT_TRUE(waitUntil(
        [this] {
            return jobMapLayer_->selectedJob().has_value()
                   && jobList_->state().selectedJob().has_value();
        },
        "the job selected on the map and in the list"));
    ASSERT_TRUE(jobMapLayer_->selectedJob().has_value());
    EXPECT_EQ(jobMapLayer_->selectedJob()->id, kJob);
    EXPECT_EQ(jobList_->state().selectedJob(), std::optional<std::int64_t>(kJob));
}

// "Delete".

class DeleteJobPressTest : public PageActionButtonPressesTest {
protected:
    // The job and its form part are stored first, and the list and the map layer are loaded after
    // them. Without these reloads the two holders would not know the job, and the later checks
    // that it has disappeared from them would pass without any deletion.
    void SetUp() override {
        PageActionButtonPressesTest::SetUp();
        insertJob(kAdhocJob);
        insertPart(kValid, kForm, kAdhocJob);
        finish(jobList_->getJobData());
        finish(jobSelection_->refreshJobLayer());
    }
    bool listShows(std::int64_t id) const {
        const auto& jobs = *jobList_->state().jobs();
        return std::ranges::any_of(jobs, [id](const JobModel& job) { return job.id == id; });
    }
    bool layerShows(std::int64_t id) const {
        return std::ranges::any_of(jobMapLayer_->jobs(),
                                   [id](const JobModel& job) { return job.id == id; });
    }
};

// The same button is pressed in both rounds, so the second round also shows that a dismissed
// dialog leaves the button able to ask again.
TEST_F(DeleteJobPressTest, CancelOrATapBesideTheDialogDeletesNothing) {
    const auto drawer = drawerShowing(std::make_shared<JobPage>(QStringLiteral("Adhoc job")));
    auto* button = new ActiveDeleteJobButton(kAdhocJob, drawer.get());
    showRow({button});
    for (const bool tapBeside : {false, true}) {
        press(button);
        AlertDialogCard* card = dialogCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->titleLabel()->text(), ActiveDeleteJobButton::kTitle);
        EXPECT_EQ(card->contentLabel()->text(), ActiveDeleteJobButton::kQuestion);
        // Has to stop the test on a wrong count, since the two lines below index into the buttons.
        ASSERT_EQ(card->actionButtons().size(), 2u);
        EXPECT_EQ(card->actionButtons()[0]->text(), QStringLiteral("Ok"));
        EXPECT_EQ(card->actionButtons()[1]->text(), QStringLiteral("Cancel"));
        if (tapBeside) {
            tapBesideDialog();
        } else {
            answer(card, ActiveDeleteJobButton::kCancel);
        }
        ASSERT_TRUE(
            waitUntil([this] { return quillmere::PageHost::of(root_.get())->dialogs().empty(); },
                      "the dialog closed"));
        EXPECT_TRUE(quillmere::PageHost::of(root_.get())->dialogs().empty());
        EXPECT_TRUE(jobStored(kAdhocJob));
        EXPECT_TRUE(jobPages_->isDrawerActive());
    }
}

TEST_F(DeleteJobPressTest, OkDeletesTheJobClosesItsPageAndReloadsTheLayerAndLaterTheList) {
    struct Case {
        std::string name;
        bool splitScreen;
    };
    for (const Case& each :
         std::vector<Case>{{"in a drawer", false}, {"in the split screen", true}}) {
        // The first round deletes the job that SetUp stored, so the second has to store it again
        // and reload both holders. In the first round the job is still there and this block is
        // skipped.
        if (!jobStored(kAdhocJob)) {
            insertJob(kAdhocJob);
            insertPart(kValid, kForm, kAdhocJob);
            finish(jobList_->getJobData());
            finish(jobSelection_->refreshJobLayer());
        }
        const auto drawer = drawerShowing(std::make_shared<JobPage>(QStringLiteral("Adhoc job")));
        if (each.splitScreen) {
            splitScreen_->displayPanelOnePanelTwo(drawer);
        }
        auto* button = new ActiveDeleteJobButton(kAdhocJob, drawer.get());
        showRow({button});

        press(button);
        // Started before the dialog is even looked for, so the time measured covers at least the
        // whole refresh delay after "Ok".
        QElapsedTimer sinceOk;
        sinceOk.start();
        answer(dialogCard(), ActiveDeleteJobButton::kOk);
        ASSERT_TRUE(QTest::qWaitFor([] { return !jobStored(kAdhocJob); }, remainingTestWaitMs()))
            << each.name;
        ASSERT_TRUE(waitUntil(
            [this] {
                return !jobPages_->isDrawerActive() && !layerShows(kAdhocJob)
                       && splitScreen_->state().kind()
                              == SplitScreenState::Kind::panelOneFullScreen;
            },
            "the page closed and the layer reloaded"))
            << each.name;
        EXPECT_TRUE(partsOf(kAdhocJob).empty()) << each.name;
        EXPECT_FALSE(jobPages_->isDrawerActive()) << each.name;
        EXPECT_FALSE(layerShows(kAdhocJob)) << each.name;
        // The other job has to survive. Without this check a layer that was merely emptied would
        // look the same as one that was reloaded.
        EXPECT_TRUE(layerShows(kJob)) << each.name;
        EXPECT_EQ(splitScreen_->state().kind(), SplitScreenState::Kind::panelOneFullScreen)
            << each.name;
        // The list reloads half a second later; while it loads it shows neither job.
        ASSERT_TRUE(waitUntil([this] { return !listShows(kAdhocJob) && listShows(kJob); },
                              "the list reloaded"))
            << each.name;
        EXPECT_GE(sinceOk.elapsed(), ActiveDeleteJobButton::kJobListRefreshDelay.count())
            << each.name;
        EXPECT_FALSE(listShows(kAdhocJob)) << each.name;
        EXPECT_TRUE(listShows(kJob)) << each.name;
        // Takes the pressed button out of the row, which both rounds share, so that the second
        // round's row holds only its own button.
        delete row_->layout()->takeAt(0)->widget();
    }
}

TEST_F(DeleteJobPressTest, AButtonGoneBeforeTheDeletionEndsStillReloadsTheLayerAndTheList) {
    const auto drawer = drawerShowing(std::make_shared<JobPage>(QStringLiteral("Adhoc job")));
    // The split screen is opened first so that a skipped closing step can be told apart: the kind
    // stays panelOnePanelTwo here, whereas a completed one would leave panelOneFullScreen.
    splitScreen_->displayPanelOnePanelTwo(drawer);
    auto* button = new ActiveDeleteJobButton(kAdhocJob, drawer.get());
    showRow({button});
    press(button);
    AlertDialogCard* card = dialogCard();
    ASSERT_NE(card, nullptr);
    // The page leaves the screen while the user reads the question.
    row_->hide();
    // The dialog belongs to the page host and not to the hidden row, so it can still be answered.
    // Deleting the job and reloading the layer and the list therefore must not depend on the
    // button being on screen.
    answer(card, ActiveDeleteJobButton::kOk);
    ASSERT_TRUE(QTest::qWaitFor([] { return !jobStored(kAdhocJob); }, remainingTestWaitMs()));
    ASSERT_TRUE(waitUntil([this] { return !layerShows(kAdhocJob) && !listShows(kAdhocJob); },
                          "the layer and the list reloaded"));
    EXPECT_FALSE(layerShows(kAdhocJob));
    EXPECT_FALSE(listShows(kAdhocJob));
    // Only the page's own steps are skipped.
    EXPECT_TRUE(jobPages_->isDrawerActive());
    EXPECT_EQ(splitScreen_->state().kind(), SplitScreenState::Kind::panelOnePanelTwo);
}

TEST_F(DeleteJobPressTest, AFailedDeletionLeavesThePageAndShowsNothing) {
    // The trigger aborts the DELETE statement itself, so the deletion fails with a database error
    // while the job's row stays where it is.
    finish(db().executeScript(
        QStringLiteral("CREATE TRIGGER failing_job_delete BEFORE DELETE ON job_schema BEGIN "
                       "SELECT RAISE(ABORT, 'disk full'); END;")));
    const auto drawer = drawerShowing(std::make_shared<JobPage>(QStringLiteral("Adhoc job")));
    auto* button = new ActiveDeleteJobButton(kAdhocJob, drawer.get());
    showRow({button});
    // Noted before the press: a reload of the layer after the failure would be expected to show as
    // a different status.
    const JobSelectionStatus layerBefore = jobSelection_->state().status;
    press(button);
    answer(dialogCard(), ActiveDeleteJobButton::kOk);
    // The failed deletion changes nothing to wait for: time for a wrong step to show, which a
    // slow machine only hides, never fails by.
    settleFor(700);
    finish(db().executeScript(QStringLiteral("DROP TRIGGER failing_job_delete;")));
    EXPECT_TRUE(jobStored(kAdhocJob));
    EXPECT_TRUE(jobPages_->isDrawerActive());
    EXPECT_EQ(jobSelection_->state().status, layerBefore);
    EXPECT_TRUE(listShows(kAdhocJob));
    EXPECT_TRUE(quillmere::PageHost::of(root_.get())->dialogs().empty());
    EXPECT_EQ(root_->findChild<AlertOverlay*>(), nullptr);
}

// "Create Job".

MapPolygon propertyOutline() {
    // A square of 0.1 degree each way. It takes five points because the last repeats the first to
    // close the ring. Longitude comes first here, as 174.7 cannot be a latitude, which is the
    // reverse of setPinnedLocation(-36.91, 174.77) further down.
    return MapPolygon({MapPolygonRing(
        {{174.7, -36.9}, {174.8, -36.9}, {174.8, -36.8}, {174.7, -36.8}, {174.7, -36.9}}, {})});
}

// The button under test and params_ share one parameter object, so a test can compare what the
// notifier holds with what the button was given. states_ stays empty until recordStates() is
// called, and it then grows with each change of the creation holder.
class CreateJobPressTest : public PageActionButtonPressesTest {
protected:
    AdhocJobButton* showCreateJob() {
        // Made anew on each call, so a pin set during an earlier case cannot carry over into the
        // next one.
        params_ = std::make_shared<AdhocJobParams>(propertyParams(QStringLiteral("R. Tane")));
        auto* button =
            new AdhocJobButton(params_, std::make_shared<const MapPolygon>(propertyOutline()));
        showRow({button});
        return button;
    }
    std::vector<CreateAdhocJobState::Kind> kinds() const {
        std::vector<CreateAdhocJobState::Kind> out;
        for (const CreateAdhocJobState& state : states_) {
            out.push_back(state.kind());
        }
        return out;
    }
    // The dialog shown, once it is; null if none comes.
    AdhocJobFormAlreadyCreatedDialog* alreadyCreatedDialog() const {
        return waitUntilShownIn<AdhocJobFormAlreadyCreatedDialog>(*root_, "the dialog shown");
    }
    void recordStates() {
        // The state is copied at each signal, which keeps the steps in between that a later look
        // at the holder would miss. With root_ as the context object, Qt ends the connection when
        // root_ is destroyed.
        QObject::connect(creation_.get(), &StateHolderBase::stateChanged, root_.get(),
                         [this] { states_.push_back(creation_->state()); });
    }

    std::shared_ptr<AdhocJobParams> params_;
    std::vector<CreateAdhocJobState> states_;
};

// With no definition the road ends without a job, with one the job is made straight away, and with
// two the choice is left open and the count stays at 0. Each case checks both the last state and
// the stored jobs, because the state alone would not show a job made by mistake.
TEST_F(CreateJobPressTest, TheNumberOfJobFormsDecidesWhatFollowsThePress) {
    using Kind = CreateAdhocJobState::Kind;
    struct Case {
        std::string name;
        std::vector<std::pair<std::int64_t, const char*>> forms;
        Kind last;
        std::int64_t jobsMade;
    };
    const std::vector<Case> cases = {
        {"none", {}, Kind::noFormDefinitionDetected, 0},
        {"one: made at once, without the modal",
         {{kSiteVisit, "Site visit"}},
         Kind::createdSuccess,
         1},
        {"several: left to the modal",
         {{kSiteVisit, "Site visit"}, {kTreeReport, "Tree report"}},
         Kind::multipleFormDefinitionDetected,
         0},
    };
    // Connected once, before the loop. A connection in each round would record every state twice
    // in the second case and three times in the third.
    recordStates();
    for (const Case& each : cases) {
        empty(QStringLiteral("adhoc_form_schema"));
        // The case with one definition leaves a job behind, and the next case expects a count of
        // 0. The delete reaches that job by its id below zero.
        finish(db().executeScript(QStringLiteral("DELETE FROM job_schema WHERE id < 0;")));
        for (const auto& [id, name] : each.forms) {
            storeAdhocJobForm(id, QString::fromLatin1(name));
        }
        // Without this the last state of the previous case would still be in the list while the
        // wait below looks for the new one.
        states_.clear();
        AdhocJobButton* button = showCreateJob();
        press(button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !states_.empty() && kinds().back() == each.last; },
                                    remainingTestWaitMs()))
            << each.name;
        // Time for a wrong state to follow, which a slow machine only hides, never fails by.
        settleFor(300);
        EXPECT_EQ(kinds().back(), each.last) << each.name;
        EXPECT_EQ(adhocJobCount(), each.jobsMade) << each.name;
        EXPECT_EQ(root_->findChild<AdhocJobFormAlreadyCreatedDialog*>(), nullptr) << each.name;
        // The notifier holds the property's road for the pin screen and the modal.
        EXPECT_EQ(adhocJob_->creationMethod(),
                  std::optional(AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON))
            << each.name;
        EXPECT_EQ(adhocJob_->pinnedLatitude(), params_->latitude) << each.name;
        EXPECT_EQ(adhocJob_->pinnedLongitude(), params_->longitude) << each.name;
        // Stops the test before the line below reads through the pointer.
        ASSERT_NE(adhocJob_->adhocJobParams(), nullptr) << each.name;
        EXPECT_EQ(adhocJob_->adhocJobParams()->entityId, params_->entityId) << each.name;
        delete row_->layout()->takeAt(0)->widget();
    }
}

// A button can be shown as a copy, or as a copy of a copy, so the parameters have to be shared
// between them and not duplicated by clone().
TEST_F(CreateJobPressTest, APinSetForAPressOfOneCopyReachesTheButtonAndEveryOtherCopy) {
    AdhocJobButton* button = showCreateJob();
    std::unique_ptr<IActionButton> firstCopy(button->clone());
    std::unique_ptr<IActionButton> copyOfCopy(firstCopy->clone());
    auto* pressed = qobject_cast<AdhocJobButton*>(firstCopy.get());
    ASSERT_NE(pressed, nullptr);
    // Pressed directly, without a mouse event, because the copies were never put into a row.
    pressed->press();
    settle();
    // What the pin-location screen does with the pin it was given.
    adhocJob_->adhocJobParams()->setPinnedLocation(-36.91, 174.77);
    for (IActionButton* holder :
         {static_cast<IActionButton*>(button), firstCopy.get(), copyOfCopy.get()}) {
        const auto* shown = qobject_cast<AdhocJobButton*>(holder);
        ASSERT_NE(shown, nullptr);
        // All three holders have to report the new pin, although only the first copy was pressed
        // and the pin was set through the notifier.
        EXPECT_EQ(shown->adhocJobParams()->latitude, std::optional(-36.91));
        EXPECT_EQ(shown->adhocJobParams()->longitude, std::optional(174.77));
    }
}

TEST_F(CreateJobPressTest, APropertyWithAJobAsksFirstAndNoEndsTheRoad) {
    storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
    AdhocJobButton* button = showCreateJob();
    press(button);
    ASSERT_TRUE(QTest::qWaitFor([this] { return adhocJobCount() == 1; }, remainingTestWaitMs()));
    // The job is in the database before the creation reports its end. The next press has to wait
    // for that report, or it could fall into a creation that is still running.
    ASSERT_TRUE(waitUntil(
        [this] { return creation_->state().kind() == CreateAdhocJobState::Kind::createdSuccess; },
        "the creation's end"));

    // "No" has to come first: the two expected counts build on the one job made above.
    for (const QString& choice :
         {AdhocJobFormAlreadyCreatedDialog::kNo, AdhocJobFormAlreadyCreatedDialog::kYes}) {
        press(button);
        AdhocJobFormAlreadyCreatedDialog* dialog = alreadyCreatedDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("alertDialogText"))->text(),
                  CreateAdhocJobCubit::kAlreadyCreatedMessage);
        // One job exists already. "No" leaves it at 1, and "Yes" afterwards makes the second,
        // giving 2.
        const std::int64_t wanted = choice == AdhocJobFormAlreadyCreatedDialog::kNo ? 1 : 2;
        // Becomes null by itself if the dialog is destroyed on closing, so the wait can accept a
        // deleted dialog as well as a hidden one without touching freed memory.
        const QPointer<AdhocJobFormAlreadyCreatedDialog> answered(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>(choice), Qt::LeftButton);
        ASSERT_TRUE(waitUntil(
            [&] {
                return (answered.isNull() || !answered->isVisible()) && adhocJobCount() == wanted;
            },
            "the dialog closed"))
            << choice.toStdString();
        // Time for a wrongly made job to show, which a slow machine only hides, never fails by.
        settleFor(300);
        EXPECT_EQ(adhocJobCount(), choice == AdhocJobFormAlreadyCreatedDialog::kNo ? 1 : 2)
            << choice.toStdString();
    }
}

TEST_F(CreateJobPressTest, TheMapsOwnSingleDefinitionRoadMakesNothingHere) {
    storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
    showCreateJob();
    recordStates();
    // The same single definition that makes a job at once after a press of the button. Asked for
    // with the map's method it stops at singleFormDefinitionDetected, and the shown button, which
    // hears the same holder, must not take it further.
    finish(creation_->getAdhocFormDefinition(AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON,
                                             kInstance));
    // Time for a wrongly made job to show, which a slow machine only hides, never fails by.
    settleFor(300);
    EXPECT_EQ(kinds().back(), CreateAdhocJobState::Kind::singleFormDefinitionDetected);
    EXPECT_EQ(adhocJobCount(), 0);
}

TEST_F(CreateJobPressTest, AHiddenButtonNoLongerFollowsTheCreation) {
    storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
    showCreateJob();
    row_->hide();
    settle();
    // This asks for the definition with the method that a press uses, and one is stored, so a
    // button that was still listening would go on to make a job. Only the hidden row accounts for
    // the count of 0.
    finish(creation_->getAdhocFormDefinition(AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON,
                                             kInstance));
    // Time for a wrongly made job to show, which a slow machine only hides, never fails by.
    settleFor(300);
    EXPECT_EQ(adhocJobCount(), 0);
}

// "Request an Update".

class RequestAnUpdatePressTest : public PageActionButtonPressesTest {
protected:
    static constexpr std::int64_t kRequestForm = 601;
    static constexpr std::int64_t kLocation = 88;

    void SetUp() override {
        PageActionButtonPressesTest::SetUp();
        // This id and key are what goodKey() names. The JSON there spells them out, so a change to
        // either has to be made in both places.
        insertAdhocForm(kRequestForm, QStringLiteral("edit-location"));
        insertPart(kValid);
        locationPage_ = std::make_shared<LocationTestPage>(QStringLiteral("Culvert"));
        drawer_ = drawerShowing(locationPage_);
    }
    // Each call adds a button to the current row_ and ties it to the drawer as it is now. A test
    // that calls this in a loop has to remove the old button itself.
    RequestAnUpdateActionButton* showRequest(const QString& key) {
        RequestAnUpdateActionButton::Fields fields;
        fields.detailsWidget = drawer_;
        fields.jobId = kJob;
        fields.pageContext = row_;
        fields.editLocationSharedDefinitionKey = key;
        fields.locationId = kLocation;
        fields.locationTypeId = 12;
        fields.locationTypeName = QStringLiteral("Culvert");
        auto* button = new RequestAnUpdateActionButton(fields);
        showRow({button});
        return button;
    }
    static QString goodKey() {
        return QStringLiteral(R"({"FormKey":"edit-location","FormId":601})");
    }
    AlertOverlay* errorAlert() const {
        // Null once the remaining test time is used up, so the caller has to check before reading
        // the alert's text.
        AlertOverlay* alert = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                alert = root_->findChild<AlertOverlay*>();
                return alert != nullptr;
            },
            remainingTestWaitMs()));
        return alert;
    }
    static QString textOf(const AlertOverlay* alert) {
        // The texts of all labels are joined, so a check for a message does not depend on which
        // label of the alert carries it.
        QStringList texts;
        for (const QLabel* label : alert->findChildren<QLabel*>()) {
            texts << label->text();
        }
        return texts.join(QLatin1Char('|'));
    }

    std::shared_ptr<LocationTestPage> locationPage_;
    std::shared_ptr<DrawerWidget> drawer_;
};

TEST_F(RequestAnUpdatePressTest, AGoodKeyAddsTheRequestAndOpensTheFormsOverTheLocation) {
    // Moved away first, so that finding kInitialHeight after the press shows that the height was
    // reset.
    drawerHeight_->setDrawerHeight(520);
    RequestAnUpdateActionButton* button = showRequest(goodKey());
    // A marker entry. Its value is null, but contains() looks only at the key, so the entry
    // disappears only if the press clears the engines.
    FormEngineManager::jobFormPartIdFormEngineMap()[999] = nullptr;
    const std::size_t partsBefore = partsOf().size();

    press(button);
    EXPECT_FALSE(FormEngineManager::jobFormPartIdFormEngineMap().contains(999));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !formsPages_->pages.empty(); }, remainingTestWaitMs()));
    ASSERT_TRUE(waitUntil([this] { return drawer_->rootContainer() == formsPages_->pages.front(); },
                          "the forms shown in the drawer"));
    EXPECT_EQ(partsOf().size(), partsBefore + 1);
    // The forms page has to be given the parts as read after the request was stored: those from
    // before plus the new one.
    EXPECT_EQ(formsPages_->partsGiven, std::vector<std::size_t>{partsBefore + 1});
    EXPECT_EQ(formsPages_->completedGiven, std::vector<bool>{false});
    const std::shared_ptr<FormPage> formsPage = formsPages_->pages.front();
    // Shown expanded in the location's drawer, with the location page to go back to.
    EXPECT_EQ(drawer_->rootContainer(), formsPage);
    EXPECT_TRUE(formPages_->isDrawerActive());
    EXPECT_EQ(DrawerBloc::of(root_.get())->state().kind(), DrawerState::Kind::expanded);
    EXPECT_DOUBLE_EQ(drawerHeight_->height(), DrawerHeightNotifier::kInitialHeight);
    ASSERT_EQ(IDetailsWidget::backableRootContainerStack().length(), 1);
    const auto back = *IDetailsWidget::backableRootContainerStack().peekIfAny();
    // The page kept for going back is of the location page's type but is another object, so it has
    // to be a copy of the page that the forms replaced.
    EXPECT_NE(back, locationPage_);
    EXPECT_NE(std::dynamic_pointer_cast<LocationTestPage>(back), nullptr);
    ASSERT_EQ(IDetailsWidget::visitedRootContainerStack().length(), 1);
    EXPECT_EQ(*IDetailsWidget::visitedRootContainerStack().peekIfAny(), formsPage);
    ASSERT_NE(qobject_cast<JobFormCloseButton*>(formsPage->closeButton()), nullptr);

    // Its close button closes the forms and forgets the pages under them.
    formsPage->closeButton()->onPressed()(formsPage->closeButton());
    ASSERT_TRUE(waitUntil(
        [this] {
            return !formPages_->isDrawerActive()
                   && IDetailsWidget::backableRootContainerStack().isEmpty();
        },
        "the forms closed"));
    EXPECT_FALSE(formPages_->isDrawerActive());
    EXPECT_TRUE(IDetailsWidget::backableRootContainerStack().isEmpty());
    EXPECT_TRUE(IDetailsWidget::visitedRootContainerStack().isEmpty());
}

// Each key breaks one condition: text that is not JSON, an array in place of an object, a number
// as FormKey, a string or a fraction as FormId, either field left out, and a null string. In every
// case the engines are cleared but no part is added.
TEST_F(RequestAnUpdatePressTest, ABadKeyStopsAfterForgettingTheEnginesWithoutAWord) {
    const std::vector<QString> keys = {
        QStringLiteral("not json"),
        QStringLiteral(R"(["edit-location", 601])"),
        QStringLiteral(R"({"FormKey":7,"FormId":601})"),
        QStringLiteral(R"({"FormKey":"edit-location","FormId":"601"})"),
        QStringLiteral(R"({"FormKey":"edit-location","FormId":601.5})"),
        QStringLiteral(R"({"FormKey":"edit-location"})"),
        QStringLiteral(R"({"FormId":601})"),
        QString(),
    };
    const std::size_t partsBefore = partsOf().size();
    for (const QString& key : keys) {
        RequestAnUpdateActionButton* button = showRequest(key);
        // Put back in every round, because the previous press has removed it.
        FormEngineManager::jobFormPartIdFormEngineMap()[999] = nullptr;
        press(button);
        // Nothing follows to wait for: time for a wrong step to show, which a slow machine only
        // hides, never fails by.
        settleFor(200);
        EXPECT_FALSE(FormEngineManager::jobFormPartIdFormEngineMap().contains(999))
            << key.toStdString();
        EXPECT_EQ(partsOf().size(), partsBefore) << key.toStdString();
        // The form holder has to be in its initial state still, which shows that the press did not
        // even start a request that could then have failed.
        EXPECT_TRUE(std::holds_alternative<FormActionInitialState>(formActions_->state()))
            << key.toStdString();
        EXPECT_EQ(root_->findChild<AlertOverlay*>(), nullptr) << key.toStdString();
        delete row_->layout()->takeAt(0)->widget();
    }
}

TEST_F(RequestAnUpdatePressTest, AFailingRequestShowsItsMessage) {
    RequestAnUpdateActionButton* button = showRequest(goodKey());
    // Added after the fixture has stored its own part, which the trigger would also have refused.
    finish(db().executeScript(
        QStringLiteral("CREATE TRIGGER failing_request BEFORE INSERT ON job_form_part_schema BEGIN "
                       "SELECT RAISE(ABORT, 'disk full'); END;")));
    press(button);
    AlertOverlay* alert = errorAlert();
    // Dropped before the alert is asserted, so that the trigger is gone even when the test stops
    // on the next line.
    finish(db().executeScript(QStringLiteral("DROP TRIGGER failing_request;")));
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(
        textOf(alert).contains(QStringLiteral("Error creating request for change form part")))
        << textOf(alert).toStdString();
    EXPECT_TRUE(formsPages_->pages.empty());
    // A failed request must leave the user on the location page, with the drawer's content
    // untouched.
    EXPECT_EQ(drawer_->rootContainer(), locationPage_);
}

// The button is never pressed here. While it is shown it follows the form holder, so forms
// generated by any caller open in its drawer.
TEST_F(RequestAnUpdatePressTest, FormsGeneratedByAnyoneOpenOverAShownLocation) {
    showRequest(goodKey());
    // The forms of the job, generated from elsewhere while the location page shows.
    finish(formActions_->generateForm(kJob));
    ASSERT_TRUE(waitUntil(
        [this] {
            return formsPages_->pages.size() == 1
                   && drawer_->rootContainer() == formsPages_->pages.front();
        },
        "the forms shown over the location"));
    ASSERT_EQ(formsPages_->pages.size(), 1u);
    EXPECT_EQ(drawer_->rootContainer(), formsPages_->pages.front());
    // Once the location page has left the screen, nothing follows.
    drawer_ = drawerShowing(std::make_shared<LocationTestPage>(QStringLiteral("Culvert")));
    row_->hide();
    settle();
    finish(formActions_->generateForm(kJob));
    // Time for a wrongly opened page to show, which a slow machine only hides, never fails by.
    settleFor(100);
    EXPECT_EQ(formsPages_->pages.size(), 1u);
}

}  // namespace
}  // namespace tarnwell::testing

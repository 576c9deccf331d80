// The "New Job" modal and the question for a property that has a job, offscreen, over the real
// services.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <QTimer>

#include "adhoc_job_modal_fixture.h"
#include "features/job/presentation/widgets/adhoc_job_form_already_created_dialog.h"
#include "features/job/presentation/widgets/adhoc_job_location_box.h"
#include "features/job/presentation/widgets/adhoc_job_location_preview.h"
#include "map_screen_stand_in.h"
#include "state_recorder.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace create_adhoc_job_modal_cases {

// The name must match a label's object name, because findChild gives null otherwise and the
// callers use the result without a check.
QLabel* errorOf(QWidget* modal, const char* name) {
    return modal->findChild<QLabel*>(QString::fromLatin1(name));
}

// An ASSERT leaves only the function it stands in, so a missing button ends this helper and marks
// the test failed, while the calling test runs on to its next line.
void press(QWidget* modal, const char* button) {
    QPushButton* found = modal->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

TEST_F(AdhocJobModalTest, CreateWithNothingChosenShowsBothErrorsAndCreatesNothing) {
    startFromPlusButton(false);
    // The QPointer turns null once the modal is deleted, which lets the check after the press tell
    // a modal that stayed from one that is gone.
    QPointer<CreateAdhocJobModal> modal = openModal(bothForms());
    EXPECT_EQ(modal->jobTypes()->currentIndex(), -1);
    EXPECT_EQ(modal->jobTypes()->placeholderText(), QStringLiteral("Please select"));
    EXPECT_FALSE(errorOf(modal, "adhocJobTypeError")->isVisible());

    press(modal, "Create");
    settle();
    ASSERT_TRUE(modal);
    EXPECT_TRUE(modal->isVisible());
    // One press must bring up both errors together; a check that stopped at the first empty field
    // would leave the location label hidden here.
    for (const char* error : {"adhocJobTypeError", "adhocJobLocationError"}) {
        EXPECT_TRUE(errorOf(modal, error)->isVisible()) << error;
        EXPECT_EQ(errorOf(modal, error)->text(), QStringLiteral("*This field is required"));
    }
    EXPECT_TRUE(modal->findChild<AdhocJobLocationBox*>()->showsError());
    // The modal staying open is not proof enough that creation was held back, so the stored jobs
    // are counted as well.
    EXPECT_EQ(adhocJobCount(), 0);

    // Choosing a type by its entry's id sets the notifier and clears that field's error.
    emit modal->jobTypes()->activated(1);
    // This is an ASSERT because the next line dereferences the optional. Index 1 is the second
    // entry of the list, and its id must come out as kTreeReport, so a mix-up between list
    // position and form id would show here.
    ASSERT_TRUE(notifier_->selectedFormDefinition());
    EXPECT_EQ(notifier_->selectedFormDefinition()->id, kTreeReport);
    EXPECT_FALSE(errorOf(modal, "adhocJobTypeError")->isVisible());
    // Errors clear field by field: choosing a type must leave the location's error standing, since
    // there is still no pin.
    EXPECT_TRUE(errorOf(modal, "adhocJobLocationError")->isVisible());

    // The box and the preview both lead to the pin-location screen.
    QTest::mouseClick(modal->findChild<AdhocJobLocationBox*>(), Qt::LeftButton);
    EXPECT_EQ(pinScreenVisits_, 1);
}

// Setting a pin must swap just the location part of the modal. The drop-down is opened first, so a
// modal that rebuilt its whole content on a notifier change would be caught by a closed list, a
// lost focus or a new combo box.
TEST_F(AdhocJobModalTest, APinReplacesTheBoxWithThePreviewKeepingTheOpenDropDownAndFocus) {
    struct Case {
        const char* device;
        QSize size;
        int previewHeight;
        int markerSize;
    };
    // Only the upright tablet gets the larger preview and marker, 320 and 72. The sideways tablet
    // shares the phone's 200 and 64, so the size cannot be chosen by device type alone.
    const Case cases[] = {{"phone", kPhone, 200, 64},
                          {"tablet upright", kTabletPortrait, 320, 72},
                          {"tablet sideways", kTabletLandscape, 200, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // Lets go of the previous case's host before the next device size is set up.
        host_.reset();
        startFromPlusButton(false);
        QPointer<CreateAdhocJobModal> modal = openModal(bothForms(), c.size);
        QComboBox* jobTypes = modal->jobTypes();
        jobTypes->setFocus();
        jobTypes->showPopup();
        settle();
        // Without an open list at this point, the later check that it is still open would say
        // nothing about the pin.
        ASSERT_TRUE(jobTypes->view()->isVisible());

        notifier_->setPinnedLocation(-36.85, 174.76);
        settle();
        auto* location = modal->findChild<QStackedWidget*>();
        auto* preview = modal->findChild<AdhocJobLocationPreview*>();
        // The stacked widget holds the box and the preview as pages, so the pin shows as a change
        // of the current page.
        EXPECT_EQ(location->currentWidget(), preview);
        EXPECT_EQ(preview->height(), c.previewHeight);
        EXPECT_EQ(preview->findChild<QWidget*>(QStringLiteral("adhocJobPinMarker"))->width(),
                  c.markerSize);
        // The same pointer is expected, not just an equal selection: the combo box has to survive
        // the pin, as a replacement would take its open list and focus with it.
        EXPECT_EQ(modal->jobTypes(), jobTypes);
        EXPECT_TRUE(jobTypes->view()->isVisible());
        // An open drop-down may hold the focus in its list view instead of in the combo box
        // itself, so either one counts.
        EXPECT_TRUE(jobTypes->hasFocus() || jobTypes->view()->hasFocus());
        // An open popup takes the mouse input, so it is closed before the preview is clicked.
        jobTypes->hidePopup();

        QTest::mouseClick(preview, Qt::LeftButton);
        EXPECT_EQ(pinScreenVisits_, 1);
        // The visit count belongs to the fixture and lasts through the loop, so it goes back to 0
        // for the next case to expect exactly 1 again.
        pinScreenVisits_ = 0;
        modal->close();
        settle();
    }
}

// The notifier holds the chosen type and the combo box mirrors it, both when a modal opens and
// while it is open.
TEST_F(AdhocJobModalTest, TheChosenTypeFollowsTheNotifier) {
    startFromPlusButton(true);
    // The form is set before the modal exists, so index 0 below can only come from the modal
    // reading the notifier as it opens.
    notifier_->setFormDefinition(adhocJobForm(kSiteVisit, "Site visit"));
    QPointer<CreateAdhocJobModal> modal = openModal({adhocJobForm(kSiteVisit, "Site visit")});
    EXPECT_EQ(modal->jobTypes()->currentIndex(), 0);
    EXPECT_EQ(modal->jobTypes()->currentText(), QStringLiteral("Site visit"));
    modal->close();
    settle();

    // A new modal with two entries still shows the earlier choice, which therefore outlives the
    // first modal and its combo box.
    modal = openModal(bothForms());
    EXPECT_EQ(modal->jobTypes()->currentText(), QStringLiteral("Site visit"));
    // This change comes while the modal is open and is checked without a wait, so the combo box
    // has to follow within the call.
    notifier_->setFormDefinition(adhocJobForm(kTreeReport, "Tree report"));
    EXPECT_EQ(modal->jobTypes()->currentText(), QStringLiteral("Tree report"));
}

// Runs the Create button for three starting points. Each case empties the job table and refills
// the notifier, then counts jobs and selected properties, so a second job from the second press
// would show as 2 instead of 1.
TEST_F(AdhocJobModalTest, CreateClosesTheModalAndMakesOneJobEvenWhenPressedTwice) {
    struct Case {
        const char* name;
        std::optional<AdhocJobCreationMethod> method;
        std::int64_t jobsMade;
        std::vector<std::int64_t> propertiesSelected;
    };
    // The last row leaves the creation method unset: the modal still closes, but no state is
    // emitted, no job is stored and no property is selected. Only the property row expects a
    // selected property.
    const std::vector<Case> cases{
        {"plus button", AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON, 1, {}},
        {"property", AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON, 1, {kProperty}},
        {"no method", std::nullopt, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty(QStringLiteral("job_schema"));
        properties_->selected.clear();
        // clearAll has to come before the setters, as it would otherwise wipe the params, method
        // and pin that this case needs.
        notifier_->clearAll();
        notifier_->setAdhocJobParams(propertyParams(QStringLiteral("Kim")));
        if (c.method) {
            notifier_->setCreationMethod(*c.method);
        }
        notifier_->setPinnedLocation(-36.86, 174.77);
        QPointer<CreateAdhocJobModal> modal = openModal(bothForms());
        emit modal->jobTypes()->activated(0);
        // The recorder starts after the type is chosen, so what it holds comes from pressing
        // Create. The case without a method relies on this when it expects an empty list.
        StateRecorder recorder(*cubit_);

        // The button is looked up before the click because the modal may be gone afterwards.
        QPushButton* create = modal->findChild<QPushButton*>(QStringLiteral("Create"));
        QTest::mouseClick(create, Qt::LeftButton);
        // The button belongs to the modal, so its pointer is usable only while the modal lives.
        // Emitting the signal directly skips the visible and enabled checks that a real click goes
        // through, which makes the second press reach the handler.
        if (modal) {
            // A second press that reaches the closing modal.
            emit create->clicked();
        }
        EXPECT_TRUE(!modal || !modal->isVisible());
        if (c.jobsMade > 0) {
            // Creation runs on after the click, so the test waits for the newest state to be
            // createdSuccess; the empty check comes first because back() on an empty vector is
            // undefined.
            ASSERT_TRUE(QTest::qWaitFor(
                [&recorder] {
                    return !recorder.states.empty()
                           && recorder.states.back().kind()
                                  == CreateAdhocJobState::Kind::createdSuccess;
                },
                remainingTestWaitMs()));
            // Both flows create with the plus button's method.
            EXPECT_EQ(recorder.states.back().creationMethod(),
                      AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON);
        } else {
            // Time for a wrong state to show, which a slow machine only hides, never fails by.
            QTest::qWait(50);
            EXPECT_TRUE(recorder.states.empty());
        }
        settle();
        EXPECT_EQ(adhocJobCount(), c.jobsMade);
        // The fixture's list records selections in order, so this also catches a property selected
        // twice by the double press.
        EXPECT_EQ(properties_->selected, c.propertiesSelected);
    }
}

TEST_F(AdhocJobModalTest, CancelClosesAndCreatesNothing) {
    startFromPlusButton(true);
    QPointer<CreateAdhocJobModal> modal = openModal(bothForms());
    // A type is chosen first, so an empty result cannot be put down to the missing type.
    emit modal->jobTypes()->activated(0);
    StateRecorder recorder(*cubit_);
    press(modal, "Cancel");
    settle();
    EXPECT_TRUE(!modal || !modal->isVisible());
    // Time for a wrong state to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_TRUE(recorder.states.empty());
    EXPECT_EQ(adhocJobCount(), 0);
}

// Asks the question twice, first answered No, then Yes. No must end without a state, while Yes
// must go on to the form definitions and keep the property's creation method.
TEST_F(AdhocJobModalTest, YesInTheQuestionGoesOnToTheJobTypesAndNoEndsThere) {
    showHost(kPhone);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // A new recorder for each answer keeps the states of one pass out of the other's count.
        StateRecorder recorder(*cubit_);
        // present returns while the dialog is still open, so the test can press its buttons from
        // the same function.
        QPointer<AdhocJobFormAlreadyCreatedDialog> dialog =
            AdhocJobFormAlreadyCreatedDialog::present(
                host_.get(), CreateAdhocJobCubit::kAlreadyCreatedMessage,
                propertyParams(QStringLiteral("Kim")),
                AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON);
        settle();
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("alertDialogText"))->text(),
                  CreateAdhocJobCubit::kAlreadyCreatedMessage);
        EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("alertDialogTitle"))->isVisible());
        press(dialog, yes ? "Yes" : "No");
        settle();
        EXPECT_TRUE(!dialog || !dialog->isVisible());
        if (yes) {
            // The wait is for exactly two states, as the search for forms passes through one state
            // before its result. The result is read from index 1.
            ASSERT_TRUE(QTest::qWaitFor([&recorder] { return recorder.states.size() == 2; },
                                        remainingTestWaitMs()));
            EXPECT_EQ(recorder.states[1].kind(),
                      CreateAdhocJobState::Kind::multipleFormDefinitionDetected);
            EXPECT_EQ(recorder.states[1].creationMethod(),
                      AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON);
        } else {
            // Time for a wrong state to show, which a slow machine only hides, never fails by.
            QTest::qWait(50);
            EXPECT_TRUE(recorder.states.empty());
        }
    }
    EXPECT_EQ(adhocJobCount(), 0);
}

// The pin-location screen: the modal gives way to it, and once the screen saves the pin and
// asks for the job types again a moment later, a new modal comes with what was chosen.
TEST_F(AdhocJobModalTest, ThePlusButtonRoadThroughThePinScreenMakesTheJob) {
    struct Case {
        const char* name;
        bool bothForms;
        // Chosen by the user, or preselected as the only one.
        QString jobType;
        // The job table is not emptied between the cases, so the first case's job -1 is still
        // stored when the second is made, and that one gets -2.
        std::int64_t jobId;
    };
    const Case cases[] = {
        {"one job type", false, QStringLiteral("Site visit"), -1},
        {"two job types, the second chosen", true, QStringLiteral("Tree report"), -2},
    };
    showHost(kPhone);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored forms decide which state the cubit answers with, so leftovers from the
        // previous case would turn the single form into a choice of several.
        empty(QStringLiteral("adhoc_form_schema"));
        storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
        if (c.bothForms) {
            storeAdhocJobForm(kTreeReport, QStringLiteral("Tree report"));
        }
        pinScreenVisits_ = 0;
        MapScreenStandIn map(cubit_, notifier_, kInstance, kUser);
        QPointer<CreateAdhocJobModal> modal;
        // The callback stores the newest modal in the outer pointer, which is how the test learns
        // that the flow has opened another one.
        map.openModal = [&](std::vector<AdhocFormModel> definitions) {
            modal = openModal(std::move(definitions));
        };
        map.pressPlusButton();
        ASSERT_TRUE(QTest::qWaitFor([&] { return modal != nullptr; }, remainingTestWaitMs()));
        if (c.bothForms) {
            // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by
            // the user, so both steps are needed to act out a tap on the entry.
            const int index = modal->jobTypes()->findText(c.jobType);
            modal->jobTypes()->setCurrentIndex(index);
            emit modal->jobTypes()->activated(index);
        }
        EXPECT_EQ(modal->jobTypes()->currentText(), c.jobType);
        EXPECT_TRUE(modal->findChild<AdhocJobLocationBox*>()->isVisible());

        // The box, and later the preview, each hand over to the pin screen and close the modal,
        // so that no modal window is left to take the pin screen's taps.
        for (const bool pinned : {false, true}) {
            SCOPED_TRACE(pinned ? "from the preview" : "from the box");
            // A second pointer to the same modal, so its deletion can be watched while the outer
            // pointer is free to take the next one.
            QPointer<CreateAdhocJobModal> first = modal;
            // The two widgets have different types, so one branch is cast to QWidget* to give the
            // conditional a common type.
            QWidget* location =
                pinned ? static_cast<QWidget*>(first->findChild<AdhocJobLocationPreview*>())
                       : first->findChild<AdhocJobLocationBox*>();
            QTest::mouseClick(location, Qt::LeftButton);
            EXPECT_EQ(pinScreenVisits_, pinned ? 2 : 1);
            // Waits for the modal to be deleted, not merely hidden.
            ASSERT_TRUE(QTest::qWaitFor([&] { return first == nullptr; }, remainingTestWaitMs()))
                << "the modal stays open over the pin screen";
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            // The pin is written both on the notifier and on the params it holds; the job read
            // back at the end must carry these coordinates.
            notifier_->setPinnedLocation(-36.84, 174.75);
            notifier_->adhocJobParams()->setPinnedLocation(-36.84, 174.75);
            // The timer fires inside the wait below, which runs the event loop. The delay acts out
            // the pin screen asking for the job types only after the old modal has gone.
            QTimer::singleShot(100, [this] {
                runDetached(
                    cubit_->getAdhocFormDefinition(*notifier_->creationMethod(), kInstance));
            });
            // Both pointers tracked the deleted modal and are null by now, so this becomes true
            // only when the callback stores a new one.
            ASSERT_TRUE(QTest::qWaitFor([&] { return modal != first && modal != nullptr; }, remainingTestWaitMs()));
            EXPECT_EQ(modal->jobTypes()->currentText(), c.jobType);
            EXPECT_TRUE(modal->findChild<AdhocJobLocationPreview*>()->isVisible());
        }

        // Opening the modal already set this flag, so it is cleared before the press; otherwise
        // the wait below would end at once, before any job exists.
        map.settled = false;
        press(modal, "Create");
        ASSERT_TRUE(QTest::qWaitFor([&] { return map.settled; }, remainingTestWaitMs()));
        // The last thing seen must be the opened job with its id, for example "job opened: -1" in
        // the first case.
        EXPECT_EQ(map.seen.back(), QStringLiteral("job opened: %1").arg(c.jobId));
        const std::optional<JobModel> job = finish(adhocJobs_->getJobById(c.jobId));
        ASSERT_TRUE(job);
        EXPECT_EQ(job->title, c.jobType);
        // Exact comparison of doubles is intended: the same literals went in, so the value must
        // survive storage unchanged.
        EXPECT_EQ(job->lat, -36.84);
        EXPECT_EQ(job->long_, 174.75);
        EXPECT_EQ(job->adhocAssociatedData->entityTypes.at(0).entityType, QString());
    }
}

}  // namespace create_adhoc_job_modal_cases

}  // namespace tarnwell::testing

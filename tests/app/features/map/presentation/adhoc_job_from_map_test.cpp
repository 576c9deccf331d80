// The map's part of an adhoc job: the add-job press with the real creation holder and notifier
// on the real services, the listener's answer to each state with recording dialogs and jobs,
// and the alert it opens.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/dialogs/alert_dialog.h"
#include "core/utils/service_locator.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/job/presentation/widgets/create_adhoc_job_modal.h"
#include "features/job/services/adhoc_job_fixture.h"
#include "features/map/presentation/utils/add_adhoc_job_press_handler.h"
#include "features/map/presentation/utils/adhoc_job_state_listener.h"
#include "features/map/presentation/utils/i_adhoc_job_map_jobs.h"
#include "features/map/presentation/utils/map_layer_helper.h"
#include "features/map/presentation/widgets/adhoc/map_adhoc_job_button_handler.h"
#include "features/map/presentation/widgets/adhoc_job_dialogs.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace adhoc_job_from_map_cases {

using Method = AdhocJobCreationMethod;

// Writes a call as one line of text, so a test can compare what was opened, and in what order,
// with a single list. A call adds one entry to seen and one to contexts, so equal indexes belong
// to the same dialog.
class RecordingAdhocJobDialogs final : public IAdhocJobDialogs {
public:
    void openNewJobModal(QWidget* context, std::vector<AdhocFormModel> definitions) override {
        QStringList names;
        for (const AdhocFormModel& definition : definitions) {
            names << definition.name;
        }
        // The names keep the order they were given in, so "modal: Site visit, Tree report" checks
        // the order of the definitions as well as their number.
        seen << QStringLiteral("modal: ") + names.join(QStringLiteral(", "));
        contexts.push_back(context);
    }
    void showAlert(QWidget* context, const QString& message) override {
        seen << QStringLiteral("alert: ") + message;
        contexts.push_back(context);
    }
    QStringList seen;
    std::vector<QWidget*> contexts;
};

// The four calls share one list because their order matters to the tests: after a success "job
// list" must come before "job layer", and the selection last.
class RecordingAdhocJobMapJobs final : public IAdhocJobMapJobs {
public:
    // Only records. It leaves MapLayerHelper::jobLayerActive as the test set it, so that flag
    // stays an input of the case.
    void switchJobLayerOn() override { calls << QStringLiteral("job layer on"); }
    void refreshJobList() override { calls << QStringLiteral("job list"); }
    void refreshJobLayer() override { calls << QStringLiteral("job layer"); }
    void selectJob(std::int64_t jobId) override { calls << QStringLiteral("select %1").arg(jobId); }
    QStringList calls;
};

// The key is derived from the id, 12 giving "key-12", so forms with different ids also differ in
// their keys.
AdhocFormModel formNamed(std::int64_t id, const QString& name) {
    return {id, name, QStringLiteral("key-%1").arg(id), QStringLiteral("{}"), 1, true};
}

// Only the id is set and the other fields keep their defaults, which is enough for a listener
// whose recorded answer names nothing but the id.
std::shared_ptr<const JobModel> jobWithId(std::int64_t id) {
    auto job = std::make_shared<JobModel>();
    job->id = id;
    return job;
}

// Compares the text and the item built from it for the same moment, so the two cannot drift apart
// in format.
TEST(AdhocJobPressTimeTest, TheScheduledTimeIsLocalIsoTextWithoutAZone) {
    struct Case {
        DateTime pressed;
        QString text;
    };
    // The fraction has three digits when there are no microseconds and six when there are: 123 ms
    // gives ".123", 123 ms with 456 µs gives ".123456", and 7 µs alone gives ".000007". A whole
    // second still gets ".000".
    const std::vector<Case> cases{
        {DateTime::local(2024, 5, 1, 9, 30, 15, 123), QStringLiteral("2024-05-01T09:30:15.123")},
        {DateTime::local(2024, 5, 1, 9, 30, 15, 123, 456),
         QStringLiteral("2024-05-01T09:30:15.123456")},
        {DateTime::local(2025, 12, 31, 23, 59, 59), QStringLiteral("2025-12-31T23:59:59.000")},
        {DateTime::local(2024, 1, 2, 3, 4, 5, 0, 7), QStringLiteral("2024-01-02T03:04:05.000007")},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(AddAdhocJobPressHandler::scheduledTimeText(each.pressed), each.text);
        const Item item = AddAdhocJobPressHandler::scheduledTimeItem(each.pressed);
        EXPECT_EQ(item.label, QStringLiteral("Scheduled Time"));
        // The item carries the time as a JSON string, so the digits compared here are exactly
        // those stored.
        EXPECT_EQ(item.value, Json(each.text.toStdString()));
        EXPECT_EQ(item.itemType, SectionItemType::dateTime);
    }
    // A time given in UTC is written as the local time it is, still without a zone.
    const DateTime utc = DateTime::utc(2024, 5, 1, 9, 30, 15, 123);
    // The expected text is computed, not written out, because the local time of a UTC moment
    // depends on the time zone of the machine running the test.
    const QString text = AddAdhocJobPressHandler::scheduledTimeText(utc);
    EXPECT_EQ(text, utc.toLocal().toIso8601String());
    // On a machine set to UTC the digits are the same either way, and only a trailing Z would tell
    // a UTC text from a local one.
    EXPECT_FALSE(text.endsWith(QLatin1Char('Z')));
}

TEST(AdhocJobPressTimeTest, TheParametersCarryTheRegistrationAndNothingElse) {
    const DateTime pressed = DateTime::local(2024, 5, 1, 9, 30, 15, 123);
    // The two ids differ, 7 and 3, so that swapping the instance and the user would fail the
    // checks below.
    const AdhocJobParams params = AddAdhocJobPressHandler::jobParams(7, 3, pressed);
    EXPECT_EQ(params.erpInstanceId, 7);
    EXPECT_EQ(params.userId, 3);
    ASSERT_EQ(params.detailItems.size(), 1u);
    EXPECT_EQ(params.detailItems.front(), AddAdhocJobPressHandler::scheduledTimeItem(pressed));
    // The form data starts as an empty JSON object, which does not compare equal to a JSON null.
    EXPECT_EQ(params.initialFormData, Json::object());
    // The "or" is false only if none of the three is set, so one line checks that a press from the
    // map names no entity and no address.
    EXPECT_FALSE(params.entityType || params.entityId || params.address);
    EXPECT_FALSE(params.latitude || params.longitude);
}

// The listener's answer to each state, one state at a time.
class AdhocJobStateListenerTest : public ::testing::Test {
protected:
    // The flag is static and so shared by the whole test process. It is reset before and after, so
    // that neither an earlier test nor this one can change what the next one sees.
    void SetUp() override { MapLayerHelper::jobLayerActive = false; }
    void TearDown() override { MapLayerHelper::jobLayerActive = false; }

    // Never shown; only its address is compared. It and the three collaborators are declared
    // before listener_ because members are initialised in declaration order and the listener is
    // built from them.
    QWidget context_;
    std::shared_ptr<AdhocJobParameterNotifier> notifier_ =
        std::make_shared<AdhocJobParameterNotifier>();
    std::shared_ptr<RecordingAdhocJobDialogs> dialogs_ =
        std::make_shared<RecordingAdhocJobDialogs>();
    std::shared_ptr<RecordingAdhocJobMapJobs> jobs_ = std::make_shared<RecordingAdhocJobMapJobs>();
    // The creation holder is null because the test hands its states to react itself. That allows
    // states to be tried in an order no real creation would go through.
    AdhocJobStateListener listener_{&context_, nullptr, {dialogs_, jobs_, notifier_}};
};

// Runs one listener through a table of states. A case gives the dialogs and job calls expected,
// and whether the chosen definition changes, so a state that should be ignored is checked as
// strictly as one that is answered.
TEST_F(AdhocJobStateListenerTest, EachStateGetsItsAnswer) {
    const AdhocFormModel siteVisit = formNamed(12, QStringLiteral("Site visit"));
    const AdhocFormModel treeReport = formNamed(13, QStringLiteral("Tree report"));
    // A marker that no state carries: if it is still selected afterwards, the listener left the
    // choice alone.
    const AdhocFormModel chosenBefore = formNamed(99, QStringLiteral("Chosen before"));
    struct Case {
        const char* name;
        // A function, so that lambdas returning different state types fit in one table; the result
        // is converted to the common CreateAdhocJobState. Those that capture by reference use the
        // forms above, which outlive the table.
        std::function<CreateAdhocJobState()> state;
        bool jobLayerActive;
        QStringList seen;
        QStringList jobCalls;
        // The chosen definition afterwards; it starts as "Chosen before".
        QString chosen;
    };
    const std::vector<Case> cases{
        {"several from the map",
         [&] {
             return AdhocJobMultipleFormDefinitionDetectedState({siteVisit, treeReport},
                                                                Method::MAP_SCREEN_PLUS_BUTTON);
         },
         false,
         {"modal: Site visit, Tree report"},
         {},
         "Chosen before"},
        {"several from a property",
         [&] {
             // With several definitions the starting point makes no difference: the modal opens as
             // it does from the map, and nothing is chosen for the user.
             return AdhocJobMultipleFormDefinitionDetectedState(
                 {siteVisit, treeReport}, Method::PROPERTY_DETAILS_CREATE_BUTTON);
         },
         false,
         {"modal: Site visit, Tree report"},
         {},
         "Chosen before"},
        {"one from the map",
         [&] {
             // A lone definition from the map does two things: it becomes the chosen one in the
             // notifier, and the modal opens with it.
             return AdhocJobSingleFormDefinitionDetectedState(siteVisit,
                                                              Method::MAP_SCREEN_PLUS_BUTTON);
         },
         false,
         {"modal: Site visit"},
         {},
         "Site visit"},
        {"one from a property",
         [&] {
             // The same lone definition started from a property gets no answer here: no modal, and
             // the notifier keeps its earlier choice. Only the creation method differs from the
             // case above.
             return AdhocJobSingleFormDefinitionDetectedState(
                 siteVisit, Method::PROPERTY_DETAILS_CREATE_BUTTON);
         },
         false,
         {},
         {},
         "Chosen before"},
        {"none",
         [] { return AdhocJobNoFormDefinitionDetectedState(Method::MAP_SCREEN_PLUS_BUTTON); },
         false,
         {"alert: No form definition detected"},
         {},
         "Chosen before"},
        {"creating with the job layer off",
         [] { return AdhocJobCreatingState(Method::MAP_SCREEN_PLUS_BUTTON); },
         false,
         {},
         {"job layer on"},
         "Chosen before"},
        {"creating with the job layer on",
         [] { return AdhocJobCreatingState(Method::MAP_SCREEN_PLUS_BUTTON); },
         true,
         {},
         {},
         "Chosen before"},
        {"created",
         [] { return AdhocJobCreatedSuccessState(jobWithId(-4), Method::MAP_SCREEN_PLUS_BUTTON); },
         false,
         {},
         {"job list", "job layer", "select -4"},
         "Chosen before"},
        {"created but not read back",
         [] { return AdhocJobCreatedSuccessState(nullptr, Method::MAP_SCREEN_PLUS_BUTTON); },
         false,
         {},
         {"job list", "job layer"},
         "Chosen before"},
        {"failed",
         [] {
             // The markup must reach the dialog unchanged. The listener neither strips nor escapes
             // it; showing it as plain characters is the dialog's part, tested further down.
             return AdhocJobCreatedFailedState(
                 QStringLiteral("Failed to create Adhoc Job <b>disk</b> full"),
                 Method::MAP_SCREEN_PLUS_BUTTON);
         },
         false,
         {"alert: Failed to create Adhoc Job <b>disk</b> full"},
         {},
         "Chosen before"},
        {"checking",
         [] { return AdhocJobCheckingFormDefinitionExistenceState(); },
         false,
         {},
         {},
         "Chosen before"},
        {"initial", [] { return CreateAdhocJobInitialState(); }, false, {}, {}, "Chosen before"},
        {"property without a job",
         [] { return NoAdhocJobCreatedState(Method::PROPERTY_DETAILS_CREATE_BUTTON); },
         false,
         {},
         {},
         "Chosen before"},
        {"property with a job",
         [] {
             // This state carries a message, yet no alert is expected from the map's listener.
             return AtLeastOneAdhocJobAlreadyCreatedState(QStringLiteral("There is already"),
                                                          Method::PROPERTY_DETAILS_CREATE_BUTTON);
         },
         false,
         {},
         {},
         "Chosen before"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The recorders live through the whole loop, so what an earlier case left would otherwise
        // be counted in this one.
        dialogs_->seen.clear();
        dialogs_->contexts.clear();
        jobs_->calls.clear();
        // Set before the spy exists, so a notification caused by this preparation is not counted
        // as the listener's.
        notifier_->setFormDefinition(chosenBefore);
        MapLayerHelper::jobLayerActive = each.jobLayerActive;
        QSignalSpy notified(notifier_.get(), &AdhocJobParameterNotifier::changed);

        listener_.react(each.state());

        EXPECT_EQ(dialogs_->seen, each.seen);
        EXPECT_EQ(jobs_->calls, each.jobCalls);
        EXPECT_EQ(notifier_->selectedFormDefinition()->name, each.chosen);
        // The expected count follows from the choice: "Site visit" means the definition was
        // replaced, with exactly one notification; "Chosen before" means none at all.
        EXPECT_EQ(notified.count(), each.chosen == QStringLiteral("Chosen before") ? 0 : 1);
        // Without a dialog the list is empty and nothing is checked here; the comparison of seen
        // already covers that case.
        for (QWidget* context : dialogs_->contexts) {
            EXPECT_EQ(context, &context_);
        }
    }
}

TEST(AdhocJobAlertTest, TheAlertShowsTheTextAsItIsAndOkClosesIt) {
    QWidget host;
    host.show();
    // QPointer turns null when the dialog is deleted, which is how the test sees it close. A plain
    // pointer would be left dangling.
    QPointer<AlertDialog> alert = AdhocJobDialogs::openAlert(
        &host, QStringLiteral("Failed to create Adhoc Job <img src=x> refused"));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->isModal());
    const auto* text = alert->findChild<QLabel*>(QStringLiteral("alertDialogText"));
    ASSERT_NE(text, nullptr);
    // A QLabel left on its default format may detect tags and render them. Plain text keeps "<img
    // src=x>" visible as typed, which matters because the message can contain text from an error.
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->text(), QStringLiteral("Failed to create Adhoc Job <img src=x> refused"));
    EXPECT_FALSE(alert->findChild<QLabel*>(QStringLiteral("alertDialogTitle"))->isVisible());
    auto* ok = alert->findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    // Waits for the deletion itself, so a dialog that OK merely hid would fail here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert.isNull(); }, remainingTestWaitMs()));
    // Without a widget to belong to, no alert is opened and the caller gets null, so callers must
    // allow for that.
    EXPECT_EQ(AdhocJobDialogs::openAlert(nullptr, QStringLiteral("x")), nullptr);
}

// The press on the map screen: the real creation holder the root provides, the real notifier
// and the real services, with the listener answering on recording dialogs.
class AddAdhocJobPressTest : public AdhocJobTest {
protected:
    // The press handler receives only the map screen and the notifier, so the creation holder is
    // provided on root_, the parent of the map screen, before any press.
    void SetUp() override {
        AdhocJobTest::SetUp();
        MapLayerHelper::jobLayerActive = false;
        auto* blocs = new TopLevelBlocs(&root_);
        blocs->provide<CreateAdhocJobCubit>(creation_);
        mapScreen_ = new QWidget(&root_);
        connect();
    }
    void TearDown() override {
        MapLayerHelper::jobLayerActive = false;
        AdhocJobTest::TearDown();
    }
    // Logs a state change as its kind number and creation method, separated by a space; a state
    // without a method ends in the space. Connected in SetUp, so it runs before any listener a
    // test creates later.
    void connect() {
        QObject::connect(creation_.get(), &StateHolderBase::stateChanged, &root_, [this] {
            const CreateAdhocJobState& state = creation_->state();
            states_ << QStringLiteral("%1 %2")
                           .arg(static_cast<int>(state.kind()))
                           .arg(state.creationMethod() ? toString(*state.creationMethod())
                                                       : QString());
        });
    }
    // What the notifier holds from an earlier attempt started on a property.
    void leaveAnEarlierAttempt() {
        // Fills the location, the form, the method and the parameters, so a press that forgets to
        // reset one of them leaves a visible trace.
        notifier_->setPinnedLocation(-36.9, 174.8);
        notifier_->setFormDefinition(adhocJobForm(kSiteVisit, QStringLiteral("Site visit")));
        notifier_->setCreationMethod(Method::PROPERTY_DETAILS_CREATE_BUTTON);
        notifier_->setAdhocJobParams(propertyParams(QStringLiteral("A. Owner")));
    }
    void press() {
        // The handler is a temporary, gone at the end of this statement while detection is still
        // running. The clock is a lambda that reads pressTime_ when called, so a test can change
        // the time between steps.
        AddAdhocJobPressHandler(mapScreen_, notifier_, [this] { return pressTime_; }).press();
    }
    // Any state past the check counts, a failure included, so callers must still check which one
    // came. Call it only once a new check has begun, as a result left by an earlier one would
    // satisfy it at once.
    bool waitForDetected() {
        return QTest::qWaitFor(
            [this] {
                const auto kind = creation_->state().kind();
                return kind != CreateAdhocJobState::Kind::initial
                       && kind != CreateAdhocJobState::Kind::checkingFormDefinitionExistence;
            },
            remainingTestWaitMs());
    }

    // Declared first and therefore destroyed last of these members. It owns mapScreen_ as its Qt
    // parent, so the raw pointer needs no delete of its own.
    QWidget root_;
    QWidget* mapScreen_ = nullptr;
    std::shared_ptr<CreateAdhocJobCubit> creation_ =
        std::make_shared<CreateAdhocJobCubit>(adhocJobs_, formService_);
    std::shared_ptr<AdhocJobParameterNotifier> notifier_ =
        std::make_shared<AdhocJobParameterNotifier>();
    std::shared_ptr<RecordingAdhocJobDialogs> dialogs_ =
        std::make_shared<RecordingAdhocJobDialogs>();
    std::shared_ptr<RecordingAdhocJobMapJobs> jobs_ = std::make_shared<RecordingAdhocJobMapJobs>();
    // Has both milliseconds and microseconds, so a loss of precision on the way to the job would
    // show in the text.
    DateTime pressTime_ = DateTime::local(2024, 5, 1, 9, 30, 15, 123, 456);
    QStringList states_;
};

// Repeats the press with no, one and two stored definitions on the same holder and notifier, so a
// case also proves that the one before it leaves nothing behind.
TEST_F(AddAdhocJobPressTest, APressStartsAfreshAndTheListenerOpensWhatTheDefinitionsCallFor) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int64_t, QString>> forms;
        QStringList seen;
        std::optional<QString> chosen;
    };
    // Only a single definition ends up chosen. For none and two the choice must be empty, although
    // the earlier attempt had "Site visit" selected.
    const std::vector<Case> cases{
        {"none", {}, {"alert: No form definition detected"}, std::nullopt},
        {"one", {{kSiteVisit, "Site visit"}}, {"modal: Site visit"}, QStringLiteral("Site visit")},
        {"two",
         {{kSiteVisit, "Site visit"}, {kTreeReport, "Tree report"}},
         {"modal: Site visit, Tree report"},
         std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Removes the forms of the previous case; otherwise the case with two would build on the
        // one already stored.
        empty(QStringLiteral("adhoc_form_schema"));
        for (const auto& [id, name] : each.forms) {
            storeAdhocJobForm(id, name);
        }
        // Lives for one round only. A listener kept from the previous case would answer too, and
        // seen would hold two entries for one state.
        auto listener = std::make_unique<AdhocJobStateListener>(
            mapScreen_, creation_,
            AdhocJobStateListener::Collaborators{dialogs_, jobs_, notifier_});
        dialogs_->seen.clear();
        states_.clear();
        leaveAnEarlierAttempt();
        // Created after the earlier attempt is set up, so that only notifications from the press
        // are counted.
        QSignalSpy notified(notifier_.get(), &AdhocJobParameterNotifier::changed);

        press();
        // Cleared and filled without telling anyone; the rest follows without waiting.
        EXPECT_EQ(notified.count(), 0);
        EXPECT_FALSE(notifier_->pinnedLatitude() || notifier_->pinnedLongitude());
        EXPECT_EQ(notifier_->creationMethod(), Method::MAP_SCREEN_PLUS_BUTTON);
        // Stops the test here if the parameters are missing, since the next line dereferences
        // them.
        ASSERT_TRUE(notifier_->adhocJobParams());
        const AdhocJobParams& params = *notifier_->adhocJobParams();
        EXPECT_EQ(params.erpInstanceId, kInstance);
        EXPECT_EQ(params.userId, kUser);
        EXPECT_FALSE(params.entityId || params.latitude);
        ASSERT_EQ(params.detailItems.size(), 1u);
        EXPECT_EQ(params.detailItems.front().value, Json("2024-05-01T09:30:15.123456"));

        ASSERT_TRUE(waitForDetected());
        EXPECT_EQ(dialogs_->seen, each.seen);
        // Exactly two changes: the check starting, then its result. A third would mean that the
        // press started detection twice or went on to create a job.
        EXPECT_EQ(states_.size(), 2);
        EXPECT_TRUE(states_.back().endsWith(QStringLiteral("MAP_SCREEN_PLUS_BUTTON")))
            << states_.join(QLatin1Char('|')).toStdString();
        if (each.chosen) {
            ASSERT_TRUE(notifier_->selectedFormDefinition());
            EXPECT_EQ(notifier_->selectedFormDefinition()->name, *each.chosen);
        } else {
            EXPECT_FALSE(notifier_->selectedFormDefinition());
        }
    }
}

TEST_F(AddAdhocJobPressTest, WithoutARegistrationThePressDoesNothing) {
    storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
    leaveAnEarlierAttempt();
    // With the store closed the handler finds no registration. The form stored above shows that
    // the missing registration, not a missing definition, is what stops the press.
    RegistrationLocalStorage::closeStore();
    press();
    // Time for a wrong step to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    // Reopened before the checks, so that the store is available again whatever they find.
    RegistrationLocalStorage::openStore();
    EXPECT_TRUE(states_.isEmpty());
    // The earlier attempt is still there in full, so the press must look up the registration
    // before it clears the notifier.
    EXPECT_EQ(notifier_->creationMethod(), Method::PROPERTY_DETAILS_CREATE_BUTTON);
    EXPECT_TRUE(notifier_->hasPinnedLocation());
}

TEST_F(AddAdhocJobPressTest, ThePressTimeIsTheJobsScheduledTimeNotTheCreationsTime) {
    storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
    press();
    ASSERT_TRUE(waitForDetected());
    // Moves the clock after the press. If creation asked for the time again, the job would say
    // 2030 instead of 2024.
    pressTime_ = DateTime::local(2030, 1, 1);
    // A copy, so the pinned location added next does not alter the parameters the notifier holds.
    AdhocJobParams params = *notifier_->adhocJobParams();
    params.setPinnedLocation(-36.85, 174.76);
    // Attached after detection has finished, so the job calls checked below come from the
    // creation.
    auto listener = std::make_unique<AdhocJobStateListener>(
        mapScreen_, creation_, AdhocJobStateListener::Collaborators{dialogs_, jobs_, notifier_});
    // Starts the creation without waiting for its result; the outcome is read from the holder's
    // state instead.
    runDetached(creation_->createAdhocJob(adhocJobForm(kSiteVisit, QStringLiteral("Site visit")),
                                          Method::MAP_SCREEN_PLUS_BUTTON, params));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return creation_->state().kind() == CreateAdhocJobState::Kind::createdSuccess; },
        remainingTestWaitMs()));
    const std::shared_ptr<const JobModel> job = creation_->state().job();
    ASSERT_TRUE(job);
    // "job layer on" answers the creating state, as SetUp left the layer off; the other three
    // answer the success. The id is read from the job because the store assigns it.
    EXPECT_EQ(jobs_->calls, (QStringList{"job layer on", "job list", "job layer",
                                         QStringLiteral("select %1").arg(job->id)}));
    EXPECT_TRUE(job->details.contains(QStringLiteral("2024-05-01T09:30:15.123456")))
        << job->details.toStdString();
}

// Uses the real dialogs in place of the recorders, and checks both that a press opens the modal
// and that a destroyed screen no longer reacts.
TEST_F(AddAdhocJobPressTest, TheMapScreensButtonHookOpensTheRealModalWhileTheScreenLives) {
    storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
    storeAdhocJobForm(kTreeReport, QStringLiteral("Tree report"));
    // The button handler is given only the screen and the creation holder, so the notifier has to
    // come from the service locator. Registering this instance lets the test read what the press
    // wrote.
    sl().registerSingleton<AdhocJobParameterNotifier>(notifier_);
    root_.resize(412, 860);
    root_.show();
    // Searches afresh on each call, so a deleted modal is never returned. The pointers are good
    // only while their modal lives.
    auto modals = [] {
        std::vector<CreateAdhocJobModal*> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* modal = qobject_cast<CreateAdhocJobModal*>(widget);
                modal && modal->isVisible()) {
                open.push_back(modal);
            }
        }
        return open;
    };
    MapAdhocJobButtonHandler handler;
    // Must come before the press: this hook attaches the listener, without which detection would
    // finish with nothing to open the modal.
    handler.onAdhocJobButtonCreated(mapScreen_, creation_);
    handler.onAdhocJobButtonPressed(mapScreen_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return modals().size() == 1; }, remainingTestWaitMs()));
    EXPECT_EQ(modals().front()->jobTypes()->count(), 2) << "both job types";
    EXPECT_EQ(notifier_->creationMethod(), Method::MAP_SCREEN_PLUS_BUTTON);
    // Deleted at once, so that a modal found at the end can only come from the second detection.
    delete modals().front();

    // Once the screen has gone, its listener has gone with it.
    delete mapScreen_;
    // Gives the fixture a live screen again, with no listener attached to it.
    mapScreen_ = new QWidget(&root_);
    // Asks the holder directly, without a press. The holder outlives the screen and two forms are
    // still stored, so a surviving listener would open a modal here.
    runDetached(creation_->getAdhocFormDefinition(Method::MAP_SCREEN_PLUS_BUTTON, kInstance));
    ASSERT_TRUE(waitForDetected());
    // Time for a wrong modal to show, which a slow machine only hides, never fails by.
    QTest::qWait(100);
    EXPECT_TRUE(modals().empty());
}

}  // namespace adhoc_job_from_map_cases

}  // namespace tarnwell::testing

// An adhoc job's creation from the map's plus button and from a property, through the real
// services, with the map screen's side played by a stand-in.
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"

#include <QTest>
#include <functional>

#include "features/job/services/adhoc_job_fixture.h"
#include "map_screen_stand_in.h"
#include "state_recorder.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace create_adhoc_job_cases {

// Answers a wait at once and notes its length, so tests can check the pause without spending the
// time.
class RecordingDelay final : public IDelay {
public:
    QCoro::Task<void> wait(std::chrono::milliseconds duration) override {
        waits.push_back(duration);
        co_return;
    }
    std::vector<std::chrono::milliseconds> waits;
};

// Writes a state as one line, so a whole flow can be compared as a list of texts. The parts follow
// in a fixed order, and those the state lacks are left out: a creation that succeeded reads
// "created PROPERTY_DETAILS_CREATE_BUTTON job -2".
QString describe(const CreateAdhocJobState& state) {
    using Kind = CreateAdhocJobState::Kind;
    static const QHash<Kind, QString> names{
        {Kind::initial, "initial"},
        {Kind::checkingFormDefinitionExistence, "checking"},
        {Kind::noFormDefinitionDetected, "none"},
        {Kind::singleFormDefinitionDetected, "single"},
        {Kind::multipleFormDefinitionDetected, "multiple"},
        {Kind::creating, "creating"},
        {Kind::createdSuccess, "created"},
        {Kind::createdFailed, "failed"},
        {Kind::noAdhocJobCreated, "no adhoc job"},
        {Kind::atLeastOneAdhocJobAlreadyCreated, "already created"}};
    QString text = names.value(state.kind());
    if (state.creationMethod()) {
        // The method's text has its type in front, as in
        // "AdhocJobCreationMethod.MAP_SCREEN_PLUS_BUTTON"; the part after the first dot is kept.
        text += QLatin1Char(' ') + toString(*state.creationMethod()).section(QLatin1Char('.'), 1);
    }
    for (const AdhocFormModel& definition : state.formDefinitions()) {
        text += QStringLiteral(" |") + definition.name;
    }
    if (state.job()) {
        text += QStringLiteral(" job %1").arg(state.job()->id);
    }
    return text;
}

// A square around the property's job position.
MapPolygon propertyPolygon() {
    // Points are longitude first, then latitude, and the ring is closed by repeating its first
    // corner.
    return MapPolygon({MapPolygonRing(
        {{174.7, -36.9}, {174.8, -36.9}, {174.8, -36.8}, {174.7, -36.8}, {174.7, -36.9}}, {})});
}

class CreateAdhocJobCubitTest : public AdhocJobTest {
protected:
    // Waits until the map's side reports that the flow has ended, for no longer than the test has
    // left. A timeout leaves just this helper, so the caller still runs its own checks and reports
    // how far the flow came.
    void settleFlow() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return map_.settled; }, remainingTestWaitMs()));
        // Nothing further may follow the last answer: time for a wrong one to show, which a slow
        // machine only hides, never fails by.
        QTest::qWait(20);
    }

    // Members are initialised in the order they are declared: the delay has to exist before the
    // cubit that takes it, and the map needs both the cubit and the notifier.
    std::shared_ptr<RecordingDelay> delay_ = std::make_shared<RecordingDelay>();
    std::shared_ptr<CreateAdhocJobCubit> cubit_ =
        std::make_shared<CreateAdhocJobCubit>(adhocJobs_, formService_, delay_);
    std::shared_ptr<AdhocJobParameterNotifier> notifier_ =
        std::make_shared<AdhocJobParameterNotifier>();
    MapScreenStandIn map_{cubit_, notifier_, kInstance, kUser};
};

// Runs the flows one after another on the same cubit, notifier and database. Each row names the
// stored forms, the starting button and the answer to the dialog, then the exact states, the
// reactions of the map's side and the number of jobs added.
TEST_F(CreateAdhocJobCubitTest, FlowsFromThePlusButtonAndFromAProperty) {
    struct Flow {
        const char* name;
        // Stored adhoc job forms by id and name; "Audit" is only a form part's form.
        std::vector<std::pair<std::int64_t, QString>> forms;
        bool propertyHasAdhocJob;
        // The reply to the dialog about an existing job: Yes, No, or no value to leave the dialog
        // open.
        std::optional<bool> answer;
        std::function<void(MapScreenStandIn&)> start;
        QStringList states;
        QStringList seen;
        std::int64_t jobsMade;
    };
    const auto plusButton = [](MapScreenStandIn& map) {
        map.pressPlusButton();
    };
    const auto createJob = [](MapScreenStandIn& map) {
        map.pressCreateJobOfProperty(propertyParams(QStringLiteral("Kim")), propertyPolygon());
    };
    const std::vector<std::pair<std::int64_t, QString>> one{{kSiteVisit, "Site visit"}};
    // Stored with "Tree report" first while the flows expect "Site visit" first, so the order must
    // come from the names and not from the order of storing.
    const std::vector<std::pair<std::int64_t, QString>> two{{kTreeReport, "Tree report"},
                                                            {kSiteVisit, "Site visit"}};
    const QString already = QStringLiteral("already created PROPERTY_DETAILS_CREATE_BUTTON");
    const std::vector<Flow> flows{
        {"plus button, no definition",
         {},
         false,
         {},
         plusButton,
         {"checking", "none MAP_SCREEN_PLUS_BUTTON"},
         {"alert: No form definition detected"},
         0},
        {"plus button, one definition",
         one,
         false,
         {},
         plusButton,
         {"checking", "single MAP_SCREEN_PLUS_BUTTON |Site visit"},
         {"modal: Site visit"},
         0},
        {"plus button, two definitions by name",
         two,
         false,
         {},
         plusButton,
         {"checking", "multiple MAP_SCREEN_PLUS_BUTTON |Site visit |Tree report"},
         {"modal: Site visit, Tree report"},
         0},
        {"property without a job, one definition",
         one,
         false,
         {},
         createJob,
         {"no adhoc job PROPERTY_DETAILS_CREATE_BUTTON", "checking",
          "single PROPERTY_DETAILS_CREATE_BUTTON |Site visit", "creating",
          "created PROPERTY_DETAILS_CREATE_BUTTON job -2"},
         {"job layer shown", "job opened: -2"},
         1},
        {"property with a job, left open",
         one,
         true,
         {},
         createJob,
         {already},
         {"dialog: " + CreateAdhocJobCubit::kAlreadyCreatedMessage},
         0},
        {"property with a job, No", one, true, false, createJob, {already}, {"dialog: No"}, 0},
        {"property with a job, Yes",
         two,
         true,
         true,
         createJob,
         {already, "checking", "multiple PROPERTY_DETAILS_CREATE_BUTTON |Site visit |Tree report"},
         {"dialog: Yes", "modal: Site visit, Tree report"},
         0},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        // The flows share one database, so what the previous one stored is removed first; a
        // leftover form would turn "single" into "multiple".
        empty(QStringLiteral("adhoc_form_schema"));
        empty(QStringLiteral("job_schema"));
        empty(QStringLiteral("job_form_part_schema"));
        for (const auto& [id, name] : flow.forms) {
            storeAdhocJobForm(id, name);
        }
        // Present in every flow to show that it is not offered: if it counted, the flow without
        // definitions would report a single one.
        storeAdhocJobForm(90, QStringLiteral("Audit"), false);
        // Either branch leaves one adhoc job in the table. Made through the service it belongs to
        // the property; inserted directly it stands at 170, -40, far outside the property's
        // square, and must not be taken for the property's job.
        if (flow.propertyHasAdhocJob) {
            finish(adhocJobs_->createAdhocJob(propertyParams(QStringLiteral("Ana")),
                                              adhocJobForm(kSiteVisit, "Site visit")));
        } else {
            // The next adhoc id stays -2 in every flow.
            finish(db().execute(QStringLiteral(
                "INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, title, "
                "details, job_sync_status, job_lifecycle_status, assigned_date, long, lat) "
                "VALUES (7, -1, 'adhocJob', 3, 12, 'Far away', '', 'synced', 'assigned', 0, "
                "170, -40)")));
        }
        // Taken after the setup, so the job stored above is not counted as made by the flow.
        const std::int64_t before = count(QStringLiteral("job_schema"));
        map_.seen.clear();
        map_.states.clear();
        // Must be cleared before the flow starts. Left true from the previous flow, it would let
        // settleFlow return without waiting for this one.
        map_.settled = false;
        map_.answerToAlreadyCreated = flow.answer;

        flow.start(map_);
        settleFlow();

        QStringList states;
        for (const CreateAdhocJobState& state : map_.states) {
            states << describe(state);
        }
        // The whole lists are compared, so a state that is repeated, missing or out of order fails
        // as well as a wrong one.
        EXPECT_EQ(states, flow.states);
        EXPECT_EQ(map_.seen, flow.seen);
        EXPECT_EQ(count(QStringLiteral("job_schema")) - before, flow.jobsMade);
    }
    // Only the created state waits, and for 200 ms.
    ASSERT_EQ(delay_->waits.size(), 1u);
    EXPECT_EQ(delay_->waits[0], std::chrono::milliseconds(200));
}

TEST_F(CreateAdhocJobCubitTest, APropertyJobMadeAtOnceStandsAtTheVisualCentreWithItsAnswers) {
    storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
    map_.pressCreateJobOfProperty(propertyParams(QStringLiteral("Kim")), propertyPolygon());
    settleFlow();
    // The first adhoc job in a table without others gets the id -1, and later ones count
    // downwards, which is why the flows above see -2.
    const std::optional<JobModel> job = finish(adhocJobs_->getJobById(-1));
    ASSERT_TRUE(job);
    // The position lies inside the square but not at its middle, which would be 174.75, -36.85.
    EXPECT_EQ(job->lat, -36.86);
    EXPECT_EQ(job->long_, 174.77);
    EXPECT_EQ(job->address, QStringLiteral("14 Harbour Road"));
    EXPECT_EQ(job->adhocAssociatedData->entityTypes.at(0).entityType, QStringLiteral("Property"));
    EXPECT_EQ(job->adhocAssociatedData->entityTypes.at(0).entityId, kProperty);
    // The creation without a modal leaves the pin in the notifier too, at the same latitude as the
    // job.
    EXPECT_EQ(notifier_->pinnedLatitude(), -36.86);
}

// Two failures from different depths, a missing pin and a database write that fails, must end
// alike: creating, then failed, with one crash report, one alert and no job left behind.
TEST_F(CreateAdhocJobCubitTest, AFailedCreationIsReportedAndShownWithItsText) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        AdhocJobParams params;
        QString text;
    };
    AdhocJobParams unpinned = plusButtonParams();
    // The longitude stays, so the case shows that one missing coordinate is enough to refuse the
    // creation.
    unpinned.latitude.reset();
    const std::vector<Case> cases{
        {"no pin", [] {}, unpinned,
         QStringLiteral("An adhoc job needs a pinned latitude and longitude")},
        {"the part cannot be written", [] { failPartWrites(); }, plusButtonParams(),
         QStringLiteral("disk full")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reports and the map's notes gather over the cases, so they are emptied to let each
        // case count its own.
        crashReporter_.reports.clear();
        map_.seen.clear();
        map_.settled = false;
        c.arrange();
        // A new recorder for each case, made just before the call, so the two states expected
        // below belong to this creation.
        StateRecorder recorder(*cubit_);
        finish(cubit_->createAdhocJob(adhocJobForm(kSiteVisit, "Site visit"),
                                      AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON, c.params));
        // Stops the test on a wrong count, because the lines below index both states.
        ASSERT_EQ(recorder.states.size(), 2u);
        EXPECT_EQ(recorder.states[0].kind(), CreateAdhocJobState::Kind::creating);
        const CreateAdhocJobState& failed = recorder.states[1];
        EXPECT_EQ(failed.kind(), CreateAdhocJobState::Kind::createdFailed);
        EXPECT_EQ(failed.creationMethod(), AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON);
        EXPECT_TRUE(failed.message().startsWith(CreateAdhocJobCubit::kFailurePrefix));
        // The message is the fixed prefix with the cause in it, so the cause is searched for and
        // not compared with the whole text.
        EXPECT_TRUE(failed.message().contains(c.text)) << failed.message().toStdString();
        EXPECT_EQ(crashReporter_.reports.size(), 1u);
        // The job layer is shown first here as well, as in the flow that succeeds; the alert then
        // takes the place of opening the job.
        EXPECT_EQ(map_.seen, QStringList({"job layer shown", "alert: " + failed.message()}));
        // Matters most for the failing part: the job must not remain in the table without its form
        // part.
        EXPECT_EQ(adhocJobCount(), 0);
        // Lets form parts be written again, so the failure arranged for one case does not reach
        // the next.
        dropFailingParts();
    }
    // The pause belongs to a successful creation; a failure is reported without waiting.
    EXPECT_TRUE(delay_->waits.empty());
}

// Four setters are called but two notifications are expected: the pin and the form definition tell
// the listeners, while the creation method and the job parameters are stored silently.
TEST(AdhocJobParameterNotifierTest, PinAndTypeTellTheListenersAndClearingDoesNot) {
    AdhocJobParameterNotifier notifier;
    int told = 0;
    QObject::connect(&notifier, &AdhocJobParameterNotifier::changed, [&told] { ++told; });
    notifier.setPinnedLocation(-36.8, 174.7);
    notifier.setFormDefinition({12, "Site visit", "key-12", "{}", 1, true});
    notifier.setCreationMethod(AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON);
    notifier.setAdhocJobParams(AdhocJobParams{});
    EXPECT_EQ(told, 2);
    notifier.clearAll();
    // Still two after clearing, so a listener does not hear that the pin and the form definition
    // are gone and has to ask.
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(notifier.hasPinnedLocation() || notifier.selectedFormDefinition()
                 || notifier.creationMethod());
    // The job parameters outlast clearAll, so whoever starts a new creation has to set them
    // afresh.
    EXPECT_TRUE(notifier.adhocJobParams());
    // The type's name in front is part of the text, and describe above relies on the dot to cut it
    // off.
    EXPECT_EQ(toString(AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON),
              QStringLiteral("AdhocJobCreationMethod.PROPERTY_DETAILS_CREATE_BUTTON"));
}

}  // namespace create_adhoc_job_cases

}  // namespace tarnwell::testing

// The first-run synchronisation's driver on scripted tasks and a manual clock: its states with
// their moments and progress, the order of the calls, the failure entries, the run trace's
// result and the display held awake for exactly the run; and the application's twelve tasks.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "core/platform/platform.h"
#include "core/presentation/utils/detached_task.h"
#include "features/data_synchronisation_management/support/scripted_synchronisation.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/onboarding_data_synchronisation_button_active.h"
#include "support/fake_crash_reporter.h"
#include "support/fake_platform.h"
#include "task_outcome.h"

namespace tarnwell::testing {

namespace onboarding_driver_cases {

using namespace scripted_synchronisation;
using Kind = OnboardingDataSynchronisationState::Kind;

// The five names that tests script or check one by one. The first is only a label in the call log:
// a failing layer step is reported as layer-selection-first-time-sync-duration. The other four
// double as trace names, and the driver puts them in front of the details of a thrown error.
const QString kLayers = QStringLiteral("layers");
const QString kFiles = QStringLiteral("files-first-time-download-duration");
const QString kJobs = QStringLiteral("job-first-time-download-duration");
const QString kSpecies = QStringLiteral("species-first-time-download-duration");
const QString kContacts = QStringLiteral("contact-first-time-download-duration");

// The twelve dataset tasks in their order, with the datasets each gives an outcome for.
const std::vector<OfflineSlot>& firstRunSlots() {
    // The counts add up to 49, and FailureResultKeepsEverySuccessfulResult relies on that sum. A
    // changed count or a new slot means changing the number there too.
    static const std::vector<OfflineSlot> table = {
        {QStringLiteral("record-classification-first-time-download-duration"), 1},
        {QStringLiteral("health-safety-first-time-download-duration"), 1},
        {QStringLiteral("property-first-time-download-duration"), 2},
        {kJobs, 1},
        {kContacts, 1},
        {kSpecies, 22},
        {QStringLiteral("adhoc-form-first-time-download-duration"), 1},
        {QStringLiteral("location-first-time-download-duration"), 5},
        {QStringLiteral("register-first-time-download-duration"), 6},
        {QStringLiteral("enterpriseJob-first-time-download-duration"), 6},
        {QStringLiteral("plan-component-first-time-download-duration"), 2},
        {QStringLiteral("job-resource-booking-first-time-download-duration"), 1},
    };
    return table;
}

QStringList everyCall() {
    // The log of a whole run has 14 entries: the layers, the twelve slots and the files last.
    // Failed runs are held to the same list, since a failure does not keep the later tasks from
    // being called.
    QStringList calls{kLayers};
    for (const OfflineSlot& slot : firstRunSlots()) {
        calls << slot.traceName;
    }
    calls << kFiles;
    return calls;
}

QString kindName(Kind kind) {
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a kind is added. The empty string after the switch is for values outside the
    // enumeration.
    switch (kind) {
        case Kind::initial:
            return QStringLiteral("initial");
        case Kind::syncing:
            return QStringLiteral("syncing");
        case Kind::successDetected:
            return QStringLiteral("success detected");
        case Kind::syncSuccessResult:
            return QStringLiteral("success");
        case Kind::syncFailureDetected:
            return QStringLiteral("failure detected");
        case Kind::syncFailureResult:
            return QStringLiteral("failure");
    }
    return {};
}

QStringList entriesOf(const OnboardingDataSynchronisationState& state) {
    QStringList entries;
    // An entry without details still ends in the bar, as in "Contact: Failed to download data.|".
    // A correction shows only as a third part, so an unexpected one breaks the comparison.
    for (const SynchronisationFailureDetailsModel& entry : state.failureDetails()) {
        entries << entry.message + QLatin1Char('|') + entry.details
                       + (entry.correction ? QStringLiteral("|correction") : QString());
    }
    return entries;
}

int jobCountsIn(const OnboardingDataSynchronisationState& state) {
    int found = 0;
    for (const SynchronisationResult& result : state.results()) {
        // A result of another dataset has a null job download result and adds nothing.
        found += result.jobDownloadResult() != nullptr ? 1 : 0;
    }
    return found;
}

// Logs the layer step among the tasks' calls; throws when told to.
QCoro::Task<void> scriptedLayerSync(QStringList* calls, bool throws) {
    // The call is logged before the throw, so a failing layer step still stands first in the log.
    // As this is a coroutine, the exception is kept in the returned task and comes out where the
    // driver awaits it, not at the call.
    calls->append(kLayers);
    if (throws) {
        throw SqliteException(5, QStringLiteral("disk I/O error"));
    }
    co_return;
}

// Notes the end with the state the run shows meanwhile; throws when told to.
QCoro::Task<void> scriptedRecordEnd(QStringList* ends,
                                    const OnboardingDataSynchronisationCubit* shown,
                                    DatasetDBManager::FirstRunEnd end, bool throws) {
    // Noted before the throw, so an end that cannot be stored still leaves its entry. The state is
    // read at this moment, which is how a test sees that the end is recorded while the run still
    // shows "syncing" and not yet the success.
    ends->append((end == DatasetDBManager::FirstRunEnd::completed ? QStringLiteral("completed")
                                                                  : QStringLiteral("skipped"))
                 + QStringLiteral(" while ") + kindName(shown->state().kind()));
    if (throws) {
        throw SqliteException(13, QStringLiteral("database or disk is full"));
    }
    co_return;
}

// The moments are milliseconds from the start of the run. The scripted tasks take no time of their
// own here, so the gaps are the driver's pauses: 500 ms between the steps from 0.2 onwards and
// 1000 ms between the detected outcome and its result.
const QStringList kSuccessfulRun = {"syncing 0.1 @0",
                                    "syncing 0.2 @0",
                                    "syncing 0.5 @500",
                                    "syncing 0.8 @1000",
                                    "success detected 1.0 @1500",
                                    "success 1.0 @2500"};
// A failure changes neither the steps nor their moments. Only the last two kinds differ from the
// successful run.
const QStringList kFailedRun = {"syncing 0.1 @0",
                                "syncing 0.2 @0",
                                "syncing 0.5 @500",
                                "syncing 0.8 @1000",
                                "failure detected 1.0 @1500",
                                "failure 1.0 @2500"};

// Holds what one run needs: the fake platform, the manual clock, the scripted tasks and the
// switches that make the layer step or the recording of the end throw. A test sets its scripts and
// switches first, then calls runToTheEnd(), which builds the operations from them, and reads the
// outcome from the cubit, the call log, the trace and the platform.
class OnboardingDataSynchronisationDriverTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::setCurrent(platform); }
    // Takes the fake platform out again, so that a later test does not meet this one's.
    void TearDown() override { Platform::setCurrent(nullptr); }

    OnboardingDataSynchronisationOperations operations() {
        OnboardingDataSynchronisationOperations made;
        made.syncLayerSelection = [this] {
            // Writes into the same log as the scripted tasks, so that one list shows the order of
            // the layers, the datasets and the files. The switch is read when the step runs, not
            // when the operations are made.
            return scriptedLayerSync(&fakes().calls, layersThrow);
        };
        for (const OfflineSlot& slot : firstRunSlots()) {
            // The lists come from the ScriptedOperations in place right now. Replacing it calls
            // for new operations, which is why each run makes its own.
            made.nonFileSynchronisationTasks.push_back(
                {slot.traceName, fakes().list(slot.traceName, slot.datasets)});
        }
        made.attemptFileDownload = fakes().single(kFiles);
        made.newTrace = [this] {
            // Kept in the fixture as well, so that the test can read the trace's attributes after
            // the run has ended. The next run replaces it.
            trace = TraceFactory::create();
            return trace;
        };
        made.recordEnd = [this](DatasetDBManager::FirstRunEnd end) {
            // The state noted is that of the fixture's own cubit, whichever holder the run uses. A
            // test that checks the ends must therefore run that cubit.
            return scriptedRecordEnd(&ends, &cubit, end, recordThrows);
        };
        return made;
    }

    // Every state of one run as "<kind> <progress> @<ms>"; the run is driven to its end.
    QStringList runToTheEnd(OnboardingDataSynchronisationCubit& cubit) {
        QStringList states;
        // Connected before the run starts: the coroutine runs at once up to its first wait, and
        // the first "syncing 0.1" would otherwise be missed.
        const QMetaObject::Connection recording =
            QObject::connect(&cubit, &StateHolderBase::stateChanged, &cubit, [&] {
                states << kindName(cubit.state().kind()) + QLatin1Char(' ')
                              + QString::number(cubit.state().progress(), 'f', 1)
                              + QStringLiteral(" @") + QString::number(clock->now().count());
            });
        QCoro::Task<void> run =
            OnboardingDataSynchronisationButtonActive::startOnboardingDataSynchronisation(
                &cubit, operations());
        // Time moves only here, so the pauses take no real time and the moments are exact. The
        // clock has to run dry before the task is finished, as nothing else would wake the run.
        clock->runUntilIdle();
        finish(std::move(run));
        // The recorder writes to a local list by reference, and the cubit may live on for another
        // run. Left connected, it would write to a list that is gone.
        QObject::disconnect(recording);
        return states;
    }

    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    // Declared ahead of the cubit and the scripted operations, whose initialisers use it. Members
    // are initialised in the order of their declaration, so moving it below them would hand them a
    // clock not yet made.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    OnboardingDataSynchronisationCubit cubit{std::shared_ptr<IDelay>(clock, clock.get())};
    std::unique_ptr<ScriptedOperations> scripted = std::make_unique<ScriptedOperations>(*clock);
    ScriptedOperations& fakes() { return *scripted; }
    std::shared_ptr<NoOpTrace> trace;
    bool layersThrow = false;
    QStringList ends;
    bool recordThrows = false;
    FakeCrashReporter crashReports;
};

// Each outcome of a run: its states on the clock, the calls, the failure entries (message, then
// detail), whether a job download result is kept and what the run's trace says.
TEST_F(OnboardingDataSynchronisationDriverTest, EachOutcomeEndsInItsStatesEntriesAndTrace) {
    // 109 characters. The trace joins the messages with a comma and cuts the text to 90: "Contact:
    // Failed to download data.," takes 34 of them, which leaves 56 for this one, its "Species: "
    // and 47 of the x's. The "fail: " in front is not counted.
    const QString longMessage = QStringLiteral("Species: ") + QString(100, QLatin1Char('x'));
    struct Case {
        const char* name;
        std::function<void(ScriptedOperations&, bool& layersThrow)> script;
        QStringList states;
        QStringList entries;
        int jobCounts;
        QString traceResult;
    };
    const Case cases[] = {
        {"all succeed",
         [](ScriptedOperations& ops, bool&) {
             // A job result is handed in, yet the case expects none in the final state: the
             // success state does not carry it.
             ops.script(kJobs, {{Right(SynchronisationResult(JobDownloadResult{3, 0, 3, 0, 0}))}});
         },
         kSuccessfulRun,
         {},
         0,
         "success"},
        {"the job download fails",
         [](ScriptedOperations& ops, bool&) {
             ops.script(kJobs, {{failed("Job attempt download failed.", "timeout")}});
         },
         kFailedRun,
         {"Job attempt download failed.|timeout"},
         0,
         "fail: Job attempt download failed."},
        {"one species dataset fails",
         [](ScriptedOperations& ops, bool&) {
             // One outcome for each of the slot's 22 datasets, of which only the fifth fails. A
             // single failure among them is enough to fail the whole run.
             SynchronisationOutcomes species(22, plain());
             species[4] = failed("Species Family: Failed to download data.", "Status code 500");
             // The job download succeeds here, so the failure state has its result to keep, and
             // the count is 1 where the successful run has 0.
             ops.script(kJobs, {{Right(SynchronisationResult(JobDownloadResult{2, 0, 2, 0, 0}))}});
             ops.script(kSpecies, {species});
         },
         kFailedRun,
         {"Species Family: Failed to download data.|Status code 500"},
         1,
         "fail: Species Family: Failed to download data."},
        {"messages longer than 90 characters",
         [&longMessage](ScriptedOperations& ops, bool&) {
             ops.script(kContacts, {{failed("Contact: Failed to download data.")}});
             // Its details are empty, so the expected entry is the full message and a bar. The
             // entry is not shortened; only the trace's text is.
             ops.script(kSpecies, {SynchronisationOutcomes(1, failed(longMessage))});
         },
         kFailedRun,
         {"Contact: Failed to download data.|", longMessage + QLatin1Char('|')},
         0,
         "fail: " + (QStringLiteral("Contact: Failed to download data.,") + longMessage).left(90)},
        {"a task throws",
         [](ScriptedOperations& ops, bool&) {
             // No outcomes, only an error to throw. The driver turns it into one entry with a
             // general message and puts the trace name and the error into the details, while the
             // trace gets the message alone.
             ops.script(kContacts, Answer{{}, QStringLiteral("disk I/O error")});
         },
         kFailedRun,
         {"Error synchronising data.|contact-first-time-download-duration: SqliteException(5): "
          "disk I/O error"},
         0,
         "fail: Error synchronising data."},
        {"the layer step throws",
         [](ScriptedOperations&, bool& layersThrow) { layersThrow = true; },
         kFailedRun,
         {"Error synchronising data.|layer-selection-first-time-sync-duration: "
          "SqliteException(5): disk I/O error"},
         0,
         "fail: Error synchronising data."},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        // A new object brings an empty call log and none of the scripts of the case before.
        scripted = std::make_unique<ScriptedOperations>(*clock);
        // Reset before the script runs, as the script may set it through the reference it is
        // given.
        layersThrow = false;
        // The platform serves all the cases, and its calls would otherwise pile up to more than
        // the one pair expected below.
        platform->keepAwakeCalls.clear();
        OnboardingDataSynchronisationCubit fresh{std::shared_ptr<IDelay>(clock, clock.get())};
        example.script(fakes(), layersThrow);
        // The clock runs on from case to case, so the moments are counted from here. With a start
        // at 2500, "syncing 0.5 @3000" becomes "syncing 0.5 @500".
        const Duration start = clock->now();
        QStringList states = runToTheEnd(fresh);
        for (QString& state : states) {
            const qsizetype at = state.indexOf(QLatin1Char('@'));
            state = state.left(at + 1)
                    + QString::number(state.mid(at + 1).toLongLong() - start.count());
        }
        EXPECT_EQ(states, example.states);
        EXPECT_EQ(fakes().calls, everyCall());
        EXPECT_EQ(entriesOf(fresh.state()), example.entries);
        EXPECT_EQ(jobCountsIn(fresh.state()), example.jobCounts);
        ASSERT_NE(trace, nullptr);
        EXPECT_EQ(trace->attribute(TraceFactory::kDownloadResult), example.traceResult);
        // Exactly one call to keep the display awake and one to let it go, after a failure or a
        // thrown error as well.
        EXPECT_EQ(platform->keepAwakeCalls, (std::vector<bool>{true, false}));
        EXPECT_FALSE(platform->keptAwake);
    }
}

// Only a run whose every task succeeded records its end, before it shows the success; a run
// whose end cannot be stored is a failed run, which the next start runs again.
TEST_F(OnboardingDataSynchronisationDriverTest, OnlyAFullySuccessfulRunRecordsItsEnd) {
    struct Case {
        const char* name;
        std::function<void(ScriptedOperations&)> script;
        bool recordThrows;
        QStringList ends;
        Kind last;
        QStringList entries;
    };
    const Case cases[] = {
        {"all succeed",
         [](ScriptedOperations&) {},
         false,
         {"completed while syncing"},
         Kind::syncSuccessResult,
         {}},
        {"a dataset fails",
         [](ScriptedOperations& ops) {
             // One failed dataset is enough for no end to be recorded at all, neither completed
             // nor skipped.
             ops.script(kContacts, {{failed("Contact: Failed to download data.")}});
         },
         false,
         {},
         Kind::syncFailureResult,
         {"Contact: Failed to download data.|"}},
        {"the end cannot be stored",
         [](ScriptedOperations&) {},
         true,
         {"completed while syncing"},
         Kind::syncFailureResult,
         {"The end of the synchronisation could not be stored.|SqliteException(13): database or "
          "disk is full"}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        scripted = std::make_unique<ScriptedOperations>(*clock);
        ends.clear();
        recordThrows = example.recordThrows;
        example.script(fakes());
        // The fixture's cubit has to be used, since the noted ends name its state. It goes from
        // one case to the next, so the second and third runs start from a finished state.
        runToTheEnd(cubit);
        EXPECT_EQ(ends, example.ends);
        EXPECT_EQ(cubit.state().kind(), example.last);
        EXPECT_EQ(entriesOf(cubit.state()), example.entries);
    }
}

// The failure result keeps the results of the tasks that succeeded, in their order: 49 dataset
// outcomes and the file's, less the one failure.
TEST_F(OnboardingDataSynchronisationDriverTest, FailureResultKeepsEverySuccessfulResult) {
    // The files come last, so all 49 dataset outcomes are already in when this one fails. The
    // layer step adds no result of its own to the count.
    fakes().script(kFiles, {{failed("Attachment download failed.")}});
    runToTheEnd(cubit);
    EXPECT_EQ(cubit.state().kind(), Kind::syncFailureResult);
    EXPECT_EQ(cubit.state().results().size(), 49u);
}

// "Try Again" is a new run on the same holder: from 10 % through the layers and all thirteen
// tasks again, those that succeeded before included.
TEST_F(OnboardingDataSynchronisationDriverTest, ARetryRunsEverythingAgainFromTenPercent) {
    // The scripted failure serves one call only. The second run finds no script for the jobs and
    // succeeds.
    fakes().script(kJobs, {{failed("Job attempt download failed.")}});
    runToTheEnd(cubit);
    ASSERT_EQ(cubit.state().kind(), Kind::syncFailureResult);
    // Without this the log would hold both runs and could not equal the calls of one.
    fakes().calls.clear();
    const QStringList again = runToTheEnd(cubit);
    ASSERT_FALSE(again.isEmpty());
    // Only the beginning is compared, because the clock has moved on with the first run and the
    // moments are not counted from zero.
    EXPECT_TRUE(again.front().startsWith("syncing 0.1 @")) << again.front().toStdString();
    EXPECT_TRUE(again.back().startsWith("success 1.0 @")) << again.back().toStdString();
    EXPECT_EQ(fakes().calls, everyCall());
    EXPECT_TRUE(cubit.state().failureDetails().empty());
}

// A holder closed during a run: the run stops at its next step, emits nothing more and lets the
// display go.
TEST_F(OnboardingDataSynchronisationDriverTest, AHolderClosedDuringARunStopsIt) {
    // A holder of its own, so that it can be destroyed in the middle of the run while the
    // fixture's cubit, which the recording of the end looks at, stays alive.
    auto owned = std::make_unique<OnboardingDataSynchronisationCubit>(
        std::shared_ptr<IDelay>(clock, clock.get()));
    fakes().script(kContacts, Answer{{plain()}, std::nullopt, Duration(300)});
    QCoro::Task<void> run =
        OnboardingDataSynchronisationButtonActive::startOnboardingDataSynchronisation(owned.get(),
                                                                                      operations());
    // This lands inside the contact task: it starts after the 500 ms pause that follows 0.2, and
    // its answer takes 300 ms more, until 800. The progress check below makes sure that the run is
    // still at that step.
    clock->advance(Duration(600));
    ASSERT_EQ(owned->state().progress(), 0.2);
    owned.reset();
    // The outstanding answer still arrives after the holder is gone. The run wakes up, finds it
    // closed and ends, so the species task, next in order, is never called.
    clock->runUntilIdle();
    finish(std::move(run));
    EXPECT_EQ(fakes().calls.back(), kContacts);
    EXPECT_EQ(platform->keepAwakeCalls, (std::vector<bool>{true, false}));
}

// The state holder's own steps and the equality that leaves the failure lists out.
TEST(OnboardingDataSynchronisationCubitTest, StepsPauseAndStatesCompareByKindAndProgress) {
    auto clock = std::make_shared<ManualClock>();
    OnboardingDataSynchronisationCubit cubit{std::shared_ptr<IDelay>(clock, clock.get())};
    EXPECT_EQ(cubit.state().kind(), Kind::initial);
    cubit.startDataSynchronisation();
    EXPECT_EQ(cubit.state(), OnboardingDataSynchronisationSyncing(0.1));
    // The task is kept in a variable so that its end can be watched. The two advances pin the
    // pause to exactly 500 ms: not over at 499, over one millisecond later.
    QCoro::Task<void> pause = cubit.finishOneItemDataSynchronisation(0.5);
    clock->advance(Duration(499));
    EXPECT_FALSE(pause.isReady());
    clock->advance(Duration(1));
    EXPECT_TRUE(pause.isReady());
    // As the lists do not count here, two failures with different entries are equal. The driver's
    // tests therefore compare the entries on their own.
    EXPECT_EQ(OnboardingDataSynchronisationSyncFailureResult({}, {{"a", "b", {}}}),
              OnboardingDataSynchronisationSyncFailureResult({}, {}));
    // Both states have the progress 1.0, so the kind alone has to tell them apart.
    EXPECT_FALSE(OnboardingDataSynchronisationSuccessDetected()
                 == OnboardingDataSynchronisationSyncSuccessResult());
}

// The application's twelve tasks carry the first run's trace names in its order.
TEST(OnboardingNonFileTasksTest, TwelveTasksInTheFirstRunOrder) {
    // The tasks are only listed and none is run, so null will do for both arguments.
    const SynchronisationTaskList tasks =
        OnboardingDataSynchronisationButtonActive::getNonFileSynchronisationTasks(nullptr, nullptr);
    QStringList names;
    QStringList expected;
    for (const SynchronisationTask& task : tasks) {
        names << task.traceName;
    }
    for (const OfflineSlot& slot : firstRunSlots()) {
        expected << slot.traceName;
    }
    // Comparing whole lists checks number and order at once. It also ties the table that the
    // scripted runs are built from to the application's real tasks: a task added, renamed or moved
    // there fails here until the table follows.
    EXPECT_EQ(names, expected);
}

}  // namespace onboarding_driver_cases

}  // namespace tarnwell::testing

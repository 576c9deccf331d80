// The manual synchronisation's driver on scripted operations and a manual clock: its states with
// their moments and progress, the failure lines and their corrections, the order of the tasks
// and the display held awake for exactly the run.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "core/platform/platform.h"
#include "features/data_synchronisation_management/dataset_synchronisation_tasks_injection.h"
#include "features/data_synchronisation_management/support/scripted_synchronisation.h"
#include "state_recorder.h"
#include "support/fake_crash_reporter.h"
#include "support/fake_platform.h"
#include "task_outcome.h"

namespace tarnwell::testing {

namespace manual_sync_cases {

using namespace scripted_synchronisation;

// Gives each kind a short word so that a whole run can be compared as a list of strings. The
// switch has no default, so a compiler that warns about unhandled enumerators can point at this
// place when a kind is added.
QString kindName(DataSynchronisationManagementState::Kind kind) {
    using Kind = DataSynchronisationManagementState::Kind;
    switch (kind) {
        case Kind::initial:
            return QStringLiteral("initial");
        case Kind::dataSyncing:
            return QStringLiteral("syncing");
        case Kind::dataSyncingFailureDetected:
            return QStringLiteral("failure detected");
        case Kind::dataSynchronisationSuccessResult:
            return QStringLiteral("success");
        case Kind::dataSynchronisationFailureResult:
            return QStringLiteral("failure");
        case Kind::dataSynchronisationFailureResultIgnore:
            return QStringLiteral("ignore");
    }
    // Reached only by a value that is none of the enumerators above; the state then reads as a
    // nameless entry in the compared list.
    return {};
}

// "<kind> <progress> @<ms>".
QString describe(const DataSynchronisationManagementState& state, Duration at) {
    // The progress is rounded to one decimal, so a sum of steps that is a hair off 0.3 still reads
    // "0.3". A state at 0.1 after one second becomes "syncing 0.1 @1000". A change smaller than
    // the rounding would not show up in the expected lists.
    return kindName(state.kind()) + QLatin1Char(' ') + QString::number(state.progress(), 'f', 1)
           + QStringLiteral(" @") + QString::number(at.count());
}

// "message|detail|correction's dataset or -".
QStringList linesOf(const DataSynchronisationManagementState& state) {
    QStringList lines;
    for (const SynchronisationFailureDetailsModel& line : state.failureDetails()) {
        // The correction is optional, so it is tested before its dataset is read. A failure
        // without a detail leaves the middle field empty, as in "Job attempt upload failed.||-".
        lines << line.message + QLatin1Char('|') + line.details + QLatin1Char('|')
                     + (line.correction ? line.correction->datasetName.name()
                                        : QStringLiteral("-"));
    }
    return lines;
}

// Reduces each result to the counts the cases care about. JobUploadResult{2, 1} reads "uploaded
// 2/1" and JobDownloadResult{4, 0, 3, 1, 0} reads "received 4". A result that is neither an upload
// nor a download reads "plain", so the number of "plain" entries tells how many datasets answered
// without counts.
QStringList resultsOf(const DataSynchronisationManagementState& state) {
    QStringList results;
    for (const SynchronisationResult& result : state.results()) {
        if (const JobUploadResult* upload = result.jobUploadResult()) {
            results << QStringLiteral("uploaded %1/%2")
                           .arg(upload->uploaded)
                           .arg(upload->fileUploadFailed);
        } else if (const JobDownloadResult* download = result.jobDownloadResult()) {
            results << QStringLiteral("received %1").arg(download->totalReceived);
        } else {
            results << QStringLiteral("plain");
        }
    }
    return results;
}

class DataSynchronisationManagementCubitTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::setCurrent(platform); }
    // The current platform is global, so it is taken back here; otherwise the next test would
    // start with this fixture's one.
    void TearDown() override { Platform::setCurrent(nullptr); }

    std::shared_ptr<DataSynchronisationManagementCubit> newCubit() {
        // The delay pointer shares ownership with the clock, so the driver waits on the very
        // object the test advances, and that object lives as long as either side holds it.
        return std::make_shared<DataSynchronisationManagementCubit>(
            fakes.operations(), std::shared_ptr<IDelay>(clock, clock.get()));
    }

    // Every state of one run with its moment on the clock; the run is driven to its end.
    QStringList runToTheEnd(DataSynchronisationManagementCubit& cubit,
                            DataSynchronisationGroups groups) {
        // Filled by the recording lambda through a reference, which is why the connection must be
        // gone before this function returns.
        QStringList states;
        // Connected before the run starts, because the first state, "syncing 0.0 @0", comes before
        // the clock has moved at all.
        const QMetaObject::Connection recording =
            QObject::connect(&cubit, &StateHolderBase::stateChanged, &cubit,
                             [&] { states << describe(cubit.state(), clock->now()); });
        // The driver takes the attachments first and the job data second, while the group
        // constants list the job data first. All three are plain bools, so a swap would compile;
        // the cases for attachments alone and jobs alone would then exchange their tasks.
        QCoro::Task<void> run = cubit.synchroniseData(groups.syncJobAttachments, groups.syncJobData,
                                                      groups.syncOfflineData);
        // The run waits on the manual clock, so it cannot end until the clock has played out its
        // waits. Finishing the task first would leave nothing to wake it.
        clock->runUntilIdle();
        finish(std::move(run));
        // The driver outlives this call and may emit again, and the lambda would then write into a
        // list that no longer exists.
        QObject::disconnect(recording);
        return states;
    }

    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    // Must stay declared above the scripted operations, which are built from this clock; members
    // are initialised in the order of declaration.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    ScriptedOperations fakes{*clock};
    // Handed to nobody, yet the cases read the reports from it, so it only has to exist while a
    // run is going on.
    FakeCrashReporter crashReports;
};

// The three values are the job data, the job attachments and the offline data, in that order. The
// control refresh is not among them because it runs whatever is chosen.
constexpr DataSynchronisationGroups kNothing{false, false, false};
constexpr DataSynchronisationGroups kEverything{true, true, true};
constexpr DataSynchronisationGroups kAttachmentsOnly{false, true, false};
constexpr DataSynchronisationGroups kOfflineOnly{false, false, true};
constexpr DataSynchronisationGroups kJobsOnly{true, false, false};

// The tasks in the order a full run calls them: the control refresh, the ten offline tasks, then
// upload, download, bookings and attachments, which makes 15. The lists of expected calls and the
// lines of the case where every task throws are both built from it, so their order follows this
// one.
QStringList everyTask() {
    QStringList all{kControl};
    all << offlineTraceNames() << kUpload << kDownload << kBookings << kAttachments;
    return all;
}

// The successful path ends at once; a failure is shown after two seconds and its result one
// second later. Progress counts the steps that ran, and an equal state is never emitted twice:
// the control refresh's own 0.1 is not seen.
TEST_F(DataSynchronisationManagementCubitTest, EachChoiceOfGroupsAndOutcomes) {
    // One run per case: the chosen groups and the script go in, and the states, the called tasks,
    // the failure lines, the results and the number of crash reports come out. The last has a
    // default, so only the case that expects reports names it.
    struct Case {
        const char* name;
        DataSynchronisationGroups groups;
        std::function<void(ScriptedOperations&)> script;
        QStringList states;
        QStringList calls;
        QStringList lines;
        QStringList results;
        std::size_t crashReports = 0;
    };
    // 48 results without counts: one from the control refresh and 47 from the datasets of the
    // offline tasks. Cases with failures take a shorter piece of this list, since a failed dataset
    // adds a line and no result.
    QStringList allPlain;
    for (int i = 0; i < 48; ++i) {
        allPlain << QStringLiteral("plain");
    }
    // The full run adds four results to the 48, in task order: the upload's and the download's
    // counts, then one plain result each for the bookings and the attachments, 52 in all.
    QStringList everythingSucceeds = allPlain;
    everythingSucceeds << QStringLiteral("uploaded 2/1") << QStringLiteral("received 4")
                       << QStringLiteral("plain") << QStringLiteral("plain");
    const auto jobsSucceed = [](ScriptedOperations& fakes) {
        fakes.script(kUpload, {{Right(SynchronisationResult(JobUploadResult{2, 1}))}});
        fakes.script(kDownload, {{Right(SynchronisationResult(JobDownloadResult{4, 0, 3, 1, 0}))}});
    };
    // Each step has its own fixed progress, so leaving groups out makes the bar jump: the offline
    // data ends at 0.3, the job download at 0.6, the bookings at 0.7 and the attachments at 0.9.
    // With attachments alone the run goes from 0.1 straight to 0.9. The control refresh starts
    // only after a first wait of one second, hence the 1000 in nearly every entry.
    const Case cases[] = {
        {"nothing ticked: the control refresh alone",
         kNothing,
         {},
         {"syncing 0.0 @0", "syncing 0.1 @1000", "success 1.0 @1000"},
         {kControl},
         {},
         {"plain"}},
        {"only attachments, whose download fails",
         kAttachmentsOnly,
         [](ScriptedOperations& fakes) {
             // The failure comes at 1000 but is not shown then. It is detected at 3000 with a full
             // bar and becomes the result at 4000 with the progress back at 0.0. The control
             // refresh before it succeeded, so its one plain result is kept.
             fakes.script(kAttachments, {{failed(QStringLiteral("Error attempt downloading files"),
                                                 QStringLiteral("disk full"))}});
         },
         {"syncing 0.0 @0", "syncing 0.1 @1000", "syncing 0.9 @1000", "failure detected 1.0 @3000",
          "failure 0.0 @4000"},
         {kControl, kAttachments},
         {"Error attempt downloading files|disk full|-"},
         {"plain"}},
        {"everything ticked and everything succeeds",
         kEverything,
         jobsSucceed,
         {"syncing 0.0 @0", "syncing 0.1 @1000", "syncing 0.3 @1000", "syncing 0.6 @1000",
          "syncing 0.7 @1000", "syncing 0.9 @1000", "success 1.0 @1000"},
         everyTask(),
         {},
         everythingSucceeds},
        {"the control refresh fails with nothing else ticked",
         kNothing,
         [](ScriptedOperations& fakes) {
             // The failure's message and detail become the first two fields of the line. Nothing
             // else was ticked, so there is no result at all, and the failure still takes the same
             // two waits to appear.
             fakes.script(kControl, {{Left(ApiFailure(QStringLiteral("Registration failed."),
                                                      QStringLiteral("Status code 503"), 503))}});
         },
         {"syncing 0.0 @0", "syncing 0.1 @1000", "failure detected 1.0 @3000", "failure 0.0 @4000"},
         {kControl},
         {"Registration failed.|Status code 503|-"},
         {}},
        // 416 replies everywhere: only the offline datasets' and the bookings' carry a
        // correction. The failed upload stops neither the job download nor the bookings.
        {"reloaded datasets in every step and a failed job upload",
         kEverything,
         [](ScriptedOperations& fakes) {
             fakes.script(kControl, {{reloaded(DatasetName::controlRefresh)}});
             // One outcome per register dataset. Positions 0 and 4 fail and the other four stay
             // plain, so a single task gives two lines and four results. The lines must come out
             // in the order of the datasets.
             SynchronisationOutcomes registers(6, plain());
             registers[0] = reloaded(DatasetName::register_);
             registers[4] = failed(QStringLiteral("Register Group: Error downloading data."));
             fakes.script(QStringLiteral("register-data-mgmt-download-duration"), {registers});
             fakes.script(kUpload, {{failed(QStringLiteral("Job attempt upload failed."))}});
             fakes.script(kDownload, {{reloaded(DatasetName::job)}});
             fakes.script(kBookings, {{reloaded(DatasetName::jobResourceBooking)}});
             // The count of 45 follows from these scripts: the 47 offline datasets less the two
             // failed registers. The control refresh and the four job and attachment tasks fail as
             // well and add nothing.
             fakes.script(kAttachments, {{reloaded(DatasetName::file)}});
         },
         {"syncing 0.0 @0", "syncing 0.1 @1000", "syncing 0.3 @1000", "syncing 0.6 @1000",
          "syncing 0.7 @1000", "syncing 0.9 @1000", "failure detected 1.0 @3000",
          "failure 0.0 @4000"},
         everyTask(),
         {"Control Refresh: Server data reloaded.|Status code 416|-",
          "Register: Server data reloaded.|Status code 416|register",
          "Register Group: Error downloading data.||-", "Job attempt upload failed.||-",
          "Job: Server data reloaded.|Status code 416|-",
          "Job Resource Booking: Server data reloaded.|Status code 416|jobResourceBooking",
          "File: Server data reloaded.|Status code 416|-"},
         allPlain.mid(0, 45)},
        {"the offline data alone, with a reload of the first location dataset",
         kOfflineOnly,
         [](ScriptedOperations& fakes) {
             // Only the first of the five location datasets fails, which leaves 48 - 1 = 47
             // results. The tasks after the location task are still called.
             SynchronisationOutcomes locations(5, plain());
             locations[0] = reloaded(DatasetName::location);
             fakes.script(QStringLiteral("location-data-mgmt-download-duration"), {locations});
         },
         {"syncing 0.0 @0", "syncing 0.1 @1000", "syncing 0.3 @1000", "failure detected 1.0 @3000",
          "failure 0.0 @4000"},
         QStringList{kControl} + offlineTraceNames(),
         {"Location: Server data reloaded.|Status code 416|location"},
         allPlain.mid(0, 47)},
        // A database error inside the control refresh, and in every task after it: each
        // becomes a line naming its task, is reported, and the run goes on to its end.
        {"every task throws",
         kEverything,
         [](ScriptedOperations& fakes) {
             for (const QString& name : everyTask()) {
                 // A script holds the outcomes, then the text of an error to throw, then a delay.
                 // With no outcomes and an error text the operation throws instead of answering.
                 fakes.script(name, {{}, QStringLiteral("disk I/O error")});
             }
         },
         {"syncing 0.0 @0", "syncing 0.1 @1000", "syncing 0.3 @1000", "syncing 0.6 @1000",
          "syncing 0.7 @1000", "syncing 0.9 @1000", "failure detected 1.0 @3000",
          "failure 0.0 @4000"},
         everyTask(),
         [] {
             // Built on the spot from the list of tasks, so the case expects one line for each of
             // the 15 names in running order. The reports are counted separately, and the results
             // stay empty because a task that throws answers nothing.
             QStringList lines;
             for (const QString& name : everyTask()) {
                 lines << QStringLiteral(
                              "Error synchronising data.|%1: SqliteException(5): disk "
                              "I/O error|-")
                              .arg(name);
             }
             return lines;
         }(),
         {},
         15},
        {"jobs alone, with a slow job download",
         kJobsOnly,
         [](ScriptedOperations& fakes) {
             // The download starts at 1000 and answers 2500 later, so 0.6 and what follows carry
             // 3500. This also shows that 0.6 is announced after the download and not before it.
             fakes.script(kDownload, {{plain()}, {}, Duration(2500)});
         },
         {"syncing 0.0 @0", "syncing 0.1 @1000", "syncing 0.6 @3500", "syncing 0.7 @3500",
          "success 1.0 @3500"},
         {kControl, kUpload, kDownload, kBookings},
         {},
         {"plain", "plain", "plain", "plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *clock = ManualClock();
        // The platform and the crash reporter belong to the fixture and live through the whole
        // loop, so their records are emptied before each case.
        platform->keepAwakeCalls.clear();
        crashReports.reports.clear();
        // New operations for each case, so that neither the scripts nor the recorded calls of the
        // previous one carry over.
        ScriptedOperations scripted(*clock);
        // Cases with nothing to script hold an empty function, and calling an empty std::function
        // throws.
        if (c.script) {
            c.script(scripted);
        }
        auto cubit = std::make_shared<DataSynchronisationManagementCubit>(
            scripted.operations(), std::shared_ptr<IDelay>(clock, clock.get()));

        // Has to come first, as the checks below read what the finished run left behind.
        EXPECT_EQ(runToTheEnd(*cubit, c.groups), c.states);
        EXPECT_EQ(scripted.calls, c.calls);
        EXPECT_EQ(linesOf(cubit->state()), c.lines);
        EXPECT_EQ(resultsOf(cubit->state()), c.results);
        EXPECT_EQ(cubit->state().groups(), c.groups);
        EXPECT_EQ(crashReports.reports.size(), c.crashReports);
        // Exactly one switch on and one off, also when the run fails or every task throws. A
        // display left awake, or let go twice, changes this list.
        EXPECT_EQ(platform->keepAwakeCalls, (std::vector<bool>{true, false}));
        EXPECT_FALSE(cubit->isRunning());
    }
}

// The holder's screen closes while the control refresh is under way: the run ends at its next
// step without another state or task, and lets the display go.
TEST_F(DataSynchronisationManagementCubitTest, AHolderClosedDuringARunStopsItAtItsNextStep) {
    // The refresh starts at 1000 and answers at 1500, so advancing to 1200 stops in the middle of
    // it, with the states for 0.0 and 0.1 already out.
    fakes.script(kControl, {{plain()}, {}, Duration(500)});
    auto cubit = newCubit();
    StateRecorder recorder(*cubit);
    QCoro::Task<void> run = cubit->synchroniseData(true, true, true);
    clock->advance(Duration(1200));
    ASSERT_EQ(recorder.states.size(), 2u);
    ASSERT_EQ(fakes.calls, QStringList{kControl});

    // Drops the test's only hold on the driver while the task is still suspended. The clock then
    // runs on to wake it, and the counts taken before must not grow.
    cubit.reset();
    clock->runUntilIdle();
    finish(std::move(run));

    EXPECT_EQ(recorder.states.size(), 2u);
    EXPECT_EQ(fakes.calls, QStringList{kControl});
    EXPECT_EQ(platform->keepAwakeCalls, (std::vector<bool>{true, false}));
    // A wait left on the clock would mean that some part of the run is still alive.
    EXPECT_EQ(clock->pendingWaits(), 0u);
}

// A retry pressed while a run is going on does not start a second one.
TEST_F(DataSynchronisationManagementCubitTest, ASecondRunWhileOneIsGoingOnIsIgnored) {
    auto cubit = newCubit();
    QCoro::Task<void> first = cubit->synchroniseData(true, true, true);
    // Still inside the first one-second wait, so the first run has called no task yet but already
    // counts as running.
    clock->advance(Duration(500));
    ASSERT_TRUE(cubit->isRunning());

    QCoro::Task<void> second = cubit->synchroniseData(false, false, false);
    // The second task ends although the clock has not moved, which shows that it returned without
    // waiting for anything.
    finish(std::move(second));
    clock->runUntilIdle();
    finish(std::move(first));

    EXPECT_EQ(fakes.calls, everyTask());
    EXPECT_EQ(cubit->state().kind(),
              DataSynchronisationManagementState::Kind::dataSynchronisationSuccessResult);
    // The second call asked for no groups at all; had it touched the state, these would be false.
    EXPECT_EQ(cubit->state().groups(), kEverything);
    EXPECT_EQ(platform->keepAwakeCalls, (std::vector<bool>{true, false}));
}

// After a failure the user goes back to the selection; a second ignore is the same state and is
// not emitted again. A run after it starts afresh.
TEST_F(DataSynchronisationManagementCubitTest, IgnoreGoesBackToTheSelectionOnce) {
    fakes.script(kControl, {{failed(QStringLiteral("Registration failed."))}});
    auto cubit = newCubit();
    EXPECT_EQ(cubit->state().kind(), DataSynchronisationManagementState::Kind::initial);
    EXPECT_EQ(cubit->state().groups(), kEverything);
    // Nothing is ticked, so the control refresh is the only task and its scripted failure decides
    // the run.
    QCoro::Task<void> failing = cubit->synchroniseData(false, false, false);
    clock->runUntilIdle();
    finish(std::move(failing));
    ASSERT_EQ(cubit->state().kind(),
              DataSynchronisationManagementState::Kind::dataSynchronisationFailureResult);

    // Attached only after the failure, so the first state it holds is the one that ignoring emits.
    StateRecorder recorder(*cubit);
    cubit->ignoreFailure();
    cubit->ignoreFailure();
    ASSERT_EQ(recorder.states.size(), 1u);
    EXPECT_EQ(recorder.states[0].kind(),
              DataSynchronisationManagementState::Kind::dataSynchronisationFailureResultIgnore);
    // The failed run had every group off. Ignoring does not keep those groups but goes back to all
    // three, with no results and no progress.
    EXPECT_EQ(recorder.states[0].groups(), kEverything);
    EXPECT_EQ(recorder.states[0].progress(), 0.0);
    EXPECT_TRUE(recorder.states[0].results().empty());

    // The scripted failure answered one call only, so the same driver can now succeed with the
    // same groups.
    QCoro::Task<void> again = cubit->synchroniseData(false, false, false);
    clock->runUntilIdle();
    finish(std::move(again));
    ASSERT_GE(recorder.states.size(), 2u);
    // The recorder keeps no moments, so a fixed 0 stands in for the time. The second state must be
    // a fresh start at 0.0.
    EXPECT_EQ(describe(recorder.states[1], Duration(0)), QStringLiteral("syncing 0.0 @0"));
    EXPECT_EQ(cubit->state().kind(),
              DataSynchronisationManagementState::Kind::dataSynchronisationSuccessResult);
}

// The application's offline data list: the ten tasks in order, and the slots whose operations
// this build lacks answer one failure per dataset, never a success.
TEST(OfflineDataTasksTest, TheTenTasksInOrderAndTheSlotsNotBuiltYet) {
    const SynchronisationTaskList tasks = dataset_synchronisation_tasks::offlineData();
    QStringList names;
    for (const SynchronisationTask& task : tasks) {
        names << task.traceName;
    }
    ASSERT_EQ(names, offlineTraceNames());
    // Maps a task's trace name to the datasets it must report, in the order of its outcomes. The
    // species task is checked apart, by its count and its two ends, because it has 22 of them.
    const std::map<QString, QStringList> unbound = {
        {QStringLiteral("location-data-mgmt-download-duration"),
         {"Location", "Location Type", "Location External Renderer", "Location Attribute",
          "Location Type Attribute"}},
        {QStringLiteral("property-data-mgmt-download-duration"), {"Property", "Contact_Property"}},
        {QStringLiteral("register-data-mgmt-download-duration"),
         {"Register", "Register Type", "Register Sub Type", "Register Contact", "Register Group",
          "Register Location"}},
        {QStringLiteral("plan-component-data-mgmt-download-duration"),
         {"Plan Component", "Plan Component Type"}},
    };
    for (const SynchronisationTask& task : tasks) {
        const auto found = unbound.find(task.traceName);
        const bool species =
            task.traceName == QStringLiteral("species-data-mgmt-download-duration");
        // Tasks outside these five have real operations behind them and are not started here.
        if (found == unbound.end() && !species) {
            continue;
        }
        SCOPED_TRACE(task.traceName.toStdString());
        const SynchronisationOutcomes outcomes = finish(task.operation());
        QStringList datasets;
        for (const SynchronisationOutcome& outcome : outcomes) {
            // Checked as fatal because the next lines read the failure, which a success does not
            // have.
            ASSERT_TRUE(outcome.isLeft());
            EXPECT_TRUE(outcome.left().is<ServiceFailure>());
            EXPECT_EQ(outcome.left().message(), QStringLiteral("Not available in this build."));
            // The dataset's name travels in the failure's detail, so collecting the details shows
            // both which datasets answered and in what order.
            datasets << outcome.left().detail();
        }
        if (species) {
            EXPECT_EQ(datasets.size(), 22);
            EXPECT_EQ(datasets.front(), QStringLiteral("Species"));
            EXPECT_EQ(datasets.back(), QStringLiteral("Species Wetland Status"));
        } else {
            EXPECT_EQ(datasets, found->second);
        }
    }
}

}  // namespace manual_sync_cases

}  // namespace tarnwell::testing

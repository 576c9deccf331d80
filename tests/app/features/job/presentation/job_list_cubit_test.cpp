// The job list's state holder over a job service the test controls.
#include "features/job/presentation/cubit/job_list_cubit.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_job_service.h"
#include "state_recorder.h"
#include "support/fake_crash_reporter.h"
#include "task_outcome.h"

namespace tarnwell::testing {

namespace {

using JobListKind = JobListState::Kind;

// A state as the table writes it: kind, message, job ids and selected id.
struct SeenJobListState {
    JobListKind kind;
    QString message;
    std::vector<std::int64_t> jobs;
    std::optional<std::int64_t> selected;

    // Compares the job ids in order as well. The tests compare these snapshots because the states'
    // own equality can leave fields out: two selected states with different job lists count as
    // equal.
    bool operator==(const SeenJobListState&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. After the kind's number, a refresh with nothing selected prints as "Job refresh" [1 2 ]
// none.
void PrintTo(const SeenJobListState& seen, std::ostream* out) {
    *out << static_cast<int>(seen.kind) << " \"" << seen.message.toStdString() << "\" [";
    for (std::int64_t id : seen.jobs) {
        *out << id << ' ';
    }
    *out << "] " << (seen.selected ? std::to_string(*seen.selected) : std::string("none"));
}

// Reads the job list without a null check, so each state passed in, the loading and error ones
// included, must carry a list, even if an empty one. Only ids are kept; a changed title does not
// show.
SeenJobListState seenJobListState(const JobListState& state) {
    std::vector<std::int64_t> ids;
    for (const JobModel& job : *state.jobs()) {
        ids.push_back(job.id);
    }
    return {state.kind(), state.message(), ids, state.selectedJobId()};
}

const QString kJobListLoading = QStringLiteral("Getting Data");

class JobListCubitTest : public ::testing::Test {
protected:
    void SetUp() override { service_->jobs = {jobWith(1), jobWith(2)}; }

    // Declared before cubit_, whose initializer uses it.
    std::shared_ptr<FakeJobService> service_ = std::make_shared<FakeJobService>();
    JobListCubit cubit_{service_};
    FakeCrashReporter crashes_;
};

TEST_F(JobListCubitTest, EachOperationEmitsItsStatesInOrder) {
    struct Case {
        const char* name;
        // Brings the holder to the state the operation starts from.
        std::function<void(JobListCubit&)> before;
        std::function<void(JobListCubit&)> operation;
        // The full list of states the operation emits, in order; an extra or missing state fails
        // the case. What the preparing step emits is not part of it.
        std::vector<SeenJobListState> expected;
    };
    const std::vector<std::int64_t> both{1, 2};
    const std::vector<Case> cases = {
        {"load",
         {},
         [](JobListCubit& c) { finish(c.getJobData()); },
         {{JobListKind::gettingData, kJobListLoading, {}, {}},
          {JobListKind::dataReady, "Data Ready", both, {}}}},
        {"refresh keeps the selected id",
         [](JobListCubit& c) { c.toggleJobCardSelection(2); },
         [](JobListCubit& c) { finish(c.refreshJobData()); },
         {{JobListKind::gettingData, kJobListLoading, {}, {}},
          {JobListKind::itemRefresh, "Job refresh", both, 2}}},
        {"refresh with nothing selected",
         {},
         [](JobListCubit& c) { finish(c.refreshJobData()); },
         {{JobListKind::gettingData, kJobListLoading, {}, {}},
          {JobListKind::itemRefresh, "Job refresh", both, {}}}},
        {"select reloads first",
         {},
         [](JobListCubit& c) { finish(c.selectCard(1, DrawerView::expandedView)); },
         {{JobListKind::gettingData, kJobListLoading, {}, {}},
          {JobListKind::itemRefresh, "Job refresh", both, {}},
          {JobListKind::itemSelected, "Job selected", both, 1}}},
        {"toggle on another card selects it",
         [](JobListCubit& c) { finish(c.getJobData()); },
         [](JobListCubit& c) { c.toggleJobCardSelection(2); },
         {{JobListKind::itemSelected, "Job selected", both, 2}}},
        {"toggle on the selected card deselects",
         [](JobListCubit& c) {
             // Loads and selects card 2, so that the toggle under test meets the card already
             // selected.
             finish(c.getJobData());
             c.toggleJobCardSelection(2);
         },
         [](JobListCubit& c) { c.toggleJobCardSelection(2); },
         {{JobListKind::itemUnSelected, "Job deselected", both, {}}}},
        {"toggle after a refresh that kept the card deselects",
         [](JobListCubit& c) {
             // The refresh leaves the holder in itemRefresh, not itemSelected, while still
             // carrying id 1. The next toggle must therefore go by the selected id and not by the
             // kind of state: card 1 is deselected, not selected again.
             c.toggleJobCardSelection(1);
             finish(c.refreshJobData());
         },
         [](JobListCubit& c) { c.toggleJobCardSelection(1); },
         {{JobListKind::itemUnSelected, "Job deselected", both, {}}}},
        {"reset",
         [](JobListCubit& c) { finish(c.getJobData()); },
         [](JobListCubit& c) { c.resetJobListState(); },
         {{JobListKind::init, "Init", {}, {}}}},
        {"a second deselect is equal and not emitted",
         [](JobListCubit& c) {
             // The holder is already deselected with the same jobs, so the second call produces an
             // equal state, which is dropped; hence the empty expected list.
             finish(c.getJobData());
             c.unSelectCard();
         },
         [](JobListCubit& c) { c.unSelectCard(); },
         {}},
    };
    for (const Case& each : cases) {
        // Each case gets its own service and cubit, so neither the state nor the load count
        // carries over from the case before.
        auto service = std::make_shared<FakeJobService>();
        service->jobs = {jobWith(1), jobWith(2)};
        JobListCubit cubit(service);
        // A case without preparation holds an empty std::function, and calling that would throw.
        if (each.before) {
            each.before(cubit);
        }
        // Counted after the preparing step, whose own loads must not be taken for the operation's.
        const int loadsBefore = service->loads;
        // Attached only now, so the states of the preparing step are not recorded.
        StateRecorder<JobListCubit> recorder(cubit);
        each.operation(cubit);
        std::vector<SeenJobListState> states;
        for (const JobListState& state : recorder.states) {
            states.push_back(seenJobListState(state));
        }
        EXPECT_EQ(states, each.expected) << each.name;
        // The case's name decides whether this check runs: it covers the three names starting with
        // "toggle", and renaming one would silently drop it.
        if (std::string(each.name).starts_with("toggle")) {
            EXPECT_EQ(service->loads, loadsBefore) << each.name << ": a toggle never reloads";
        }
    }
}

TEST_F(JobListCubitTest, SelectingAfterAReloadCarriesTheReloadedJobs) {
    finish(cubit_.getJobData());
    // Job 3 exists only in the new list and job 1 has a new title, so the selection below can
    // carry them only if selectCard() loads again.
    service_->jobs = {jobWith(1, QStringLiteral("Renamed elsewhere")), jobWith(3)};
    finish(cubit_.selectCard(3));
    ASSERT_EQ(cubit_.state().kind(), JobListKind::itemSelected);
    EXPECT_EQ(cubit_.state().selectedJobId(), 3);
    // Stops the test on a wrong size, before front() is called on a list that might be empty.
    ASSERT_EQ(cubit_.state().jobs()->size(), 2u);
    EXPECT_EQ(cubit_.state().jobs()->front().title, QStringLiteral("Renamed elsewhere"));
}

TEST_F(JobListCubitTest, AFailedLoadOrReloadEndsInTheErrorStateWithTheFailuresText) {
    service_->failWith = "database is locked";
    struct Case {
        const char* name;
        // Returns the task instead of finishing it, so that it is run inside EXPECT_NO_THROW below
        // and an escaping exception is reported under the case's name.
        std::function<QCoro::Task<void>(JobListCubit&)> operation;
    };
    const std::vector<Case> cases = {
        {"load",
         [](JobListCubit& c) {
             return c.getJobData();
         }},
        {"refresh",
         [](JobListCubit& c) {
             return c.refreshJobData();
         }},
        {"select",
         [](JobListCubit& c) {
             return c.selectCard(1);
         }},
    };
    for (const Case& each : cases) {
        // The cases share one cubit, which the previous case left in the error state. The reset
        // comes before the recorder is attached, so the init state is not counted.
        cubit_.resetJobListState();
        StateRecorder<JobListCubit> recorder(cubit_);
        EXPECT_NO_THROW(finish(each.operation(cubit_))) << each.name;
        // Exactly two states: a failed reload ends selectCard() in the error state, with no
        // selected state after it.
        ASSERT_EQ(recorder.states.size(), 2u) << each.name;
        EXPECT_EQ(recorder.states[0].kind(), JobListKind::gettingData) << each.name;
        EXPECT_EQ(seenJobListState(recorder.states[1]),
                  (SeenJobListState{
                      JobListKind::dataError, QStringLiteral("database is locked"), {}, {}}))
            << each.name;
    }
    // One report for each of the three cases, counted across the whole loop, so a further case
    // raises this number.
    EXPECT_EQ(crashes_.reports.size(), 3u);
}

TEST_F(JobListCubitTest, StatesCompareByTheirRules) {
    const JobList some = std::make_shared<const std::vector<JobModel>>();
    std::vector<JobModel> one;
    one.push_back(jobWith(1));
    const JobList other = std::make_shared<const std::vector<JobModel>>(std::move(one));
    // Selected states compare by the selected id alone: the lists differ here, empty against one
    // job, and so do the drawer views.
    EXPECT_EQ(JobListItemSelectedState(some, 4, DrawerView::defaultView),
              JobListItemSelectedState(other, 4, DrawerView::expandedView));
    EXPECT_NE(JobListItemSelectedState(some, 4, DrawerView::defaultView),
              JobListItemSelectedState(some, 5, DrawerView::defaultView));
    // For refresh states, no selected id is the same as id 0, and the lists don't count.
    EXPECT_EQ(JobListItemRefreshState(some, std::nullopt), JobListItemRefreshState(other, 0));
    EXPECT_NE(JobListItemRefreshState(some, 1), JobListItemRefreshState(some, std::nullopt));
    // The same list and the same id 4 are still unequal when the kinds differ.
    EXPECT_NE(JobListItemRefreshState(some, 4),
              JobListState(JobListItemSelectedState(some, 4, DrawerView::defaultView)));
    EXPECT_EQ(JobListGettingDataState(), JobListGettingDataState());
    // Data-ready states compare by which list object they hold, not by its contents: both lists
    // hold just job 1 but are separate objects. A reload into a new list thus gives an unequal
    // state even when no job has changed.
    EXPECT_NE(JobListDataReadyState(other),
              JobListDataReadyState(std::make_shared<const std::vector<JobModel>>(
                  std::vector<JobModel>{jobWith(1)})));
    EXPECT_EQ(JobListDataReadyState(other), JobListDataReadyState(other));
}

}  // namespace

}  // namespace tarnwell::testing

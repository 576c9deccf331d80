/*
 * Builds the job list's states and defines when two of them are equal, which decides whether a new
 * one is emitted. The base constructor makes sure that a list is present, so the comparison and
 * the readers can dereference it without a check. Job ids matter in the selected and refresh
 * kinds, and the list itself in the other kinds.
 */
#include "job_list_state.h"

namespace tarnwell {

namespace {

// One shared empty list serves all states without jobs, so they don't allocate and compare equal
// by pointer.
JobList noJobListJobs() {
    static const JobList empty = std::make_shared<const std::vector<JobModel>>();
    return empty;
}

// Compares the pointers and not the jobs: two separately loaded lists with equal content differ
// unless both are empty. Both pointers must be non-null.
bool sameJobList(const JobList& a, const JobList& b) {
    return a == b || (a->empty() && b->empty());
}

}  // namespace

JobListState::JobListState(Kind kind, QString message, JobList jobs,
                           std::optional<std::int64_t> selectedJobId, DrawerView drawerView)
    : kind_(kind),
      message_(std::move(message)),
      jobs_(jobs ? std::move(jobs) : noJobListJobs()),
      selectedJobId_(selectedJobId),
      drawerView_(drawerView) {
}

JobListState JobListState::initial() {
    return JobListInitState();
}

// Checks the kind first, so an id counts as a selection just in the two kinds that stand for one.
std::optional<std::int64_t> JobListState::selectedJob() const {
    if (kind_ == Kind::itemSelected || kind_ == Kind::itemRefresh) {
        return selectedJobId_;
    }
    return std::nullopt;
}

bool JobListState::operator==(const JobListState& other) const {
    if (kind_ != other.kind_ || message_ != other.message_) {
        return false;
    }
    if (kind_ == Kind::itemSelected || kind_ == Kind::itemRefresh) {
        // Jobs and drawer view take no part here: selecting job 7 twice in a row gives equal
        // states even if the drawer view differs.
        return selectedJobId_.value_or(0) == other.selectedJobId_.value_or(0);
    }
    return sameJobList(jobs_, other.jobs_);
}

JobListInitState::JobListInitState() : JobListState(Kind::init, QStringLiteral("Init"), {}) {
}

JobListGettingDataState::JobListGettingDataState()
    : JobListState(Kind::gettingData, QStringLiteral("Getting Data"), {}) {
}

JobListDataReadyState::JobListDataReadyState(JobList jobs)
    : JobListState(Kind::dataReady, QStringLiteral("Data Ready"), std::move(jobs)) {
}

JobListDataErrorState::JobListDataErrorState(QString message)
    : JobListState(Kind::dataError, std::move(message), {}) {
}

JobListItemSelectedState::JobListItemSelectedState(JobList jobs, std::int64_t selectedJobId,
                                                   DrawerView drawerView)
    : JobListState(Kind::itemSelected, QStringLiteral("Job selected"), std::move(jobs),
                   selectedJobId, drawerView) {
}

JobListItemUnSelectedState::JobListItemUnSelectedState(JobList jobs)
    : JobListState(Kind::itemUnSelected, QStringLiteral("Job deselected"), std::move(jobs)) {
}

// Passes no drawer view, so a refresh state has the default one even if the job was selected with
// another.
JobListItemRefreshState::JobListItemRefreshState(JobList jobs,
                                                 std::optional<std::int64_t> selectedJobId)
    : JobListState(Kind::itemRefresh, QStringLiteral("Job refresh"), std::move(jobs),
                   selectedJobId) {
}

}  // namespace tarnwell

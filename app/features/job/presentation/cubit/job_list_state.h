#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/presentation/widgets/drawer_widget/drawer_view.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

using JobList = std::shared_ptr<const std::vector<JobModel>>;

// The state of the job list: a kind, a message and the jobs shown. The jobs are shared between
// the states that carry the same list, so passing a state on copies no job.
class JobListState {
public:
    enum class Kind {
        init,
        gettingData,
        dataReady,
        dataError,
        itemSelected,
        itemUnSelected,
        itemRefresh
    };

    static JobListState initial();

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }
    // Never null; empty in the initial, loading and error states.
    const JobList& jobs() const { return jobs_; }
    // Set in a selected state, and in a refresh state when a job was selected before.
    const std::optional<std::int64_t>& selectedJobId() const { return selectedJobId_; }
    DrawerView drawerView() const { return drawerView_; }

    // The job a selected state, or a refresh state with an id, names.
    std::optional<std::int64_t> selectedJob() const;

    // A selected or refresh state equals one of its kind with the same message and job id (an
    // absent id counts as 0), whatever its jobs; other states are equal when of one kind and
    // message and carrying the same list.
    bool operator==(const JobListState& other) const;

protected:
    JobListState(Kind kind, QString message, JobList jobs,
                 std::optional<std::int64_t> selectedJobId = std::nullopt,
                 DrawerView drawerView = DrawerView::defaultView);

private:
    Kind kind_;
    QString message_;
    JobList jobs_;
    std::optional<std::int64_t> selectedJobId_;
    DrawerView drawerView_;
};

struct JobListInitState : JobListState {
    JobListInitState();
};

struct JobListGettingDataState : JobListState {
    JobListGettingDataState();
};

struct JobListDataReadyState : JobListState {
    explicit JobListDataReadyState(JobList jobs);
};

struct JobListDataErrorState : JobListState {
    explicit JobListDataErrorState(QString message);
};

struct JobListItemSelectedState : JobListState {
    JobListItemSelectedState(JobList jobs, std::int64_t selectedJobId, DrawerView drawerView);
};

struct JobListItemUnSelectedState : JobListState {
    explicit JobListItemUnSelectedState(JobList jobs);
};

struct JobListItemRefreshState : JobListState {
    JobListItemRefreshState(JobList jobs, std::optional<std::int64_t> selectedJobId);
};

}  // namespace tarnwell

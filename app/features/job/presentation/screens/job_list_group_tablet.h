#pragma once

#include <QString>
#include <vector>

#include "features/job/domain/job_lifecycle_status.h"
#include "features/job/presentation/cubit/job_list_state.h"

class QWidget;

namespace tarnwell {

// One group of the tablet list: a light grey panel with its heading and a card per job. The
// panel is made row by row (the heading, then each card, the last card closing the panel), so
// the list makes only the rows in sight.
class JobListGroupTablet {
public:
    JobListGroupTablet(JobLifecycleStatus status, std::vector<const JobModel*> jobs);

    // "Overdue 1 job", "In Progress 3 jobs".
    static QString heading(JobLifecycleStatus status, std::size_t count);
    static QString statusText(JobLifecycleStatus status);

    JobLifecycleStatus status() const { return status_; }
    const std::vector<const JobModel*>& jobs() const { return jobs_; }
    // The heading and one row per job.
    int rowCount() const { return static_cast<int>(jobs_.size()) + 1; }
    QWidget* makeRow(int row, const JobListState& state) const;

private:
    JobLifecycleStatus status_;
    std::vector<const JobModel*> jobs_;
};

}  // namespace tarnwell

#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "features/job/presentation/cubit/job_list_state.h"
#include "job_list_group_tablet.h"

namespace tarnwell {

class LazyRowList;
class SplittableScreen;

// The tablet's job list: under the heading "Jobs", one group per lifecycle status in the order
// of each status's first job, inside the split screen as its first panel. Only the rows in
// sight are made; the scroll position stays while the view lives.
class JobListTablet final : public QWidget {
    Q_OBJECT
public:
    explicit JobListTablet(QWidget* parent = nullptr);

    // The jobs in display order, all of the state's list; the state tells the highlight.
    void showJobs(const JobListState& state, std::vector<const JobModel*> sorted);

    const std::vector<JobListGroupTablet>& groups() const { return groups_; }
    LazyRowList* list() const { return list_; }
    SplittableScreen* splittableScreen() const { return splittable_; }

    // Groups of the sorted jobs by status, the groups in the order of their first job.
    static std::vector<JobListGroupTablet> groupByStatus(
        const std::vector<const JobModel*>& sorted);

private:
    QWidget* makeRow(int row) const;

    LazyRowList* list_;
    SplittableScreen* splittable_;
    JobListState state_ = JobListState::initial();
    std::vector<JobListGroupTablet> groups_;
    // Group and row within it, of each row of the list.
    std::vector<std::pair<int, int>> rows_;
};

}  // namespace tarnwell

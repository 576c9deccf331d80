#pragma once

#include <QWidget>
#include <vector>

#include "features/job/presentation/cubit/job_list_state.h"

namespace tarnwell {

class LazyRowList;

// The phone's job list: one card per job in the order given, made only for the cards in sight.
// No heading and no groups.
class MobileJobListScreen final : public QWidget {
    Q_OBJECT
public:
    explicit MobileJobListScreen(QWidget* parent = nullptr);

    // The jobs in display order, all of the state's list; the state tells the highlight.
    void showJobs(const JobListState& state, std::vector<const JobModel*> sorted);
    LazyRowList* list() const { return list_; }

private:
    LazyRowList* list_;
    JobListState state_ = JobListState::initial();
    std::vector<const JobModel*> sorted_;
};

}  // namespace tarnwell

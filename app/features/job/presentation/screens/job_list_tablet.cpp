/*
 * Splits the sorted jobs into status groups and flattens those groups into one run of rows for a
 * lazy list. showJobs stores the state, the groups and the row index, and the row maker handed to
 * the list reads all three later, so they have to be replaced together and before setRows.
 */
#include "job_list_tablet.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/lazy_row_list/lazy_row_list.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/splittable_screen.h"

namespace tarnwell {

JobListTablet::JobListTablet(QWidget* parent) : QWidget(parent), list_(new LazyRowList()) {
    setObjectName(QStringLiteral("JobListTablet"));
    auto* column = new QWidget();
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(24, 24, 24, 0);
    columnLayout->setSpacing(16);
    auto* heading = new QLabel(QStringLiteral("Jobs"));
    heading->setObjectName(QStringLiteral("jobsHeading"));
    applyTextStyle(heading, FigmaTextTheme::HeadlineL());
    columnLayout->addWidget(heading, 0, Qt::AlignLeft | Qt::AlignTop);
    // The stretch of 1 gives the list all the height the heading leaves.
    columnLayout->addWidget(list_, 1);
    splittable_ = new SplittableScreen(column);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splittable_);
}

// Jobs keep their order within a group. Overdue, assigned, overdue gives two groups: overdue with
// the first and third job, then assigned with the second. An empty input gives no groups.
std::vector<JobListGroupTablet> JobListTablet::groupByStatus(
    const std::vector<const JobModel*>& sorted) {
    std::vector<std::pair<JobLifecycleStatus, std::vector<const JobModel*>>> grouped;
    for (const JobModel* job : sorted) {
        auto found = std::find_if(grouped.begin(), grouped.end(), [job](const auto& group) {
            return group.first == job->lifecycleStatus;
        });
        if (found == grouped.end()) {
            grouped.emplace_back(job->lifecycleStatus, std::vector<const JobModel*>{});
            // emplace_back may move the storage and invalidates the end iterator, so found is
            // taken afresh.
            found = std::prev(grouped.end());
        }
        found->second.push_back(job);
    }
    std::vector<JobListGroupTablet> groups;
    for (auto& [status, jobs] : grouped) {
        groups.emplace_back(status, std::move(jobs));
    }
    return groups;
}

void JobListTablet::showJobs(const JobListState& state, std::vector<const JobModel*> sorted) {
    // The state keeps the jobs the groups point at alive.
    state_ = state;
    // The old groups still point at jobs of the replaced state, so they are rebuilt before a row
    // can be made from them.
    groups_ = groupByStatus(sorted);
    rows_.clear();
    for (int group = 0; group < static_cast<int>(groups_.size()); ++group) {
        // Groups of two and one jobs give five rows: (0,0), (0,1), (0,2), (1,0), (1,1).
        for (int row = 0; row < groups_[group].rowCount(); ++row) {
            rows_.emplace_back(group, row);
        }
    }
    // The maker reads the members when it is called, so a row made later uses the data of the
    // latest showJobs.
    list_->setRows(static_cast<int>(rows_.size()), [this](int row) { return makeRow(row); });
    // Runs after the rows are set, and only for a state with a selected item; when no cubit is
    // found the refresh is skipped.
    if (state.kind() == JobListState::Kind::itemSelected) {
        if (const std::shared_ptr<ItemStateControlCubit> items =
                ItemStateControlCubit::find(this)) {
            items->refreshItemState();
        }
    }
}

QWidget* JobListTablet::makeRow(int row) const {
    // With the five rows above, row 3 maps to (1,0), the heading of the second group.
    const auto [group, inGroup] = rows_[row];
    return groups_[group].makeRow(inGroup, state_);
}

}  // namespace tarnwell

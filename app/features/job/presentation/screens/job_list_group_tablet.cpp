/*
 * Builds a status group's panel one row at a time: row 0 is the heading with the job count, and
 * row n is the card of job n - 1. The row number alone decides a row's place in the panel, so a
 * row can be made by itself and in any order.
 */
#include "job_list_group_tablet.h"

#include <QLabel>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "features/job/presentation/widgets/group_panel_row.h"
#include "features/job/presentation/widgets/job_card_tablet.h"

namespace tarnwell {

JobListGroupTablet::JobListGroupTablet(JobLifecycleStatus status, std::vector<const JobModel*> jobs)
    : status_(status), jobs_(std::move(jobs)) {
}

QString JobListGroupTablet::statusText(JobLifecycleStatus status) {
    switch (status) {
        case JobLifecycleStatus::assigned:
            return QStringLiteral("Assigned");
        case JobLifecycleStatus::unassigned:
            return QStringLiteral("Unassigned");
        case JobLifecycleStatus::inProgress:
            return QStringLiteral("In Progress");
        case JobLifecycleStatus::completed:
            return QStringLiteral("Completed");
        case JobLifecycleStatus::overdue:
            return QStringLiteral("Overdue");
        case JobLifecycleStatus::cancelled:
            return QStringLiteral("Cancelled");
    }
    // Reached only by a value that matches no case; the heading then starts with the space before
    // the count.
    return {};
}

QString JobListGroupTablet::heading(JobLifecycleStatus status, std::size_t count) {
    // Only a count of 1 drops the "s", so 0 would read "Assigned 0 jobs".
    return statusText(status) + QLatin1Char(' ') + QString::number(count) + QStringLiteral(" job")
           + (count == 1 ? QString() : QStringLiteral("s"));
}

QWidget* JobListGroupTablet::makeRow(int row, const JobListState& state) const {
    // Equals the number of jobs, as the heading takes row 0: three jobs give rows 0 to 3.
    const int last = rowCount() - 1;
    if (row == 0) {
        auto* title = new QLabel(heading(status_, jobs_.size()));
        title->setObjectName(QStringLiteral("groupHeading"));
        title->setTextFormat(Qt::PlainText);
        applyTextStyle(title, FigmaTextTheme::TitleM());
        // Without jobs the heading is also the last row and has to close the panel itself.
        return new GroupPanelRow(
            title, last == 0 ? GroupPanelRow::Place::last : GroupPanelRow::Place::first);
    }
    // Row 1 shows jobs_[0]. The index is not checked, so row must lie between 0 and rowCount() -
    // 1.
    auto* card = new JobCardTablet(*jobs_[row - 1], state);
    return new GroupPanelRow(
        card, row == last ? GroupPanelRow::Place::last : GroupPanelRow::Place::middle);
}

}  // namespace tarnwell

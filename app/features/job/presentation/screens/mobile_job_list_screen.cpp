/*
 * Gives a lazy list the job count and a maker that builds each card on request from the stored
 * state and job pointers.
 */
#include "mobile_job_list_screen.h"

#include <QVBoxLayout>

#include "core/presentation/widgets/lazy_row_list/lazy_row_list.h"
#include "features/job/presentation/widgets/job_card_mobile.h"

namespace tarnwell {

MobileJobListScreen::MobileJobListScreen(QWidget* parent)
    : QWidget(parent), list_(new LazyRowList()) {
    setObjectName(QStringLiteral("MobileJobListScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
}

void MobileJobListScreen::showJobs(const JobListState& state, std::vector<const JobModel*> sorted) {
    // The state keeps the jobs the pointers name alive.
    state_ = state;
    sorted_ = std::move(sorted);
    // The maker captures this and reads the members at call time, so state_ and sorted_ must both
    // be in place first.
    list_->setRows(static_cast<int>(sorted_.size()),
                   [this](int row) { return new JobCardMobile(*sorted_[row], state_); });
}

}  // namespace tarnwell

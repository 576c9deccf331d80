/*
 * Hands the shared frame the tablet measures, with no space at the sides of the card.
 */
#include "job_card_tablet.h"

namespace tarnwell {

JobCardTablet::JobCardTablet(JobModel job, const JobListState& state, QWidget* parent)
    : JobCardFrame(std::move(job), state, Layout{6, 0, 12, 8}, parent) {
    setObjectName(QStringLiteral("JobCardTablet"));
}

}  // namespace tarnwell

/*
 * Hands the shared frame the phone measures, with 16 at each side of the card.
 */
#include "job_card_mobile.h"

namespace tarnwell {

JobCardMobile::JobCardMobile(JobModel job, const JobListState& state, QWidget* parent)
    : JobCardFrame(std::move(job), state, Layout{8, 16, 0, 0}, parent) {
    setObjectName(QStringLiteral("JobCardMobile"));
}

}  // namespace tarnwell

#pragma once

#include "job_card_frame.h"

namespace tarnwell {

// The card of the phone list: square corners, 8 above and below.
class JobCardMobile final : public JobCardFrame {
    Q_OBJECT
public:
    JobCardMobile(JobModel job, const JobListState& state, QWidget* parent = nullptr);
};

}  // namespace tarnwell

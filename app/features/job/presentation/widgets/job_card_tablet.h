#pragma once

#include "job_card_frame.h"

namespace tarnwell {

// The card of a tablet group: corners rounded 12, 6 above and below.
class JobCardTablet final : public JobCardFrame {
    Q_OBJECT
public:
    JobCardTablet(JobModel job, const JobListState& state, QWidget* parent = nullptr);
};

}  // namespace tarnwell

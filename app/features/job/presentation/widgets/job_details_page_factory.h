#pragma once

#include "i_job_details_page_factory.h"

namespace tarnwell {

// Makes JobDetailsRootContainer pages over a copy of the job.
class JobDetailsPageFactory final : public IJobDetailsPageFactory {
public:
    std::shared_ptr<RootContainer> makeJobDetailsPage(const JobModel& job) const override;
    RootContainerType jobDetailsPageType() const override;
    std::optional<RootContainerType> formDetailsPageType() const override;
};

}  // namespace tarnwell

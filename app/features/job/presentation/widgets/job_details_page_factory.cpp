#include "job_details_page_factory.h"

#include "job_details_root_container.h"

namespace tarnwell {

std::shared_ptr<RootContainer> JobDetailsPageFactory::makeJobDetailsPage(
    const JobModel& job) const {
    return std::make_shared<JobDetailsRootContainer>(job.clone());
}

RootContainerType JobDetailsPageFactory::jobDetailsPageType() const {
    return RootContainerType::of<JobDetailsRootContainer>();
}

}  // namespace tarnwell

#pragma once

#include <memory>
#include <optional>

#include "core/presentation/widgets/root_container/root_container_type.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

class RootContainer;

// Makes the details page the job list opens for a job, and names the page kinds the list
// closes when a job is deselected: the job's page and, where there is one, its forms page.
class IJobDetailsPageFactory {
public:
    virtual ~IJobDetailsPageFactory() = default;

    virtual std::shared_ptr<RootContainer> makeJobDetailsPage(const JobModel& job) const = 0;
    virtual RootContainerType jobDetailsPageType() const = 0;
    virtual std::optional<RootContainerType> formDetailsPageType() const = 0;
};

}  // namespace tarnwell

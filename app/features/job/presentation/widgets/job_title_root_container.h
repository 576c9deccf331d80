#pragma once

#include "core/presentation/widgets/root_container/root_container_of.h"
#include "features/job/data/models/job_model.h"
#include "i_job_details_page_factory.h"

namespace tarnwell {

// The job's page of the job list until the full job details panel is there: its title in the
// header and its address as the body.
class JobTitleRootContainer final : public RootContainerOf<JobModel> {
public:
    using RootContainerOf::RootContainerOf;

    DrawerTitle* buildTitle() const override;
    IDetailsContainer* buildDetailsContainer(QWidget* context) override;
    void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override;
    std::shared_ptr<RootContainer> clone() const override;
    bool isReinitialisedOnBack() const override { return true; }
    std::optional<std::int64_t> owningJobId() const override { return containerData().id; }
};

// Makes JobTitleRootContainer pages; no forms page.
class JobTitlePageFactory final : public IJobDetailsPageFactory {
public:
    std::shared_ptr<RootContainer> makeJobDetailsPage(const JobModel& job) const override;
    RootContainerType jobDetailsPageType() const override;
    std::optional<RootContainerType> formDetailsPageType() const override { return std::nullopt; }
};

}  // namespace tarnwell

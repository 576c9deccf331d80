#pragma once

#include <memory>
#include <optional>

#include "core/presentation/widgets/support/test_pages.h"
#include "features/job/presentation/widgets/i_job_details_page_factory.h"

namespace tarnwell::testing {

// The job list opens the test's job page, and names the test's form page as its forms page.
class TestJobPages final : public IJobDetailsPageFactory {
public:
    std::shared_ptr<RootContainer> makeJobDetailsPage(const JobModel& job) const override {
        return std::make_shared<JobPage>(job.title);
    }
    RootContainerType jobDetailsPageType() const override {
        return RootContainerType::of<JobPage>();
    }
    std::optional<RootContainerType> formDetailsPageType() const override {
        return RootContainerType::of<FormPage>();
    }
};

}  // namespace tarnwell::testing
